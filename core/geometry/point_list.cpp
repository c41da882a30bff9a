// PointNode lists: building, copying, reversing, walking, cleaning and sorting.
#include "core/geometry/point_list.h"

#include "core/geometry/host_services.h"
#include "core/geometry/node_pool.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Nodes come from a pool chosen by the node size, so each one made with new must go back through
// delete.
void* PointNode::operator new(std::size_t size) {
  return takeNode(nodePool<sizeof(PointNode)>(), size);
}

void PointNode::operator delete(void* node, std::size_t size) {
  giveNode(nodePool<sizeof(PointNode)>(), node, size);
}

PointNode* newPointNode(double x, double y, double z, std::int32_t edgeCode,
                        std::int32_t vertexIndex, std::int32_t contourIndex, std::uint8_t mark) {
  PointNode* node = new PointNode;
  node->point = {x, y, z};
  node->edgeCode = edgeCode;
  node->vertexIndex = vertexIndex;
  node->contourIndex = contourIndex;
  node->mark = mark;
  return node;
}

PointNode* lastNode(PointNode* head) {
  if (head == nullptr) return nullptr;
  while (head->next != nullptr) head = head->next;
  return head;
}

// Each call walks to the end, so building a long list this way takes time growing with the square
// of its length.
void appendPoint(PointNode** head, const Point3& point, std::int32_t edgeCode,
                 std::int32_t vertexIndex, std::int32_t contourIndex) {
  PointNode* node =
      newPointNode(point.x, point.y, point.z, edgeCode, vertexIndex, contourIndex, 0);
  if (*head == nullptr) {
    *head = node;
    return;
  }
  lastNode(*head)->next = node;
}

// New points go in front, so the list ends up in the reverse of the order they were offered; a
// repeat returns the head unchanged.
PointNode* addUniquePoint(PointNode* head, const Point3& point, bool withZ) {
  for (const PointNode* n = head; n != nullptr; n = n->next)
    if (samePoint(n->point, point, withZ)) return head;
  PointNode* node = newPointNode(point.x, point.y, point.z, 0, 0, 0, 0);
  node->next = head;
  return node;
}

PointNode* copyPointList(const PointNode* head) {
  PointNode* copy = nullptr;
  // The address of the link to fill next, so the first node needs no case of its own and no walk
  // to the end is made.
  PointNode** tail = &copy;
  for (const PointNode* n = head; n != nullptr; n = n->next) {
    *tail = newPointNode(n->point.x, n->point.y, n->point.z, n->edgeCode, n->vertexIndex,
                         n->contourIndex, 0);
    tail = &(*tail)->next;
  }
  return copy;
}

PointNode* reversePoints(PointNode* head) {
  PointNode* reversed = nullptr;
  while (head != nullptr) {
    PointNode* next = head->next;
    head->next = reversed;
    reversed = head;
    head = next;
  }
  return reversed;
}

PointNode* nextVertex(PointNode* head, const PointNode* node) {
  return node->next != nullptr ? node->next : head;
}

PointNode* prevVertex(PointNode* head, const PointNode* node) {
  if (head == nullptr) return nullptr;
  if (node == head) return lastNode(head);
  for (PointNode* n = head; n->next != nullptr; n = n->next)
    if (n->next == node) return n;
  return lastNode(head);
}

PointNode* removePoint(PointNode** head, PointNode* node) {
  if (*head == nullptr || node == nullptr) return nullptr;
  // The head has no predecessor to relink, so the caller's own pointer is moved instead.
  if (node == *head) {
    *head = node->next;
    delete node;
    return *head;
  }
  for (PointNode* n = *head; n->next != nullptr; n = n->next) {
    if (n->next != node) continue;
    n->next = node->next;
    delete node;
    return n->next;
  }
  return nullptr;
}

// One pass: a point is compared with each new successor until one lies apart, which is what
// starting again from the head after each removal finds; the closing pair (the last point and
// the head) is settled last, the head giving way.
PointNode* removeDuplicatePoints(PointNode* head) {
  if (head == nullptr) return nullptr;
  PointNode* last = head;
  for (;;) {
    // The node stays put while its successors go: with a tolerance of 0.1 and points at x = 0,
    // 0.06 and 0.12, the second goes and the third, 0.12 from the first, stays.
    while (last->next != nullptr && distance3d(last->point, last->next->point) < drawingTolerance) {
      PointNode* repeat = last->next;
      last->next = repeat->next;
      delete repeat;
    }
    if (last->next == nullptr) break;
    last = last->next;
  }
  // When one node is left, last and head are the same: with a positive tolerance it lies too near
  // itself and goes, and the null test then ends the loop before the freed node is read.
  while (head != nullptr && distance3d(last->point, head->point) < drawingTolerance) {
    PointNode* repeat = head;
    head = head->next;
    delete repeat;
  }
  return head;
}

PointNode* sortPointsByDistance(const Point3& point, PointNode* head) {
  // Takes out the farthest remaining node and pushes it in front: distances 3, 1, 2 leave as 3, 2,
  // 1 and end as 1, 2, 3.
  PointNode* sorted = nullptr;
  while (head != nullptr) {
    PointNode* farthest = head;
    double farthestDistance = distance3d(point, head->point);
    for (PointNode* n = head->next; n != nullptr; n = n->next) {
      double d = distance3d(point, n->point);
      // Strict, so the first of several equals is taken first and ends behind the others.
      if (d > farthestDistance) {
        farthest = n;
        farthestDistance = d;
      }
    }
    if (farthest == head) {
      head = head->next;
    } else {
      prevVertex(head, farthest)->next = farthest->next;
    }
    farthest->next = sorted;
    sorted = farthest;
  }
  return sorted;
}

PointNode* freePoints(PointNode* head) { return freeNodes(head); }

void drawPolygon(const PointNode* head, int colour) {
  for (const PointNode* n = head; n != nullptr; n = n->next) {
    // nextVertex takes a non-const head, so the wrap is spelled out here.
    const PointNode* to = n->next != nullptr ? n->next : head;
    drawVector(n->point, to->point, colour, true);
  }
}

}  // namespace trlv
