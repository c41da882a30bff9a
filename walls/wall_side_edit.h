// Moving a stretch of a wall side: which openings lie in it, and the rewriting of the wall
// LINEs once its new position is known.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "walls/floor_walls_model.h"

namespace trlv {

// Where an opening lies against the stretch a-b of the side: 0 outside, 2 wholly inside, 1
// cut by the stretch's end; 1 for every tag that is not a straight-wall opening.
int openingState(const OpeningTag& tag, const Point3& a, const Point3& b);

// The stretch a-b of a face moved to c-d, with the faces its start and end touch.
struct SideStretch {
  WallFace* face = nullptr;
  WallFace* startNeighbour = nullptr;
  WallFace* endNeighbour = nullptr;
  Point3 a, b, c, d;
  double elevation = 0.0;
};

// [working drawing] Makes the new side and the lines that join it to the old one (or brings
// the neighbours' abutting lines to it), and cuts the old lines away over a-b. Every LINE made
// is a copy of the face's first segment with new points.
void rewriteSideLines(SideStretch& stretch);

}  // namespace trlv
