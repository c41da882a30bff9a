// The L, T and X junction edits.
#include "walls/editing/junction_cleanup.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

// Computes where the side lines of two walls meet and rewrites their ends into a corner, an
// abutment or a crossing. Selection must succeed first: it fills m_first with one wall and
// m_second with the rest, which the edits index directly. Each edit finishes its crossing tests
// before its first write, so an early return leaves the drawing as it was.
bool cross(const JunctionLine& a, const JunctionLine& b, bool onSegments, Point3& out) {
  return intersectHostLines(a.ends[0], a.ends[1], b.ends[0], b.ends[1], onSegments, out);
}

bool onLine(const Point3& p, const JunctionLine& line) { return isPointOnSegment(p, line.ends[0], line.ends[1]); }

void write(const JunctionLine& line) { setLinePoints(line.name, &line.ends[0], &line.ends[1]); }

// The line keeps its start up to the crossing nearer it; a new piece runs from its end to
// the crossing nearer that end.
void openBetween(JunctionLine& line, const Point3& c1, const Point3& c2) {
  Point3 nearStart, nearEnd;
  // The crossings may come in either order: a line from x = 0 to x = 10 opened between 5 and 4
  // keeps 0 to 4 and gains a piece from 10 to 5.
  nearerPoint(line.ends[0], c1, c2, nearStart);
  nearerPoint(line.ends[1], c1, c2, nearEnd);
  ads_name piece;
  // The copy comes before ends[1] is overwritten, since the new piece starts from the old end.
  copyLine(line.name, line.ends[1], nearEnd, piece);
  line.ends[1] = nearStart;
  write(line);
}

}  // namespace

bool GESTINNESTO::selectJunctionLines() {
  ads_name set;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
  std::int32_t count = 0;
  acedSSLength(set, &count);
  std::vector<JunctionLine> lines;
  double elevation = 0.0;
  for (std::int32_t i = 0; i < count; ++i) {
    JunctionLine line;
    if (acedSSName(set, i, line.name) != RTNORM) continue;
    if (!checkWallEntity(line.name, "LINE", false, elevation, !lines.empty(), false)) continue;
    if (!getLinePoints(line.name, line.ends)) continue;
    if (distance3d(line.ends[0], line.ends[1]) < EPS) {
      // A line shorter than EPS has no usable direction for pairing; it is erased from the drawing
      // even if the selection is refused below.
      acdbEntDel(line.name);
      continue;
    }
    lines.push_back(line);
  }
  acedSSFree(set);
  // A T may have a single line for the through wall; L and X need exactly four, as five or more
  // are refused.
  std::size_t needed = m_kind == kT ? 3 : 4;
  char message[64];
  if (lines.size() >= 5) {
    std::snprintf(message, sizeof message, "\nToo much lines:%ld", static_cast<long>(lines.size()));
    acutPrintf("%s", message);
    return false;
  }
  if (lines.size() < needed) {
    std::snprintf(message, sizeof message, "\nThere are not enough lines:%d", static_cast<int>(lines.size()));
    acutPrintf("%s", message);
    return false;
  }
  double best = 0.0;
  std::size_t bestI = 0, bestJ = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      // The absolute cosine is 1 for parallel lines whichever way each was drawn, and 0 for
      // perpendicular ones. A tie keeps the first pair found, so with four lines either wall can
      // land in m_first.
      double c = std::fabs(std::cos(angleBetween(lines[i].ends[0], lines[i].ends[1], lines[j].ends[0], lines[j].ends[1])));
      if (c > best) {
        best = c;
        bestI = i;
        bestJ = j;
      }
    }
  }
  if (best <= 0.0) {
    acutPrintf("\nInvalid lines");
    return false;
  }
  m_first[0] = lines[bestI];
  m_first[1] = lines[bestJ];
  m_second.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != bestI && i != bestJ) m_second.push_back(lines[i]);
  }
  return true;
}

void GESTINNESTO::cleanL() {
  JunctionLine* a[2] = {&m_first[0], &m_first[1]};
  JunctionLine* b[2] = {&m_second[0], &m_second[1]};
  Point3 x[2][2];
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      if (!cross(*a[i], *b[j], false, x[i][j])) return;
    }
  }
  // Each line keeps its far end and runs to the farther of its two crossings.
  auto reach = [](JunctionLine& line, const Point3& c1, const Point3& c2) {
    Point3 middle, far, corner;
    midPoint(c1, c2, middle);
    fartherPoint(middle, line.ends[0], line.ends[1], far);
    // The farther crossing makes the inner sides overrun: with sides y = 0 and y = 1 running to x
    // = 10, and x = 0 and x = 1 running to y = 10, the line y = 1 stops at (0,1) and x = 1 at
    // (1,0).
    fartherPoint(far, c1, c2, corner);
    line.ends[0] = far;
    line.ends[1] = corner;
  };
  reach(*a[0], x[0][0], x[0][1]);
  reach(*a[1], x[1][0], x[1][1]);
  reach(*b[0], x[0][0], x[1][0]);
  reach(*b[1], x[0][1], x[1][1]);
  JunctionLine* cutA = nullptr;
  JunctionLine* cutB = nullptr;
  Point3 cut;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      Point3 p;
      if (!cross(*a[i], *b[j], true, p)) continue;
      bool atEnd = samePoint(p, a[i]->ends[0], true) || samePoint(p, a[i]->ends[1], true) ||
                   samePoint(p, b[j]->ends[0], true) || samePoint(p, b[j]->ends[1], true);
      // A crossing at a line's end, such as (0,0) in that example, is already a corner. The one
      // inside both lines, (1,1), is where the two inner sides are trimmed.
      if (atEnd) continue;
      cutA = a[i];
      cutB = b[j];
      cut = p;
    }
  }
  if (cutA != nullptr) cutA->ends[1] = cutB->ends[1] = cut;
  for (JunctionLine* line : {a[0], a[1], b[0], b[1]}) write(*line);
}

