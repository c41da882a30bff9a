// The stair data of a stair INSERT: "TRLV6$_$MODE_SCALE-" (the options and the plan lines,
// relative to the INSERT) with its reader and writer, and the companion outlines the stair
// writes for hatching, room deductions, slab holes and its structure planes.
#pragma once

#include <vector>

#include "adsapi.h"
#include "stairs/stair_model.h"

namespace trlv {

// The values the group holds before its plan lines, in the newest layout; older layouts end
// after 26, 27 or 33 of them.
inline constexpr int kStairValueCount = 38;
// EDITSTAIR's riser count adjustment: leave the riser height to the options dialog.
inline constexpr int kKeepRiserHeight = -100;

// Fills the model from the entity data holding the stair's group (as getAppXData gives it).
// A short or malformed group keeps the model's values for what it lacks; nothing is read past
// the end of the list. riserCountAdjustment above -10 computes the riser height.
void ReadStairXData(CSCALA& model, const resbuf* data, const Point3& insertionPoint,
                    double insertionAngle, int riserCountAdjustment);
// [working drawing] A new chain: the extended-data marker (-3), the stair's group and the
// companion groups that are not empty, their points moved by the displacement. The caller
// owns it.
resbuf* WriteStairXData(const CSCALA& model, const Point3& displacement);
// The island, deduction and hole outlines from the runs along the two sides.
void buildStairPolygons(CSCALA& model, const std::vector<PointNode*>& holeRunA,
                        const std::vector<PointNode*>& holeRunB,
                        const std::vector<PointNode*>& outlineRunA,
                        const std::vector<PointNode*>& outlineRunB);

}  // namespace trlv
