// What the editing commands ask of a curve's shape: the point of the curve nearest to a
// given point (the platform projects pick and break points onto the object), and whether a
// curve meets a window of the plan.
#pragma once

#include "db/entities/entity_geometry.h"
#include "dbapi.h"

namespace trlvhost {

// A rectangle of the XY plane, corners in any order.
struct PlanWindow {
  AcGePoint2d min;
  AcGePoint2d max;
  static PlanWindow fromCorners(const AcGePoint3d& a, const AcGePoint3d& b);
  // Inside or on the border.
  bool contains(const AcGePoint3d& p) const;
  bool containsExtents(const AcDbExtents& extents) const;
  bool overlapsExtents(const AcDbExtents& extents) const;
  // True when the segment has a point inside or on the border.
  bool meetsSegment(const AcGePoint3d& a, const AcGePoint3d& b) const;
};

// The point of the segment nearest to p, with its parameter in the path's parameters;
// distances are measured in the plan (XY) when plan is true.
struct NearestPoint {
  AcGePoint3d point;
  double param = 0.0;
  double distance = 0.0;
};
NearestPoint nearestOnSegment(const CurveSegment& segment, const AcGePoint3d& p, bool plan);
// The nearest point of the whole path; false when the path is empty.
bool nearestOnPath(const CurvePath& path, const AcGePoint3d& p, bool plan, NearestPoint& nearest);
// True when some segment of the path meets the window.
bool pathMeetsWindow(const CurvePath& path, const PlanWindow& window);

// The curve of an entity as a path; false for entities that are no curves.
bool entityPath(const AcDbEntity& entity, CurvePath& path);

}  // namespace trlvhost
