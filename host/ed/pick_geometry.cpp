// Plan geometry of picks and snaps.
#include "ed/pick_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/entities/entity_geometry.h"

namespace trlvhost {
namespace {

// A plan direction shorter than this (in drawing units squared) has no direction: parallel
// lines, coincident circle centres, a segment of no length.
constexpr double kDegenerate = 1e-24;

double planLength(double dx, double dy) { return std::hypot(dx, dy); }

AcGePoint3d arcPoint(const Piece& arc, double angle) {
  return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle),
          arc.center.z};
}

// Turns the angle into the distance travelled from the arc's start in the arc's own direction:
// with start 0 and sweep -90 degrees, the angle -45 lies 45 along and is on the arc. The second
// test catches angles a rounding error before the start, which wrap to almost a full turn.
bool onArc(const Piece& arc, double angle) {
  if (arc.full) return true;
  const double along = normalizeAngle((angle - arc.start) * (arc.sweep < 0 ? -1.0 : 1.0));
  return along <= std::fabs(arc.sweep) + kOnArcAngleTol || along >= kTwoPi - kOnArcAngleTol;
}

Piece segment(const AcGePoint3d& a, const AcGePoint3d& b, bool snaps = true) {
  Piece p;
  p.kind = Piece::Kind::Segment;
  p.a = a;
  p.b = b;
  p.snaps = snaps;
  return p;
}

// u points from the centre to the start and v is a quarter turn further about the normal, so the
// point at angle t is center + (u cos t + v sin t) * radius. A circle has no start of its own, and
// any direction in its plane serves as u.
void addArc(const DrawnPrimitive& prim, bool full, std::vector<Piece>& out) {
  const AcGeVector3d normal = prim.normal.normal();
  const AcGeVector3d u = (full ? normal.perpVector() : prim.startVector).normal();
  const AcGeVector3d v = normal.crossProduct(u);
  const double sweep = full ? kTwoPi : prim.sweep;
  const bool horizontal = std::fabs(std::fabs(normal.z) - 1.0) <= kOnArcAngleTol;
  if (horizontal) {
    Piece arc;
    arc.kind = Piece::Kind::Arc;
    arc.center = prim.center;
    arc.radius = prim.radius;
    arc.start = std::atan2(u.y, u.x);
    // An arc whose normal points down runs the other way when seen from above, so its plan sweep
    // changes sign.
    arc.sweep = normal.z < 0 ? -sweep : sweep;
    arc.full = full;
    out.push_back(arc);
    return;
  }
  // A quarter turn gives 72 / 4 = 18 chords; very short arcs still get two. The results are plain
  // segments, so the later steps treat them as such and no centre is offered for them.
  const int chords = std::max(2, static_cast<int>(std::ceil(kTiltedArcChords * sweep / kTwoPi)));
  auto at = [&](double t) { return prim.center + (u * std::cos(t) + v * std::sin(t)) * prim.radius; };
  for (int i = 0; i < chords; ++i) {
    out.push_back(segment(at(sweep * i / chords), at(sweep * (i + 1) / chords)));
  }
}

// The box is an estimate, one text height of width per character: "AB" at height 2.5 is 5 wide and
// 2.5 tall, starting at the text's first point. The caller makes sure that point exists.
void addText(const DrawnPrimitive& prim, std::vector<Piece>& out) {
  std::size_t characters = 0;
  for (unsigned char c : prim.text) {
    // Counts UTF-8 characters rather than bytes by passing over continuation bytes (binary
    // 10xxxxxx).
    if ((c & 0xC0) != 0x80) ++characters;
  }
  const AcGePoint3d o = prim.points.front();
  const AcGeVector3d along = prim.startVector.normal() * (prim.height * static_cast<double>(characters));
  const AcGeVector3d up = prim.normal.normal().crossProduct(prim.startVector.normal()) * prim.height;
  // planDistance relies on this order: piece 0 runs along the text from the origin, and piece 3
  // starts at the corner above the origin.
  const AcGePoint3d corners[4] = {o, o + along, o + along + up, o + up};
  for (int i = 0; i < 4; ++i) out.push_back(segment(corners[i], corners[(i + 1) % 4], false));
}

// Puts a + (b - a) * t into the circle's equation and solves the quadratic for t. From (-2, 0) to
// (2, 0) with a unit circle at the origin: qa = 16, qb = -16, qc = 3, disc = 64, so t is 0.25 and
// 0.75 and the points are x = -1 and x = 1. The points take their z from the line.
std::vector<AcGePoint3d> lineCircle(const AcGePoint3d& a, const AcGePoint3d& b, const Piece& arc) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double fx = a.x - arc.center.x, fy = a.y - arc.center.y;
  const double qa = dx * dx + dy * dy;
  if (qa <= kDegenerate) return {};
  const double qb = 2 * (fx * dx + fy * dy);
  const double qc = fx * fx + fy * fy - arc.radius * arc.radius;
  const double disc = qb * qb - 4 * qa * qc;
  if (disc < 0) return {};
  std::vector<AcGePoint3d> found;
  const double root = std::sqrt(disc);
  for (double t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
    // Roots outside 0 to 1 lie on the line's extension, beyond the segment.
    if (t < 0 || t > 1) continue;
    const AcGePoint3d p = a + (b - a) * t;
    if (onArc(arc, std::atan2(p.y - arc.center.y, p.x - arc.center.x))) found.push_back(p);
    if (root == 0) break;  // exact tangency: one point
  }
  return found;
}

