// Wall LINEs cut along the outline of a pillar, and healed when the pillar goes: collinear
// pieces joined again, two walls that met at the pillar made a corner.
#include <cmath>
#include <limits>
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/entity_floor.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"
#include "walls/model/face_walks.h"
#include "walls/model/wall_pieces.h"
#include "walls/openings/wall_cuts.h"

namespace trlv {
namespace {

// Cuts wall LINEs at a pillar's outline and closes the gaps again once the pillar is gone. Cutting
// treats each selected line on its own, by where its ends and crossings lie. Healing orders the
// pieces into a ring around the outline; joinCollinear takes pairs out of it and returns the
// joined lines, makeCorners takes out further pairs, and extendToJoined gets what remains. The
// joining must come first, because both later steps test against the joined lines.
constexpr double kCornerSin = 0.4;   // |sin| below this and
constexpr double kCornerCos = 0.91;  // cos above it: two sides of one wall, no corner between them

// Once piecesAroundOutline has oriented a piece, pillarEnd lies on the outline and farEnd is the
// end that healing keeps. In a joined line the two are simply its ends.
struct WallPiece {
  ads_name name;
  Point3 pillarEnd, farEnd;
};

// The crossings of the segment a-b with the outline's edges, at the segment's height.
std::vector<Point3> outlineCrossings(const Point3& a, const Point3& b, PointNode* outline) {
  std::vector<Point3> out;
  for (PointNode* v = outline; v != nullptr; v = v->next) {
    Point3 x;
    if (!intersectHostLines(a, b, v->point, nextVertex(outline, v)->point, true, x)) continue;
    // New line ends are taken from these points, so they need the wall's height, not the
    // outline's.
    x.z = a.z;
    out.push_back(x);
  }
  return out;
}

// The list must not be empty, and it must outlive the result, which refers into it.
const Point3& nearestTo(const Point3& p, const std::vector<Point3>& points) {
  const Point3* best = &points.front();
  for (const Point3& q : points) {
    if (distance2d(p, q) < distance2d(p, *best)) best = &q;
  }
  return *best;
}

bool insideOrOn(const Point3& p, PointNode* outline) { return pointInPolygonArea(p, outline, 1) == 1; }

// The pieces of the LINE a-b that lie outside the outline (see cutWallsAtPillar).
void cutLineAtOutline(const ads_name line, const Point3& a, const Point3& b, PointNode* outline) {
  const std::vector<Point3> crossings = outlineCrossings(a, b, outline);
  ads_name made;
  // The caller passes only lines with an end in or on the outline or with a crossing, so a line
  // without crossings lies inside.
  if (crossings.empty()) {
    eraseWallEntity(line);
    return;
  }
  const Point3& nearA = nearestTo(a, crossings);
  const Point3& nearB = nearestTo(b, crossings);
  const bool aOn = samePoint(a, nearA, false), bOn = samePoint(b, nearB, false);
  const bool touching = samePoint(nearA, nearB, false);
  if (aOn && bOn) {
    eraseWallEntity(line);
  } else if (aOn || bOn) {
    // If both nearest crossings coincide, the line only touches the outline at this end: it goes
    // when its other end is inside, else it stays unchanged. Otherwise the part beyond is kept:
    // with an outline from x = 0 to 10, a line from 0 to 15 becomes 10 to 15.
    const Point3& other = aOn ? b : a;
    if (touching) {
      if (insideOrOn(other, outline)) eraseWallEntity(line);
    } else {
      remakeLine(line, aOn ? nearB : a, aOn ? b : nearA, made);
    }
  } else if (insideOrOn(a, outline)) {
    remakeLine(line, nearB, b, made);
  } else if (insideOrOn(b, outline)) {
    remakeLine(line, a, nearA, made);
  } else if (copyLine(line, a, nearA, made)) {
    // Both ends are outside: a line from x = -5 to 15 across an outline from 0 to 10 leaves a copy
    // from -5 to 0 and is itself re-made from 10 to 15. If the copy fails, the line stays whole.
    remakeLine(line, nearB, b, made);
  }
}

// The wall LINEs of the floor with an end on the outline, in the order of the outline's
// edges and, on one edge, of their ends from the edge's start; each oriented from the pillar.
std::vector<WallPiece> piecesAroundOutline(const ads_name lines, const PointNode* outline) {
  std::vector<WallPiece> all, ordered;
  std::int32_t n = 0;
  acedSSLength(lines, &n);
  for (std::int32_t i = 0; i < n; ++i) {
    WallPiece piece;
    Point3 ends[2];
    if (acedSSName(lines, i, piece.name) != RTNORM || !getLinePoints(piece.name, ends)) continue;
    piece.pillarEnd = ends[0];
    piece.farEnd = ends[1];
    all.push_back(piece);
  }
  PointNode* polygon = const_cast<PointNode*>(outline);
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    const Point3& s = v->point;
    const Point3& e = nextVertex(polygon, v)->point;
    // Takes the nearest remaining end until the edge has none: on an edge from (0,0) to (10,0),
    // ends at x = 7 and 2 come out as 2, 7. A taken piece leaves the list, so one ending on a
    // corner shared by two edges is listed once.
    for (;;) {
      auto best = all.end();
      bool bestAtStart = false;
      for (auto it = all.begin(); it != all.end(); ++it) {
        for (bool atStart : {true, false}) {
          const Point3& end = atStart ? it->pillarEnd : it->farEnd;
          if (!isPointOnSegment(end, s, e)) continue;
          const Point3& held = best == all.end() ? end : (bestAtStart ? best->pillarEnd : best->farEnd);
          if (best == all.end() || distance2d(s, end) < distance2d(s, held)) best = it, bestAtStart = atStart;
        }
      }
      if (best == all.end()) break;
      WallPiece piece = *best;
      if (!bestAtStart) std::swap(piece.pillarEnd, piece.farEnd);
      ordered.push_back(piece);
      all.erase(best);
    }
  }
  return ordered;
}

// Keeps pieces that leave the pillar in nearly the same direction from being made a corner. The
// sine alone would also accept opposite directions: at 10 degrees sine and cosine are 0.17 and
// 0.98, giving true; at 180 degrees they are 0 and -1, giving false. A piece of no length gives
// true, which also avoids dividing by zero.
bool sidesOfOneWall(const WallPiece& a, const WallPiece& b) {
  const double ax = a.farEnd.x - a.pillarEnd.x, ay = a.farEnd.y - a.pillarEnd.y;
  const double bx = b.farEnd.x - b.pillarEnd.x, by = b.farEnd.y - b.pillarEnd.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la < EPS || lb < EPS) return true;
  const double sine = (ax * by - ay * bx) / (la * lb), cosine = (ax * bx + ay * by) / (la * lb);
  return std::fabs(sine) < kCornerSin && cosine > kCornerCos;
}

