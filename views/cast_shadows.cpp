// Casting: the groups taken into light coordinates, outlines hidden in the view or wholly in
// shadow set aside, every caster projected along the light onto every receiver, and the
// pieces brought back into view coordinates.
#include "views/cast_shadows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry/planes.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_union.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

// The spike tolerance of cast pieces.
constexpr double kCastSpikes = 0.01;

// Extents: min x, min y, min z, max x, max y, max z.
struct Extents {
  // The limits start inverted, so the first point widened sets both the minimum and the maximum on
  // each axis.
  std::array<double, 6> e{std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  void widen(const Point3& p) {
    const double v[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
      e[axis] = std::min(e[axis], v[axis]);
      e[axis + 3] = std::max(e[axis + 3], v[axis]);
    }
  }
};

// The view and light coordinates of one computation.
struct Frames {
  // The view matrix takes world to view and toLight takes world to light. Passing between view and
  // light therefore goes through world coordinates in both directions.
  Matrix4 view, viewInverse;
  AcGeMatrix3d toLight, fromLight;
  Point3 lightOf(const Point3& v) const {
    Point3 world;
    transformPoint(viewInverse, v, world);
    return fromGe(toLight * toGe(world));
  }
  Point3 viewOf(const Point3& l) const {
    Point3 out;
    transformPoint(view, fromGe(fromLight * toGe(l)), out);
    return out;
  }
};

int& stateOf(ContourNode& outline) { return outline.count; }
// Null for the planes of groups seen edge-on in the view, whose link dropEdgeOnGroups clears.
// Callers must skip planes with a negative number before using the result.
ContourNode* viewOutlineOf(const ContourNode& light) {
  return reinterpret_cast<ContourNode*>(light.link);
}

// Stores min x, min y, max x, max y in reals, in whatever coordinates the points have. Cast pieces
// use the same reals for their marker, so a polygon holds one or the other.
void setBoundingBox(ContourNode& polygon) {
  double* box = polygon.values.reals;
  box[0] = box[1] = std::numeric_limits<double>::infinity();
  box[2] = box[3] = -std::numeric_limits<double>::infinity();
  for (const PointNode* v = polygon.head; v != nullptr; v = v->next) {
    box[0] = std::min(box[0], v->point.x);
    box[1] = std::min(box[1], v->point.y);
    box[2] = std::max(box[2], v->point.x);
    box[3] = std::max(box[3], v->point.y);
  }
}

// Boxes that merely touch count as overlapping: x from 0 to 2 against x from 2 to 5 passes, since
// 2 <= 2. This is only a quick rejection before the exact polygon tests, and both boxes must have
// been set.
bool boxesOverlap(const ContourNode& a, const ContourNode& b) {
  const double *p = a.values.reals, *q = b.values.reals;
  return p[0] <= q[2] && q[0] <= p[2] && p[1] <= q[3] && q[1] <= p[3];
}

// Uses just the first three points, so the count is checked before they are followed. The plane is
// in the coordinates of the points passed in.
bool planeOf(const PointNode* points, PlaneCoefficients& plane) {
  if (countNodes(points) < 3) return false;
  return planeFrom3Points(points->point, points->next->point, points->next->next->point, plane.a,
                          plane.b, plane.c, plane.d);
}

// The list may come back with another head, so callers must store the returned pointer in place of
// the one they passed.
PointNode* orientedWithBridges(PointNode* points) {
  points = orientPolygon(kOrientCounterClockwise, points, nullptr);
  markBridgeEdges(points);
  return points;
}

// The light-coordinate copy of a group; null when the light sees it edge-on or it has no
// outline of three points.
LightPlane* lightPlaneOf(ShadowGroup& group, const Frames& frames, Extents& view, Extents& light) {
  auto* plane = new LightPlane;
  // The sign carries the edge-on state: group 3 with c = 0.002 becomes -3. This needs group
  // numbers that start at 1, because 0 has no negative.
  plane->number = std::fabs(group.c) < kEdgeOnLimit ? -group.number : group.number;
  bool hasPlane = false;
  ContourNode** tail = &plane->outlines;
  for (ContourNode* outline = group.outlines; outline != nullptr; outline = outline->next) {
    PointNode* points = nullptr;
    for (const PointNode* v = outline->head; v != nullptr; v = v->next) {
      // The extents are widened before the outline is checked, so outlines discarded below, and
      // groups that end without a light plane, still count toward both grids.
      view.widen(v->point);
      const Point3 p = frames.lightOf(v->point);
      light.widen(p);
      appendPoint(&points, p, 0, 0, 0);
      lastNode(points)->mark = v->mark;
    }
    points = removeCollinearVertices(points, false);
    // The first usable outline fixes the plane for the whole group, and later ones need only three
    // points left. Collinear vertices are removed beforehand because three points on a line define
    // no plane.
    if (countNodes(points) < 3 || (!hasPlane && !planeOf(points, plane->plane))) {
      freePoints(points);
      continue;
    }
    // In light coordinates the light runs along z, so a small c means that the plane nearly
    // contains the light direction and has next to no area to cast with or receive on.
    if (!hasPlane && std::fabs(plane->plane.c) < kEdgeOnLimit) {
      freePoints(points);
      freeContours(plane->outlines);
      delete plane;
      return nullptr;
    }
    hasPlane = true;
    outline->count = 0;
    ContourNode* lightOutline = newContour(orientedWithBridges(points));
    // The link points at the view outline itself and not at its points, so dropEdgeOnGroups may
    // replace that outline's head without breaking it.
    lightOutline->link = reinterpret_cast<std::intptr_t>(outline);
    *tail = lightOutline;
    tail = &lightOutline->next;
  }
  if (hasPlane) return plane;
  delete plane;
  return nullptr;
}

// The view outlines reached through link belong to the groups and are not freed here.
LightPlane* freeLightPlanes(LightPlane* head) {
  return freeNodes(head, [](LightPlane* plane) { freeContours(plane->outlines); });
}

// Groups seen edge-on in the view receive nothing and hide nothing: they go; their light
// planes still cast, without a view outline.
ShadowGroup* dropEdgeOnGroups(ShadowGroup* groups, LightPlane* lights) {
  // The links must be cleared before the loop below frees the groups, or they would point at freed
  // outlines. A negative number comes from the same test on c that selects the groups to free.
  for (LightPlane* l = lights; l != nullptr; l = l->next)
    if (l->number < 0)
      for (ContourNode* o = l->outlines; o != nullptr; o = o->next) o->link = 0;
  ShadowGroup** link = &groups;
  while (*link != nullptr) {
    ShadowGroup* g = *link;
    if (std::fabs(g->c) >= kEdgeOnLimit) {
      for (ContourNode* o = g->outlines; o != nullptr; o = o->next) o->head = orientedWithBridges(o->head);
      link = &g->next;
      continue;
    }
    *link = g->next;
    // Unlinked first so that freeing this group does not take the rest of the list with it.
    g->next = nullptr;
    freeShadowGroups(g);
  }
  return groups;
}

// One vertex is enough, and a vertex beyond the plane by less than the tolerance still counts. An
// empty list gives false.
bool hasVertexAtOrBefore(const PointNode* points, const PlaneCoefficients& plane) {
  for (; points != nullptr; points = points->next)
    if (points->point.z - depthOnPlane(plane, points->point.x, points->point.y) < drawingTolerance)
      return true;
  return false;
}

// Vertices above the plane by up to the tolerance are accepted, so outlines lying in the plane
// pass. An empty list gives true.
bool allVerticesAtOrBelow(const PointNode* points, const PlaneCoefficients& plane) {
  for (; points != nullptr; points = points->next)
    if (points->point.z - depthOnPlane(plane, points->point.x, points->point.y) > drawingTolerance)
      return false;
  return true;
}

// An outline of a light plane lies wholly behind a nearer outline of another group.
void markHiddenInView(LightPlane* lights, ShadowGroup* groups) {
  for (LightPlane* f = lights; f != nullptr; f = f->next) {
    if (f->number < 0 || f->outlines == nullptr) continue;
    PlaneCoefficients plane;
    // The plane is worked out again from the view outline because the light plane's own
    // coefficients are in light coordinates. If its first three points give no plane, the group's
    // outlines stay unmarked.
    if (!planeOf(viewOutlineOf(*f->outlines)->head, plane)) continue;
    for (ContourNode* l = f->outlines; l != nullptr; l = l->next) {
      ContourNode* m = viewOutlineOf(*l);
      for (ShadowGroup* g = groups; g != nullptr && !(stateOf(*l) & kHiddenInView); g = g->next) {
        // Outlines of one group do not hide each other. The numbers compare directly because
        // planes with a negative number were skipped above.
        if (g->number == f->number) continue;
        for (ContourNode* t = g->outlines; t != nullptr; t = t->next) {
          // In view coordinates a smaller z is nearer, so the hiding outline's depth cells must
          // end no later than the hidden one's begin. With t in cells 2 to 4, m starting at 4 goes
          // on to the exact test and m starting at 3 is passed over.
          if (!cellRangesOverlapInPlan(*t, *m) || m->values.ints[kLowK] < t->values.ints[kHighK] ||
              !boxesOverlap(*t, *m))
            continue;
          if (hasVertexAtOrBefore(t->head, plane) && isPolygonInside(m->head, t->head) == 1) {
            // A plain assignment is enough because this pass runs before markWhollyShadowed adds
            // its bit. The break leaves only the inner loop; the condition on g then ends the
            // search.
            stateOf(*l) = kHiddenInView;
            break;
          }
        }
      }
    }
  }
}

// An outline hidden in the view (2) still casts, since its shadow may fall where it is seen.
// States 1 and 3 do not cast.
bool casts(const ContourNode& outline) {
  return stateOf(const_cast<ContourNode&>(outline)) != kShadowed &&
         stateOf(const_cast<ContourNode&>(outline)) != (kShadowed | kHiddenInView);
}

// An outline lying below another light plane's outline, inside it seen along the light, is
// wholly in its shadow and casts nothing.
void markWhollyShadowed(LightPlane* lights) {
  for (LightPlane* f = lights; f != nullptr; f = f->next)
    for (ContourNode* l = f->outlines; l != nullptr; l = l->next)
      for (LightPlane* g = lights; g != nullptr; g = g->next) {
        if (g == f) continue;
        // The casts test also keeps the addition below to once per outline, turning 0 into 1 or 2
        // into 3. A second addition would turn 1 into 2, which means hidden in the view.
        for (ContourNode* m = g->outlines; m != nullptr; m = m->next)
          if (casts(*m) && cellRangesOverlapInPlan(*m, *l) &&
              m->values.ints[kHighK] >= l->values.ints[kLowK] && boxesOverlap(*m, *l) &&
              allVerticesAtOrBelow(m->head, f->plane) && isPolygonInside(m->head, l->head) == 1)
            stateOf(*m) += kShadowed;
      }
}

// A new entry goes to the front of the list and changes the caller's head, hence the reference to
// the pointer.
ShadowEntry* entryFor(ShadowEntry*& entries, int number) {
  for (ShadowEntry* e = entries; e != nullptr; e = e->next)
    if (e->number == number) return e;
  auto* entry = new ShadowEntry;
  entry->number = number;
  entry->next = entries;
  entries = entry;
  return entry;
}

// The entry takes over the pieces. They are still in light coordinates here, where adding 1 to z
// moves the marker toward the light.
void appendPieces(ShadowEntry& entry, ContourNode* pieces) {
  ContourNode** tail = &entry.polygons;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = pieces;
  for (ContourNode* p = pieces; p != nullptr; p = p->next) {
    // The marker: the first point one unit toward the light.
    p->values.reals[0] = p->head->point.x;
    p->values.reals[1] = p->head->point.y;
    p->values.reals[2] = p->head->point.z + 1.0;
  }
}

// The caster outline projected along the light onto the receiver's plane, heights above it in
// the user values; null when no point rises above the plane by more than the wide tolerance.
PointNode* projection(const PointNode* caster, const PlaneCoefficients& receiver) {
  PointNode* points = nullptr;
  bool above = false;
  for (const PointNode* v = caster; v != nullptr; v = v->next) {
    const double onPlane = depthOnPlane(receiver, v->point.x, v->point.y);
    appendPoint(&points, {v->point.x, v->point.y, onPlane}, 0, 0, 0);
    PointNode* last = lastNode(points);
    // Negative where the caster dips below the receiver's plane. A caster point at z = 5 over a
    // plane depth of 2 gets 3.
    last->userValue = v->point.z - onPlane;
    last->mark = v->mark;
    above = above || last->userValue > shadowWideTolerance();
  }
  if (above) return points;
  freePoints(points);
  return nullptr;
}

void castOnto(const LightPlane& caster, LightPlane& receiver, ShadowEntry*& entries) {
  for (ContourNode* l = receiver.outlines; l != nullptr; l = l->next) {
    // A receiver outline hidden in the view is skipped because a shadow on it would not be seen.
    // One marked as shadowed still receives.
    if (stateOf(*l) & kHiddenInView) continue;
    for (ContourNode* m = caster.outlines; m != nullptr; m = m->next) {
      if (!casts(*m) || !cellRangesOverlapInPlan(*m, *l) || !boxesOverlap(*m, *l)) continue;
      // PointList frees the projected points at the end of each pass; the intersection is only
      // lent them.
      PointList projected(projection(m->head, receiver.plane));
      if (!projected) continue;
      const PlaneCoefficients& p = caster.plane;
      ContourNode* pieces = intersectShadowPolygon(projected.get(), l->head, p.a, p.b, p.c, p.d);
      if (pieces != nullptr) appendPieces(*entryFor(entries, receiver.number), pieces);
    }
  }
}

int lightOutlineCount(const LightPlane* lights) {
  int n = 0;
  for (; lights != nullptr; lights = lights->next) n += countNodes(lights->outlines);
  return n;
}

ShadowEntry* castAll(LightPlane* lights, bool& cancelled) {
  ShadowEntry* entries = nullptr;
  ShadowProgress progress("Shades calculation", lightOutlineCount(lights));
  for (LightPlane* cur = lights; cur != nullptr; cur = cur->next) {
    // Each pair of planes is tried in both directions, as either may rise above the other. Groups
    // seen edge-on in the view cast but do not receive.
    for (LightPlane* r = lights; r != nullptr; r = r->next)
      if (r != cur && r->number >= 0) castOnto(*cur, *r, entries);
    // The break is polled between casters, so the entries left behind can lack the shadows of the
    // remaining casters.
    if (!progress.step(cancelled)) break;
  }
  return entries;
}

void toViewCoordinates(ShadowEntry* entries, const Frames& frames) {
  for (ShadowEntry* e = entries; e != nullptr; e = e->next)
    for (ContourNode* p = e->polygons; p != nullptr; p = p->next) {
      for (PointNode* v = p->head; v != nullptr; v = v->next) v->point = frames.viewOf(v->point);
      // The marker is a position in light coordinates like the points, so it has to be converted
      // with them before cleanCastPieces compares it with a view plane.
      const Point3 marker = frames.viewOf({p->values.reals[0], p->values.reals[1], p->values.reals[2]});
      p->values.reals[0] = marker.x;
      p->values.reals[1] = marker.y;
      p->values.reals[2] = marker.z;
    }
}

// Frees the polygons the predicate rejects; returns the new head.
template <typename Keep>
ContourNode* keepPolygons(ContourNode* polygons, Keep keep) {
  ContourNode** link = &polygons;
  while (*link != nullptr) {
    ContourNode* p = *link;
    // The predicate may change the polygon, as cleanCastPieces does when it replaces the head, so
    // it is called once per polygon.
    if (keep(*p)) {
      link = &p->next;
      continue;
    }
    *link = p->next;
    p->next = nullptr;
    freeContours(p);
  }
  return polygons;
}

// Pieces whose marker lies beyond the receiving plane are lit from the face's hidden side;
// spikes go, and pieces left with fewer than three points.
void cleanCastPieces(ShadowEntry* entries, const ShadowGroup* groups) {
  for (ShadowEntry* e = entries; e != nullptr; e = e->next) {
    // Entries are made only for receivers with a non-negative number, and their groups were not
    // dropped, so the group is still in the list.
    const ShadowGroup* g = groupNumbered(groups, e->number);
    const PlaneCoefficients plane{g->a, g->b, g->c, g->d};
    e->polygons = keepPolygons(e->polygons, [&](ContourNode& p) {
      const double* marker = p.values.reals;
      // With the receiving plane at depth 10 under the marker, a marker at z = 9.4 is on the
      // viewer's side and the piece stays; at 10.6 the light comes from behind the face and the
      // piece goes.
      if (depthOnPlane(plane, marker[0], marker[1]) < marker[2]) return false;
      p.head = removeSpikes(p.head, kCastSpikes);
      return countNodes(p.head) >= 3;
    });
  }
}

bool makeFrames(const Matrix4& view, const Point3& light, Frames& frames) {
  // The length is also the divisor below. The check is written as a negated comparison so that a
  // NaN length is refused too.
  const double length = std::sqrt(light.x * light.x + light.y * light.y + light.z * light.z);
  // A light of no direction casts nothing: normalising it would give every point as NaN.
  if (!(length >= EPS)) return false;
  frames.view = view;
  if (!invertMatrix(view, frames.viewInverse)) return false;
  frames.toLight = AcGeMatrix3d::worldToPlane(
      AcGeVector3d(light.x / length, light.y / length, light.z / length));
  frames.fromLight = frames.toLight.inverse();
  return true;
}

}  // namespace

