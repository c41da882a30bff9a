// The command TRLVDTMPNT: survey points placed one by one as TRLVPDTM blocks on layer
// TRLVPDTM, each with its elevation written in its attribute with CIFRE_COMPUTO decimals.
#include <cstdio>
#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "utilities/fullonly/terrain/terrain_input.h"
#include "utilities/fullonly/terrain/terrain_point_dialog.h"

namespace trlv {
namespace {

constexpr const char* kPointFile = "TRLVPDTM.DWG";
constexpr int kFound = 5100;        // findLibraryFile's answer for a file found
constexpr int kDecimals = 16;       // CIFRE_COMPUTO
constexpr int kSymbolScale = 5;     // the scale value of symbols
constexpr std::size_t kText = 256;

// "%.<n>f" of the value.
std::string withDecimals(double value, int decimals) {
  char text[kText];
  std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, value);
  return text;
}

// The host variables an insertion changes, put back after it.
class InsertionSettings {
 public:
  InsertionSettings() : m_dialog("ATTDIA", 0), m_echo("CMDECHO", 0) {
    (void)swapStringSysVar("CLAYER", kTerrainPointLayer, m_layer);
  }
  ~InsertionSettings() {
    std::string now;
    (void)swapStringSysVar("CLAYER", m_layer, now);
  }
  InsertionSettings(const InsertionSettings&) = delete;
  InsertionSettings& operator=(const InsertionSettings&) = delete;

 private:
  ScopedIntSysVar m_dialog;
  ScopedIntSysVar m_echo;
  std::string m_layer;
};

void insertPoint(const std::string& path, const ads_point at, double scale, const std::string& elevation) {
  InsertionSettings settings;
  // A refused insertion places no point; the input goes on.
  (void)acedCommand(RTSTR, "_-INSERT", RTSTR, path.c_str(), RTPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0,
                    RTSTR, elevation.c_str(), 0);
}

enum class Position { Point, Settings, Again, End };

Position askPosition(int decimals, double elevation, ads_point at) {
  const std::string prompt = "\n[Settings]Position of elevation defpoint (h=" + withDecimals(elevation, decimals) + "):";
  acedInitGet(0, "Settings");
  const int status = acedGetPoint(nullptr, prompt.c_str(), at);
  if (status == RTNORM) return Position::Point;
  if (status == RTKWORD) return Position::Settings;
  if (status == RTNONE || status == RTCAN) return Position::End;
  return Position::Again;
}

}  // namespace

void cmd_DTMPNT() {
  std::string path;
  if (findLibraryFile(kPointFile, path) != kFound) {
    acutPrintf("\n%s: %s", kPointFile, "File not found");
    return;
  }
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the key is the layer name
  std::string layer = kTerrainPointLayer;
  (void)makeCatalogueLayer(layer, catalogue, false, 0.0, true, nullptr);
  const double scale = getScaleValue(kSymbolScale);
  const int decimals = setupInt(kDecimals);
  double elevation = 0.0;
  int askEach = 1;
  bool askElevation = true;
  for (;;) {
    if (askEach != 0 && askElevation) {
      const std::string prompt = "\nElevation <" + withDecimals(elevation, decimals) + ">:";
      double answer = 0.0;
      const int status = acedGetReal(prompt.c_str(), &answer);
      if (status == RTCAN) return;
      if (status == RTNORM) elevation = answer;
    }
    askElevation = true;
    ads_point at;
    switch (askPosition(decimals, elevation, at)) {
      case Position::End: return;
      case Position::Again: continue;
      case Position::Settings:
        showTerrainPointSettings(elevation, askEach);
        askElevation = false;
        continue;
      case Position::Point: insertPoint(path, at, scale, withDecimals(elevation, decimals)); break;
    }
  }
}

}  // namespace trlv
