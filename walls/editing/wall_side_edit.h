// Moving a stretch of a wall side: which openings lie in it, and the rewriting of the wall
// LINEs once its new position is known.
#pragma once

#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_context.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// Where an opening lies against the stretch a-b of the side: 0 outside, 2 wholly inside, 1
// cut by the stretch's end; 1 for every tag that is not a straight-wall opening.
int openingState(const OpeningTag& tag, const Point3& a, const Point3& b);

// The stretch a-b of a face moved to c-d, with the faces its start and end touch, and the
// data of the face's first segment (read before any line changes: every LINE the edit makes
// is a copy of it with new points).
struct SideStretch {
  WallFace* face = nullptr;
  WallFace* startNeighbour = nullptr;
  WallFace* endNeighbour = nullptr;
  Point3 a, b, c, d;
  double elevation = 0.0;
  ResbufPtr lineData;
};

// [working drawing] Makes the new side and the lines that join it to the old one (or brings
// the neighbours' abutting lines to it), and cuts the old lines away over a-b.
void rewriteSideLines(SideStretch& stretch);

// An opening lifted out of the stretch: its wall lines rejoined across it, its object kept,
// and the engine's context read from it for placing it again.
struct LiftedOpening {
  ads_name object;
  ads_name sideB;
  ads_name sideA;
  ObjectContextPtr context;
};

// [working drawing] Reads the openings lying wholly in the stretch for the engine's
// wall-editing mode, then lifts them. False, with "\nNot all openings can be modified"
// printed, when the engine cannot read one (nothing is lifted then), or when a wall line could
// not be rejoined at one: then every opening lifted is cut into its wall lines again, as it was.
bool liftOpenings(const SideStretch& stretch, std::vector<LiftedOpening>& lifted);
// [in a command] Places each lifted opening again through the object engine, its host point
// moved onto the new side when it lay on the stretch; the contexts are freed.
void replaceOpenings(const SideStretch& stretch, std::vector<LiftedOpening>& lifted);

}  // namespace trlv
