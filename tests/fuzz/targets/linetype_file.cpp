// A linetype file: every linetype it defines loaded into a drawing, as -LAYER and the layer
// catalogue load a missing one.
#include "dbapi.h"
#include "fuzz_input.h"
#include "support_scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile("input.lin", data, size);
  AcDbDatabase db;
  db.loadLineTypeFile("*", "input.lin");
  trlvfuzz::forgetTranscript();
  return 0;
}
