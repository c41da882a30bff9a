// The jig's vertex and edge operations of the covering editors: finding, inserting and
// removing vertices, removing holes and switching the visibility of an edge.
#include <cmath>

#include "core/geometry/host_services.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/segments.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "coverings/contours/contour_edge_codes.h"
#include "coverings/contours/contour_jig.h"
#include "edapi.h"

namespace trlv {

namespace {

constexpr int kOsnapEndpoint = 1;
constexpr int kOsnapNearest = 512;

// Compares x and y separately and ignores z, so a pick at another height still finds its vertex.
bool samePlanPosition(const Point3& a, const Point3& b) {
  return std::fabs(a.x - b.x) <= EPS && std::fabs(a.y - b.y) <= EPS;
}

// A point answer to the prompt, Enter refused; false on cancel.
bool askPoint(const char* prompt, Point3& out) {
  ads_point got;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, prompt, got) != RTNORM) return false;
  out = {got[0], got[1], got[2]};
  return true;
}

// Restores the rule that a vertex carries its contour's place in the list, 0 for the outer one.
// After hole 2 of 3 is removed, the former hole 3 becomes 2.
void renumber(ContourNode* contours) {
  int number = 0;
  for (ContourNode* c = contours; c != nullptr; c = c->next, ++number) {
    for (PointNode* v = c->head; v != nullptr; v = v->next) v->contourIndex = number;
  }
}

// Unlinks and frees the contour (never the first) from the list.
void removeContour(ContourNode* contours, ContourNode* hole) {
  // The search has no end test: the hole must be in the list, after the first contour.
  ContourNode* before = contours;
  while (before->next != hole) before = before->next;
  before->next = hole->next;
  // Cut off from its followers first, so that freeing the hole does not take the holes behind it
  // along.
  hole->next = nullptr;
  freeContours(hole);
}

// Looks for the node itself, not its position, so vertices of two contours at the same place are
// not confused.
ContourNode* contourOf(ContourNode* contours, const PointNode* vertex) {
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    for (PointNode* v = c->head; v != nullptr; v = v->next) {
      if (v == vertex) return c;
    }
  }
  return nullptr;
}

// The first contour edge holding the point: its first vertex, or null.
PointNode* edgeAt(ContourNode* contours, const Point3& at) {
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    for (PointNode* v = c->head; v != nullptr; v = v->next) {
      if (isPointOnSegment(at, v->point, nextVertex(c->head, v)->point)) return v;
    }
  }
  return nullptr;
}

}  // namespace

// Matches by plan position only; where several vertices share it, the first in list order is
// returned, the outer contour's before a hole's.
PointNode* AJIG_COP::findVertex(const Point3& at) const {
  for (ContourNode* c = contours.get(); c != nullptr; c = c->next) {
    for (PointNode* v = c->head; v != nullptr; v = v->next) {
      if (samePlanPosition(v->point, at)) return v;
    }
  }
  return nullptr;
}

// The picked z is replaced by that of the outer contour's plane, so the new vertex lies on the
// slab whatever height was picked. Null, with nothing changed, when there is no contour, the plane
// is missing or vertical, or no edge holds the point.
PointNode* AJIG_COP::insertVertexOnEdge(const Point3& at) {
  if (!contours) return nullptr;
  double a, b, c, d;
  if (!polygonPlane(contours->head, a, b, c, d) || std::fabs(c) < EPS) return nullptr;
  Point3 onPlane = at;
  onPlane.z = -(d + a * at.x + b * at.y) / c;
  PointNode* edge = edgeAt(contours.get(), onPlane);
  if (edge == nullptr) return nullptr;
  PointNode* vertex = newPointNode(onPlane.x, onPlane.y, onPlane.z, kEdgeStraight, 0,
                                   edge->contourIndex, 0);
  // The new node takes over the rest of the contour before the edge's start points to it; the
  // other order would lose the vertices behind.
  vertex->next = edge->next;
  edge->next = vertex;
  return vertex;
}

void AJIG_COP::removeVertex(PointNode* vertex) {
  // Keeps the outer contour at three vertices or more, the least that bounds an area and gives a
  // plane.
  if (!contours || countNodes(contours->head) < 4) return;
  ContourNode* contour = contourOf(contours.get(), vertex);
  if (contour == nullptr) return;
  // Takes the address of the head because the vertex removed may be the first one.
  removePoint(&contour->head, vertex);
  // A hole left with two vertices encloses nothing and goes as a whole: removing one vertex of a
  // triangular hole removes the hole. The outer contour is excluded, as removeContour cannot
  // unlink the first.
  if (contour != contours.get() && countNodes(contour->head) <= 2) {
    removeContour(contours.get(), contour);
    renumber(contours.get());
  }
}

bool AJIG_COP::removeHoleByVertex() {
  ScopedIntSysVar osmode("OSMODE", kOsnapEndpoint);
  for (;;) {
    Point3 at;
    if (!askPoint("\nSelect one vertex of the slab hole:", at)) return false;
    // Starts at the second contour, so a vertex of the outer contour never matches and leads to
    // the message and a new prompt.
    for (ContourNode* hole = contours ? contours->next : nullptr; hole != nullptr; hole = hole->next) {
      for (PointNode* v = hole->head; v != nullptr; v = v->next) {
        if (!samePlanPosition(v->point, at)) continue;
        removeContour(contours.get(), hole);
        renumber(contours.get());
        // Leaves at once: hole and v point into the contour just freed, so neither loop may go on.
        return true;
      }
    }
    printMessage("\nThe selected vertex does not belong to any hole");
  }
}

bool AJIG_COP::toggleEdgeVisibility() {
  ScopedIntSysVar osmode("OSMODE", kOsnapNearest);
  for (;;) {
    Point3 at;
    if (!askPoint("\nSelect the edge that you want to make visible/invisible:", at)) return false;
    // The pick is moved onto the jig's plane, so plane must be the one the contours lie on, or the
    // edges are not found. The initial plane (0, 0, 1, 0) gives z = 0.
    at.z = planeZ(at);
    if (PointNode* edge = edgeAt(contours.get(), at)) {
      // The code sits on the edge's first vertex, so changing that one node switches the whole
      // edge.
      edge->edgeCode = toggledEdgeCode(edge->edgeCode);
      return true;
    }
    printMessage("\nI have not found any edge!");
  }
}

}  // namespace trlv
