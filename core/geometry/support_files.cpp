// The support-path search, through the host's acedFindFile.
#include "core/geometry/support_files.h"

#include <array>

#include "adsapi.h"

namespace trlv {
namespace {

// Room for the paths of this platform, longer than the host's classic 260 characters.
constexpr std::size_t kPathBufferSize = 4096;

}  // namespace

std::optional<std::string> findSupportFile(const char* fileName) {
  std::array<char, kPathBufferSize> found{};
  if (acedFindFile(fileName, found.data(), found.size()) != RTNORM) return std::nullopt;
  return std::string(found.data());
}

}  // namespace trlv
