// TRLVXABC: the openings of one floor written to a text file, one line per opening, the
// values those of the schedule row definition that the line template names.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/support_files.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "docapi.h"
#include "edapi.h"
#include "objects/definitions/definition_sections.h"
#include "objects/expressions/expressions.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_fitting_values.h"
#include "rooms/extraction/output_file.h"
#include "rooms/schedules/extraction_line.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

constexpr int kPlotScaleIndex = 95;  // SFATSCALA

// The template's first line without its line end; nullopt after the message.
std::optional<std::string> readTemplate() {
  const std::optional<std::string> path = findSupportFile(kExtractionTemplate);
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  if (!file) {
    acutPrintf("\n%s: %s", kExtractionTemplate, "File not found");
    return std::nullopt;
  }
  std::string line;
  if (!std::getline(file, line)) {
    acutPrintf("\nError in file %s", kExtractionTemplate);
    return std::nullopt;
  }
  if (line.size() > kExtractionTemplateChars) line.resize(kExtractionTemplateChars);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The floor of the picked object, or the current one on Enter; nullopt on cancel or a
// missed pick.
std::optional<double> askFloor() {
  for (;;) {
    ads_name picked;
    ads_point at;
    const int status =
        acedEntSel("\nSelect one object of the floor to extract, Enter for the current floor",
                   picked, at);
    if (status == RTNORM) {
      double elevation = 0.0;
      if (entityFloorElevation(picked, elevation, nullptr, false)) return elevation;
      acutPrintf("\nThe selected object does not identify a floor");
      continue;
    }
    if (status == RTCAN || takeMissedPick()) return std::nullopt;
    double current = 0.0;
    getSetupReal(kFloorElevationIndex, current);
    return current;
  }
}

struct Extraction {
  std::string pattern;
  CABACHI schedule;
  ObjectContextPtr record;
  double scale = 0.0;
  int count = 0;
};

// One line per opening of the floor; false when a field of the template stopped it.
bool writeLines(Extraction& x, const EntityList& openings, double floor, std::FILE* out) {
  for (const EntityRef& opening : openings) {
    if (!onFloor(opening.name, floor)) continue;
    ResbufPtr data = readAllData(opening.name);
    const resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
    if (app == nullptr) continue;
    x.schedule.openingData = app;
    x.schedule.setVariables(*x.record, ScheduleValues::Opening);
    x.schedule.openingData = nullptr;
    evaluateComputedParameters(x.record->parameters, x.scale, nullptr);
    std::string line;
    if (!buildExtractionLine(x.pattern, x.record->parameters, line)) return false;
    std::fprintf(out, "%s\n", line.c_str());
    ++x.count;
  }
  return true;
}

// The openings of the floor into the file, with the closing message.
void extract(Extraction& x, double floor, std::FILE* out) {
  const EntityList openings = entitiesWithXdata(xdata::kOpeningInSchedule);
  if (openings.empty()) {
    acutPrintf("\nNumber of extracted records:%d", 0);
    return;
  }
  if (!x.schedule.readModelFile()) return;
  x.record = createObjectContext(x.schedule.definitions.record);
  x.record->mode = kOpeningLabelMode;
  loadSystemParameters(*x.record);
  if (!loadDefinitionWithVar(*x.record, x.schedule.definitions.record, true)) return;
  if (writeLines(x, openings, floor, out)) {
    acutPrintf("\n%d %s", x.count, "extracted records");
  } else {
    acutPrintf("\nError in file %s", kExtractionTemplate);
  }
}

}  // namespace

void cmd_XABC() {
  Extraction x;
  x.scale = setupInt(kPlotScaleIndex);
  const std::optional<std::string> pattern = readTemplate();
  if (!pattern) return;
  x.pattern = *pattern;
  const std::optional<std::string> path = askExtractionOutputFile();
  if (!path) return;
  x.schedule.modelName = setupText(kOpeningModelIndex);
  const std::optional<double> floor = askFloor();
  if (!floor) return;
  // Made only now, so that a cancelled question leaves a file the user chose as it was.
  std::FILE* out = std::fopen(path->c_str(), "w");
  if (out == nullptr) {
    acutPrintf("\nI cannot create the file %s", path->c_str());
    return;
  }
  extract(x, *floor, out);
  x.record = freeObjectContext(std::move(x.record));
  std::fclose(out);
}

}  // namespace trlv