bool crossesAny(const Point3& p, const Point3& q, const std::vector<WallPiece>& joined) {
  for (const WallPiece& j : joined) {
    Point3 x;
    if (intersectHostLines(p, q, j.pillarEnd, j.farEnd, true, x)) return true;
  }
  return false;
}

// Step 3: collinear pieces become one LINE over their farthest ends.
std::vector<WallPiece> joinCollinear(std::vector<WallPiece>& ring) {
  std::vector<WallPiece> joined;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    for (std::size_t j = i + 1; j < ring.size(); ++j) {
      const WallPiece& a = ring[i];
      const WallPiece& b = ring[j];
      if (!collinear4(a.pillarEnd, a.farEnd, b.pillarEnd, b.farEnd, drawingTolerance)) continue;
      Point3 span[2];
      farthestPair(a.pillarEnd, a.farEnd, b.pillarEnd, b.farEnd, span);
      WallPiece whole{{0, 0}, span[0], span[1]};
      // The partner is erased only after this succeeds; on failure both pieces stay in the ring
      // and the next partner is tried.
      if (!remakeLine(a.name, span[0], span[1], whole.name)) continue;
      eraseWallEntity(b.name);
      joined.push_back(whole);
      // The higher index goes first so that i stays valid. Stepping i back revisits the place just
      // filled; at 0 the unsigned value wraps and the loop's increment restores it.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(j));
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      --i;
      break;
    }
  }
  return joined;
}

