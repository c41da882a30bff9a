// DELWALL's work on the floor walls model: the span where the picked side and its opposite
// face each other, the openings in it, the lines at the wall's four ends, and the erasing,
// trimming and healing of the wall lines, each changed line recorded for its 3D faces.
#include "walls3d/wall_delete.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"
#include "walls/model/wall_pieces.h"
#include "walls/wall_picker.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv {
namespace {

// Removes a wall by working along one axis midway between its two sides, the span, on which every
// point is judged by its distance from the span's start. The four wall ends are numbered, and that
// number indexes both the line met at the end and its corner angle. Finding the end lines sets how
// far erasing may reach; trimming then replaces those lines by the stumps it leaves, and healing
// joins whatever the array holds at each span end. The model keeps the faces' old ends throughout,
// which is how their old meshes are found at the end.
constexpr int kFaceStart = 0, kFaceEnd = 1, kOppositeStart = 2, kOppositeEnd = 3;
constexpr int kMeshRegenBatch = 4;  // the entities regenWallMesh takes at once

// Swaps ends only; the order of the segments and the drawn lines stay as they were.
void reverseFace(WallFace& face) {
  swapPoint(face.start, face.end);
  for (FaceSegment* s = face.segments; s != nullptr; s = s->next) swapPoint(s->start, s->end);
}

// Negative when the directions a-b and c-d run against each other in plan.
double planDot(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  return (b.x - a.x) * (d.x - c.x) + (b.y - a.y) * (d.y - c.y);
}

// Where the foot of p lies along a-b, as a distance from a (0 when a and b coincide).
double alongLine(const Point3& p, const Point3& a, const Point3& b) {
  // The distance is signed: negative before a, greater than the length past b.
  const double length = distance2d(a, b);
  return length > 0.0 ? planDot(a, b, a, p) / length : 0.0;
}

// The foot of p on the segment a-b lies between its ends, not at them.
bool strictlyInside(const Point3& p, const Point3& a, const Point3& b) {
  const double t = alongLine(p, a, b);
  return t > drawingTolerance && t < distance2d(a, b) - drawingTolerance;
}

}  // namespace

// For a thickness of 30, a corner angle of pi/4 gives 1.7 x 30 = 51, and 1.5 would give about 719
// but is held to 90. A negative angle gives a negative length, which eraseSide raises to 0.
double spanLengthening(double thickness, double cornerAngle, bool anyEndLine) {
  if (!anyEndLine) return 3.0 * thickness;
  return std::min(3.0 * thickness, 1.7 * thickness * std::tan(cornerAngle));
}

// The angle at p between q and away, folded to at most half a turn, less a right angle. With q at
// (100,0) and away at (-100,100) it is 135 - 90 = 45 degrees, at (100,100) it is -45. The added
// two turns keep the argument of fmod positive.
double cornerDeviation(const Point3& p, const Point3& q, const Point3& away) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  const double ccw = std::fmod(planAngle(p, away) - planAngle(p, q) + 2.0 * kTurn, kTurn);
  return std::min(ccw, kTurn - ccw) - std::numbers::pi / 2.0;
}

CCANCMURO::CCANCMURO(double elevation)
    : model(getFloorHeight(elevation), elevation, getFloorOption(elevation)) {
  model.build(true, false, nullptr);
}

bool CCANCMURO::deleteWall(const ads_name line, const Point3& pick) {
  face = model.findFace(line);
  double angle = 0.0;
  opposite = face == nullptr ? nullptr : model.oppositeFace(pick, face, thickness, angle, true);
  if (opposite == nullptr) {
    acutPrintf("\nI cannot find the other wall side");
    return false;
  }
  // The order matters. The span comes first because everything is measured along it, the end lines
  // before eraseSide because they set its reach, and trimming after erasing so that it meets only
  // lines that stick out of the span. The mesh comes last, when all lines have their final form.
  findSpan();
  eraseOpenings();
  findEndLines();
  eraseSide(*opposite, kOppositeStart, kOppositeEnd);
  eraseSide(*face, kFaceStart, kFaceEnd);
  trimSide(*face, kFaceStart, kFaceEnd);
  trimSide(*opposite, kOppositeStart, kOppositeEnd);
  heal(kFaceStart, kOppositeStart, spanStart);
  heal(kFaceEnd, kOppositeEnd, spanEnd);
  regenerate();
  return true;
}

