// LAYERC.DEF, the layer catalogue: read when layers are made, written back when it is saved.
#include "core/layers/layer_catalogue.h"
#include "fuzz_input.h"
#include "support_scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile("LAYERC.DEF", data, size);
  trlv::PXR_LAYERC catalogue;
  if (catalogue.load("LAYERC.DEF")) {
    catalogue.findKey("2DWALLS");
    catalogue.save("LAYERC.DEF");
  }
  trlvfuzz::forgetTranscript();
  return 0;
}
