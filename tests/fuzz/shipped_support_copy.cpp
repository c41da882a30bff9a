// Every fuzz target and the replay run on a copy of the shipped support folder in the scratch
// folder, made before the first input: a command or reader that saves a support file (the
// block catalogue, a command's temporary file) writes the copy and never the checkout's
// support/. Targets whose input is itself a support file stand the scratch folder in after
// this (useScratchAsSupport).
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz_input.h"
#include "platform/support_path.h"

namespace trlvfuzz {
namespace {

struct ShippedSupportCopy {
  ShippedSupportCopy() {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(scratchFolder()) / "shipped-support";
    std::error_code error;
    fs::copy(TRLV_SUPPORT_DIR, copy, fs::copy_options::recursive, error);
    if (error) {
      std::fprintf(stderr, "trlvfuzz: cannot copy the support folder: %s\n", error.message().c_str());
      std::abort();
    }
    trlvhost::setInstalledSupportFolder(copy.string());
  }
};

const ShippedSupportCopy kCopy;

}  // namespace
}  // namespace trlvfuzz
