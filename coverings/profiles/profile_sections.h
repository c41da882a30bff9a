// The sections of a profile swept along a path: the profile placed at each path vertex in
// the bisector plane of its bend, stretched so that neighbouring bands meet in a mitre.
//
// A section is a PointNode list in the reverse order of the profile (the same for every
// section, so that the points of two sections match one to one). The profile's x axis runs
// to the right of the path, its y axis along the section's up vector.
#pragma once

#include "core/geometry/point_list.h"
#include "geapi.h"

namespace trlv {

// How the up vector of the sections is chosen.
struct SectionRules {
  // The up vector is world Z at every bend (cornices with the vertical axis option,
  // railings always).
  bool verticalAxis = false;
  // The end of a path without a further bend stands on world Z too (railings), instead of
  // being square to its segment's slope.
  bool verticalEnds = false;
  // The cornice's reference up vector: the view direction at the start, then the last up
  // vector chosen, so that the whole band keeps one orientation.
  AcGeVector3d reference{0, 0, 1};
};

// The up vector of the bend from the incoming to the outgoing direction (upOut) and its mitre
// scale |1 / cos(theta / 2)|, theta the counter-clockwise angle between them in the plane they
// span. A bend in a vertical plane (the plane's z coefficient below drawingTolerance) or the
// vertical axis rule gives world Z and leaves the reference; otherwise the bend's normal
// turned towards the reference, which it then replaces.
double sectionUpVector(AcGeVector3d& upOut, const AcGeVector3d& incoming,
                       const AcGeVector3d& outgoing, SectionRules& rules);

// The profile's points (scale x x, y, z) through the frame, as a new list in the reverse
// order of the profile. The caller owns it.
PointNode* placeProfile(const PointNode* profile, const AcGeMatrix3d& frame, double scale);

// The profile placed at the vertex v; p and n are its neighbours, pp and nn theirs, null when
// absent (at least one of p and n is given). The caller owns the list.
PointNode* sectionAtVertex(const PointNode* profile, const Point3* pp, const Point3* p,
                           const Point3& v, const Point3* n, const Point3* nn, SectionRules& rules);

}  // namespace trlv
