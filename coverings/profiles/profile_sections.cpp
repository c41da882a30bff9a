// The sections of a profile swept along a path.
#include "coverings/profiles/profile_sections.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

const AcGeVector3d kWorldUp{0, 0, 1};

AcGeVector3d vectorOf(const Point3& from, const Point3& to) {
  return {to.x - from.x, to.y - from.y, to.z - from.z};
}

// The horizontal unit vector to the right of the direction, in plan.
AcGeVector3d rightInPlan(const AcGeVector3d& direction) {
  return AcGeVector3d(direction.y, -direction.x, 0).normal();
}

// The plan point of a vector's coordinates on the two axes.
Point3 onAxes(const AcGeVector3d& v, const AcGeVector3d& axis1, const AcGeVector3d& axis2) {
  return {v.dotProduct(axis1), v.dotProduct(axis2), 0.0};
}

// The section of the frame (origin, x, up, z) at the scale.
PointNode* placeAt(const PointNode* profile, const Point3& origin, const AcGeVector3d& x,
                   const AcGeVector3d& up, const AcGeVector3d& z, double scale) {
  AcGeMatrix3d frame;
  frame.setCoordSystem(AcGePoint3d(origin.x, origin.y, origin.z), x, up, z);
  return placeProfile(profile, frame, scale);
}

// An end section: z along the end segment pointing back along the path; the up vector of the
// neighbouring bend when there is one, else square to the segment (or world Z).
PointNode* endSection(const PointNode* profile, const Point3& v, const AcGeVector3d& z,
                      const AcGeVector3d& alongEnd, const AcGeVector3d* bendIn,
                      const AcGeVector3d* bendOut, SectionRules& rules) {
  AcGeVector3d up, x;
  if (bendIn != nullptr) {
    sectionUpVector(up, *bendIn, *bendOut, rules);
    x = up.crossProduct(z).normal();
  } else {
    x = rightInPlan(alongEnd);
    up = rules.verticalEnds ? kWorldUp : z.crossProduct(x).normal();
  }
  return placeAt(profile, v, x, up, z, 1.0);
}

}  // namespace

double sectionUpVector(AcGeVector3d& upOut, const AcGeVector3d& incoming,
                       const AcGeVector3d& outgoing, SectionRules& rules) {
  AcGePlane plane;
  plane.set(AcGePoint3d::kOrigin, outgoing, incoming);
  AcGePoint3d origin;
  AcGeVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  const Point3 centre;
  const double theta =
      angleBetween(centre, onAxes(outgoing, axis1, axis2), centre, onAxes(incoming, axis1, axis2));
  const double scale = std::fabs(1.0 / std::cos(theta / 2.0));
  if (std::fabs(plane.normal().z) < drawingTolerance || rules.verticalAxis) {
    upOut = kWorldUp;
    return scale;
  }
  AcGeVector3d up = outgoing.crossProduct(incoming).normal();
  // The reference's z in the frame (a x up, a, up) is its component along up.
  if (rules.reference.dotProduct(up) < 0.0) up = -up;
  rules.reference = up;
  upOut = up;
  return scale;
}

PointNode* placeProfile(const PointNode* profile, const AcGeMatrix3d& frame, double scale) {
  PointNode* section = nullptr;
  for (const PointNode* p = profile; p != nullptr; p = p->next) {
    AcGePoint3d placed = frame * AcGePoint3d(scale * p->point.x, p->point.y, p->point.z);
    PointNode* node = newPointNode(placed.x, placed.y, placed.z, p->edgeCode, 0, 0, 0);
    node->next = section;
    section = node;
  }
  return section;
}

PointNode* sectionAtVertex(const PointNode* profile, const Point3* pp, const Point3* p,
                           const Point3& v, const Point3* n, const Point3* nn,
                           SectionRules& rules) {
  if (p != nullptr && n != nullptr) {
    const AcGeVector3d in = vectorOf(*p, v), out = vectorOf(v, *n);
    const AcGeVector3d z = (-(in.normal() + out.normal())).normal();
    AcGeVector3d up;
    const double scale = sectionUpVector(up, in, out, rules);
    return placeAt(profile, v, up.crossProduct(z).normal(), up, z, scale);
  }
  if (p != nullptr) {
    const AcGeVector3d in = vectorOf(*p, v);
    if (pp == nullptr) return endSection(profile, v, (-in).normal(), in, nullptr, nullptr, rules);
    const AcGeVector3d before = vectorOf(*pp, *p);
    return endSection(profile, v, (-in).normal(), in, &before, &in, rules);
  }
  const AcGeVector3d out = vectorOf(v, *n);
  if (nn == nullptr) return endSection(profile, v, (-out).normal(), out, nullptr, nullptr, rules);
  const AcGeVector3d after = vectorOf(*n, *nn);
  return endSection(profile, v, (-out).normal(), out, &out, &after, rules);
}

}  // namespace trlv
