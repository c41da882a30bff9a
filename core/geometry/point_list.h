// PointNode lists: polylines, or polygons when the users treat them as closed (the last node
// joins the head; no node repeats the first point).
//
// Ownership: the holder of a head owns the whole list. Routines that free return null
// (head = freePoints(head)); routines that may change the head return the new one.
// PointList holds a list and frees it when it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/geometry/point3.h"

namespace trlv {

// Edge codes written by the library.
constexpr std::int32_t kEdgeStraight = 1;  // a point that ends or begins a straight segment
constexpr std::int32_t kEdgeArc = 101;     // a point of an arc approximation

struct PointNode {
  PointNode* next = nullptr;
  Point3 point;
  double userValue = 0.0;
  std::int32_t edgeCode = 0;
  std::int32_t vertexIndex = 0;
  std::int32_t contourIndex = 0;
  std::uint8_t mark = 0;  // scratch state of an algorithm, 0 between calls

  // From the library's node pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* node, std::size_t size);
};

PointNode* newPointNode(double x, double y, double z, std::int32_t edgeCode,
                        std::int32_t vertexIndex, std::int32_t contourIndex, std::uint8_t mark);
// Appends a new node at the end; sets the head when the list was empty.
void appendPoint(PointNode** head, const Point3& point, std::int32_t edgeCode,
                 std::int32_t vertexIndex, std::int32_t contourIndex);
// A new node (codes 0) at the head unless a node already holds a samePoint point.
PointNode* addUniquePoint(PointNode* head, const Point3& point, bool withZ);
// The same points, edge codes, vertex and contour indices in order; user values and marks 0.
PointNode* copyPointList(const PointNode* head);
PointNode* reversePoints(PointNode* head);
// The number of nodes of any singly linked list of the library.
template <class Node>
int countNodes(const Node* head) {
  int n = 0;
  for (; head != nullptr; head = head->next) ++n;
  return n;
}
// Frees every node of a singly linked list, each after each(node) has freed what it owns;
// null, for the caller's head.
template <class Node, class Each>
Node* freeNodes(Node* head, Each each) {
  while (head != nullptr) {
    Node* next = head->next;
    each(head);
    delete head;
    head = next;
  }
  return nullptr;
}
template <class Node>
Node* freeNodes(Node* head) {
  return freeNodes(head, [](Node*) {});
}
// The successor in the closed polygon: node's next, or the head after the last node.
PointNode* nextVertex(PointNode* head, const PointNode* node);
// The predecessor in the closed polygon: the last node when node is the head or is not in
// the list.
PointNode* prevVertex(PointNode* head, const PointNode* node);
PointNode* lastNode(PointNode* head);
// Unlinks and frees node; returns the node that followed it (the new head when it was the
// head), null when it was the last or is not in the list (then nothing is freed).
PointNode* removePoint(PointNode** head, PointNode* node);
// Around the closed polygon, removes each successor at a 3D distance below drawingTolerance
// from its node, first pair first, until none is left. A list of coincident points ends empty.
PointNode* removeDuplicatePoints(PointNode* head);
// Ascending 3D distance from the point; nodes at equal distance come out in the reverse of
// their input order.
PointNode* sortPointsByDistance(const Point3& point, PointNode* head);
PointNode* freePoints(PointNode* head);
// Draws every edge of the closed polygon as a temporary highlighted vector in the colour.
void drawPolygon(const PointNode* head, int colour);

struct PointListDeleter {
  void operator()(PointNode* head) const { freePoints(head); }
};
using PointList = std::unique_ptr<PointNode, PointListDeleter>;

}  // namespace trlv
