// Ear cutting on a ring of vertex references, with a fan for what no ear can take.
#include "rooms/attic/ear_triangles.h"

#include <vector>

#include "core/geometry/polygon_orientation.h"
#include "core/geometry/ring_ears.h"
#include "core/geometry/user_break.h"

namespace trlv {
namespace {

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
    if (!isRingEar(ring.get(), prevRingNode(ring.get(), node))) continue;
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