// Call this while the entity is still in the model, before its segment is freed; one that no face
// holds is ignored. A face is listed once, as its old mesh goes in one piece, but each line is
// listed: two lines of one face give one entry in erasedFaces and two in changedLines.
void CCANCMURO::recordChange(const ads_name entity) {
  WallFace* holder = model.findFace(entity);
  if (holder == nullptr) return;
  auto sameEntity = [&](const Change& c) { return sameEntityName(c.entity, entity); };
  if (std::none_of(erasedFaces.begin(), erasedFaces.end(),
                   [&](const Change& c) { return sameEntity(c) || c.face == holder; })) {
    erasedFaces.push_back({holder, {entity[0], entity[1]}});
  }
  if (std::none_of(changedLines.begin(), changedLines.end(), sameEntity)) {
    changedLines.push_back({holder, {entity[0], entity[1]}});
  }
}

double CCANCMURO::along(const Point3& p) const { return alongLine(p, spanStart, spanEnd); }

void CCANCMURO::findSpan() {
  // Both sides now run the same way, so start faces start and end faces end.
  if (planDot(face->start, face->end, opposite->start, opposite->end) < 0.0) reverseFace(*face);
  Point3 a, b;
  midPoint(face->start, opposite->start, a);
  midPoint(face->end, opposite->end, b);
  Point3 feet[4];
  const Point3* ends[4] = {&face->start, &face->end, &opposite->start, &opposite->end};
  for (int i = 0; i < 4; ++i) perpendicularFoot(*ends[i], a, b, feet[i]);
  // The shortest of the four start and end pairings is the stretch both sides share. For sides
  // from 0 to 1000 and from 200 to 1200 the lengths are 1000, 1000, 1200 and 800, so the span runs
  // from 200 to 1000.
  const int pairs[4][2] = {{0, 1}, {2, 3}, {0, 3}, {2, 1}};
  const int* best = pairs[0];
  for (const int* pair : pairs) {
    if (distance3d(feet[pair[0]], feet[pair[1]]) < distance3d(feet[best[0]], feet[best[1]])) best = pair;
  }
  spanStart = feet[best[0]];
  spanEnd = feet[best[1]];
  // spanStart has to lie at the start of the picked face, since heal pairs it with the start
  // indices.
  if (distance3d(spanEnd, face->start) < distance3d(spanStart, face->start)) swapPoint(spanStart, spanEnd);
}

void CCANCMURO::eraseOpenings() {
  const double length = distance2d(spanStart, spanEnd);
  auto inSpan = [&](const Point3& p) {
    const double t = along(p);
    return t >= -drawingTolerance && t <= length + drawingTolerance;
  };
  for (OpeningRef* ref = face->openings; ref != nullptr; ref = ref->next) {
    const OpeningTag* tag = ref->tag;
    // Both points have to fall within the span. With a span from 0 to 600, an opening from 800 to
    // 900 stays.
    if (tag->kind == kOpeningStraight && inSpan(tag->P1) && inSpan(tag->P2)) eraseWallEntity(tag->entity);
  }
}

void CCANCMURO::findEndLines() {
  const Point3* ends[4] = {&face->start, &face->end, &opposite->start, &opposite->end};
  const Point3* others[4] = {&face->end, &face->start, &opposite->end, &opposite->start};
  for (WallFace* f = model.faces; f != nullptr; f = f->next) {
    if (f == face || f == opposite || f->kind != kFaceStraight) continue;
    for (FaceSegment* s = f->segments; s != nullptr; s = s->next) {
      for (int k = 0; k < 4; ++k) {
        // One head line can touch an end of both sides and is then entered under two indices, a
        // case heal looks for. Where several lines meet at one end, the last one found counts.
        const bool atStart = samePoint(s->start, *ends[k], true);
        if (!atStart && !samePoint(s->end, *ends[k], true)) continue;
        setEntityName(endLine[k], s->entity);
        cornerAngle[k] = cornerDeviation(*ends[k], *others[k], atStart ? s->end : s->start);
      }
    }
  }
}

