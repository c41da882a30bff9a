// UA_DEF.DLC, the room label definitions: read whole by the definition dialogs and written
// back, and read one model at a time when a room is labelled.
#include "fuzz_input.h"
#include "rooms/label_definitions.h"
#include "rooms/room_calculator.h"
#include "support_scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile(trlv::kLabelDefinitionFile, data, size);
  trlv::CCALCVANI calculator;
  calculator.modelName = "TMS_ETI1";
  calculator.loadLabelDefinition();
  trlv::CArrayUnitaAmb definitions;
  if (definitions.load(trlv::kLabelDefinitionFile)) definitions.save(trlv::kLabelDefinitionFile);
  trlvfuzz::forgetTranscript();
  return 0;
}
