// Wall sides cut at the jambs of openings: straight sides, the two arcs of a curved wall, and
// the four legs of a wall corner.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"
#include "walls/model/wall_pieces.h"
#include "walls/openings/wall_cuts.h"

namespace trlv {
namespace {

// Cuts the LINE out between the jamb points p and q when it holds both; the second piece's
// name, when one is made, goes to second.
void cutLineBetween(const ads_name line, const Point3& p, const Point3& q, ads_name second) {
  Point3 ends[2];
  if (isNullEntityName(line) || !getLinePoints(line, ends)) return;
  // Both jamb points must lie on the line, so a piece left by an earlier cut here stays whole.
  if (!isPointOnSegment(p, ends[0], ends[1]) || !isPointOnSegment(q, ends[0], ends[1])) return;
  Point3 r, s;
  // The jambs may come in either order: on a line from 0 to 10 with p at 7 and q at 4, r is 4 and
  // s is 7, which leaves the pieces 0-4 and 7-10.
  nearerPoint(ends[0], p, q, r);
  nearerPoint(ends[1], p, q, s);
  ads_name made;
  if (!samePoint(ends[0], r, true) && !copyLine(line, ends[0], r, made)) return;
  if (!samePoint(s, ends[1], true) && copyLine(line, s, ends[1], made) && second != nullptr) setEntityName(second, made);
  // Erased last, since both pieces are copied from it.
  eraseWallEntity(line);
}

// Cuts the ARC between the opening's two angles and keeps the entity itself as the piece before
// the opening: an arc from 0 to 90 degrees with an opening from 30 to 40 gains a copy from 40 to
// 90 and then ends at 30.
void cutArcBetween(const ads_name arcName, const OpeningTag& tag) {
  ArcData arc;
  if (isNullEntityName(arcName) || !getArcData(arcName, arc)) return;
  if (!isPointOnArc(tag.jambA->point, arc, false) || !isPointOnArc(tag.jambB->point, arc, false)) return;
  const double first = openingFirstAngle(tag), second = openingSecondAngle(tag);
  ads_name made;
  // The copy has to come before the arc is shortened or erased, because it is made from that
  // entity.
  if (!sameAngle(second, arc.endAngle)) copyArc(arcName, second, arc.endAngle, made);
  if (sameAngle(arc.startAngle, first)) {
    eraseWallEntity(arcName);
  } else {
    setArcEndAngle(arcName, first);
  }
}

// Re-makes the leg from its jamb point to its end farther from the corner.
void trimLeg(const ads_name leg, const Point3& jamb, const Point3& corner) {
  Point3 ends[2], far;
  if (isNullEntityName(leg) || !getLinePoints(leg, ends) || !isPointOnSegment(jamb, ends[0], ends[1])) return;
  fartherPoint(corner, ends[0], ends[1], far);
  if (samePoint(jamb, far, true)) return;
  ads_name made;
  remakeLine(leg, jamb, far, made);
}

}  // namespace

// Each side is looked up by both its jamb points, so this has to run before the cut: afterwards no
// piece spans the pair.
void findOpeningWallLines(const ads_name selection, const OpeningTag& tag, ads_name sideB, ads_name sideA) {
  lineHolding(selection, tag.P3, tag.P4, Pick::First, sideB);
  lineHolding(selection, tag.P1, tag.P2, Pick::First, sideA);
}

// Both arcs are sought with the same two jamb points and centre; only the radius differs, for
// example 5 and 5.3 with a wall 0.3 thick.
void findOpeningWallArcs(const ads_name selection, const OpeningTag& tag, ads_name inner, ads_name outer) {
  const double radius = openingSideRadius(tag);
  const Point3& a = tag.jambA->point;
  const Point3& b = tag.jambB->point;
  arcHolding(selection, tag.insertion, radius, a, b, Pick::First, inner);
  arcHolding(selection, tag.insertion, radius + tag.wallThickness, a, b, Pick::First, outer);
}

// A leg is found by its one jamb point, passed twice. The order here is P4, P1, P6, P3, whereas
// rejoinCornerWallAtOpening has P3 before P6.
void findCornerWallLinesInSelection(const ads_name selection, const OpeningTag& tag, ads_name throughP4,
                                    ads_name throughP1, ads_name throughP6, ads_name throughP3) {
  lineHolding(selection, tag.P4, tag.P4, Pick::First, throughP4);
  lineHolding(selection, tag.P1, tag.P1, Pick::First, throughP1);
  lineHolding(selection, tag.P6, tag.P6, Pick::First, throughP6);
  lineHolding(selection, tag.P3, tag.P3, Pick::First, throughP3);
}

// The result 1 means that wall lines were selected, not that all four legs were found. The names
// are cleared first, so they are null after a 0.
int findCornerWallLines(const ads_name object, ads_name throughP4, ads_name throughP1, ads_name throughP6,
                        ads_name throughP3) {
  for (auto* name : {throughP4, throughP1, throughP6, throughP3}) clearEntityName(name);
  OpeningTagPtr tag(readOpeningTag(object));
  if (!tag) return 0;
  HeldSelection lines;
  lines.hold(selectWallLinesAt({tag->P1, tag->P3, tag->P4, tag->P6}, lines.fill(), tag->elevation));
  if (lines.empty()) return 0;
  findCornerWallLinesInSelection(lines.set(), *tag, throughP4, throughP1, throughP6, throughP3);
  return 1;
}

void cutStraightWallAtOpening(const ads_name opening, const ads_name sideB, ads_name sideA) {
  OpeningTagPtr tag(readOpeningTag(opening));
  if (!tag) return;
  // sideA is both input and output. Without this copy, cutLineBetween would write the new piece's
  // name over the line it still has to erase, and would erase the new piece instead.
  ads_name a;
  setEntityName(a, sideA);
  cutLineBetween(a, tag->P1, tag->P2, sideA);
  cutLineBetween(sideB, tag->P3, tag->P4, nullptr);
}

void cutCurvedWallAtOpening(const ads_name opening, const ads_name inner, const ads_name outer) {
  OpeningTagPtr tag(readOpeningTag(opening));
  if (!tag) return;
  cutArcBetween(inner, *tag);
  cutArcBetween(outer, *tag);
}

// P4 and P6 are trimmed away from the corner point P5, P1 and P3 away from P2; a null leg is
// passed over and the others are still cut.
void cutCornerWallAtOpening(const ads_name object, const ads_name throughP4, const ads_name throughP1,
                            const ads_name throughP6, const ads_name throughP3) {
  OpeningTagPtr tag(readOpeningTag(object));
  if (!tag) return;
  trimLeg(throughP4, tag->P4, tag->P5);
  trimLeg(throughP6, tag->P6, tag->P5);
  trimLeg(throughP1, tag->P1, tag->P2);
  trimLeg(throughP3, tag->P3, tag->P2);
}

}  // namespace trlv
