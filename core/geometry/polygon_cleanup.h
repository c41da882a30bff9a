// Clean-up of degenerate vertices of a polygon. Each routine restarts its scan from the head
// after a removal, frees what it removes and returns the new head.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// While more than two nodes: removes the first vertex (in list order) lying on the segment
// between its neighbours (isPointOnSegment). With closed set the neighbours wrap around;
// otherwise the first and last nodes are never removed.
PointNode* removeStraightVertices(PointNode* polygon, bool closed);
// While more than two nodes: removes the first vertex whose neighbours and itself are
// collinear3 with drawingTolerance and, with sameCodeOnly, whose edge code equals its
// predecessor's.
PointNode* removeCollinearVertices(PointNode* polygon, bool sameCodeOnly);
// Removes the tip B of every spike: with C the successor of B, both neighbours lie in the same
// direction from B (|sin| and |cos - 1| of the angle between them below the tolerance). The
// same vertex is tested again after a removal; stops at two nodes.
PointNode* removeSpikes(PointNode* polygon, double tolerance);
// While more than three nodes: removes the first successor B where the outline folds back
// (current, B and C collinear3 with drawingTolerance, and current on B-C or C on current-B).
PointNode* removeFoldBacks(PointNode* polygon);

}  // namespace trlv
