// The outlines of the shadow face groups: interior edges marked, edge chains traced around
// the group, outlines nested into outlines with holes, and the holes bridged in.
#include <vector>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/segments.h"
#include "views/shadow_groups.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

// Past this many steps an edge chain is given up: no outline of a view needs more.
constexpr int kMaxChainSteps = 500;

// Edge i runs from corner i to the next one, so a triangle has edges 0 to 2 and edge 2 closes on
// corner 0. Loops over corners or marks take their bound from here, as a triangle's fourth corner
// is not part of its outline.
int cornerCount(const FaceNode& face) { return face.triangle ? 3 : 4; }
const Point3& edgeStart(const FaceNode& f, int i) { return f.corners[i]; }
const Point3& edgeEnd(const FaceNode& f, int i) { return f.corners[(i + 1) % cornerCount(f)]; }

// The direction is ignored, since two neighbouring faces may run along their common edge either
// way.
bool sameEdge(const FaceNode& f, int i, const FaceNode& g, int j) {
  const Point3 &a = edgeStart(f, i), &b = edgeEnd(f, i);
  const Point3 &p = edgeStart(g, j), &q = edgeEnd(g, j);
  return (samePoint(a, p, true) && samePoint(b, q, true)) ||
         (samePoint(a, q, true) && samePoint(b, p, true));
}

// Each edge is compared with the edges of later faces only, so a pair of faces is looked at once.
// The search for an edge ends at its first match. Edges left unmarked here are the ones the
// tracing may walk along.
void markGroupEdges(ShadowGroup& group) {
  for (std::size_t fi = 0; fi < group.faces.size(); ++fi) {
    FaceNode& f = *group.faces[fi];
    for (int i = 0; i < cornerCount(f); ++i) {
      if (f.marks[i] != 0) continue;
      bool matched = false;
      for (std::size_t gi = fi + 1; gi < group.faces.size() && !matched; ++gi) {
        FaceNode& g = *group.faces[gi];
        for (int j = 0; j < cornerCount(g) && !matched; ++j) {
          if (g.marks[j] != 0 || !sameEdge(f, i, g, j)) continue;
          // Each side is marked by its own visibility. A shared edge whose visibility is not 0
          // stays unmarked and can still become part of an outline.
          if (f.visibility[i] == 0) f.marks[i] = 1;
          if (g.visibility[j] == 0) g.marks[j] = 1;
          matched = true;
        }
      }
    }
  }
}

PointNode* listOf(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return head;
}

// Changes the points in place, so anything needed in the old coordinates has to be read
// beforehand.
void transformPoints(PointNode* points, const AcGeMatrix3d& m) {
  for (PointNode* v = points; v != nullptr; v = v->next) v->point = fromGe(m * toGe(v->point));
}

// An outline of the points (view coordinates), its cell range taken before it moves into the
// group plane's coordinates.
ContourNode* outlineOf(PointNode* points, int count, const ShadowGrid& grid,
                       const AcGeMatrix3d& toPlane) {
  ContourNode* outline = newContour(points);
  // The count holds the kind of outline here, kTracedOutline or kStandaloneOutline, not a number
  // of vertices; isTraced relies on that.
  outline->count = count;
  pointsCellRange(points, &outline->values.ints[kLowI], &outline->values.ints[kHighI], grid);
  transformPoints(points, toPlane);
  return outline;
}

// An outline keeps the list of its holes in its second word.
ContourNode* holesOf(const ContourNode* outline) { return reinterpret_cast<ContourNode*>(outline->link); }

// Replaces the list without freeing the old one; the caller must have taken that over or linked it
// behind the new head.
void setHoles(ContourNode* outline, ContourNode* holes) { outline->link = reinterpret_cast<std::intptr_t>(holes); }

void pushFront(ContourNode*& list, ContourNode* node) {
  node->next = list;
  list = node;
}

// Overwrites the hole's next pointer, so the hole must already be out of any other list.
void pushHole(ContourNode* outline, ContourNode* hole) {
  hole->next = holesOf(outline);
  setHoles(outline, hole);
}

// An empty list of points counts as inside.
bool allVerticesInside(PointNode* points, PointNode* polygon) {
  for (const PointNode* v = points; v != nullptr; v = v->next)
    if (pointInPolygon(v->point, polygon, kBoundaryRayTest) == 0) return false;
  return true;
}

bool anyVertexInside(PointNode* points, PointNode* polygon) {
  for (const PointNode* v = points; v != nullptr; v = v->next)
    if (pointInPolygon(v->point, polygon, kBoundaryRayTest) != 0) return true;
  return false;
}

