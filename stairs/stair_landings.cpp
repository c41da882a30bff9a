// Picking the landings of a stair on its step outlines.
#include "core/geometry/point_in_polygon.h"
#include "edapi.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_plan.h"
#include "stairs/stair_services.h"

namespace trlv {

namespace {

constexpr int kClosedContour = 0;

// The outline's points that are not dropped, in plan.
PointList planPolygon(const PointNode* outline) {
  PointNode* head = nullptr;
  for (const PointNode* n = outline; n != nullptr; n = n->next) {
    if (n->mark != kDroppedMark) appendPoint(&head, {n->point.x, n->point.y, 0.0}, n->edgeCode, 0, 0);
  }
  return PointList(head);
}

}  // namespace

void PickLandings(CSCALA& model) {
  for (;;) {
    ads_point picked;
    if (acedGetPoint(nullptr, "\nPick internal point of a landing/Enter to finish:", picked) != RTNORM) {
      return;
    }
    Point3 point{picked[0], picked[1], 0.0};
    bool found = false;
    for (std::size_t i = 0; i < model.stepOutlines.size() && i < model.treads.size(); ++i) {
      PointList polygon = planPolygon(model.stepOutlines[i].get());
      if (pointInPolygonArea(point, polygon.get(), 0) != 1) continue;
      model.treads[i].landing = true;
      // Without the contour display the landing is still taken; only its feedback is missing.
      if (stairServices().drawContour) stairServices().drawContour(polygon.get(), kClosedContour, false);
      found = true;
      break;
    }
    if (!found) acutPrintf("\nThe point is not inside the stair model");
  }
}

}  // namespace trlv
