// ContourNode lists: polygons with their point lists (outer contour first, holes after), and
// vertex-reference rings, whose nodes each refer to one PointNode of another list.
//
// Ownership: a contour list owns its nodes and their point lists (freeContours); a ring owns
// only its own nodes (freeRing). ContourList and VertexRing free them when they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/geometry/point_list.h"

namespace trlv {

// The per-contour values that the users fill.
struct ContourValues {
  double reals[4] = {};
  std::int32_t ints[6] = {};
};

struct ContourNode {
  ContourNode* next = nullptr;
  std::intptr_t link = 0;     // a second word for the users, 0 when made
  PointNode* head = nullptr;  // the contour's points, or a ring's referenced vertex
  std::int32_t count = 0;
  ContourValues values;

  // From the library's node pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* node, std::size_t size);
};

// A new contour node holding (and owning) the point list.
ContourNode* newContour(PointNode* points);
ContourNode* freeContours(ContourNode* head);

// A new ring node referring to the vertex, linked in front of next.
ContourNode* newRingNode(PointNode* vertex, ContourNode* next);
// The successor and predecessor of a ring node in the closed ring.
ContourNode* nextRingNode(ContourNode* ring, const ContourNode* node);
ContourNode* prevRingNode(ContourNode* ring, const ContourNode* node);
// Unlinks and frees the ring node (not its vertex); returns the new head of the ring.
ContourNode* removeRingNode(ContourNode* ring, ContourNode* node);
ContourNode* freeRing(ContourNode* ring);
// A new polygon of copies of the referenced vertices in ring order (points, edge codes,
// vertex and contour indices), for the triangulation of a bridged ring.
PointNode* ringToPolygon(const ContourNode* ring);

struct ContourListDeleter {
  void operator()(ContourNode* head) const { freeContours(head); }
};
using ContourList = std::unique_ptr<ContourNode, ContourListDeleter>;

struct VertexRingDeleter {
  void operator()(ContourNode* ring) const { freeRing(ring); }
};
using VertexRing = std::unique_ptr<ContourNode, VertexRingDeleter>;

}  // namespace trlv
