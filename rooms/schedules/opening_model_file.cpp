// Reading the model file of a schedule of openings.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "edapi.h"
#include "core/geometry/support_files.h"
#include "core/text_file.h"

#include "core/text_helpers.h"
#include "rooms/room_model_file.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {

// Finds the model file of a schedule of openings, reads its lines and keeps the definition names
// they give. The parser reports whether an end line closed the file, and readModelFile then also
// refuses a file that names no table or no record. A missing total is accepted.
bool parseOpeningModelFile(const std::vector<std::string>& lines, OpeningModelNames& names) {
  // Clearing first keeps the names of an earlier reading from surviving where the new file lacks a
  // key.
  names = {};
  const std::array<std::pair<std::string_view, std::string*>, 3> keys{{
      {"tab=", &names.table},
      {"rec=", &names.record},
      {"tot=", &names.total},
  }};
  for (const std::string& line : lines) {
    if (startsWithNoCase(line, "end")) return true;
    for (const auto& [key, name] : keys) {
      if (startsWithNoCase(line, key)) *name = firstWord(std::string_view(line).substr(key.size()));
    }
  }
  return false;
}

bool CABACHI::readModelFile() {
  const std::string file = modelName + ".OA";
  const std::optional<std::string> path = findSupportFile(file.c_str());
  if (!path) {
    acutPrintf("\n%s: %s", file.c_str(), "File not found");
    return false;
  }
  const auto lines = readTextLines(*path, kOpeningModelLineLength);
  if (!lines) {
    acutPrintf("\n%s: %s", modelName.c_str(), "File not found");
    return false;
  }
  // An unclosed file stops here, with the names read so far left in definitions.
  if (!parseOpeningModelFile(*lines, definitions)) return false;
  if (definitions.table.empty() || definitions.record.empty()) {
    acutPrintf("\nError in definition file of the openings table %s.oa", modelName.c_str());
    return false;
  }
  return true;
}

}  // namespace trlv