void CCANCMURO::eraseSide(WallFace& side, int atStart, int atEnd) {
  auto reach = [&](int end, int other) {
    const bool anyEndLine = !isNullEntityName(endLine[end]) || !isNullEntityName(endLine[other]);
    // The lower limit of 0 keeps an acute corner from shortening the stretch to be erased.
    return std::max(0.0, spanLengthening(thickness, cornerAngle[end], anyEndLine));
  };
  const int otherStart = atStart == kFaceStart ? kOppositeStart : kFaceStart;
  const double low = -reach(atStart, otherStart) - drawingTolerance;
  const double high = distance2d(spanStart, spanEnd) + reach(atEnd, otherStart + 1) + drawingTolerance;
  auto inside = [&](const Point3& p) { return along(p) >= low && along(p) <= high; };
  for (FaceSegment** link = &side.segments; *link != nullptr;) {
    FaceSegment* s = *link;
    // A segment has to lie inside as a whole. At an L corner with sides from 0 and from 30, the
    // span starts at 30 and a square end adds nothing, so the outer line starting at 0 is left for
    // trimSide.
    if (!inside(s->start) || !inside(s->end)) {
      link = &s->next;
      continue;
    }
    // Recorded first, because the lookup needs the segment that is freed below.
    recordChange(s->entity);
    eraseWallEntity(s->entity);
    *link = s->next;
    // Cut off from the chain so that only this segment is freed and not the ones after it.
    s->next = nullptr;
    freeFaceSegments(s);
  }
}

void CCANCMURO::trimSide(WallFace& side, int atStart, int atEnd) {
  // The LINE's point on the far side of the span's end is kept, the other becomes the foot.
  auto cutBack = [&](const ads_name line, const Point3& spanPoint, bool keepBeforeSpan) {
    Point3 points[2], foot;
    if (!getLinePoints(line, points)) return;
    perpendicularFoot(spanPoint, points[0], points[1], foot);
    // Decides which end of the line stays, whichever way it was drawn. A null pointer leaves that
    // end unchanged.
    const bool startKept = (along(points[0]) < along(points[1])) == keepBeforeSpan;
    recordChange(line);
    setLinePoints(line, startKept ? nullptr : &foot, startKept ? &foot : nullptr);
  };
  for (FaceSegment* s = side.segments; s != nullptr; s = s->next) {
    // The span lies within a single line, which becomes two: with a line from 0 to 1000 and a span
    // from 200 to 700, the copy runs from 700 to 1000 and the original is cut back to 0 to 200.
    if (!strictlyInside(spanStart, s->start, s->end) || !strictlyInside(spanEnd, s->start, s->end)) continue;
    Point3 points[2], foot;
    if (!getLinePoints(s->entity, points)) return;
    const Point3& after = along(points[0]) > along(points[1]) ? points[0] : points[1];
    perpendicularFoot(spanEnd, points[0], points[1], foot);
    ads_name made;
    // The copy is made before the original is shortened, so a failed copy leaves the line whole.
    if (!copyLine(s->entity, foot, after, made)) return;
    cutBack(s->entity, spanStart, true);
    // The stumps take the place of the lines found by findEndLines, so heal joins them with what
    // is left on the other side.
    setEntityName(endLine[atStart], s->entity);
    setEntityName(endLine[atEnd], made);
    return;
  }
  bool startDone = false, endDone = false;
  for (FaceSegment* s = side.segments; s != nullptr; s = s->next) {
    if (!startDone && strictlyInside(spanStart, s->start, s->end)) {
      cutBack(s->entity, spanStart, true);
      setEntityName(endLine[atStart], s->entity);
      startDone = true;
    } else if (!endDone && strictlyInside(spanEnd, s->start, s->end)) {
      cutBack(s->entity, spanEnd, false);
      setEntityName(endLine[atEnd], s->entity);
      endDone = true;
    }
  }
}

