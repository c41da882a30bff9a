// What the parts of the plan drawing share: the pieces they cut and the crossings they test.
#pragma once

#include "core/geometry/point3.h"
#include "stairs/stair_model.h"

namespace trlv {

// The crossing of segment a-b with the segment cut[0]-cut[1].
bool crossesSegment(const Point3& a, const Point3& b, const Point3 cut[2], Point3& out);
// An arc of a plan curve (code 0 and below) as an ArcData, and back.
ArcData curveArc(const StairPlanCurve& curve);
void setCurveArc(StairPlanCurve& curve, const ArcData& arc);
// The walking line of the treads drawn into one representation (walking_line.cpp).
void drawWalkingLine(CSCALA& model, int mode, const Point3 s1[2], const Point3 s2[2], bool toStart);
// The parapet curve of one side element, joined to the previous one of the scratch list.
void addParapetLine(CSCALA& model, const StairDefinitionElement& element, double thickness,
                    bool sideIsB);
// Cuts the newest scratch curve that crosses the cutting line(s).
void trimParapetLines(CSCALA& model, const Point3* cut1, const Point3* cut2);

}  // namespace trlv
