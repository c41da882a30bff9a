// Reading VLSSOVRA.LST.
#include "utilities/fullonly/overlay/overlay_view_lists.h"

#include <strings.h>

#include "core/geometry/support_files.h"
#include "core/text_file.h"

namespace trlv {
namespace {

// The file's lines are at most this long; a longer one comes as two.
constexpr std::size_t kLineLength = 123;

bool isHeader(const std::string& line, const char* word) {
  return line.size() >= 3 && strncasecmp(line.c_str(), word, 3) == 0;
}

}  // namespace

std::optional<std::vector<OverlayPattern>> readOverlayViewList() {
  std::optional<std::string> path = findSupportFile(kOverlayViewListFile);
  if (!path) return std::nullopt;
  std::optional<std::vector<std::string>> lines = readTextLines(*path, kLineLength);
  if (!lines) return std::nullopt;
  std::vector<OverlayPattern> patterns;
  std::optional<OverlayState> state;
  for (const std::string& line : *lines) {
    if (isHeader(line, "END")) break;
    if (isHeader(line, "VSA")) {
      state = OverlayState::Current;
    } else if (isHeader(line, "VSP")) {
      state = OverlayState::Project;
    } else if (state) {
      patterns.push_back({*state, line});
    }
  }
  return patterns;
}

}  // namespace trlv