// Closes the gap at one end of the span. With a line on one side only there is nothing to join,
// and that line stays as it is.
void CCANCMURO::heal(int fromFace, int fromOpposite, const Point3& spanPoint) {
  const ads_name& l = endLine[fromFace];
  const ads_name& m = endLine[fromOpposite];
  Point3 lp[2], mp[2];
  if (isNullEntityName(l) || isNullEntityName(m) || !getLinePoints(l, lp) || !getLinePoints(m, mp)) return;
  recordChange(l);
  recordChange(m);
  // One line across both sides is the wall's own closing line and goes with it.
  if (sameEntityName(l, m)) {
    eraseWallEntity(l);
    return;
  }
  const bool shareEnd = samePoint(lp[0], mp[0], true) || samePoint(lp[0], mp[1], true) ||
                        samePoint(lp[1], mp[0], true) || samePoint(lp[1], mp[1], true);
  if (shareEnd) {
    eraseWallEntity(l);
    eraseWallEntity(m);
    return;
  }
  // The stem of a T: (0,0)-(400,0) and (430,0)-(1000,0) become one line from 0 to 1000, carried by
  // the second entity.
  if (collinear4(lp[0], lp[1], mp[0], mp[1], drawingTolerance)) {
    Point3 far[2];
    farthestPair(lp[0], lp[1], mp[0], mp[1], far);
    eraseWallEntity(l);
    setLinePoints(m, &far[0], &far[1]);
    return;
  }
  Point3 crossing;
  // At an L corner the stub (0,0)-(30,0) and the inner side (30,30)-(30,1000) cross at (30,0), 15
  // from the span's start at (30,15) and so within the limit of 60. The limit keeps lines that
  // cross far from the wall from being stretched there.
  if (!intersectHostLines(lp[0], lp[1], mp[0], mp[1], false, crossing) ||
      distance2d(crossing, spanPoint) >= 2.0 * thickness) {
    return;
  }
  for (const auto& [line, points] : {std::pair{&l, lp}, std::pair{&m, mp}}) {
    Point3 far;
    // Each line keeps its farther end and is extended or shortened to the crossing.
    fartherPoint(crossing, points[0], points[1], far);
    setLinePoints(*line, &far, &crossing);
  }
}

void CCANCMURO::regenerate() {
  const MeshLayerBases layers = MeshSettings::read().meshLayers();
  // All old meshes go before the first new one is made, so that no erasing can hit a fresh face.
  for (const Change& c : erasedFaces) eraseStraightFaceMesh(c.face->start, c.face->end, model.elevation, layers);
  const ads_name none = {0, 0};
  for (std::size_t i = 0; i < changedLines.size(); i += kMeshRegenBatch) {
    auto at = [&](std::size_t k) -> const ads_name& {
      // The last batch is filled up with null names: six lines give a call with four and a call
      // with two. Lines erased on the way are in the list too.
      return i + k < changedLines.size() ? changedLines[i + k].entity : none;
    };
    regenWallMesh(at(0), at(1), model.elevation, at(2), at(3));
  }
}

void cmd_DELWALL() {
  ads_name line;
  double elevation = 0.0;
  Point3 pick;
  for (;;) {
    const int status = pickWallEntity("LINE", "\nSelect the wall you want delete:", line, elevation, false, nullptr, &pick);
    if (status == kPickFound) break;
    // A pick that is no wall just asks again; any other result ends the command.
    if (status != kPickNoWall) return;
  }
  CCANCMURO wall(elevation);
  wall.deleteWall(line, pick);
}

}  // namespace trlv
