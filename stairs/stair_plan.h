// The plan representations of a stair: the start and arrival lists of plan curves (tread
// lines, outlines, the double break line at the cut plane, 2D parapets and the walking line
// with its start mark and arrow), and the picking of landings on the step outlines.
#pragma once

#include "stairs/stair_model.h"

namespace trlv {

// The modes of a representation: 0 below the cut, 1 whole, 2 whole with the break line, 3
// above the cut (the arrival representation of arrival mode 0).
enum PlanMode : int { kBelowCut = 0, kWhole = 1, kWholeWithBreak = 2, kAboveCut = 3 };

// Prepends a curve to the start list (toStart) or the arrival list; nothing for a line or
// circle shorter than drawingTolerance or an arc of less sweep.
void addPlanCurve(CSCALA& model, bool toStart, const Point3& p1, const Point3& p2, int code);
// The tread at which the plan is cut (from 1): treadCount x cutPlaneHeight / floorDistance,
// within 2 and treadCount - 2.
int cutTreadIndex(const CSCALA& model);
// Computes the two cut lines and fills both representations.
void planCutLines(CSCALA& model);
// Fills one representation in the mode; the cut lines run from sideA to sideB.
void DrawStairPlanCut(CSCALA& model, int cutTread, int mode, const Point3 cutLine1[2],
                      const Point3 cutLine2[2], bool toStart);
// [in a command] Sets the landing flag of the treads whose step the user picks inside.
void PickLandings(CSCALA& model);

}  // namespace trlv
