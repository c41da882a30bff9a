// What an object placed in or on its host does to that host: the 3D walls regenerated and the
// wall lines cut at an opening or pillar, or the object's hole added to the slab. The same
// cut serves a new object and an old one restored after a failed re-placement.
#pragma once

#include "adsapi.h"
#include "objects/object_context.h"

namespace trlv {

// [working drawing] By the context's hostKind, for the object in the context's host entities
// (for a corner the four wall lines are found anew from the object's jamb points). The wall
// lines are cut only when cutWalls (drawing variable SAPRI_AUTO) is on and, for openings,
// only3D is off. A service not installed is reported and skipped.
void cutHostAtObject(ObjectContext& context, const ads_name object, bool cutWalls);

// [working drawing] An object taken out of its host for a re-placement that failed: its
// erase state toggled back, then the host cut again at it.
void restoreReplacedObject(ObjectContext& context, const ads_name object, bool cutWalls);

// [working drawing] Drawing variable 7 SAPRI_AUTO: the wall lines are cut at openings and
// pillars.
bool wallsCutAutomatically();

}  // namespace trlv
