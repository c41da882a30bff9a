// VXD.LST and the slab lists: the display modes read them at every use.
#include "core/display/view_lists.h"
#include "fuzz_input.h"
#include "support_scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::writeScratchFile(trlv::kViewListFile, data, size);
  trlvfuzz::writeScratchFile(trlv::kFloorSlabListFile, data, size);
  if (auto lists = trlv::readViewLists()) {
    for (const std::string& pattern : lists->patterns2d) trlv::matchesNoCase("TRLV2DWALLS$300", pattern);
  }
  trlv::readPatternList(trlv::kFloorSlabListFile);
  trlvfuzz::forgetTranscript();
  return 0;
}
