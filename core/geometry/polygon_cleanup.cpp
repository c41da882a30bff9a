// Clean-up of degenerate vertices of a polygon.
#include "core/geometry/polygon_cleanup.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// Removes the first vertex B (with its predecessor A and successor C, wrapping around the
// polygon) that the test picks, restarting from the head, while more than minNodes remain.
template <class Test>
PointNode* removeWhile(PointNode* polygon, int minNodes, bool wrap, Test picks) {
  int size = countNodes(polygon);
  bool removed = true;
  while (removed && size > minNodes) {
    removed = false;
    PointNode* a = lastNode(polygon);
    for (PointNode* b = polygon; b != nullptr; a = b, b = b->next) {
      PointNode* c = nextVertex(polygon, b);
      if (!wrap && (b == polygon || b->next == nullptr)) continue;
      if (!picks(*a, *b, *c)) continue;
      removePoint(&polygon, b);
      --size;
      removed = true;
      break;
    }
  }
  return polygon;
}

}  // namespace

PointNode* removeStraightVertices(PointNode* polygon, bool closed) {
  return removeWhile(polygon, 2, closed, [](const PointNode& a, const PointNode& b, const PointNode& c) {
    return isPointOnSegment(b.point, a.point, c.point);
  });
}

PointNode* removeCollinearVertices(PointNode* polygon, bool sameCodeOnly) {
  return removeWhile(polygon, 2, true,
                     [sameCodeOnly](const PointNode& a, const PointNode& b, const PointNode& c) {
                       if (!collinear3(a.point, b.point, c.point, drawingTolerance)) return false;
                       return !sameCodeOnly || b.edgeCode == a.edgeCode;
                     });
}

// Here the removed vertex is the successor of the current one: the current vertex plays A.
PointNode* removeFoldBacks(PointNode* polygon) {
  int size = countNodes(polygon);
  bool removed = true;
  while (removed && size > 3) {
    removed = false;
    for (PointNode* current = polygon; current != nullptr; current = current->next) {
      PointNode* b = nextVertex(polygon, current);
      PointNode* c = nextVertex(polygon, b);
      if (!collinear3(current->point, b->point, c->point, drawingTolerance)) continue;
      if (!isPointOnSegment(current->point, b->point, c->point) &&
          !isPointOnSegment(c->point, current->point, b->point))
        continue;
      removePoint(&polygon, b);
      --size;
      removed = true;
      break;
    }
  }
  return polygon;
}

PointNode* removeSpikes(PointNode* polygon, double tolerance) {
  int size = countNodes(polygon);
  PointNode* current = polygon;
  while (current != nullptr && size > 2) {
    PointNode* b = nextVertex(polygon, current);
    PointNode* c = nextVertex(polygon, b);
    double theta = angleBetween(b->point, current->point, b->point, c->point);
    if (std::fabs(std::sin(theta)) < tolerance && std::fabs(std::cos(theta) - 1.0) < tolerance) {
      removePoint(&polygon, b);
      --size;
      continue;
    }
    current = current->next;
  }
  return polygon;
}

}  // namespace trlv
