// The barrel vault: its axis from the two definition lines and its two placed sections.
#include "coverings/fullonly/barrel_vault.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/profile_sampling.h"
#include "coverings/fullonly/vault_settings.h"
#include "dbapi.h"
#include "dbapi.h"

namespace trlv {
namespace {

// Lines closer than this to perpendicular (|cos| below it, about 45 degrees) do not face
// each other.
constexpr double kLeastFacingCosine = 0.707;
constexpr double kAxisLength = 100.0;

AcGePoint2d plan(const Point3& p) { return {p.x, p.y}; }
Point3 flat(const AcGePoint2d& p) { return {p.x, p.y, 0.0}; }

// The foot of p on the unbounded line a-b (a when they coincide), in plan.
Point3 footOn(const Point3& p, const Point3& a, const Point3& b) {
  Point3 foot;
  perpendicularFoot(p, a, b, foot);
  foot.z = 0.0;
  return foot;
}

double farthestDistance(const std::array<Point3, 4>& points) {
  double farthest = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) farthest = std::max(farthest, distance2d(points[i], points[j]));
  }
  return farthest;
}

// The meeting point of the unbounded plan lines a1-a2 and b1-b2; false when parallel.
bool meetInPlan(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2, Point3& out) {
  AcGePoint2d at;
  if (!AcGeLine2d(plan(a1), plan(a2)).intersectWith(AcGeLine2d(plan(b1), plan(b2)), at)) return false;
  out = flat(at);
  return true;
}

AcDbEntity* openEntity(const ads_name name) {
  AcDbObjectId id;
  AcDbObject* object = nullptr;
  if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
    return nullptr;
  }
  return static_cast<AcDbEntity*>(object);
}

// The profile entity sampled into n segments; empty when it is no line, arc or ellipse.
PointList sampleProfile(const ads_name profile, int n) {
  Point3 ends[2];
  if (getLinePoints(profile, ends)) return sampleLineProfile(ends[0], ends[1], n);
  ArcData arc;
  if (getArcData(profile, arc)) return sampleArcProfile(arc, n);
  AcDbEntity* entity = openEntity(profile);
  if (entity == nullptr) return {};
  PointList points;
  if (const auto* ellipse = AcDbEllipse::cast(entity)) points = sampleEllipseProfile(ellipse, {}, n);
  entity->close();
  return points;
}

// The profile moved so that its first point lies at `at`, turned so that its plan x runs
// from S1 to S2 and stood up so that its plan y runs up: the two turns of the section reduce
// to at + x' X + y' Z with (x', y') the point relative to the first one.
void standUp(PointNode* profile, const Point3& at, const Point3& towards) {
  if (profile == nullptr) return;
  const double angle = std::atan2(towards.y - at.y, towards.x - at.x);
  const double cx = std::cos(angle), sy = std::sin(angle);
  const Point3 first = profile->point;
  for (PointNode* p = profile; p != nullptr; p = p->next) {
    double x = p->point.x - first.x, y = p->point.y - first.y;
    p->point = {at.x + x * cx, at.y + x * sy, at.z + y};
  }
}

}  // namespace

CVOLTEBOTTE::CVOLTEBOTTE() {
  getSetupInt(kVaultSegmentsVar, segmentCount);
  getSetupText(kVaultLayerVar, layerKey);
}

bool CVOLTEBOTTE::setAxis() {
  line1StartZ = line1[0].z;
  line1EndZ = line1[1].z;
  for (Point3* p : {&line1[0], &line1[1], &line2[0], &line2[1]}) p->z = 0.0;
  const double length1 = distance2d(line1[0], line1[1]), length2 = distance2d(line2[0], line2[1]);
  if (length1 <= drawingTolerance || length2 <= drawingTolerance) return false;
  const std::array<Point3, 4> collinear = {line1[0], line1[1], footOn(line2[0], line1[0], line1[1]),
                                           footOn(line2[1], line1[0], line1[1])};
  if (farthestDistance(collinear) - length1 - length2 > -drawingTolerance) return false;
  AcGeVector2d u1 = (plan(line1[1]) - plan(line1[0])) * (1.0 / length1);
  AcGeVector2d u2 = (plan(line2[1]) - plan(line2[0])) * (1.0 / length2);
  const double cosine = u1.dotProduct(u2);
  if (std::fabs(cosine) < kLeastFacingCosine) return false;
  if (cosine < 0.0) {
    std::swap(line2[0], line2[1]);
    u2 = -u2;
  }
  Point3 meeting;
  if (meetInPlan(line1[0], line1[1], line2[0], line2[1], meeting)) {
    AcGeVector2d bisector = (u1 + u2).normal();
    axis = {meeting, Point3{meeting.x + bisector.x * kAxisLength, meeting.y + bisector.y * kAxisLength, 0.0}};
  } else {
    midPoint(line1[0], line2[0], axis[0]);
    midPoint(line1[1], line2[1], axis[1]);
  }
  const std::array<Point3, 2> along = axis;
  axis = {footOn(line1[0], along[0], along[1]), footOn(line1[1], along[0], along[1])};
  return true;
}

bool CVOLTEBOTTE::placeSections() {
  PointList first = sampleProfile(firstProfile, segmentCount);
  PointList second = oneProfile ? PointList() : sampleProfile(secondProfile, segmentCount);
  if (!first || (!oneProfile && !second)) return false;
  return placeSampledSections(std::move(first), std::move(second));
}

bool CVOLTEBOTTE::placeSampledSections(PointList first, PointList second) {
  if (oneProfile) {
    applyPoints = axis;
    second.reset(copyPointList(first.get()));
  } else {
    applyPoints = {footOn(applyPoints[0], axis[0], axis[1]), footOn(applyPoints[1], axis[0], axis[1])};
  }
  const Point3 across = {axis[0].y - axis[1].y, axis[1].x - axis[0].x, 0.0};
  for (int k = 0; k < 2; ++k) {
    const Point3& at = applyPoints[k];
    const Point3 beside = {at.x + across.x, at.y + across.y, 0.0};
    if (!meetInPlan(at, beside, line1[0], line1[1], m_sectionEnds[k][0]) ||
        !meetInPlan(at, beside, line2[0], line2[1], m_sectionEnds[k][1])) {
      return false;
    }
  }
  if (distance2d(applyPoints[0], line1[1]) < distance2d(applyPoints[0], line1[0])) std::swap(rotation1, rotation2);
  section1 = std::move(first);
  section2 = std::move(second);
  PointNode* sections[2] = {section1.get(), section2.get()};
  for (int k = 0; k < 2; ++k) {
    Point3 at = m_sectionEnds[k][0];
    at.z = springingElevation(at);
    standUp(sections[k], at, m_sectionEnds[k][1]);
  }
  return true;
}

double CVOLTEBOTTE::springingElevation(const Point3& at) const {
  const double dx = line1[1].x - line1[0].x, dy = line1[1].y - line1[0].y;
  const double along = std::fabs(dx) >= std::fabs(dy) ? (at.x - line1[0].x) / dx : (at.y - line1[0].y) / dy;
  return line1StartZ + (line1EndZ - line1StartZ) * along;
}

}  // namespace trlv