void GESTINNESTO::cleanT() {
  bool fourLines = m_second.size() == 2;
  if (fourLines) {
    Point3 x[2][2];
    bool onA = true, onB = true;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        if (!cross(m_first[i], m_second[j], false, x[i][j])) return;
        onA = onA && onLine(x[i][j], m_first[i]);
        onB = onB && onLine(x[i][j], m_second[j]);
      }
    }
    if (!onA && !onB) return;
    // The steps below need the abutting wall in m_first, so the pairs trade places when only the
    // m_first lines hold all the crossings.
    bool swap = onA && !onB;
    if (onA && onB) {
      // Both walls overlap the other: the abutting one is the one with the end nearest the
      // middle of the junction.
      Point3 middle;
      midPoint(x[0][0], x[0][1], middle);
      double nearestA = 1e300, nearestB = 1e300;
      for (int i = 0; i < 2; ++i) {
        for (const Point3& end : m_first[i].ends) nearestA = std::min(nearestA, distance2d(middle, end));
        for (const Point3& end : m_second[i].ends) nearestB = std::min(nearestB, distance2d(middle, end));
      }
      swap = nearestB < nearestA;
    }
    if (swap) {
      std::swap(m_first[0], m_second[0]);
      std::swap(m_first[1], m_second[1]);
    }
  }
  Point3 withB1[2];
  for (int i = 0; i < 2; ++i) {
    // Computed afresh because the pairs may have been exchanged. The through line must hold both
    // crossings, or nothing is edited.
    if (!cross(m_first[i], m_second[0], false, withB1[i]) || !onLine(withB1[i], m_second[0])) return;
  }
  JunctionLine* opened = &m_second[0];
  const Point3* meets = withB1;
  Point3 withB2[2];
  if (fourLines) {
    for (int i = 0; i < 2; ++i) {
      if (!cross(m_first[i], m_second[1], false, withB2[i])) return;
    }
    Point3 middle;
    midPoint(withB1[0], withB2[0], middle);
    bool fromB2 = true;
    for (int i = 0; i < 2; ++i) {
      JunctionLine& a = m_first[i];
      // From here ends[0] is the end at the junction, the one to be moved, and ends[1] the far
      // end.
      if (distance2d(a.ends[1], middle) < distance2d(a.ends[0], middle)) std::swap(a.ends[0], a.ends[1]);
      // Finds the through side facing the abutting wall: with sides y = 0 (B1) and y = 1 (B2) and
      // far ends at y = 10, B2 is 9 away and B1 10, so B2 is opened.
      fromB2 = fromB2 && distance2d(a.ends[1], withB2[i]) < distance2d(a.ends[1], withB1[i]);
    }
    if (fromB2) {
      opened = &m_second[1];
      meets = withB2;
    }
    for (int i = 0; i < 2; ++i) m_first[i].ends[0] = meets[i];
  } else {
    for (int i = 0; i < 2; ++i) {
      JunctionLine& a = m_first[i];
      int near = distance2d(a.ends[0], meets[i]) <= distance2d(a.ends[1], meets[i]) ? 0 : 1;
      a.ends[near] = meets[i];
    }
  }
  write(m_first[0]);
  write(m_first[1]);
  openBetween(*opened, meets[0], meets[1]);
}

void GESTINNESTO::cleanX() {
  Point3 x[2][2];
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      // Here each line must really reach across the other wall. All crossings are taken before the
      // first opening, because openBetween shortens the lines.
      if (!cross(m_first[i], m_second[j], true, x[i][j])) return;
    }
  }
  openBetween(m_first[0], x[0][0], x[0][1]);
  openBetween(m_first[1], x[1][0], x[1][1]);
  openBetween(m_second[0], x[0][0], x[1][0]);
  openBetween(m_second[1], x[0][1], x[1][1]);
}

namespace {

void runCleanup(GESTINNESTO::Kind kind, void (GESTINNESTO::*clean)()) {
  GESTINNESTO junction(kind);
  if (junction.selectJunctionLines()) (junction.*clean)();
}

}  // namespace

void cmd_CLEANL() { runCleanup(GESTINNESTO::kL, &GESTINNESTO::cleanL); }
void cmd_CLEANT() { runCleanup(GESTINNESTO::kT, &GESTINNESTO::cleanT); }
void cmd_CLEANX() { runCleanup(GESTINNESTO::kX, &GESTINNESTO::cleanX); }

}  // namespace trlv
