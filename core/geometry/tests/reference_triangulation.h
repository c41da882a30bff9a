// The straightforward hole bridging and ear clipping, kept as the reference that the indexed
// routines of the library must match triangle for triangle: every ring vertex against every
// hole vertex, every ear diagonal against every edge, each scan from the head.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/geometry/matrix4.h"

namespace trlv::reference {

// bridgeHoles, answered by exhaustive searches.
ContourNode* referenceBridgeHoles(ContourNode* contours);
// triangulatePolygon, answered by exhaustive searches.
ContourNode* referenceTriangulatePolygon(PointNode* polygon, int lastIndex, const Matrix4& matrix);

}  // namespace trlv::reference
