// The dialogue that defines what a view shows: a section line with a camera point, a
// section object of the drawing, the current view, or an axonometry of a section. Its result
// is the world-to-view matrix of the CSezione (and, for an axonometry, a second one).
#pragma once

#include "core/geometry/matrix4.h"
#include "core/geometry/point3.h"

namespace trlv {

class CSezione;

// [in a command] True when a view was defined; false when the user cancelled or an answer
// was refused (with its message).
bool askViewDefinition(CSezione& view);
// [in a command] The picked section object's points: 1 "TMS_SEZ", 2 "TMS_SEZ2", 3 "TMS_SEZS",
// 0 cancelled or unusable.
int pickSectionObject(Point3& p3, Point3& camera, Point3& p1, Point3& p2);
// The world-to-view matrix of the axes u = A - O and v = B - O with the depth v x u, turned
// so that the camera lies at negative depth. Mode 1 places the eye in front of the drawing's
// extents (the camera is then set); false only when mode 1 finds no extents.
bool buildViewMatrix(Matrix4& matrix, const Point3& a, const Point3& o, const Point3& b,
                     Point3& camera, int mode);

}  // namespace trlv