// Standalone outlines take no part in the nesting: they neither hold holes nor become one.
bool isTraced(const ContourNode* outline) { return outline->count == kTracedOutline; }

enum class Nesting { Encloses, Inside, InHole, Apart };

// Where a new traced outline stands among the group's traced outlines; for Inside, host is
// the outline it lies in.
Nesting nestContour(const ContourNode& outline, const ShadowGroup& group, ContourNode*& host) {
  // Enclosing is tested first, and one enclosed outline is enough for the answer; takeEnclosed
  // then goes through the list again and collects them all.
  for (ContourNode* d = group.outlines; d != nullptr; d = d->next)
    if (isTraced(d) && allVerticesInside(d->head, outline.head)) return Nesting::Encloses;
  for (ContourNode* d = group.outlines; d != nullptr; d = d->next) {
    if (!isTraced(d) || !allVerticesInside(outline.head, d->head)) continue;
    // A hole of the host with a vertex in the new outline rules out adding the outline as another
    // hole. The host is left unset then, as placeTraced frees the outline.
    for (ContourNode* hole = holesOf(d); hole != nullptr; hole = hole->next)
      if (anyVertexInside(hole->head, outline.head)) return Nesting::InHole;
    host = d;
    return Nesting::Inside;
  }
  return Nesting::Apart;
}

// The traced outlines inside the new one become its holes (their own holes when they have any).
void takeEnclosed(ContourNode* outline, ShadowGroup& group) {
  // Points at the link that leads to the current outline, so that one can be cut out without a
  // special case for the head of the list.
  ContourNode** link = &group.outlines;
  while (*link != nullptr) {
    ContourNode* d = *link;
    // The new outline is already in the group's list when this runs and must not be taken as its
    // own hole.
    if (d == outline || !isTraced(d) || !allVerticesInside(d->head, outline->head)) {
      link = &d->next;
      continue;
    }
    *link = d->next;
    d->next = nullptr;
    ContourNode* holes = holesOf(d);
    if (holes == nullptr) {
      pushHole(outline, d);
      continue;
    }
    // The holes are passing to the new outline, so d must let go of them before it is freed.
    setHoles(d, nullptr);
    ContourNode* lastHole = holes;
    while (lastHole->next != nullptr) lastHole = lastHole->next;
    // The whole chain goes in front of the holes already there: h1, h2 joined to x gives h1, h2,
    // x.
    lastHole->next = holesOf(outline);
    setHoles(outline, holes);
    freeContours(d);
  }
}

// Takes over the outline: it ends in the group's list, in the hole list of its host, or freed. The
// caller must not use it afterwards.
void placeTraced(ContourNode* outline, ShadowGroup& group) {
  ContourNode* host = nullptr;
  switch (nestContour(*outline, group, host)) {
    case Nesting::Encloses:
      pushFront(group.outlines, outline);
      takeEnclosed(outline, group);
      return;
    case Nesting::Inside: pushHole(host, outline); return;
    case Nesting::InHole: freeContours(outline); return;
    case Nesting::Apart: pushFront(group.outlines, outline); return;
  }
}

// All four edges must have a visibility other than 0. markGroupEdges marks only edges of
// visibility 0, so it leaves such a face unmarked.
bool isStandaloneQuadrilateral(const FaceNode& f) {
  if (f.triangle) return false;
  for (int v : f.visibility)
    if (v == 0) return false;
  return true;
}

void addStandaloneOutlines(ShadowGroup& group, const ShadowGrid& grid, const AcGeMatrix3d& toPlane) {
  for (FaceNode* f : group.faces) {
    if (!isStandaloneQuadrilateral(*f)) continue;
    // With all four edges marked, the tracing that follows cannot use them a second time.
    f->marks = {1, 1, 1, 1};
    PointNode* points = listOf({f->corners[3], f->corners[2], f->corners[1], f->corners[0]});
    pushFront(group.outlines, outlineOf(points, kStandaloneOutline, grid, toPlane));
  }
}

void addTracedOutlines(ShadowGroup& group, const ShadowGrid& grid, const AcGeMatrix3d& toPlane) {
  for (FaceNode* f : group.faces) {
    for (int i = 0; i < cornerCount(*f); ++i) {
      if (f->marks[i] != 0) continue;
      const Point3 a = edgeStart(*f, i), b = edgeEnd(*f, i);
      // The chain comes back without a: for a square a, b, c, d it is b, c, d, and a is put in
      // front below. Passing a as the previous point keeps the walk from turning straight back
      // along the starting edge.
      PointNode* chain = traceEdgeChain(group, a, b, a);
      if (chain == nullptr) continue;
      // The trace marks the edges it walked along but not the one it started from. When it fails
      // no mark is set, and the edges stay free for a trace from elsewhere.
      f->marks[i] = 1;
      PointNode* points = newPointNode(a.x, a.y, a.z, 0, 0, 0, 0);
      points->next = chain;
      points = removeCollinearVertices(points, false);
      // Fewer than three vertices enclose no area. The edges stay marked, so the same chain is not
      // traced again.
      if (countNodes(points) < 3) {
        freePoints(points);
        continue;
      }
      placeTraced(outlineOf(points, kTracedOutline, grid, toPlane), group);
    }
  }
}

