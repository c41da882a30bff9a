// <model>.ua, the blocks of a room label model, read before every labelling.
#include "fuzz_input.h"
#include "rooms/room_calculator.h"
#include "support_scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile("TMS_TAB1.UA", data, size);
  trlv::CCALCVANI calculator;
  calculator.modelName = "TMS_TAB1";
  calculator.readModelFile();
  trlvfuzz::forgetTranscript();
  return 0;
}
