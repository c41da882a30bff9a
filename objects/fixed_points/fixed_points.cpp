// Choosing the current fixed point.
#include "objects/fixed_points/fixed_points.h"

#include "core/geometry/points.h"

namespace trlv {
namespace {

// Kinds are read from a node's vertexIndex; this kind and kAlternativeKind are the two that
// selectFixedPoint can look for.
constexpr int kInsertionKind = 0;
constexpr int kAlternativeKind = 3;

int kindOf(const PointNode& node) { return node.vertexIndex; }

// Makes the first point of the kind current; false when there is none.
bool makeFirstOfKindCurrent(ObjectContext& context, int kind) {
  int index = 1;
  for (const PointNode* node = context.fixedPoints.get(); node != nullptr;
       node = node->next, ++index) {
    if (kindOf(*node) == kind) {
      context.fixedPointIndex = index;
      return true;
    }
  }
  return false;
}

// Any group below 2 takes kinds up to 1, and any other group takes kinds from 2 up, so each kind
// belongs to exactly one side.
bool inGroup(int kind, int group) { return group < 2 ? kind <= 1 : kind >= 2; }

}  // namespace

void currentFixedPoint(const ObjectContext& context, Point3& point, int& kind) {
  point = Point3();
  kind = 0;
  int index = 1;
  for (const PointNode* node = context.fixedPoints.get(); node != nullptr;
       node = node->next, ++index) {
    if (index == context.fixedPointIndex) {
      point = node->point;
      kind = kindOf(*node);
      return;
    }
  }
}

int selectFixedPoint(ObjectContext& context, Point3& point, int request) {
  int result = 0;
  switch (request) {
    case 0: result = 1; break;
    // A search that finds nothing leaves fixedPointIndex alone and returns the code the opposite
    // request gives on success: 0 here, 3 for request 2.
    case 1: result = makeFirstOfKindCurrent(context, kAlternativeKind) ? 3 : 0; break;
    case 2: result = makeFirstOfKindCurrent(context, kInsertionKind) ? 0 : 3; break;
    case 3: result = 2; break;
    default: break;
  }
  // Read after the switch, so that point follows an index the switch has just moved.
  int kind = 0;
  currentFixedPoint(context, point, kind);
  return result;
}

void nextFixedPoint(const Point3& point, ObjectContext& context, Point3& result, int group) {
  result = point;
  int count = countNodes(context.fixedPoints.get());
  // An index off the list starts the search at the first point.
  int current = context.fixedPointIndex >= 1 && context.fixedPointIndex <= count
                    ? context.fixedPointIndex
                    : count;
  for (int step = 1; step <= count; ++step) {
    // Steps through the 1-based indexes with wrap-around: with 3 points and current 3, step 1
    // gives (3 - 1 + 1) % 3 + 1 = 1. The last step, equal to count, comes back to the current
    // point itself. An empty list never gets here, so there is no division by zero.
    int index = (current - 1 + step) % count + 1;
    const PointNode* node = context.fixedPoints.get();
    for (int i = 1; i < index; ++i) node = node->next;
    if (inGroup(kindOf(*node), group) && !samePoint(node->point, point, true)) {
      context.fixedPointIndex = index;
      result = node->point;
      return;
    }
  }
}

}  // namespace trlv
