// The section profiles of vaults sampled into plan points: a line, a circular arc or an
// elliptical arc, each into n segments (n + 1 points at z = 0).
#pragma once

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "geapi.h"

class AcDbEllipse;

namespace trlv {

// An elliptical arc: the point at parameter t is centre + majorAxis cos t + minor sin t, the
// minor axis being normal x majorAxis scaled by ratio.
struct EllipseArc {
  AcGePoint3d centre;
  AcGeVector3d normal{0.0, 0.0, 1.0};
  AcGeVector3d majorAxis;
  double ratio = 1.0;
  double startParam = 0.0;
  double endParam = 0.0;
};

// From the end with the smaller x to the other (the start on a tie), evenly spaced.
PointList sampleLineProfile(const Point3& start, const Point3& end, int n);
// From the arc's end angle back to its start angle, evenly spaced in angle.
PointList sampleArcProfile(const ArcData& arc, int n);
// Evenly spaced in the parameter from start to end of the arc's data; with a host ellipse its
// own start and end parameters are taken instead (an end before the start runs on past 2 pi)
// and the list is reversed, so that it runs from the end back to the start as an arc does.
PointList sampleEllipseProfile(const AcDbEllipse* ellipse, const EllipseArc& arc, int n);

}  // namespace trlv
