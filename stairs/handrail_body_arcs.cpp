// The faces of the body's arc segments: the common angular range of the path arc and its
// offset cut into chords, with the heights changing chord by chord along the walk.
#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "stairs/handrail_body_internal.h"
#include "stairs/stair_faces.h"

namespace trlv {

namespace {

constexpr int kRadialEdgesHidden = 10;  // edges 2 and 4 of a chord's quad
constexpr int kTriangle = 8;

// An angle brought within half a turn of the reference.
double near(double angle, double reference) {
  double turn = 2 * piValue;
  while (angle - reference > piValue) angle -= turn;
  while (reference - angle > piValue) angle += turn;
  return angle;
}

struct ArcFrame {
  Point3 centre;
  double a0 = 0, a1 = 0;         // the common range, counter-clockwise
  double pathRadius = 0, offsetRadius = 0;
  const PathSegment* s = nullptr;

  double walked(double angle) const {
    double f = (angle - a0) / (a1 - a0);
    return s->counterClockwise ? f : 1.0 - f;
  }
  double base(double angle) const { return s->baseStart + (s->baseEnd - s->baseStart) * walked(angle); }
  double top(double angle) const {
    return base(angle) + s->heightStart + (s->heightEnd - s->heightStart) * walked(angle);
  }
  Point3 at(double radius, double angle, double z) const {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), z};
  }
};

// The ray angles of the chords on the smaller radius, from a0 to a1.
std::vector<double> chordAngles(const ArcFrame& f) {
  std::vector<double> angles;
  double radius = std::fmin(f.pathRadius, f.offsetRadius);
  PointList points(arcToPoints(getScaleValue(0), f.centre, radius, f.a0, f.a1, nullptr, true, nullptr));
  for (const PointNode* n = points.get(); n != nullptr; n = n->next) {
    double a = near(vectorAngle(n->point.y - f.centre.y, n->point.x - f.centre.x), f.a0);
    if (!angles.empty() && a < angles.back()) a += 2 * piValue;
    angles.push_back(a);
  }
  if (angles.size() < 2) angles = {f.a0, f.a1};
  angles.front() = f.a0;
  angles.back() = f.a1;
  return angles;
}

void writeChord(const CCorrimano& body, const ArcFrame& f, double u, double v, double inner, double outer) {
  Point3 ib0 = f.at(inner, u, f.base(u)), ib1 = f.at(inner, v, f.base(v));
  Point3 ob0 = f.at(outer, u, f.base(u)), ob1 = f.at(outer, v, f.base(v));
  Point3 it0 = f.at(inner, u, f.top(u)), it1 = f.at(inner, v, f.top(v));
  Point3 ot0 = f.at(outer, u, f.top(u)), ot1 = f.at(outer, v, f.top(v));
  int sides = f.s->smoothSides ? kRadialEdgesHidden : 0;
  writeQuadFace(ib0, ib1, ob1, ob0, body.layer3D, kRadialEdgesHidden);
  writeQuadFace(it0, it1, ot1, ot0, body.layer3D, kRadialEdgesHidden);
  writeQuadFace(ib0, ib1, it1, it0, body.layer3D, sides);
  writeQuadFace(ob0, ob1, ot1, ot0, body.layer3D, sides);
}

// The cap on the ray at the walk's start or end, preceded by the triangles (top and underside)
// of a side whose own end lies beyond the common range.
void writeArcCap(const CCorrimano& body, const ArcFrame& f, double ray, bool atWalkEnd) {
  const PathSegment& s = *f.s;
  double top = f.top(ray), base = f.base(ray);
  Point3 pathEnd, offsetEnd;
  auto walkEnd = atWalkEnd ? trlv::pathEnd : trlv::pathStart;
  walkEnd(s, false, pathEnd);
  walkEnd(s, true, offsetEnd);
  Point3 pathRay = f.at(f.pathRadius, ray, 0), offsetRay = f.at(f.offsetRadius, ray, 0);
  for (double z : {top, base}) {
    if (!samePoint(pathEnd, pathRay, false)) {
      writeQuadFace(withHeight(pathRay, z), withHeight(pathEnd, z), withHeight(offsetRay, z),
                    withHeight(pathRay, z), body.layer3D, kTriangle);
    }
    if (!samePoint(offsetEnd, offsetRay, false)) {
      writeQuadFace(withHeight(offsetRay, z), withHeight(offsetEnd, z), withHeight(pathRay, z),
                    withHeight(offsetRay, z), body.layer3D, kTriangle);
    }
  }
  writeQuadFace(withHeight(pathRay, top), withHeight(offsetRay, top), withHeight(offsetRay, base),
                withHeight(pathRay, base), body.layer3D, 0);
}

void writeArcOutline(const CCorrimano& body, const PathSegment& s) {
  for (const Point3* g : {s.geometry, s.offsetGeometry}) {
    Point3 c{g[0].x, g[0].y, 0};
    ResbufPtr arc(acutBuildList(RTDXF0, "ARC", 8, body.layer2D.c_str(), 62, 256, 10, &c.x, 40, g[1].x,
                                50, g[1].y, 51, g[1].z, 0));
    (void)acdbEntMake(arc.get());  // a refused outline arc leaves the faces as they are
  }
  ArcFrame f;
  for (double angle : {s.geometry[1].y, s.geometry[1].z}) {
    f.centre = s.geometry[0];
    writeOutlineLine(body, f.at(s.geometry[1].x, angle, 0), f.at(s.offsetGeometry[1].x, angle, 0));
  }
}

}  // namespace

void writeArcSegment(const CCorrimano& body, const PathSegment& s) {
  ArcFrame f;
  f.s = &s;
  f.centre = s.geometry[0];
  f.pathRadius = s.geometry[1].x;
  f.offsetRadius = s.offsetGeometry[1].x;
  double start = s.geometry[1].y;
  double end = start + angleSweep(s.geometry[1].y, s.geometry[1].z);
  double offsetStart = near(s.offsetGeometry[1].y, start);
  double offsetEnd = offsetStart + angleSweep(s.offsetGeometry[1].y, s.offsetGeometry[1].z);
  f.a0 = std::fmax(start, offsetStart);
  f.a1 = std::fmin(end, offsetEnd);
  if (f.a1 - f.a0 < EPS) return;
  double inner = std::fmin(f.pathRadius, f.offsetRadius);
  double outer = inner + std::fabs(body.signedWidth);
  std::vector<double> rays = chordAngles(f);
  for (std::size_t k = 0; k + 1 < rays.size(); ++k) writeChord(body, f, rays[k], rays[k + 1], inner, outer);
  bool ccw = s.counterClockwise != 0;
  writeArcCap(body, f, ccw ? f.a0 : f.a1, false);
  writeArcCap(body, f, ccw ? f.a1 : f.a0, true);
  if (body.draw2D) writeArcOutline(body, s);
}

}  // namespace trlv
