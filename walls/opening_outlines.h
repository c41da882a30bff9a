// Openings as they lie on one wall face: the cut outline that belongs to the face and the
// share of an opening on a wall segment.
#pragma once

#include "walls/floor_walls_model.h"

namespace trlv {

// The tag's cut outline on the face line a-b (the tag's own list, not a copy): kind 11 cutA
// on the line of P1-P2, else cutB; kind 18 the outline of the leg the line runs along; null
// for other kinds and for a corner whose legs all lie off the line.
PointNode* openingOutlineOnFace(const Point3 faceLine[2], const OpeningTag* tag);

// The share (0 to 1) of the opening's width that lies on the segment a-b.
double openingFractionOnSegment(const OpeningTag* tag, const Point3& a, const Point3& b);

}  // namespace trlv
