// The table of the scale regeneration steps.
#include "options/scale/regeneration_steps.h"

#include "core/geometry/xdata_names.h"
#include "options/regenerate_by_xdata.h"
#include "options/scale/scale_regeneration.h"
#include "utilities/hatch/hatch_kind.h"

namespace trlv {
namespace {

// Maps the bits of an update mask to regeneration functions and runs the chosen ones in table
// order. The small wrappers bind the arguments, since a table row holds a plain function pointer
// without parameters.
constexpr const char* kDoors = "DOORS";
constexpr const char* kWindows = "WINDOWS";

void regenerateCutProfiles() { regenerateObjectsByXData(xdata::kCutProfiles, nullptr); }
void regenerateDoorProfiles() { regenerateObjectsByXData(xdata::kCutProfiles, kDoors); }
void regenerateWindowProfiles() { regenerateObjectsByXData(xdata::kCutProfiles, kWindows); }
void regenerateWallHatches() { regenerateHatches(kHatchWallBlock); }
void regenerateSlabHatches() { regenerateHatches(kHatchSlab); }
void regenerateRoofHatches() { regenerateHatches(kHatchRoofPitch); }
void regenerateObjects() { regenerateObjectsByXData(xdata::kParameters, nullptr); }

// The row order is the running order, not the order of the bits: 1024 comes before 256, and the
// objects step is last. Two rows share bit 1, so that one bit runs both the cut profiles and the
// inner dimensions.
constexpr RegenerationStep kSteps[] = {
    {1, "cut profiles", &regenerateCutProfiles, true},
    {1, "inner dimensions", &regenerateInnerDimensions, true},
    {2, "door profiles", &regenerateDoorProfiles, true},
    {4, "window profiles", &regenerateWindowProfiles, true},
    {8, "room and openings tables", &regenerateRoomAndOpeningTables, false},
    {16, "symbols", &rescaleSymbols, false},
    {32, "wall hatches", &regenerateWallHatches, false},
    {64, "slab hatches", &regenerateSlabHatches, false},
    {128, "roof hatches", &regenerateRoofHatches, false},
    {1024, "dimensions", &rescaleProgramDimensions, false},
    {256, "wall build-ups", &regenerateWallBuildUps, false},
    {kObjectsStepBit, "objects", &regenerateObjects, false},
};

}  // namespace

std::span<const RegenerationStep> regenerationSteps() { return kSteps; }

void runRegenerationSteps(int mask, std::span<const RegenerationStep> steps) {
  const bool objects = (mask & kObjectsStepBit) != 0;
  for (const RegenerationStep& step : steps) {
    // Mask 9 (1 + 8) runs cut profiles, inner dimensions and the tables. Mask 521 (512 + 8 + 1)
    // runs only the tables and the objects, because both rows of bit 1 are skipped. A mask of 0
    // runs nothing.
    if ((mask & step.bit) == 0 || (objects && step.skippedWithObjects)) continue;
    step.run();
  }
}

}  // namespace trlv