std::vector<AcGePoint3d> circleCircle(const Piece& c1, const Piece& c2) {
  const double dx = c2.center.x - c1.center.x, dy = c2.center.y - c1.center.y;
  const double d = planLength(dx, dy);
  // No crossing when the centres coincide, the circles lie apart, or one lies inside the other.
  if (d * d <= kDegenerate || d > c1.radius + c2.radius || d < std::fabs(c1.radius - c2.radius)) {
    return {};
  }
  // along is the distance from the first centre to the chord joining the crossings, h half that
  // chord. Two radii of 5 with centres 6 apart give along = 36 / 12 = 3 and h = 4.
  const double along = (c1.radius * c1.radius - c2.radius * c2.radius + d * d) / (2 * d);
  // Rounding can make the difference slightly negative when the circles just touch; the clamp
  // keeps sqrt from returning NaN.
  const double h = std::sqrt(std::max(0.0, c1.radius * c1.radius - along * along));
  const double mx = c1.center.x + along * dx / d, my = c1.center.y + along * dy / d;
  std::vector<AcGePoint3d> found;
  for (double s : {-1.0, 1.0}) {
    const AcGePoint3d p(mx + s * h * dy / d, my - s * h * dx / d, c1.center.z);
    if (onArc(c1, std::atan2(p.y - c1.center.y, p.x - c1.center.x)) &&
        onArc(c2, std::atan2(p.y - c2.center.y, p.x - c2.center.x))) {
      found.push_back(p);
    }
    if (h == 0) break;  // touching circles: one point
  }
  return found;
}

}  // namespace

std::vector<Piece> piecesOf(const DrawnPrimitive& prim) {
  std::vector<Piece> out;
  switch (prim.kind) {
    case DrawnPrimitive::Kind::Polyline:
    case DrawnPrimitive::Kind::Polygon: {
      const std::size_t n = prim.points.size();
      // Written as i + 1 < n because n - 1 would wrap round for an empty list.
      for (std::size_t i = 0; i + 1 < n; ++i) out.push_back(segment(prim.points[i], prim.points[i + 1]));
      // With two points the closing edge would repeat the first one.
      if (prim.kind == DrawnPrimitive::Kind::Polygon && n > 2) {
        out.push_back(segment(prim.points[n - 1], prim.points[0]));
      }
      // A single point becomes a segment of no length, so that it can still be picked.
      if (n == 1) out.push_back(segment(prim.points[0], prim.points[0]));
      break;
    }
    case DrawnPrimitive::Kind::Circle: addArc(prim, true, out); break;
    case DrawnPrimitive::Kind::Arc: addArc(prim, false, out); break;
    case DrawnPrimitive::Kind::Text:
      if (!prim.points.empty()) addText(prim, out);
      break;
  }
  return out;
}

double planDistance(const Piece& piece, const AcGePoint3d& p, AcGePoint3d& nearest) {
  if (piece.kind == Piece::Kind::Segment) {
    const double dx = piece.b.x - piece.a.x, dy = piece.b.y - piece.a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the position of p's foot along the segment, clamped to its ends. For (0, 0) to (10, 0)
    // and p = (12, 3), t is 1.2, clamped to 1, and the nearest point is (10, 0). A segment of no
    // length uses its first end.
    double t = len2 <= kDegenerate ? 0.0 : ((p.x - piece.a.x) * dx + (p.y - piece.a.y) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    nearest = piece.a + (piece.b - piece.a) * t;
    return planLength(p.x - nearest.x, p.y - nearest.y);
  }
  // The nearest point of a circle lies in the direction of p from the centre. If the arc does not
  // reach that direction, the nearer of its two ends is taken.
  const double angle = std::atan2(p.y - piece.center.y, p.x - piece.center.x);
  if (onArc(piece, angle)) {
    nearest = arcPoint(piece, angle);
  } else {
    const AcGePoint3d s = arcPoint(piece, piece.start);
    const AcGePoint3d e = arcPoint(piece, piece.start + piece.sweep);
    nearest = planLength(p.x - s.x, p.y - s.y) <= planLength(p.x - e.x, p.y - e.y) ? s : e;
  }
  return planLength(p.x - nearest.x, p.y - nearest.y);
}

double planDistance(const std::vector<DrawnPrimitive>& primitives, const AcGePoint3d& p) {
  double best = std::numeric_limits<double>::max();
  for (const DrawnPrimitive& prim : primitives) {
    if (prim.kind == DrawnPrimitive::Kind::Text) {
      // A pick inside a text's box takes the text.
      const std::vector<Piece> box = piecesOf(prim);
      if (box.size() == 4) {
        const AcGeVector3d along = box[0].b - box[0].a, up = box[3].a - box[0].a;
        const AcGeVector3d rel = p - box[0].a;
        // s and t are the pick's position across and up the box as fractions of its sides: in a
        // box 5 by 2.5 at the origin, (2, 1) gives 0.4 and 0.4 and is inside. A side of no length
        // gives -1, which fails the test below and also avoids a division by zero.
        const double s = along.dotProduct(along) > 0 ? rel.dotProduct(along) / along.dotProduct(along) : -1;
        const double t = up.dotProduct(up) > 0 ? rel.dotProduct(up) / up.dotProduct(up) : -1;
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) return 0.0;
      }
    }
    for (const Piece& piece : piecesOf(prim)) {
      AcGePoint3d nearest;
      best = std::min(best, planDistance(piece, p, nearest));
    }
  }
  return best;
}

