// TRLVTRLINE (two wall lines meeting at a corner reshaped into the triangle of three given
// side lengths) and TRLVTRPOINT (the same with the fixed side given by two points).
#include <cstring>
#include <initializer_list>

#include "adsgeom.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "utilities/fullonly/lines/triangle.h"
#include "utilities/fullonly/lines/wall_lines.h"

namespace trlv {
namespace {

constexpr const char* kSideLabel = "\nLength of the highlighted line";
constexpr const char* kDiagonalLabel = "\nDiagonal length";
constexpr const char* kNotTouching = "\nThe two endpoints do not touch";
constexpr const char* kNoIntersection = "\nThe intersection point does not exist";

// A side asked about: highlighted from base to far while its length is asked.
struct Side {
  const char* label;
  const double* base;
  const double* far;
  double length;
};

enum class Sides { Changed, Unchanged, Cancelled, Refused };

// Asks each side's length in turn, Enter keeping the current one.
Sides askSides(std::initializer_list<Side*> sides) {
  bool changed = false;
  for (Side* side : sides) {
    SegmentHighlight shown(side->base, side->far);
    const int status = askLength(side->label, side->base, true, side->length);
    if (status == RTCAN) return Sides::Cancelled;
    if (status == RTNORM) changed = true;
    else if (status != RTNONE) return Sides::Refused;
  }
  return changed ? Sides::Changed : Sides::Unchanged;
}

// Moves the line's far end (from fixed) to the new point, the wall lines that met it first.
void moveEnd(const WallLine& line, const ads_point fixed, const ads_point oldPoint, const ads_point newPoint,
             const ads_name otherSkip) {
  StretchTouchingLines(line.elevation, oldPoint, newPoint, line.name, otherSkip);
  writeMovedEnd(line, fixed, newPoint);
}

enum class Step { Again, End };

// One triangle of TRLVTRLINE; Again asks for the next pair of lines.
Step reshapeCorner() {
  WallLine first, second;
  ads_point pick, a, b, secondStart, c;
  LinePick picked = pickWallLine("\nSelect the line near the unchanging endpoint:", nullptr, first, pick);
  if (picked == LinePick::Cancelled || picked == LinePick::Failed) return Step::End;
  if (picked != LinePick::Picked) return Step::Again;
  splitAtNearerEnd(first, pick, a, b);
  {
    SegmentHighlight shown(a, b);
    picked = pickWallLine("\nSelect the second line:", &first.elevation, second, pick);
  }
  if (picked == LinePick::Cancelled || picked == LinePick::Failed) return Step::End;
  if (picked != LinePick::Picked) return Step::Again;
  splitAtNearerEnd(second, a, secondStart, c);
  if (!pointsTouch(secondStart, a)) {
    acutPrintf(kNotTouching);
    return Step::Again;
  }
  Side ab{kSideLabel, a, b, acutDistance(a, b)}, ac{kSideLabel, a, c, acutDistance(a, c)},
      bc{kDiagonalLabel, b, c, acutDistance(b, c)};
  const Sides answered = askSides({&ab, &ac, &bc});
  if (answered == Sides::Cancelled) return Step::End;
  if (answered != Sides::Changed) return Step::Again;
  const double baseAngle = acutAngle(a, b);
  ads_point newC, newB;
  if (!closeTriangle(a, baseAngle, ab.length, ac.length, bc.length, c, newC)) {
    acutPrintf(kNoIntersection);
    return Step::Again;
  }
  acutPolar(a, baseAngle, ab.length, newB);
  moveEnd(second, a, c, newC, first.name);
  moveEnd(first, a, b, newB, second.name);
  return Step::Again;
}

}  // namespace

void cmd_TRLINE() {
  while (reshapeCorner() == Step::Again) {
  }
}

void cmd_TRPOINT() {
  ads_point p1, p2;
  if (acedGetPoint(nullptr, "\nSpecify the first endpoint of the unchanging segment:", p1) != RTNORM) return;
  if (acedGetPoint(p1, "\nSpecify the second endpoint of the unchanging segment:", p2) != RTNORM) return;
  const double span = acutDistance(p1, p2);
  if (span < drawingTolerance) {
    acutPrintf("\nValore nullo della distanza non valido.");
    return;
  }
  printLength("\nLength of the highlighted segment =", span);
  WallLine line;
  ads_point pick;
  LinePick picked;
  {
    SegmentHighlight shown(p1, p2);
    picked = pickWallLine("\nSelect the line of the side you want change:", nullptr, line, pick);
  }
  if (picked != LinePick::Picked) return;
  // The line starts from the first point: with the second on it the points trade places.
  if (pointsTouch(p2, line.start) || pointsTouch(p2, line.end)) {
    ads_point kept;
    std::memcpy(kept, p1, sizeof kept);
    std::memcpy(p1, p2, sizeof p1);
    std::memcpy(p2, kept, sizeof p2);
  }
  ads_point s, e, newE;
  splitAtNearerEnd(line, p1, s, e);
  if (!pointsTouch(s, p1)) {
    acutPrintf(kNotTouching);
    return;
  }
  Side side{kSideLabel, s, e, acutDistance(s, e)}, diagonal{kDiagonalLabel, p2, e, acutDistance(p2, e)};
  if (askSides({&side, &diagonal}) != Sides::Changed) return;
  if (!closeTriangle(p1, acutAngle(p1, p2), span, side.length, diagonal.length, e, newE)) {
    acutPrintf(kNoIntersection);
    return;
  }
  moveEnd(line, s, e, newE, nullptr);
}

}  // namespace trlv