ShadowEntry* computeShadows(ShadowGroup*& groups, const Matrix4& view, const Point3& light,
                            bool& cancelled) {
  Frames frames;
  // Returns before the groups are numbered or dropped, so the caller's list is unchanged in this
  // case.
  if (!makeFrames(view, light, frames)) return nullptr;
  Extents viewExtents, lightExtents;
  LightPlane* lights = nullptr;
  int k = 0;
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) {
    g->number = ++k;
    if (LightPlane* plane = lightPlaneOf(*g, frames, viewExtents, lightExtents)) {
      plane->next = lights;
      lights = plane;
    }
  }
  // Must follow the light copies, since groups seen edge-on still cast through theirs, and must
  // precede the loops that prepare the remaining view outlines.
  groups = dropEdgeOnGroups(groups, lights);
  const ShadowGrid viewGrid = makeShadowGrid(viewExtents.e);
  const ShadowGrid lightGrid = makeShadowGrid(lightExtents.e);
  for (ShadowGroup* g = groups; g != nullptr; g = g->next)
    for (ContourNode* o = g->outlines; o != nullptr; o = o->next) {
      // markHiddenInView reaches these cell ranges and boxes through the links of the light
      // outlines, so they must be set first.
      setCellRange(*o, viewGrid);
      setBoundingBox(*o);
    }
  for (LightPlane* l = lights; l != nullptr; l = l->next)
    for (ContourNode* o = l->outlines; o != nullptr; o = o->next) setCellRange(*o, lightGrid);
  markHiddenInView(lights, groups);
  // The light outlines' own boxes, needed from here on by markWhollyShadowed and castOnto.
  for (LightPlane* l = lights; l != nullptr; l = l->next)
    for (ContourNode* o = l->outlines; o != nullptr; o = o->next) setBoundingBox(*o);
  markWhollyShadowed(lights);
  ShadowEntry* entries = castAll(lights, cancelled);
  // The light planes are needed only up to the casting, so they are freed before the cancel check
  // and do not leak on a break.
  freeLightPlanes(lights);
  // The entries returned here are still in light coordinates, with neither cleaning nor merging
  // done.
  if (cancelled) return entries;
  toViewCoordinates(entries, frames);
  cleanCastPieces(entries, groups);
  entries = pruneShadowPolygons(entries);
  for (ShadowEntry* e = entries; e != nullptr; e = e->next) {
    e->polygons = mergeAdjacentShadows(e->polygons);
    // Set after the merge, which can replace the polygons, and in the view grid because the pieces
    // are now in view coordinates, as hideShadows expects.
    for (ContourNode* p = e->polygons; p != nullptr; p = p->next) setCellRange(*p, viewGrid);
  }
  return hideShadows(entries, groups, viewGrid, cancelled);
}

}  // namespace trlv
