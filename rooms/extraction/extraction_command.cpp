// TRLVEXTRACTR: the data of every room label written to a text file, one record per label,
// laid out by the template tralvo.DEX.
#include <cstdio>
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/support_files.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/extraction/output_file.h"
#include "rooms/extraction/room_record.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

constexpr int kUnitRatioIndex = 13;  // SRAPPORTO_UM

void reportTemplate(const char* what) { acutPrintf("\n%s: %s", kRoomExtractionTemplate, what); }

// The template's first line as read, its line feed included; nullopt after the message.
std::optional<std::string> readRoomTemplate() {
  const std::optional<std::string> path = findSupportFile(kRoomExtractionTemplate);
  std::FILE* file = path ? std::fopen(path->c_str(), "rb") : nullptr;
  if (file == nullptr) {
    reportTemplate("File not found");
    return std::nullopt;
  }
  char line[kRoomTemplateChars + 1];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) {
    reportTemplate("Error");
    return std::nullopt;
  }
  return std::string(line);
}

// Every label's record into the file; false when a field stopped the extraction.
bool writeRecords(const std::string& pattern, std::FILE* out, int& count) {
  const double u = setupReal(kUnitRatioIndex);
  for (const EntityRef& label : entitiesWithXdata(xdata::kRoomLabel)) {
    const std::optional<RoomLabelData> data = readRoomLabel(label.name);
    std::string record;
    if (!data || !buildRoomRecord(pattern, *data, u, record)) return false;
    std::fprintf(out, "\n%s", record.c_str());
    ++count;
  }
  return true;
}

}  // namespace

void cmd_EXTRACTR() {
  const std::optional<std::string> pattern = readRoomTemplate();
  if (!pattern) return;
  const std::optional<std::string> path = askExtractionOutputFile();
  if (!path) return;
  std::FILE* out = std::fopen(path->c_str(), "w");
  if (out == nullptr) {
    acutPrintf("\nI cannot create the file %s", path->c_str());
    return;
  }
  int count = 0;
  const bool complete = writeRecords(*pattern, out, count);
  std::fclose(out);
  if (complete) {
    acutPrintf("\nNumber of extracted records:%d", count);
  } else {
    reportTemplate("Error");
  }
}

}  // namespace trlv
