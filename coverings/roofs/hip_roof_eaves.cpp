// The cleaned contour of a hip roof and its eave polygon.
#include "coverings/roofs/hip_roof_eaves.h"

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/roof_check.h"
#include "edapi.h"

namespace trlv {

namespace {

// A spike's two edges point the same way from its tip: the cosine between them is 1.
constexpr double kSpikeTolerance = EPS;

// Repeated vertices, vertices straight between their neighbours and fold-back tips go, each
// removal possibly making another, until the contour is stable.
PointNode* cleanContour(PointNode* head) {
  int before = -1;
  while (head != nullptr && countNodes(head) != before) {
    before = countNodes(head);
    head = removeDuplicatePoints(head);
    head = removeStraightVertices(head, true);
    head = removeSpikes(head, kSpikeTolerance);
  }
  return head;
}

void offsetEdge(const Point3& from, const Point3& to, double overhang, Point3& a, Point3& b) {
  const double right = planAngle(from, to) - piValue / 2.0;
  polarPoint(from, right, overhang, a);
  polarPoint(to, right, overhang, b);
}

bool isSimpleContour(const PointNode* head) {
  std::vector<Point3> points;
  for (; head != nullptr; head = head->next) points.push_back(head->point);
  return isSimplePlanPolygon(points);
}

void printTooManyPoints(int count) { acutPrintf("\n%d:%s", count, "Too much number of points."); }

HipEaves refused(HipEaves eaves, HipEaveStatus status, const char* message) {
  acutPrintf("%s", message);
  eaves.status = status;
  eaves.points.clear();
  return eaves;
}

}  // namespace

PointNode* offsetContour(PointNode* head, double overhang, std::vector<Point3>& eaves) {
  eaves.clear();
  for (PointNode* v = head; v != nullptr; v = v->next) {
    Point3 eave;
    if (!eaveVertex(prevVertex(head, v)->point, v->point, nextVertex(head, v)->point, overhang, eave)) {
      eaves.clear();
      return v;
    }
    eaves.push_back(eave);
  }
  return nullptr;
}

bool eaveVertex(const Point3& previous, const Point3& vertex, const Point3& next, double overhang,
                Point3& out) {
  Point3 a1, b1, a2, b2;
  offsetEdge(vertex, next, overhang, a1, b1);
  offsetEdge(previous, vertex, overhang, a2, b2);
  if (!intersectHostLines(a1, b1, a2, b2, false, out)) return false;
  out.z = vertex.z;
  return true;
}

bool tooManyHipRoofVertices(const PointNode* head) {
  // Clean-up never adds a vertex: while the given ones are few enough, so are the cleaned.
  if (countNodes(head) - 1 <= kMaxHipRoofPoints) return false;
  PointNode* given = copyPointList(head);
  removePoint(&given, lastNode(given));
  PointList cleaned(cleanContour(given));
  const int left = countNodes(cleaned.get());
  if (left <= kMaxHipRoofPoints) return false;
  printTooManyPoints(left);
  return true;
}

HipEaves hipRoofEaves(PointList contour, double elevation, double overhang) {
  for (PointNode* v = contour.get(); v != nullptr; v = v->next) v->point.z = elevation;
  HipEaves eaves;
  for (;;) {
    contour.reset(cleanContour(contour.release()));
    eaves.count = countNodes(contour.get());
    // Two vertices are left of any contour that bounds no area; fewer of one that folds onto
    // a single point.
    if (eaves.count < 3)
      return refused(std::move(eaves), HipEaveStatus::TooFewPoints, "\nThere are not enough points");
    if (eaves.count > kMaxHipRoofPoints) {
      printTooManyPoints(eaves.count);
      eaves.status = HipEaveStatus::TooManyPoints;
      return eaves;
    }
    // A crossing contour has no inside for the roof to cover, nor a sense to turn it by.
    if (!isSimpleContour(contour.get()))
      return refused(std::move(eaves), HipEaveStatus::ContourCrosses, "\nThe roof contour crosses itself.");
    contour.reset(orientPolygon(kOrientCounterClockwise, contour.release(), nullptr));
    PointNode* parallel = offsetContour(contour.get(), overhang, eaves.points);
    if (parallel == nullptr) {
      if (isSimplePlanPolygon(eaves.points)) return eaves;
      return refused(std::move(eaves), HipEaveStatus::OverhangCrosses,
                     "\nThe overhang makes the contour cross itself.");
    }
    // Edges the clean-up took for turning but the host takes for parallel: the vertex bounds
    // no eave of its own either.
    PointNode* head = contour.release();
    removePoint(&head, parallel);
    contour.reset(head);
  }
}

}  // namespace trlv
