// The finish slider scales.
#include "views/fullonly/finish_sliders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace trlv {
namespace {

constexpr double kLinearStep = 0.05;
constexpr double kSmoothest = 0.0005;       // roughness at position 0
constexpr double kRoughnessBase = 0.001;    // at position 1
constexpr double kRoughnessGrowth = 0.00276;  // times the square of the steps above 1

}  // namespace

double finishValue(FinishScale scale, int position) {
  const int at = std::clamp(position, 0, kFinishPositions);
  if (scale == FinishScale::Linear) return at * kLinearStep;
  // Position 0 lies off the curve: its step of -1 would square to 1 and give 0.00376, rougher than
  // the 0.001 of position 1.
  if (at == 0) return kSmoothest;
  const double steps = at - 1;
  return steps * steps * kRoughnessGrowth + kRoughnessBase;
}

int finishPosition(FinishScale scale, double value) {
  int best = 0;
  for (int at = 1; at <= kFinishPositions; ++at) {
    // For a roughness of 0.003, position 1 is off by 0.002 and position 2 (0.00376) by 0.00076, so
    // 2 wins. Values beyond the scale settle on its nearer end.
    if (std::fabs(finishValue(scale, at) - value) < std::fabs(finishValue(scale, best) - value)) best = at;
  }
  return best;
}

std::string finishLabel(FinishScale scale, double value) {
  char text[32];
  std::snprintf(text, sizeof text, scale == FinishScale::Linear ? "%.2f" : "%.4f", value);
  return text;
}

}  // namespace trlv
