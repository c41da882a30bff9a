// The contour pickers of the covering commands (and of the other subsystems that take a
// closed outline from the drawing): a closed chain of lines and arcs, a circle or a
// polyline, and the external wall perimeter of a floor.
#pragma once

#include "adsapi.h"
#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"

namespace trlv {

// [in a command] Asks for an entity with the prompt until a circle, line, arc or polyline
// gives a closed polygon: a circle its approximation coded 101 (segments >= 2: 2 x segments
// equal parts; otherwise the plot scale's chord), a line or arc the chain of every line and
// arc of the drawing from it, a polyline the chain of its segments from the picked one.
// acceptOpen closes a chain that does not close. ok becomes 0 when the user cancelled, else
// 1. Null, after the message, when no polygon could be made or the pick failed. The caller
// owns the polygon.
PointNode* selectContourEntities(int& ok, const char* prompt, int segments, bool acceptOpen);

// The curves of the LINEs and ARCs of the selection, the picked entity's first, the others
// in the reverse of the set's order. Other entities are skipped. The caller owns the list.
CurveNode* curvesFromSelection(const ads_name picked, const ads_name selection);

// [in a command] Asks for a line or arc of a wall layer and traces the external wall
// perimeter of its floor from it (the floor walls model's face chain). entityOut and pointOut,
// when given, receive the picked line and the pick point. Null on cancel or when no closed
// perimeter was traced. The caller owns the polygon.
PointNode* selectFloorPerimeter(int segments, double maxChord, ads_name entityOut,
                                Point3* pointOut);

// The messages of the pickers.
extern const char* const kOnlyCurvesMessage;
extern const char* const kNotAWallMessage;

}  // namespace trlv
