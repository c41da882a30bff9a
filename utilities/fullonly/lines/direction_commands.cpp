// TRLVPARALINE and TRLVORTHOLINE: a wall line turned about its endpoint nearer the pick until
// it runs parallel, or perpendicular, to a reference wall line.
#include <cmath>
#include <optional>

#include "adsgeom.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "utilities/fullonly/lines/wall_lines.h"

namespace trlv {
namespace {

constexpr double kHalfPi = 1.57079632679489661923;

struct Turn {
  const double* r1;
  const double* r2;
  const double* p;  // the base, which stays
  const double* q;  // the end, which moves
};

double planDot(const Turn& t) {
  return (t.r2[0] - t.r1[0]) * (t.q[0] - t.p[0]) + (t.r2[1] - t.r1[1]) * (t.q[1] - t.p[1]);
}

double planCross(const Turn& t) {
  return (t.r2[0] - t.r1[0]) * (t.q[1] - t.p[1]) - (t.r2[1] - t.r1[1]) * (t.q[0] - t.p[0]);
}

// The distance from the point to the line through a and b (in 3D); a line of no length gives
// the distance to a.
double distanceToLine(const double* point, const double* a, const double* b) {
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double v[3] = {point[0] - a[0], point[1] - a[1], point[2] - a[2]};
  const double lengthSquared = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const double along = lengthSquared > 0.0 ? (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / lengthSquared : 0.0;
  const ads_point foot = {a[0] + along * d[0], a[1] + along * d[1], a[2] + along * d[2]};
  return acutDistance(point, foot);
}

// The reference direction nearer the line's own; none when the line starts on the reference.
std::optional<double> parallelDirection(const Turn& t) {
  if (distanceToLine(t.p, t.r1, t.r2) < drawingTolerance) {
    acutPrintf("\nThe two lines would be overlapped: it is not correct");
    return std::nullopt;
  }
  return planDot(t) < 0.0 ? acutAngle(t.r2, t.r1) : acutAngle(t.r1, t.r2);
}

// The perpendicular to the reference on the side the line turns to from it.
std::optional<double> orthogonalDirection(const Turn& t) {
  return acutAngle(t.r1, t.r2) + (planCross(t) > 0.0 ? kHalfPi : -kHalfPi);
}

struct TurnKind {
  const char* linePrompt;
  std::optional<double> (*direction)(const Turn&);
  bool referenceStays;  // the reference line never follows the moved end
};

void turnLine(const TurnKind& kind) {
  WallLine reference, moved;
  ads_point pick;
  LinePick picked = pickWallLine("\nSelect the unchanging reference line:", nullptr, reference, pick);
  if (picked != LinePick::Picked) return;
  {
    SegmentHighlight shown(reference.start, reference.end);
    picked = pickWallLine(kind.linePrompt, &reference.elevation, moved, pick);
  }
  if (picked != LinePick::Picked) return;
  ads_point p, q, newQ;
  splitAtNearerEnd(moved, pick, p, q);
  const std::optional<double> direction = kind.direction({reference.start, reference.end, p, q});
  if (!direction) return;
  acutPolar(p, *direction, acutDistance(p, q), newQ);
  StretchTouchingLines(moved.elevation, q, newQ, moved.name, kind.referenceStays ? reference.name : nullptr);
  writeMovedEnd(moved, p, newQ);
}

}  // namespace

void cmd_PARALINE() {
  turnLine({"\nSelect the parallel line near the unchanging basepoint:", parallelDirection, false});
}

void cmd_ORTHOLINE() {
  turnLine({"\nSelect the orthogonal line near the unchanging basepoint:", orthogonalDirection, true});
}

}  // namespace trlv
