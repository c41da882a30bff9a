// An entity's outline in plan: the segments and points of what it draws (circles and arcs
// as polygons, texts as their box), for selection by window, polygon and pick box.
#pragma once

#include <vector>

#include "dbapi.h"

namespace trlvhost {

struct Outline {
  std::vector<AcGePoint2d> points;  // every vertex
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> segments;
  bool empty() const { return points.empty(); }
};

// [entity open for read] What worldDraw draws, projected on the XY plane.
Outline outlineOf(AcDbEntity& entity);

}  // namespace trlvhost
