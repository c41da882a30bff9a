// Casting two slabs onto a destination slab.
#include "coverings/slabs/slab_casting.h"

#include <utility>

#include "core/geometry/host_points.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_projection.h"

namespace trlv {
namespace {

// Strict test: a point lying on the outline counts as outside, so a meeting point on the border
// leads to a notch and not to a hole.
bool inside(const Point3& p, PointNode* outline) { return pointInPolygon(p, outline, kBoundaryOnIsOut) == 1; }

// The four meeting points: B-C the first slab's edge, E-G the second's.
struct Opening {
  Point3 b, c, e, g;
};

// B-C and E-G arranged so that C meets G and E meets B.
void arrange(Opening& o) {
  // Both later outlines go B, C, G, E or part of it, so a wrong pairing would make them cross
  // themselves. With B (0,0), C (0,2), E (2,2), G (2,0), the lines C-G and B-E cross at (1,1);
  // swapping B and C uncrosses them.
  Point3 crossing;
  if (samePoint(o.b, o.e, true)) {
    swapPoint(o.b, o.c);
    swapPoint(o.e, o.g);
  } else if (samePoint(o.c, o.e, true)) {
    swapPoint(o.e, o.g);
  } else if (samePoint(o.b, o.g, true) ||
             (!samePoint(o.c, o.g, true) && intersectHostLines(o.c, o.g, o.b, o.e, true, crossing))) {
    swapPoint(o.b, o.c);
  }
}

// Appends the points after the node, codes 1, contour number of the node; returns the last.
PointNode* insertAfter(PointNode* node, std::initializer_list<const Point3*> points) {
  for (const Point3* p : points) {
    // A null stands for a point the caller dropped because it coincides with its neighbour.
    if (p == nullptr) continue;
    PointNode* made = newPointNode(p->x, p->y, p->z, kEdgeStraight, 0, node->contourIndex, 0);
    made->next = node->next;
    node->next = made;
    node = made;
  }
  return node;
}

// Finds the first outer edge that both cast edges cross and inserts the notch there. The opening
// is taken by value because its pairs may be swapped; nothing is inserted until every check has
// passed.
CastFailure notch(Opening o, PointNode* outline, ContourNode* contours) {
  PointNode* outer = contours->head;
  for (PointNode* x = outer; x != nullptr; x = x->next) {
    const Point3& y = nextVertex(outer, x)->point;
    Point3 i0, i1;
    if (!intersectHostLines(o.b, o.c, x->point, y, true, i0) || !intersectHostLines(o.e, o.g, x->point, y, true, i1)) {
      continue;
    }
    // Coinciding crossings would leave a notch with no mouth.
    if (samePoint(i0, i1, true)) return CastFailure::Impossible;
    // The crossings must follow the outline's direction from x. On an edge from (0,0) to (10,0)
    // with i0 at (7,0) and i1 at (3,0), the swap gives 3 and then 7. Both ends of each pair are
    // exchanged, so B still faces E.
    if (distance3d(x->point, i1) < distance3d(x->point, i0)) {
      std::swap(o.b, o.e);
      std::swap(o.c, o.g);
      std::swap(i0, i1);
    }
    // The notch goes in along one cast edge and back along the other, so its bottom is whichever
    // facing pair lies inside; when neither pair is wholly inside there is no notch.
    if (inside(o.b, outline) && inside(o.e, outline)) {
      insertAfter(x, {&i0, &o.b, samePoint(o.e, o.b, true) ? nullptr : &o.e, &i1});
    } else if (inside(o.c, outline) && inside(o.g, outline)) {
      insertAfter(x, {&i0, &o.c, samePoint(o.g, o.c, true) ? nullptr : &o.g, &i1});
    } else {
      return CastFailure::Impossible;
    }
    return CastFailure::None;
  }
  return CastFailure::Impossible;
}

// Needs at least the outer contour. The count of contours is also the new one's index: with an
// outer contour and one hole, the points get number 2.
void hole(const Opening& o, ContourNode* contours) {
  ContourNode* last = contours;
  int number = 0;
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    last = c;
    ++number;
  }
  PointNode* points = nullptr;
  for (const Point3* p : {&o.b, &o.c, samePoint(o.g, o.c, true) ? nullptr : &o.g, &o.e}) {
    if (p != nullptr) appendPoint(&points, *p, kEdgeStraight, 0, number);
  }
  last->next = newContour(points);
}

}  // namespace

const char* castFailureMessage(CastFailure failure) {
  switch (failure) {
    case CastFailure::EdgeNotFound: return "\nThe selected edge of the slab could not be found correctly";
    case CastFailure::NoIntersection: return "\nThe points of the highlighted slab don't intersect with the destination slab";
    case CastFailure::NotOnDestination: return "\nThe highlighted slab does not cast on the destination slab";
    case CastFailure::Impossible: return "\nIt is impossible to modify the destination slab";
    case CastFailure::None: break;
  }
  return "";
}

CastFailure castSlab(CastSlab& slab, const ads_name destination, PointNode* destinationOutline) {
  slab.vertices.reset(readSlabVertices(slab.entity));
  PointNode* head = slab.vertices.get();
  PointNode* m = head;
  while (m != nullptr && !isPointOnSegment(slab.pick, m->point, nextVertex(head, m)->point)) m = m->next;
  if (m == nullptr) return CastFailure::EdgeNotFound;
  PointNode* n = nextVertex(head, m);
  // Each pair ends at the vertex to be moved, so M slides along the edge arriving at it and N
  // along the edge leaving it.
  const Point3 before[2] = {prevVertex(head, m)->point, m->point};
  const Point3 after[2] = {nextVertex(head, n)->point, n->point};
  if (!pointOnSlabPlane(before, destination, slab.meet[0]) || !pointOnSlabPlane(after, destination, slab.meet[1])) {
    return CastFailure::NoIntersection;
  }
  // One end outside is accepted here, since openDestination can still make a notch; only two are
  // refused.
  if (!inside(slab.meet[0], destinationOutline) && !inside(slab.meet[1], destinationOutline)) {
    return CastFailure::NotOnDestination;
  }
  // Moved only after both points are found and tested, so a failed cast leaves the vertex list as
  // read. The slab's entity is not touched here.
  m->point = slab.meet[0];
  n->point = slab.meet[1];
  return CastFailure::None;
}

CastFailure openDestination(const CastSlab slabs[2], PointNode* destinationOutline, ContourNode* contours) {
  Opening o{slabs[0].meet[0], slabs[0].meet[1], slabs[1].meet[0], slabs[1].meet[1]};
  bool allInside = true;
  // A single point outside or on the outline is enough to rule out a hole.
  for (const Point3* p : {&o.b, &o.c, &o.e, &o.g}) allInside = allInside && inside(*p, destinationOutline);
  arrange(o);
  if (!allInside) return notch(o, destinationOutline, contours);
  hole(o, contours);
  return CastFailure::None;
}

}  // namespace trlv
