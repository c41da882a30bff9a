// The drawing variables: the 322 typed entries of the drawing's settings record, with their
// names and the defaults of a drawing in centimetres (unit factor 1.0).
#pragma once

#include <array>
#include <cstdint>

namespace trlv {

// The type of a drawing variable is the DXF group code of its value.
enum class SetupType : std::int16_t { Text = 1000, Point = 1010, Real = 1040, Short = 1070 };

struct SetupVariableDefinition {
  const char* name;
  SetupType type;
  std::int16_t shortDefault;
  double realDefault;
  const char* textDefault;
  std::array<double, 3> pointDefault;
};

constexpr int kSetupVariableCount = 322;
// SQPAV, the current floor's elevation, which nearly every command reads.
constexpr int kFloorElevationIndex = 0;

// In index order: the variable of index i is row i.
extern const std::array<SetupVariableDefinition, kSetupVariableCount> setupVariableTable;

}  // namespace trlv
