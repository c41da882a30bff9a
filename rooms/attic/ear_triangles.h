// Cutting the covered part of a room into triangles.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

// The triangles of a simple polygon in plan, in the order they are cut, each a contour whose
// point list holds its three corners; the polygon is not changed. The polygon is taken
// counter-clockwise and its ring walked from the start: the first vertex B (A before, C after)
// that turns left, whose diagonal A-C lies within the angles at A and at C and crosses no edge
// of the ring, is cut off as the triangle A, B, C and the walk starts again. When a whole walk
// finds no ear, the rest becomes a fan from its first vertex. Null for fewer than three
// vertices, and when the user presses the break key (looked at after every walk): then every
// triangle is dropped.
ContourNode* triangulateEars(const PointNode* polygon);

}  // namespace trlv
