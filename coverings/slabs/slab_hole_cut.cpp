// Cutting an object's hole or notch into a covering.
#include <cmath>
#include <numbers>

#include "core/geometry/angles.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/segments.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_holes.h"
#include "coverings/slabs/slab_plane.h"

namespace trlv {
namespace {

constexpr int kUnitFactorIndex = 5;  // SFTMTCM
// How far, in centimetres times the unit factor, a notch's first edge may lie from the edge.
constexpr double kNotchReach = 500.0;

bool allInside(PointNode* polygon, PointNode* outer) {
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    if (pointInPolygon(p->point, outer, kBoundaryOnIsTwo) == 0) return false;
  }
  return true;
}

// Where a notch meets the outer contour: the edge's first vertex and the two crossings.
struct NotchEdge {
  PointNode* start = nullptr;
  Point3 at0, at1;
};

// The outer edge crossed in plan by both probes drawn to the right of the notch's first edge
// p0-p1, the one whose crossing with p0's probe lies nearest to p0 (the first on ties).
NotchEdge findNotchEdge(PointNode* outer, const Point3& p0, const Point3& p1) {
  double unit = 1.0;
  if (!getSetupReal(kUnitFactorIndex, unit)) unit = 1.0;
  const double right = vectorAngle(p1.y - p0.y, p1.x - p0.x) - std::numbers::pi / 2.0;
  const double reach = kNotchReach * unit;
  const Point3 q0{p0.x + reach * std::cos(right), p0.y + reach * std::sin(right), p0.z};
  const Point3 q1{p1.x + reach * std::cos(right), p1.y + reach * std::sin(right), p1.z};
  NotchEdge best;
  double nearest = 0.0;
  for (PointNode* v = outer; v != nullptr; v = v->next) {
    const PointNode* w = nextVertex(outer, v);
    Point3 i0, i1;
    if (!intersectLines2d(p0, q0, v->point, w->point, i0, AcGeContext::gTol, true) ||
        !intersectLines2d(p1, q1, v->point, w->point, i1, AcGeContext::gTol, true)) {
      continue;
    }
    const double d = distance2d(p0, i0);
    if (best.start == nullptr || d < nearest) {
      best = {v, i0, i1};
      nearest = d;
    }
  }
  return best;
}

// The notch moved onto the edge and spliced, clockwise, after the edge's first vertex.
void spliceNotch(PointNode* polygon, const NotchEdge& edge, const SlabPlane& plane) {
  polygon->point.x = edge.at0.x;
  polygon->point.y = edge.at0.y;
  polygon->next->point.x = edge.at1.x;
  polygon->next->point.y = edge.at1.y;
  PointNode* third = polygon->next->next;
  if (third != nullptr && samePoint(polygon->next->point, third->point, false)) {
    removePoint(&polygon, third);
  }
  PointNode* last = lastNode(polygon);
  if (last != polygon && samePoint(polygon->point, last->point, false)) removePoint(&polygon, last);
  plane.setHeights(polygon, 0);
  polygon = orientPolygon(kOrientClockwise, polygon, nullptr);
  PointNode* after = edge.start->next;
  edge.start->next = polygon;
  lastNode(polygon)->next = after;
}

void appendHole(CFALDA& covering, PointNode* polygon, const SlabPlane& plane) {
  const int number = countNodes(covering.contours);
  plane.setHeights(polygon, number);
  ContourNode* last = covering.contours;
  while (last->next != nullptr) last = last->next;
  last->next = newContour(polygon);
}

}  // namespace

void cutSlabHole(const ads_name object, const ads_name coveringName) {
  if (coveringName == nullptr || (coveringName[0] == 0 && coveringName[1] == 0)) return;
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(object, xdata::kSlabHole, app);
  bool notch = false;
  PointList polygon(data ? readHolePolygon(app, &notch) : nullptr);
  data.reset();
  if (countNodes(polygon.get()) < 3) return;
  polygon.reset(reversePoints(polygon.release()));
  CFALDA covering;
  double elevation = 0.0;
  if (!covering.readXdata(coveringName, elevation) || covering.contours == nullptr) return;
  if (covering.zProfile) return;  // only the profile commands change a Z-profile
  PointNode*& outer = covering.contours->head;
  if (!notch && !allInside(polygon.get(), outer)) return;
  SlabPlane plane;
  if (!plane.of(outer)) return;
  projectHolePolygon(object, plane.coefficients);
  outer = orientPolygon(kOrientCounterClockwise, outer, nullptr);
  const NotchEdge edge = notch ? findNotchEdge(outer, polygon->point, polygon->next->point)
                               : NotchEdge{};
  if (edge.start != nullptr) {
    spliceNotch(polygon.release(), edge, plane);
  } else {
    appendHole(covering, polygon.release(), plane);
  }
  outer = removeCollinearVertices(outer, true);
  covering.makeLayerNames();
  covering.update(coveringName, elevation, nullptr);
}

}  // namespace trlv
