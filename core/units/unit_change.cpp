// The rescaling of the drawing's records for a new unit factor.
#include "core/units/unit_change.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/floors/floor_table.h"
#include "core/geometry/tolerance.h"
#include "core/records/list_records.h"
#include "core/records/scale_table.h"
#include "core/records/setup_entry_values.h"
#include "core/records/setup_record.h"

namespace trlv {

namespace {

constexpr int kUnitFactor = 5;        // SFTMTCM
constexpr int kMetreRatio = 13;       // SRAPPORTO_UM
constexpr double kCentimetresPerMetre = 0.01;

// The decimals of quantities, of dimension texts and of dimension chains.
constexpr std::array<int, 3> kDecimalVariables = {16, 20, 74};
// Areas: CINTOMIN, CNONDETRAI.
constexpr std::array<int, 2> kAreaVariables = {14, 15};
// Lengths in drawing units. Angles, ratios and elevations (SQPAV, which floor layer names
// hold) are not among them.
constexpr std::array<int, 85> kLengthVariables = {
    4,   17,  18,  21,  22,  23,  24,  26,  27,  28,  29,  30,  32,  33,  41,  45,  46,
    53,  54,  55,  58,  62,  63,  67,  69,  70,  72,  84,  85,  86,  87,  88,  89,  90,
    91,  104, 105, 106, 107, 141, 142, 143, 144, 145, 146, 147, 151, 162, 163, 164, 165,
    166, 167, 168, 169, 171, 172, 173, 174, 178, 184, 185, 186, 189, 190, 192, 193, 196,
    197, 208, 211, 212, 219, 220, 223, 224, 251, 284, 285, 286, 287, 293, 298, 299, 307};
// The values of a plot scale record that are lengths in drawing units; 1 and 4 are text
// heights in plotted millimetres.
constexpr std::array<int, 8> kScaleLengthValues = {0, 2, 3, 5, 6, 7, 8, 9};

// The decimals of a unit: none for units above a centimetre's size, else as many as the
// unit's power of ten below 1 (0.01 gives 2, 0.0254 gives 1).
int unitDecimals(double factor) {
  double exponent = std::log10(factor);
  return exponent > 0.0 ? 0 : static_cast<int>(-exponent);
}

void scaleReal(TRLV_SETUP& setup, int index, double ratio) {
  SetupVariable& entry = setup.entry(index);
  if (holds(entry, SetupType::Real)) entry.realValue *= ratio;
}

void setReal(TRLV_SETUP& setup, int index, double value) {
  SetupVariable& entry = setup.entry(index);
  if (holds(entry, SetupType::Real)) entry.realValue = value;
}

void setShort(TRLV_SETUP& setup, int index, int value) {
  SetupVariable& entry = setup.entry(index);
  if (holds(entry, SetupType::Short)) entry.shortValue = static_cast<std::int16_t>(value);
}

// The drawing variables; the ratio of the new factor to the old, or none (nothing changed)
// when the record cannot be opened or its factor is not positive.
std::optional<double> rescaleVariables(double newFactor) {
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) return std::nullopt;
  const SetupVariable& unit = setup->entry(kUnitFactor);
  bool usable = holds(unit, SetupType::Real) &&
                std::isfinite(unit.realValue) && unit.realValue > 0.0;
  if (!usable) {
    setup->close();
    return std::nullopt;
  }
  double ratio = newFactor / unit.realValue;
  setReal(*setup, kUnitFactor, newFactor);
  setReal(*setup, kMetreRatio, kCentimetresPerMetre / newFactor);
  for (int index : kDecimalVariables) setShort(*setup, index, unitDecimals(newFactor));
  for (int index : kAreaVariables) scaleReal(*setup, index, ratio * ratio);
  for (int index : kLengthVariables) scaleReal(*setup, index, ratio);
  setup->close();
  return ratio;
}

void rescaleScaleRecords(double ratio) {
  TRLV_FSCALA* table = openScaleTable();
  if (table == nullptr) return;
  for (PX_FSCALA& record : table->records()) {
    for (int k : kScaleLengthValues) record.values[static_cast<std::size_t>(k)] *= ratio;
  }
  table->close();
}

// Elevations stay: they are part of the floor layer names.
void rescaleFloorHeights(double ratio) {
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return;
  for (PX_PIANO& floor : table->floors()) floor.height *= ratio;
  table->close();
}

void rescaleWallThicknesses(double ratio) {
  TRLV_SPESSMURI* record = openWallThicknesses();
  if (record == nullptr) return;
  for (double& thickness : record->thicknesses()) thickness *= ratio;
  record->close();
}

}  // namespace

void rescaleForUnit(double newFactor) {
  if (!std::isfinite(newFactor) || newFactor <= 0.0 || newFactor < drawingTolerance) return;
  std::optional<double> ratio = rescaleVariables(newFactor);
  if (!ratio) return;
  rescaleScaleRecords(*ratio);
  rescaleFloorHeights(*ratio);
  rescaleWallThicknesses(*ratio);
}

}  // namespace trlv