// The chain step: the first unused edge of the group meeting end whose far end neither
// folds back onto previous-end nor has previous on it.
bool nextChainEdge(ShadowGroup& group, const Point3& end, const Point3& previous, FaceNode*& face,
                   int& edge, Point3& far) {
  for (FaceNode* f : group.faces) {
    for (int i = 0; i < cornerCount(*f); ++i) {
      if (f->marks[i] != 0) continue;
      const Point3 &p = edgeStart(*f, i), &q = edgeEnd(*f, i);
      if (!samePoint(p, end, true) && !samePoint(q, end, true)) continue;
      // The edge may meet the end with either of its corners; the walk goes on to the other one.
      const Point3& w = samePoint(p, end, true) ? q : p;
      // With previous at (0,0) and end at (4,0), an edge on to (2,0) or to (-3,0) is passed over,
      // while one to (4,5) is taken.
      if (isPointOnSegment(w, previous, end) || isPointOnSegment(previous, w, end)) continue;
      face = f;
      edge = i;
      far = w;
      return true;
    }
  }
  return false;
}

}  // namespace

PointNode* traceEdgeChain(ShadowGroup& group, const Point3& start, const Point3& end,
                          const Point3& previous) {
  std::vector<Point3> chain;
  std::vector<std::pair<FaceNode*, int>> taken;
  Point3 at = end, before = previous;
  // Edges are not marked during the walk, so it could circle in a loop that misses the start; the
  // step limit ends it.
  for (int step = 1; step <= kMaxChainSteps; ++step) {
    FaceNode* face = nullptr;
    int edge = 0;
    Point3 far;
    if (!nextChainEdge(group, at, before, face, edge, far)) return nullptr;
    chain.push_back(at);
    taken.emplace_back(face, edge);
    if (samePoint(far, start, true)) {
      // Marks are set only once the chain has closed, so a walk that gives up leaves the group as
      // it was.
      for (auto& [f, i] : taken) f->marks[i] = 1;
      return listOf(chain);
    }
    before = at;
    at = far;
  }
  return nullptr;
}

// Has to run before buildGroupContours, which would otherwise trace along interior edges too.
void markSharedEdges(ShadowGroup* groups) {
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) markGroupEdges(*g);
}

ShadowGroup* buildGroupContours(ShadowGroup* groups, const ShadowGrid& grid) {
  ShadowGroup** link = &groups;
  while (*link != nullptr) {
    ShadowGroup* g = *link;
    const AcGeMatrix3d toPlane = g->plane.worldToPlane();
    // Standalone faces go first, because their marks keep the tracing off their edges.
    addStandaloneOutlines(*g, grid, toPlane);
    addTracedOutlines(*g, grid, toPlane);
    if (g->outlines != nullptr) {
      link = &g->next;
      continue;
    }
    *link = g->next;
    // Cut from the list first, so that only this group is freed and not those after it.
    g->next = nullptr;
    freeShadowGroups(g);
  }
  return groups;
}

void bridgeGroupHoles(ShadowGroup* groups) {
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) {
    for (ContourNode* outline = g->outlines; outline != nullptr; outline = outline->next) {
      // From here the list owns the holes and frees them at the end of the round, whether or not
      // the bridging succeeds; the outline's link is cleared so that it does not point at them.
      ContourList holes(holesOf(outline));
      setHoles(outline, nullptr);
      if (!holes) continue;
      // The outline's points are lent to a contour list of the outline and its holes.
      ContourNode outer;
      outer.head = outline->head;
      outer.next = holes.get();
      VertexRing ring(bridgeHoles(&outer));
      // The bridging may have changed the head as well, so it is read back even when no ring came
      // out.
      outline->head = outer.head;
      holes.release();  // the bridging may have put the holes in another order
      holes.reset(outer.next);
      if (!ring) continue;  // crossing contours: the outline stays without its holes
      PointNode* bridged = ringToPolygon(ring.get());
      ring.reset();
      freePoints(outline->head);
      outline->head = bridged;
    }
  }
}

}  // namespace trlv