// Step 4: each piece with the next around the ring meets it in a corner.
void makeCorners(std::vector<WallPiece>& ring, const std::vector<WallPiece>& joined) {
  for (std::size_t i = 0; ring.size() >= 2 && i < ring.size();) {
    WallPiece& a = ring[i];
    WallPiece& b = ring[(i + 1) % ring.size()];
    Point3 x;
    if (sidesOfOneWall(a, b) || !intersectHostLines(a.pillarEnd, a.farEnd, b.pillarEnd, b.farEnd, false, x) ||
        crossesAny(x, a.farEnd, joined)) {
      ++i;
      continue;
    }
    x.z = a.pillarEnd.z;
    ads_name made;
    remakeLine(a.name, x, a.farEnd, made);
    remakeLine(b.name, x, b.farEnd, made);
    const std::size_t j = (i + 1) % ring.size();
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
    // After a match i stays, since the next piece has moved into its place. When the last piece
    // matched the first, the scan starts over; each restart has used up two pieces, so it ends.
    if (j < i) i = 0;
  }
}

// Step 5: a piece left reaches to the joined LINE its line meets nearest to its pillar end.
void extendToJoined(const std::vector<WallPiece>& left, const std::vector<WallPiece>& joined) {
  for (const WallPiece& piece : left) {
    const Point3* best = nullptr;
    Point3 x, bestX;
    for (const WallPiece& j : joined) {
      if (!intersectHostLines(piece.pillarEnd, piece.farEnd, j.pillarEnd, j.farEnd, false, x)) continue;
      if (!isPointOnSegment(x, j.pillarEnd, j.farEnd)) continue;
      // best points at bestX itself, so it only marks that a meeting point is held.
      if (best == nullptr || distance2d(x, piece.pillarEnd) < distance2d(*best, piece.pillarEnd)) bestX = x, best = &bestX;
    }
    if (best == nullptr) continue;
    bestX.z = piece.pillarEnd.z;
    ads_name made;
    remakeLine(piece.name, bestX, piece.farEnd, made);
  }
}

}  // namespace

void cutWallsAtPillar(const ads_name pillar) {
  PointList outline(readPillarOutline(pillar));
  double floor = 0.0;
  if (countNodes(outline.get()) < 3 || !entityFloorElevation(pillar, floor, nullptr, false)) return;
  // Only a line that reaches into the outline or onto it is cut.
  std::vector<Point3> corners;
  for (const PointNode* v = outline.get(); v != nullptr; v = v->next) corners.push_back(v->point);
  HeldSelection lines;
  lines.hold(selectWallLinesAt(corners, lines.fill(), floor));
  for (std::int32_t i = 0, n = lines.length(); i < n; ++i) {
    ads_name line;
    Point3 ends[2];
    if (!lines.name(i, line) || !getLinePoints(line, ends)) continue;
    // A line wholly outside must be stopped here, because cutLineAtOutline erases a line that has
    // no crossings.
    const bool candidate = insideOrOn(ends[0], outline.get()) || insideOrOn(ends[1], outline.get()) ||
                           !outlineCrossings(ends[0], ends[1], outline.get()).empty();
    if (candidate) cutLineAtOutline(line, ends[0], ends[1], outline.get());
  }
}

void healWallsAroundPillar(const PointNode* outline, double elevation) {
  if (countNodes(outline) < 3) return;
  HeldSelection lines;
  lines.hold(selectOnWallLayers("LINE", lines.fill(), elevation, false));
  if (lines.empty()) return;
  std::vector<WallPiece> ring = piecesAroundOutline(lines.set(), outline);
  if (ring.size() < 2) return;
  const std::vector<WallPiece> joined = joinCollinear(ring);
  makeCorners(ring, joined);
  extendToJoined(ring, joined);
}

// Outline and floor are read before the erase, while the entity is still there. If the floor is
// unknown, the pillar stays.
void rejoinWallsAtPillar(const ads_name pillar) {
  PointList outline(readPillarOutline(pillar));
  double floor = 0.0;
  if (!entityFloorElevation(pillar, floor, nullptr, false)) return;
  eraseWallEntity(pillar);
  healWallsAroundPillar(outline.get(), floor);
}

}  // namespace trlv