// from matters to Near and Per alone; the other modes depend on the piece. An empty result means
// that the piece has nothing to offer for the mode.
std::vector<AcGePoint3d> snapPoints(const Piece& piece, SnapMode mode, const AcGePoint3d& from) {
  if (!piece.snaps) return {};
  const bool isArc = piece.kind == Piece::Kind::Arc;
  switch (mode) {
    case SnapMode::End:
      if (!isArc) return {piece.a, piece.b};
      // A full circle has neither ends nor a middle.
      if (piece.full) return {};
      return {arcPoint(piece, piece.start), arcPoint(piece, piece.start + piece.sweep)};
    case SnapMode::Mid:
      if (!isArc) return {piece.a + (piece.b - piece.a) * 0.5};
      if (piece.full) return {};
      return {arcPoint(piece, piece.start + piece.sweep / 2)};
    case SnapMode::Cen:
      if (!isArc) return {};
      return {piece.center};
    case SnapMode::Near: {
      AcGePoint3d nearest;
      planDistance(piece, from, nearest);
      return {nearest};
    }
    case SnapMode::Per: {
      if (!isArc) {
        const double dx = piece.b.x - piece.a.x, dy = piece.b.y - piece.a.y;
        const double len2 = dx * dx + dy * dy;
        if (len2 <= kDegenerate) return {};
        const double t = ((from.x - piece.a.x) * dx + (from.y - piece.a.y) * dy) / len2;
        // Unlike planDistance, the foot is not clamped: beyond an end there is no perpendicular to
        // the segment, so nothing is returned.
        if (t < 0 || t > 1) return {};
        return {piece.a + (piece.b - piece.a) * t};
      }
      const double angle = std::atan2(from.y - piece.center.y, from.x - piece.center.x);
      std::vector<AcGePoint3d> feet;
      // The line from the point through the centre is perpendicular to the circle at both its
      // crossings, half a turn apart; those on the arc are kept.
      for (double a : {angle, angle + kTwoPi / 2}) {
        if (onArc(piece, a)) feet.push_back(arcPoint(piece, a));
      }
      return feet;
    }
    // An intersection takes two pieces; see intersections().
    case SnapMode::Int: return {};
  }
  return {};
}

std::vector<AcGePoint3d> intersections(const Piece& first, const Piece& second) {
  if (!first.snaps || !second.snaps) return {};
  const bool arc1 = first.kind == Piece::Kind::Arc, arc2 = second.kind == Piece::Kind::Arc;
  if (arc1 && arc2) return circleCircle(first, second);
  if (arc1) {
    std::vector<AcGePoint3d> found = lineCircle(second.a, second.b, first);
    // lineCircle gives the z of the line, but here the arc is the first piece and its z is the one
    // promised.
    for (AcGePoint3d& p : found) p.z = first.center.z;
    return found;
  }
  if (arc2) return lineCircle(first.a, first.b, second);
  const double rx = first.b.x - first.a.x, ry = first.b.y - first.a.y;
  const double sx = second.b.x - second.a.x, sy = second.b.y - second.a.y;
  // Solves first.a + r * t = second.a + s * u by cross products. (0, 0)-(4, 0) and (2, -1)-(2, 3)
  // give cross = 16, t = 8 / 16 = 0.5 and u = 4 / 16 = 0.25, so they meet at (2, 0). Parallel
  // segments have a cross product near zero and yield nothing, even when they overlap.
  const double cross = rx * sy - ry * sx;
  if (cross * cross <= kDegenerate) return {};
  const double qx = second.a.x - first.a.x, qy = second.a.y - first.a.y;
  const double t = (qx * sy - qy * sx) / cross;
  const double u = (qx * ry - qy * rx) / cross;
  // The ends are included, so consecutive segments of a polyline meet at their shared corner, with
  // t = 1 and u = 0.
  if (t < 0 || t > 1 || u < 0 || u > 1) return {};
  return {first.a + (first.b - first.a) * t};
}

}  // namespace trlvhost
