// Ear cutting on a ring of vertex references, with a fan for what no ear can take.
#include "rooms/attic/ear_triangles.h"

#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/user_break.h"

namespace trlv {
namespace {

// The diagonal from a vertex lies within the polygon's angle there: seen from A it comes
// before A's other neighbour sweeping counter-clockwise from A->B; seen from C the sweep from
// it to C->B is shorter than the one from C's other neighbour.
bool withinAngleAtA(const Point3& a, const Point3& b, const Point3& c, const Point3& other) {
  return angleBetween(a, b, a, c) < angleBetween(a, b, a, other);
}
bool withinAngleAtC(const Point3& c, const Point3& b, const Point3& a, const Point3& other) {
  return angleBetween(c, a, c, b) < angleBetween(c, other, c, b);
}

bool isEar(ContourNode* ring, ContourNode* node) {
  ContourNode* before = prevRingNode(ring, node);
  ContourNode* after = nextRingNode(ring, node);
  const Point3& a = before->head->point;
  const Point3& b = node->head->point;
  const Point3& c = after->head->point;
  if (angleBetween(b, c, b, a) >= piValue) return false;
  if (!withinAngleAtA(a, b, c, prevRingNode(ring, before)->head->point)) return false;
  if (!withinAngleAtC(c, b, a, nextRingNode(ring, after)->head->point)) return false;
  return !segmentCrossesRing(ring, before->head, node->head, after->head);
}

// The triangles cut so far, in order; freed unless handed over.
struct TriangleChain {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  ~TriangleChain() { freeContours(head); }
  void add(const PointNode* a, const PointNode* b, const PointNode* c) {
    PointNode* corners = nullptr;
    for (const PointNode* p : {a, b, c}) appendPoint(&corners, p->point, kEdgeStraight, 0, 0);
    *tail = newContour(corners);
    tail = &(*tail)->next;
  }
  ContourNode* release() {
    ContourNode* taken = head;
    head = nullptr;
    tail = &head;
    return taken;
  }
};

// Cuts the first ear of the walk from the ring's start; false when the walk finds none.
bool cutEar(VertexRing& ring, TriangleChain& triangles) {
  for (ContourNode* node = ring.get(); node != nullptr; node = node->next) {
    if (!isEar(ring.get(), node)) continue;
    triangles.add(prevRingNode(ring.get(), node)->head, node->head,
                  nextRingNode(ring.get(), node)->head);
    ring.reset(removeRingNode(ring.release(), node));
    return true;
  }
  return false;
}

void cutFan(const ContourNode* ring, TriangleChain& triangles) {
  for (const ContourNode* n = ring->next; n->next != nullptr; n = n->next) {
    triangles.add(ring->head, n->head, n->next->head);
  }
}

VertexRing ringOf(PointNode* polygon) {
  std::vector<PointNode*> vertices;
  for (PointNode* p = polygon; p != nullptr; p = p->next) vertices.push_back(p);
  ContourNode* ring = nullptr;
  for (auto v = vertices.rbegin(); v != vertices.rend(); ++v) ring = newRingNode(*v, ring);
  return VertexRing(ring);
}

}  // namespace

ContourNode* triangulateEars(const PointNode* polygon) {
  PointList copy(orientPolygon(kOrientCounterClockwise, copyPointList(polygon), nullptr));
  if (countNodes(copy.get()) < 3) return nullptr;
  VertexRing ring = ringOf(copy.get());
  TriangleChain triangles;
  for (bool cut = true; cut;) {
    cut = countNodes(ring.get()) > 3 && cutEar(ring, triangles);
    if (userBreak()) return nullptr;
  }
  cutFan(ring.get(), triangles);
  return triangles.release();
}

}  // namespace trlv
