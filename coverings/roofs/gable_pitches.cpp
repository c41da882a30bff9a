// The gable roof's pitch contours from its three definition points.
#include "coverings/roofs/gable_pitches.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

constexpr double kProvisionalGutter = 200.0;    // drawing units of one unit factor
constexpr double kProvisionalOpposite = 100.0;

using Codes = std::vector<std::int32_t>;

ContourNode* contourOfCodes(const Codes& codes, int number) {
  PointNode* points = nullptr;
  int index = 0;
  for (std::int32_t code : codes) appendPoint(&points, Point3{}, code, index++, number);
  ContourNode* contour = newContour(points);
  contour->count = index;
  return contour;
}

// The eave corners and the directions of a roof: a along the gutter, b across the roof.
struct GableFrame {
  Point3 corner[4];  // near eave P0, P1, far eave P2, P3
  double a = 0.0;
  double b = 0.0;
  double width = 0.0;
  double eave = 0.0;  // elevation of the four corners
  double rise = 0.0;  // of the ridge above them
};

Point3 moved(const Point3& from, double angle, double dist) {
  Point3 out;
  polarPoint(from, angle, dist, out);
  return out;
}

Point3 at(Point3 p, double z) {
  p.z = z;
  return p;
}

GableFrame frameOf(const GableSettings& s, const Point3 points[3]) {
  Point3 p0 = at(points[0], 0.0), p1 = at(points[1], 0.0);
  const Point3 p2 = at(points[2], 0.0);
  Point3 foot;
  perpendicularFoot(p2, p0, p1, foot);
  // The opposite side must lie to the left of the gutter, whichever end was given first.
  if (std::fabs(angleBetween(p0, p1, foot, p2) - piValue / 2.0) > drawingTolerance) swapPoint(p0, p1);
  GableFrame f;
  f.a = planAngle(p0, p1);
  f.b = planAngle(foot, p2);
  f.width = distance2d(foot, p2) + 2.0 * s.overhang;
  f.eave = s.gutterElevation - (s.gutterAtWall ? s.slope * s.overhang / 100.0 : 0.0);
  f.rise = s.slope * f.width / 200.0;
  f.corner[0] = moved(moved(p0, f.b + piValue, s.overhang), f.a + piValue, s.frontalOverhang);
  f.corner[1] = moved(moved(p1, f.b + piValue, s.overhang), f.a, s.frontalOverhang);
  f.corner[2] = moved(f.corner[1], f.b, f.width);
  f.corner[3] = moved(f.corner[0], f.b, f.width);
  for (Point3& c : f.corner) c.z = f.eave;
  return f;
}

// Writes the points into the contour's vertices in order.
void place(ContourNode* contour, std::initializer_list<Point3> points) {
  PointNode* v = contour->head;
  for (const Point3& p : points) {
    v->point = p;
    v = v->next;
  }
}

void setCodes(ContourNode* contour, std::int32_t code) {
  for (PointNode* v = contour->head; v != nullptr; v = v->next) v->edgeCode = code;
}

std::vector<ContourNode*> contourArray(ContourNode* contours) {
  std::vector<ContourNode*> out;
  for (; contours != nullptr; contours = contours->next) out.push_back(contours);
  return out;
}

void placePlainGable(const GableFrame& f, const std::vector<ContourNode*>& c) {
  const double ridge = f.eave + f.rise;
  const Point3 r1 = at(moved(f.corner[1], f.b, f.width / 2.0), ridge);
  const Point3 r0 = at(moved(f.corner[0], f.b, f.width / 2.0), ridge);
  place(c[0], {f.corner[0], f.corner[1], r1, r0});
  place(c[1], {f.corner[2], f.corner[3], r0, r1});
}

// The height s of a half-hip below the ridge, and its depth d along the ridge.
struct HalfHip {
  double drop = 0.0;
  double depth = 0.0;
  int outcome = kGableFits;
};

