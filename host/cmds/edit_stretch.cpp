// Stretching entities by a crossing window.
#include "cmds/edit_stretch.h"

#include <cmath>

#include "cmds/edit_hit_test.h"
#include "cmds/xdata_transform.h"

namespace trlvhost {
namespace {

// The arc through new end points with the old included angle.
Acad::ErrorStatus stretchArc(AcDbArc& arc, const PlanWindow& w, const AcGeVector3d& move) {
  // Moves the end points that lie in the window, then rebuilds centre, radius and angles from the
  // new chord and the old sweep.
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  if (w.contains(s)) s += move;
  if (w.contains(e)) e += move;
  // Normalising handles arcs that pass through angle 0: from 350 to 10 degrees the difference is
  // -340, the sweep 20.
  const double sweep = normalizeAngle(arc.endAngle() - arc.startAngle());
  const double chord = std::hypot(e.x - s.x, e.y - s.y);
  // End points that now coincide give no chord direction and would divide by zero below. The arc
  // has not been changed at this point.
  if (chord <= 0.0 || sweep <= 0.0) return Acad::eInvalidInput;
  // From chord = 2 r sin(sweep / 2): a chord of 10 with a sweep of 90 degrees gives a radius of
  // about 7.07 and a rise of 5.
  const double radius = chord / (2.0 * std::sin(sweep / 2.0));
  // The centre lies left of the chord for a counter-clockwise arc below a half turn.
  const AcGeVector2d along((e.x - s.x) / chord, (e.y - s.y) / chord);
  const AcGeVector2d left(-along.y, along.x);
  // Beyond a half turn the cosine is negative, which puts the centre on the other side of the
  // chord: for 270 degrees and a chord of 10 the rise is -5.
  const double rise = radius * std::cos(sweep / 2.0);
  const AcGePoint3d center((s.x + e.x) / 2 + left.x * rise, (s.y + e.y) / 2 + left.y * rise, s.z);
  arc.setCenter(center);
  arc.setRadius(std::fabs(radius));
  arc.setStartAngle(normalizeAngle(std::atan2(s.y - center.y, s.x - center.x)));
  return arc.setEndAngle(normalizeAngle(std::atan2(e.y - center.y, e.x - center.x)));
}

Acad::ErrorStatus stretchPolyline(AcDbPolyline& pl, const PlanWindow& w, const AcGeVector3d& move) {
  AcGeVector3d local = move;
  // Vertices are tested in world coordinates but stored in the polyline's own plane, so the move
  // has to be turned into that plane. With the normal (0,0,-1), a move of (5,0,0) becomes
  // (-5,0,0).
  local.transformBy(AcGeMatrix3d::worldToPlane(pl.normal()));
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint3d world;
    pl.getPointAt(i, world);
    if (!w.contains(world)) continue;
    AcGePoint2d p;
    pl.getPointAt(i, p);
    pl.setPointAt(i, {p.x + local.x, p.y + local.y});
  }
  return Acad::eOk;
}

Acad::ErrorStatus stretchFace(AcDbFace& face, const PlanWindow& w, const AcGeVector3d& move) {
  for (std::uint16_t i = 0; i < 4; ++i) {
    AcGePoint3d p;
    face.getVertexAt(i, p);
    if (w.contains(p)) face.setVertexAt(i, p + move);
  }
  return Acad::eOk;
}

// The defining point of an entity that only moves as a whole; false when it has none.
bool definingPoint(const AcDbEntity& e, AcGePoint3d& p) {
  if (const auto* c = AcDbCircle::cast(&e)) p = c->center();
  else if (const auto* pt = AcDbPoint::cast(&e)) p = pt->position();
  else if (const auto* t = AcDbText::cast(&e)) p = t->position();
  else if (const auto* r = AcDbBlockReference::cast(&e)) p = r->position();
  else return false;
  return true;
}

// The test for lying wholly inside comes first, so such an entity moves as one piece whatever its
// type. Otherwise the type decides which points move, and an entity with nothing to move still
// returns eOk and counts as changed.
Acad::ErrorStatus stretchOne(AcDbEntity& e, const PlanWindow& w, const AcGeVector3d& move) {
  if (insideWindow(e, w)) return e.transformBy(AcGeMatrix3d::translation(move));
  if (auto* line = AcDbLine::cast(&e)) {
    if (w.contains(line->startPoint())) line->setStartPoint(line->startPoint() + move);
    if (w.contains(line->endPoint())) line->setEndPoint(line->endPoint() + move);
    return Acad::eOk;
  }
  if (auto* arc = AcDbArc::cast(&e)) return stretchArc(*arc, w, move);
  if (auto* pl = AcDbPolyline::cast(&e)) return stretchPolyline(*pl, w, move);
  if (auto* face = AcDbFace::cast(&e)) return stretchFace(*face, w, move);
  AcGePoint3d p;
  if (definingPoint(e, p) && w.contains(p)) return e.transformBy(AcGeMatrix3d::translation(move));
  return Acad::eOk;
}

}  // namespace

EditCount stretchEntities(const AcDbObjectIdArray& ids, const PlanWindow& window,
                          const AcGeVector3d& move) {
  return changeEntitiesInRange(ids, [&](AcDbEntity& entity) -> std::optional<Acad::ErrorStatus> {
    // Worked out while the entity still has its old geometry, and applied only once the stretch
    // has succeeded.
    const XDataChange data = XDataChange::stretched(entity, window, move);
    if (!data.finite()) return std::nullopt;
    const Acad::ErrorStatus es = stretchOne(entity, window, move);
    return es == Acad::eOk ? data.applyTo(entity) : es;
  });
}

}  // namespace trlvhost
