// ContourNode lists and vertex-reference rings.
#include "core/geometry/contour_list.h"

#include "core/geometry/node_pool.h"

namespace trlv {

// Makes and frees contour lists and rings out of one node type taken from a pool. A ring is stored
// as a list ending in null, and the neighbour functions close it by wrapping at its ends. Freeing
// a contour list frees its points too, while the ring functions leave the referenced vertices
// alone.
void* ContourNode::operator new(std::size_t size) {
  return takeNode(nodePool<sizeof(ContourNode)>(), size);
}

void ContourNode::operator delete(void* node, std::size_t size) {
  giveNode(nodePool<sizeof(ContourNode)>(), node, size);
}

ContourNode* newContour(PointNode* points) {
  ContourNode* node = new ContourNode;
  node->head = points;
  return node;
}

ContourNode* freeContours(ContourNode* head) {
  return freeNodes(head, [](ContourNode* contour) { freePoints(contour->head); });
}

ContourNode* newRingNode(PointNode* vertex, ContourNode* next) {
  ContourNode* node = new ContourNode;
  node->head = vertex;
  node->next = next;
  return node;
}

ContourNode* nextRingNode(ContourNode* ring, const ContourNode* node) {
  return node->next != nullptr ? node->next : ring;
}

ContourNode* prevRingNode(ContourNode* ring, const ContourNode* node) {
  // For the head no node matches, so the walk stops at the last node, its predecessor in the
  // closed ring.
  ContourNode* n = ring;
  while (n->next != nullptr && n->next != node) n = n->next;
  return n;
}

ContourNode* removeRingNode(ContourNode* ring, ContourNode* node) {
  if (node == ring) {
    ContourNode* next = ring->next;
    delete node;
    return next;
  }
  ContourNode* before = prevRingNode(ring, node);
  // A node that is not in the ring also yields the last node, whose next is null, so nothing is
  // removed.
  if (before->next == node) {
    before->next = node->next;
    delete node;
  }
  return ring;
}

ContourNode* freeRing(ContourNode* ring) {
  while (ring != nullptr) {
    ContourNode* next = ring->next;
    delete ring;
    ring = next;
  }
  return nullptr;
}

PointNode* ringToPolygon(const ContourNode* ring) {
  PointNode* polygon = nullptr;
  PointNode** tail = &polygon;
  for (const ContourNode* n = ring; n != nullptr; n = n->next) {
    const PointNode* v = n->head;
    *tail = newPointNode(v->point.x, v->point.y, v->point.z, v->edgeCode, v->vertexIndex,
                         v->contourIndex, 0);
    tail = &(*tail)->next;
  }
  return polygon;
}

}  // namespace trlv