HalfHip halfHipOf(const GableSettings& s, const GableFrame& f) {
  HalfHip hip;
  const int tooFar = s.halfHipByWidth ? kHalfHipTooWide : kHalfHipTooLow;
  hip.drop = s.halfHipByWidth ? f.rise * s.halfHipEaveLength / f.width
                              : f.eave + f.rise - s.halfHipEaveElevation;
  // A half-hip rising above the ridge fits as little as one reaching below the eaves, and a
  // flat roof has no room for one.
  if (hip.drop > f.rise || hip.drop < 0.0 || f.rise < EPS) hip.outcome = tooFar;
  hip.depth = hip.drop * 100.0 / s.frontalSlope;
  // Written to fail on a depth that is not a number (no frontal slope).
  const bool fitsAlong = hip.depth >= 0.0 && distance2d(f.corner[0], f.corner[1]) >= 2.0 * hip.depth;
  if (hip.outcome == kGableFits && !fitsAlong) hip.outcome = kHalfHipTooDeep;
  return hip;
}

void collapsePitches(const GableFrame& f, const std::vector<ContourNode*>& c) {
  Point3 centre;
  midPoint(f.corner[0], f.corner[2], centre);
  setCodes(c[0], 0);
  setCodes(c[2], 0);
  place(c[1], {f.corner[0], f.corner[1], centre, centre, centre, centre});
  place(c[3], {f.corner[2], f.corner[3], centre, centre, centre, centre});
}

void placeHalfHips(const GableFrame& f, const HalfHip& hip, const std::vector<ContourNode*>& c) {
  const double half = f.width / 2.0;
  const double ridge = f.eave + f.rise;
  const double hipEave = ridge - hip.drop;
  const Point3 a = at(moved(moved(f.corner[0], f.b, half), f.a, hip.depth), ridge);
  const Point3 b = at(moved(moved(f.corner[1], f.b, half), f.a + piValue, hip.depth), ridge);
  // The half-hip's eave lies where the main pitch reaches its elevation.
  const double g = (f.rise - hip.drop) * half / f.rise;
  const Point3 e0 = at(moved(f.corner[0], f.b, g), hipEave);
  const Point3 e1 = at(moved(f.corner[1], f.b, g), hipEave);
  const Point3 e0far = at(moved(f.corner[3], f.b + piValue, g), hipEave);
  const Point3 e1far = at(moved(f.corner[2], f.b + piValue, g), hipEave);
  setCodes(c[0], 1);
  setCodes(c[2], 1);
  place(c[0], {e0, a, e0far});
  place(c[1], {f.corner[0], f.corner[1], e1, b, a, e0});
  place(c[2], {e1far, b, e1});
  place(c[3], {f.corner[2], f.corner[3], e0far, a, b, e1far});
}

}  // namespace

ContourNode* gablePreviewContours(bool halfHips) {
  const std::vector<Codes> shapes =
      halfHips ? std::vector<Codes>{{1, 1, 1}, {1, 1, 0, 1, 0, 1}, {1, 1, 1}, {1, 1, 0, 0, 0, 1}}
               : std::vector<Codes>{{1, 1, 0, 1}, {1, 1, 1, 1}};
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  int number = 0;
  for (const Codes& codes : shapes) {
    *tail = contourOfCodes(codes, number++);
    tail = &(*tail)->next;
  }
  return head;
}

void provisionalGablePoints(int pointsGiven, double unit, Point3 points[3]) {
  if (pointsGiven < 1) points[1] = {points[0].x + kProvisionalGutter * unit, points[0].y, points[0].z};
  if (pointsGiven < 2)
    polarPoint(points[1], planAngle(points[0], points[1]) + piValue / 2.0, kProvisionalOpposite * unit,
               points[2]);
}

bool updateGableContours(const GableSettings& settings, const Point3 points[3], ContourNode* contours,
                         int& outcome) {
  if (distance3d(points[0], points[1]) < EPS) return false;
  const GableFrame frame = frameOf(settings, points);
  const std::vector<ContourNode*> c = contourArray(contours);
  if (!settings.halfHips) {
    placePlainGable(frame, c);
    outcome = kGableFits;
    return true;
  }
  const HalfHip hip = halfHipOf(settings, frame);
  outcome = hip.outcome;
  if (outcome == kGableFits)
    placeHalfHips(frame, hip, c);
  else
    collapsePitches(frame, c);
  return true;
}

}  // namespace trlv
