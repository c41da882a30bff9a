// The scales of the five finish sliders of the materials dialog: positions 0..20.
#pragma once

#include <string>

namespace trlv {

enum class FinishScale {
  Linear,     // position x 0.05: ambient, diffuse, specular, reflection
  Roughness,  // 0.0005 at 0, then (position - 1)^2 x 0.00276 + 0.001 (0.001 at 1, 0.99736 at 20)
};

inline constexpr int kFinishPositions = 20;

// The value of the slider's position (clamped to 0..20).
double finishValue(FinishScale scale, int position);
// The position whose value is nearest the value (the lower one of a tie).
int finishPosition(FinishScale scale, double value);
// The label of a value: "%.2f", roughness "%.4f".
std::string finishLabel(FinishScale scale, double value);

}  // namespace trlv
