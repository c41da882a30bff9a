// The rewriting of the wall LINEs after a stretch of a side has moved: the ends joined to
// the old side or to the neighbouring faces, the new side, and the old lines cut over the
// stretch.
#include "walls/editing/wall_side_edit.h"

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"
#include "walls/model/wall_pieces.h"

namespace trlv {
namespace {

// source: the data of the face's first segment, read once because that segment may be erased
// before the last copy is made.
void makeLine(resbuf* source, const Point3& from, const Point3& to) {
  if (distance3d(from, to) <= drawingTolerance) return;
  ads_name made;
  makeLineFrom(source, from, to, made);
}

// The end of the new side at the face's end `faceEnd`: brought to the neighbour (whose LINE
// ending there follows it) when the stretch reaches that end, else joined to the old side.
void joinEnd(resbuf* source, const Point3& faceEnd, const Point3& oldEnd, WallFace* neighbour,
             const Point3& other, Point3& newEnd) {
  if (!samePoint(oldEnd, faceEnd, true)) {
    makeLine(source, newEnd, oldEnd);
    return;
  }
  Point3 crossing;
  if (neighbour == nullptr || !intersectHostLines(newEnd, other, neighbour->start, neighbour->end, false, crossing)) {
    return;
  }
  for (FaceSegment* s = neighbour->segments; s != nullptr; s = s->next) {
    Point3 points[2];
    if (!getLinePoints(s->entity, points)) continue;
    if (samePoint(points[0], faceEnd, true)) {
      setLinePoints(s->entity, &crossing, nullptr);
      break;
    }
    if (samePoint(points[1], faceEnd, true)) {
      setLinePoints(s->entity, nullptr, &crossing);
      break;
    }
  }
  newEnd = crossing;
}

// One old LINE against the stretch a-b; true when it held the whole stretch (the search ends).
bool cutOldLine(const ads_name line, resbuf* source, const Point3& a, const Point3& b) {
  Point3 p[2];
  if (!getLinePoints(line, p) || !collinear4(p[0], p[1], a, b, drawingTolerance)) return false;
  const bool holdsA = isPointOnSegment(a, p[0], p[1]);
  const bool holdsB = isPointOnSegment(b, p[0], p[1]);
  if (holdsA && holdsB) {
    // The piece before the stretch keeps the line's own direction.
    const bool startNearA = distance3d(p[0], a) < distance3d(p[0], b);
    makeLine(source, p[0], startNearA ? a : b);
    makeLine(source, startNearA ? b : a, p[1]);
    eraseWallEntity(line);
    return true;
  }
  if (isPointOnSegment(p[0], a, b) && isPointOnSegment(p[1], a, b)) {
    eraseWallEntity(line);
    return false;
  }
  if (!holdsA && !holdsB) return false;
  const Point3& kept = holdsA ? a : b;
  const Point3& toward = holdsA ? b : a;
  const int inner = distance3d(p[0], toward) < distance3d(p[1], toward) ? 0 : 1;
  if (samePoint(p[inner], kept, true)) return false;
  setLinePoints(line, inner == 0 ? &kept : nullptr, inner == 1 ? &kept : nullptr);
  return false;
}

}  // namespace

int openingState(const OpeningTag& tag, const Point3& a, const Point3& b) {
  if (tag.kind != kOpeningStraight) return 1;
  auto on = [&](const Point3& p) { return isPointOnSegment(p, a, b); };
  return ((on(tag.P1) || on(tag.P3)) ? 1 : 0) + ((on(tag.P2) || on(tag.P4)) ? 1 : 0);
}

void rewriteSideLines(SideStretch& s) {
  resbuf* source = s.lineData.get();
  joinEnd(source, s.face->start, s.a, s.startNeighbour, s.d, s.c);
  joinEnd(source, s.face->end, s.b, s.endNeighbour, s.c, s.d);
  makeLine(source, s.c, s.d);
  HeldSelection lines;
  lines.hold(selectOnWallLayers("LINE", lines.fill(), s.elevation, false));
  for (std::int32_t i = 0, n = lines.length(); i < n; ++i) {
    ads_name line;
    if (lines.name(i, line) && cutOldLine(line, source, s.a, s.b)) break;
  }
}

}  // namespace trlv
