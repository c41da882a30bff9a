// The bridging of a contour's holes into one ring with its outer contour.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

// Removes duplicate points from every contour, then starts a ring of the outer contour's
// vertices counter-clockwise and, one pass per hole, joins the nearest (3D) pair of a ring
// vertex R and a vertex P of an unmerged hole whose bridge crosses no contour edge: after R
// come P, the hole's other vertices walked clockwise, P again and R again. On an exact tie for
// the same P between ring vertices within drawingTolerance of each other, the one with the
// strictly smaller angle from its ring successor to P wins. A hole that touches the ring within
// drawingTolerance (a vertex on a ring vertex or edge, or a ring vertex on its edge) is joined
// there first, without a bridge. Each merged hole moves to the front
// of the holes. A hole that cannot be bridged is left out. The contours keep owning the points;
// the caller frees the ring (freeRing). Null when the outer contour has fewer than three
// vertices, or when two contour edges cross (contoursCross): such input has no faces.
ContourNode* bridgeHoles(ContourNode* contours);

}  // namespace trlv
