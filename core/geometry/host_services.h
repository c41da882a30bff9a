// The host and module services the geometry library calls beyond geometry: messages, alerts,
// temporary vectors, entity making, and the chord length of the current plot scale.
//
// Each is a weak dependency: while the host (or the scale table) does not provide the
// function, the call does nothing and answers failure.
#pragma once

#include "core/geometry/point3.h"

struct resbuf;

namespace trlv {

// acutPrintf of the text as it is (no formatting).
void printMessage(const char* text);
// acedAlert.
void showAlert(const char* text);
// acedGrDraw from -> to in the colour, highlighted when asked.
void drawVector(const Point3& from, const Point3& to, int colour, bool highlight);
// acdbEntMake; true when the host made the entity.
bool makeEntity(const resbuf* list);
// Scale value 0 (the chord length for arcs) of the current plot scale; 0 when unknown.
double plotScaleChord();

}  // namespace trlv
