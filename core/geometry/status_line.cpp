// The status-line text of the working floor and view mode.
#include "core/geometry/status_line.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/geometry/quiet_command.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

constexpr int kUnitFactorIndex = 5;      // SFTMTCM
constexpr int kViewModeIndex = 123;      // VXDSTATE

const char* viewModeLabel(int viewMode) {
  switch (viewMode) {
    case kViewMode2d:
      return "2D";
    case kViewMode3d:
      return "3D";
    case kViewModeBoth:
      return "2D+3D";
    default:
      return nullptr;
  }
}

// Enough decimals to show a unit of the drawing's scale to a tenth of a centimetre.
int elevationDecimals(double unitFactor) {
  if (!(unitFactor > 0.0)) return 1;
  double magnitude = std::log10(unitFactor);
  if (magnitude > 0.0) return 1;
  return 1 - static_cast<int>(magnitude);
}

}  // namespace

std::string statusLineText(double elevation, double unitFactor, int viewMode) {
  const char* label = viewModeLabel(viewMode);
  if (label == nullptr) return {};
  int decimals = elevationDecimals(unitFactor);
  int size = std::snprintf(nullptr, 0, "Current floor:%.*f View:%s", decimals, elevation, label);
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), "Current floor:%.*f View:%s", decimals, elevation,
                label);
  return text.data();
}

void updateStatusLine() {
  double elevation = 0.0;
  double unitFactor = 1.0;
  int viewMode = kViewModeBoth;
  // Each value keeps its fallback when the drawing variable cannot be read.
  if (!getSetupReal(kFloorElevationIndex, elevation)) elevation = 0.0;
  if (!getSetupReal(kUnitFactorIndex, unitFactor)) unitFactor = 1.0;
  if (!getSetupInt(kViewModeIndex, viewMode)) viewMode = kViewModeBoth;
  std::string text = statusLineText(elevation, unitFactor, viewMode);
  // The status line is a display only: a refused SETVAR leaves the old text, nothing else.
  (void)runQuietCommand(RTSTR, "_SETVAR", RTSTR, "MODEMACRO", RTSTR, text.c_str());
}

}  // namespace trlv
