// Wall type files (".mxt"): each type of the configuration folder is read when the wall types
// are loaded and written back when they are saved; what is written must read back with the
// same build-ups and layers.
#include <cstdlib>

#include "fuzz_input.h"
#include "support_scratch.h"
#include "walls/types/wall_types.h"

namespace {

std::size_t layerCount(const trlv::CMuro& type) {
  std::size_t count = 0;
  if (type.scales) {
    for (const trlv::CScala& buildUp : type.scales->scales()) count += 1 + buildUp.layers.size();
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  trlvfuzz::writeScratchFile("trlvDconfig.cfg", nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile("fuzz.mxt", data, size);
  trlv::CMuro type;
  type.fileName = "fuzz";
  if (type.readMxt()) {
    if (!type.writeMxt()) std::abort();
    trlv::CMuro again;
    again.fileName = "fuzz";
    if (!again.readMxt() || layerCount(again) != layerCount(type)) std::abort();
  }
  trlvfuzz::forgetTranscript();
  return 0;
}
