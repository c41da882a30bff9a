// Ear-clipping triangulation of a planar polygon into a triangle list.
//
// A triangle list is a ContourNode list whose point lists hold four nodes: the three corners
// and a repeat of the first. The edge code of a corner is 0 when the edge leaving it is an edge
// of the input polygon, 1 when it is not; the repeated corner always has 1.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/geometry/matrix4.h"

namespace trlv {

// Plan distances of ear diagonals must stay below the largest single-precision real.
constexpr double kLargestDiagonal = 3.4028234663852886e38;

// Triangulates a counter-clockwise polygon given in its plane's coordinates, with its vertex
// indices (0 to lastIndex) and contour indices set by the caller. For the current vertex U
// (predecessor P, successor T, then W and X), T is an ear tip when the turn at T is convex,
// W lies inside U's angle from T to P, U inside W's angle from X to T, and U-W crosses no
// edge away from U, T and W. The first ear found becomes triangle U, T, W (corners mapped by
// the matrix), T is removed and the scan starts again at the head; when no ear is found the
// rest is cut as a fan around the head, or, when that fan would turn clockwise (the polygon
// crosses itself), the result is null: no faces rather than wrong ones. An edge between two vertices of one contour is a
// polygon edge when their indices differ by at most 1, or run from lastIndex to 0. Returns
// the triangles, most recent first; null for fewer than three nodes. The polygon is consumed
// (freed) in every case.
ContourNode* triangulatePolygon(PointNode* polygon, int lastIndex, const Matrix4& matrix);

}  // namespace trlv
