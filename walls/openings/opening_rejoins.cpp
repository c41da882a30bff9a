// Wall sides joined again across the gap of an opening that is moved, replaced or erased:
// the straight sides, the two arcs of a curved wall and the legs of a corner.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "walls/entity_names.h"
#include "walls/model/wall_pieces.h"
#include "walls/openings/wall_cuts.h"

namespace trlv {
namespace {

// The pieces of one side around the jamb pair p-q and how far the joined LINE reaches.
struct SideJoin {
  ads_name base = {0, 0}, after = {0, 0}, before = {0, 0};
  Point3 start, end;
};

// Sorts a LINE into the side of the jamb pair p-q: it holds both (the base), continues the
// pair beyond q (the piece after) or beyond p (the piece before). False when it is none.
bool sortIntoSide(const ads_name line, const Point3 ends[2], const Point3& p, const Point3& q, SideJoin& side) {
  if (isPointOnSegment(p, ends[0], ends[1]) && isPointOnSegment(q, ends[0], ends[1])) {
    if (!isNullEntityName(side.base)) return true;
    setEntityName(side.base, line);
    side.start = ends[0], side.end = ends[1];
    return true;
  }
  Point3 joint = ends[0], far = ends[1];
  if (collinearContinuation(p, q, joint, far, drawingTolerance, false)) {
    if (isNullEntityName(side.after) && isNullEntityName(side.base)) setEntityName(side.after, line), side.end = far;
    return true;
  }
  joint = ends[0], far = ends[1];
  if (collinearContinuation(q, p, joint, far, drawingTolerance, false)) {
    if (isNullEntityName(side.before) && isNullEntityName(side.base)) setEntityName(side.before, line), side.start = far;
    return true;
  }
  return false;
}

// Re-makes the side as one LINE over the joined span; its name into joined.
void joinSide(SideJoin& side, ads_name joined) {
  clearEntityName(joined);
  const bool hasBase = !isNullEntityName(side.base);
  ads_name keep;
  setEntityName(keep, hasBase ? side.base : (!isNullEntityName(side.after) ? side.after : side.before));
  if (isNullEntityName(keep)) return;
  if (!hasBase && !isNullEntityName(side.after) && !isNullEntityName(side.before)) eraseWallEntity(side.before);
  remakeLine(keep, side.start, side.end, joined);
}

bool hasPieces(const SideJoin& side) {
  return !isNullEntityName(side.base) || !isNullEntityName(side.after) || !isNullEntityName(side.before);
}

// Which sides a rejoin joins: whatever it finds (the repair after an erase), or both sides
// or none (an opening taken out to be placed again: with one side lost the wall stays as it
// is, so that the caller can leave the drawing as it was).
enum class Sides { Found, BothOrNone };

void rejoinStraight(const OpeningTag& tag, ads_name sideB, ads_name sideA, Sides sides) {
  clearEntityName(sideA);
  clearEntityName(sideB);
  HeldSelection lines;
  lines.hold(selectOnWallLayers("LINE", lines.fill(), tag.elevation, false));
  SideJoin a, b;
  a.start = tag.P1, a.end = tag.P2;
  b.start = tag.P3, b.end = tag.P4;
  for (std::int32_t i = 0, n = lines.length(); i < n; ++i) {
    ads_name line;
    Point3 ends[2];
    if (!lines.name(i, line) || !getLinePoints(line, ends)) continue;
    if (!sortIntoSide(line, ends, tag.P1, tag.P2, a)) sortIntoSide(line, ends, tag.P3, tag.P4, b);
  }
  if (sides == Sides::BothOrNone && hasPieces(a) != hasPieces(b)) return;
  joinSide(a, sideA);
  joinSide(b, sideB);
}

// The ARCs of the circle holding either jamb's first point in their angular range, in
// selection order (reversed when the last is wanted).
std::vector<std::array<std::int64_t, 2>> arcsAtJambs(const ads_name arcs, const OpeningTag& tag, double radius,
                                                     Pick pick) {
  std::vector<std::array<std::int64_t, 2>> found;
  std::int32_t n = 0;
  acedSSLength(arcs, &n);
  for (std::int32_t i = 0; i < n; ++i) {
    ads_name e;
    ArcData arc;
    if (acedSSName(arcs, i, e) != RTNORM || !getArcData(e, arc) || !samePoint(arc.centre, tag.insertion, true) ||
        std::fabs(arc.radius - radius) > drawingTolerance) {
      continue;
    }
    if (isPointOnArc(tag.jambA->point, arc, false) || isPointOnArc(tag.jambB->point, arc, false)) {
      found.push_back({e[0], e[1]});
    }
  }
  if (pick == Pick::Last) std::reverse(found.begin(), found.end());
  return found;
}

// Joins two arc pieces of the circle into the one arc through the middle of the opening;
// joined receives its name (null without two pieces).
void rejoinCircle(const ads_name arcs, const OpeningTag& tag, double radius, Pick pick, ads_name joined) {
  clearEntityName(joined);
  const auto pieces = arcsAtJambs(arcs, tag, radius, pick);
  if (pieces.size() < 2) return;
  ArcData a, b, merged;
  if (!getArcData(pieces[0].data(), a) || !getArcData(pieces[1].data(), b)) return;
  Point3 middle;
  midPoint(tag.jambA->point, tag.jambB->point, middle);
  mergeArcs(middle, a, b, merged);
  eraseWallEntity(pieces[1].data());
  remakeArc(pieces[0].data(), merged.startAngle, merged.endAngle, joined);
}

void rejoinCurved(const OpeningTag& tag, ads_name inner, ads_name outer) {
  clearEntityName(inner);
  clearEntityName(outer);
  HeldSelection arcs;
  arcs.hold(selectOnWallLayers("ARC", arcs.fill(), tag.elevation, false));
  if (arcs.empty()) return;
  const double radius = openingSideRadius(tag);
  rejoinCircle(arcs.set(), tag, radius, Pick::First, inner);
  rejoinCircle(arcs.set(), tag, radius + tag.wallThickness, Pick::Last, outer);
}

// Extends the leg through the jamb point back to the corner.
void extendLeg(const ads_name lines, const Point3& jamb, const Point3& corner, ads_name made) {
  clearEntityName(made);
  ads_name leg;
  Point3 ends[2], far;
  if (!lineHolding(lines, jamb, jamb, Pick::Last, leg) || !getLinePoints(leg, ends)) return;
  fartherPoint(corner, ends[0], ends[1], far);
  remakeLine(leg, corner, far, made);
}

void rejoinCorner(const OpeningTag& tag, ads_name throughP4, ads_name throughP1, ads_name throughP3,
                  ads_name throughP6) {
  for (auto* name : {throughP4, throughP1, throughP3, throughP6}) clearEntityName(name);
  HeldSelection lines;
  lines.hold(selectOnWallLayers("LINE", lines.fill(), tag.elevation, false));
  if (lines.empty()) return;
  extendLeg(lines.set(), tag.P1, tag.P2, throughP1);
  extendLeg(lines.set(), tag.P4, tag.P5, throughP4);
  extendLeg(lines.set(), tag.P3, tag.P2, throughP3);
  extendLeg(lines.set(), tag.P6, tag.P5, throughP6);
}

// The tag of the opening, which is erased when it has one.
OpeningTagPtr takeOpening(const ads_name opening) {
  OpeningTagPtr tag(readOpeningTag(opening));
  if (tag) eraseWallEntity(opening);
  return tag;
}

}  // namespace

void rejoinStraightWallAtOpening(const ads_name opening, ads_name sideB, ads_name sideA) {
  clearEntityName(sideA);
  clearEntityName(sideB);
  if (OpeningTagPtr tag = takeOpening(opening)) rejoinStraight(*tag, sideB, sideA, Sides::BothOrNone);
}

void healStraightWallAfterErase(const OpeningTag& tag) {
  ads_name a, b;
  rejoinStraight(tag, b, a, Sides::Found);
}

void rejoinCurvedWallAtOpening(const ads_name opening, ads_name inner, ads_name outer) {
  clearEntityName(inner);
  clearEntityName(outer);
  if (OpeningTagPtr tag = takeOpening(opening)) rejoinCurved(*tag, inner, outer);
}

void healCurvedWallAfterErase(const OpeningTag& tag) {
  ads_name inner, outer;
  rejoinCurved(tag, inner, outer);
}

void rejoinCornerWallAtOpening(const ads_name object, ads_name throughP4, ads_name throughP1, ads_name throughP3,
                               ads_name throughP6) {
  for (auto* name : {throughP4, throughP1, throughP3, throughP6}) clearEntityName(name);
  if (OpeningTagPtr tag = takeOpening(object)) rejoinCorner(*tag, throughP4, throughP1, throughP3, throughP6);
}

void healCornerWallAfterErase(const OpeningTag& tag) {
  ads_name l4, l1, l3, l6;
  rejoinCorner(tag, l4, l1, l3, l6);
}

}  // namespace trlv
