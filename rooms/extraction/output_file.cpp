// The extraction's output file from the host's file dialog.
#include "rooms/extraction/output_file.h"

#include <cstdlib>

#include "docapi.h"
#include "edapi.h"
#include "rooms/schedules/extraction_line.h"

namespace trlv {
namespace {

constexpr int kNewFileFlags = 3;  // a new file to create, its name not typed

}  // namespace

std::optional<std::string> askExtractionOutputFile() {
  resbuf drawing{};
  std::string name;
  if (acedGetVar("DWGNAME", &drawing) == RTNORM && drawing.restype == RTSTR) {
    name = drawing.resval.rstring;
    std::free(drawing.resval.rstring);
  }
  resbuf result{};
  if (acedGetFileD("Filename to extract", extractionFileName(name).c_str(), "csv", kNewFileFlags,
                   &result) != RTNORM ||
      result.restype != RTSTR) {
    return std::nullopt;
  }
  std::string chosen = result.resval.rstring;
  std::free(result.resval.rstring);
  return chosen;
}

}  // namespace trlv
