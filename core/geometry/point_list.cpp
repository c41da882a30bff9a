// PointNode lists: building, copying, reversing, walking, cleaning and sorting.
#include "core/geometry/point_list.h"

#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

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

PointNode* addUniquePoint(PointNode* head, const Point3& point, bool withZ) {
  for (const PointNode* n = head; n != nullptr; n = n->next)
    if (samePoint(n->point, point, withZ)) return head;
  PointNode* node = newPointNode(point.x, point.y, point.z, 0, 0, 0, 0);
  node->next = head;
  return node;
}

PointNode* copyPointList(const PointNode* head) {
  PointNode* copy = nullptr;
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

PointNode* removeDuplicatePoints(PointNode* head) {
  bool removed = true;
  while (removed && head != nullptr) {
    removed = false;
    for (PointNode* n = head; n != nullptr; n = n->next) {
      PointNode* successor = nextVertex(head, n);
      if (distance3d(n->point, successor->point) >= drawingTolerance) continue;
      removePoint(&head, successor);
      removed = true;
      break;
    }
  }
  return head;
}

PointNode* sortPointsByDistance(const Point3& point, PointNode* head) {
  PointNode* sorted = nullptr;
  while (head != nullptr) {
    PointNode* farthest = head;
    double farthestDistance = distance3d(point, head->point);
    for (PointNode* n = head->next; n != nullptr; n = n->next) {
      double d = distance3d(point, n->point);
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
    const PointNode* to = n->next != nullptr ? n->next : head;
    drawVector(n->point, to->point, colour, true);
  }
}

}  // namespace trlv
