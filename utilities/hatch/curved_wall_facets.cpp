// The facets of a curved wall face and their outlines.
#include "utilities/hatch/curved_wall_facets.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/wall_face_tops.h"

namespace trlv {
namespace {

constexpr double kLargestChordToRadius = 1.999;

double twoPi() { return 2.0 * piValue; }

double normalAngle(double a) {
  a = std::fmod(a, twoPi());
  return a < 0.0 ? a + twoPi() : a;
}

// The angle a taken to the range that starts at from: from + its sweep from there.
double unwrapFrom(double from, double a) { return from + angleSweep(from, normalAngle(a)); }

bool holdsAngle(double start, double end, double a) {
  const double s = normalAngle(start);
  return angleSweep(s, normalAngle(a)) <= angleSweep(s, normalAngle(end)) + drawingTolerance;
}

// The rule of the facet that ends at t: that of the wall arc holding t (the last arc when
// none does); a face without arcs keeps the rule it had.
bool followsAt(const CurvedWallFace& face, double t, bool withCoverings, bool current) {
  if (face.arcs.empty()) return current;
  const CurvedFaceArc* holding = &face.arcs.back();
  for (const CurvedFaceArc& a : face.arcs) {
    if (holdsAngle(a.startAngle, a.endAngle, t)) {
      holding = &a;
      break;
    }
  }
  return withCoverings && !holding->keepsHeight;
}

int openingAt(const CurvedWallFace& face, double t, double previous) {
  for (std::size_t i = 0; i < face.openings.size(); ++i) {
    const CurvedOpening& o = face.openings[i];
    if (holdsAngle(o.startAngle, o.endAngle, t) || holdsAngle(o.startAngle, o.endAngle, previous))
      return static_cast<int>(i);
  }
  return -1;
}

// A point of the facet's plane: u along the chord from q, at height z.
struct Local {
  double u, z;
};

struct Chord {
  Point3 q, r;
  double length;
  Point3 at(const Local& p) const {
    const double s = p.u / length;
    return {q.x + s * (r.x - q.x), q.y + s * (r.y - q.y), p.z};
  }
};

Point3 onCircle(const ArcData& arc, double a) {
  return {arc.centre.x + arc.radius * std::cos(a), arc.centre.y + arc.radius * std::sin(a), arc.centre.z};
}

// Where the line from the centre at angle a meets the chord, as a length from its start.
double chordCrossing(const Chord& c, const Point3& centre, double a) {
  const double ux = std::cos(a), uy = std::sin(a);
  const double dx = c.r.x - c.q.x, dy = c.r.y - c.q.y;
  const double across = dx * uy - dy * ux;
  if (std::fabs(across) < EPS) return 0.0;
  const double s = -((c.q.x - centre.x) * uy - (c.q.y - centre.y) * ux) / across;
  return std::clamp(s, 0.0, 1.0) * c.length;
}

void emit(PointNode*& loop, const Chord& c, const Local& p, int code) {
  const Point3 w = c.at(p);
  appendPoint(&loop, w, code, 0, 0);
}

// A loop of local points whose edges along the base h and the top H (exact copies of those
// heights) get lines, every other edge none.
PointList facetLoop(const Chord& c, const std::vector<Local>& points, double h, double top) {
  PointNode* loop = nullptr;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Local& a = points[i];
    const Local& b = points[(i + 1) % points.size()];
    const bool line = a.z == b.z && (a.z == h || a.z == top);  // exact: copied heights
    emit(loop, c, a, line ? 0 : 1);
  }
  return PointList(loop);
}

// A part of the facet from lo to hi: lines along its bottom and top only.
PointList band(const Chord& c, double lo, double hi) {
  return facetLoop(c, {{0.0, lo}, {c.length, lo}, {c.length, hi}, {0.0, hi}}, lo, hi);
}

// The facet [0, L] x [h, H] less the opening [u0, L] x [lo, hi], which meets its right side.
std::vector<Local> lessRightOpening(double length, double u0, double h, double top, double lo, double hi) {
  if (lo >= top || hi <= h) return {{0, h}, {length, h}, {length, top}, {0, top}};
  if (lo <= h && hi >= top) return {{0, h}, {u0, h}, {u0, top}, {0, top}};
  if (lo <= h) return {{0, h}, {u0, h}, {u0, hi}, {length, hi}, {length, top}, {0, top}};
  if (hi >= top) return {{0, h}, {length, h}, {length, lo}, {u0, lo}, {u0, top}, {0, top}};
  return {{0, h}, {length, h}, {length, lo}, {u0, lo}, {u0, hi}, {length, hi}, {length, top}, {0, top}};
}

// The same for an opening [0, u1] at the left side: the mirror image, turned back to run
// counter-clockwise.
std::vector<Local> lessLeftOpening(double length, double u1, double h, double top, double lo, double hi) {
  std::vector<Local> mirrored = lessRightOpening(length, length - u1, h, top, lo, hi);
  for (Local& p : mirrored) p.u = length - p.u;
  std::reverse(mirrored.begin(), mirrored.end());
  return mirrored;
}

// The top of the facet from R back to Q: under the coverings, or flat at H.
void appendTop(PointNode*& loop, const Chord& c, double top, const CoveringWalk* coverings) {
  if (coverings != nullptr) {
    const Point3 chord[2] = {c.q, c.r};
    PointList points(reversePoints(chordTopAlongCoverings(chord, top, *coverings).release()));
    for (PointNode* p = points.get(); p != nullptr; p = p->next) p->edgeCode = p->next != nullptr ? 0 : 1;
    PointNode* tail = lastNode(loop);
    if (points && tail != nullptr) tail->next = points.release();
    return;
  }
  emit(loop, c, {c.length, top}, 0);
  emit(loop, c, {0.0, top}, 1);
}

PointList plainFacet(const Chord& c, FacetHeights heights, const CoveringWalk* coverings) {
  PointNode* loop = nullptr;
  emit(loop, c, {0.0, heights.bottom}, 0);
  emit(loop, c, {c.length, heights.bottom}, 1);
  appendTop(loop, c, heights.top, coverings);
  return PointList(loop);
}

bool usable(const PointList& loop) {
  const PointNode* p = loop.get();
  return countNodes(p) >= 3 && distance3d(p->point, p->next->point) >= EPS;
}

// The pieces of a facet with an opening: beside a jamb that lies in it, or below and above
// an opening that covers it whole.
std::vector<PointList> facetWithOpening(const CurvedWallFace& face, const CurvedOpening& o, const Chord& c,
                                        double a1, double a2, FacetHeights heights) {
  const double h = heights.bottom, top = heights.top;
  const double a0 = normalAngle(face.arc.startAngle);
  const double sweep = angleSweep(a0, normalAngle(face.arc.endAngle));
  auto jambIn = [&](const Point3& jamb) {
    const double a = unwrapFrom(a0, vectorAngle(jamb.y - face.arc.centre.y, jamb.x - face.arc.centre.x));
    return a >= a1 - drawingTolerance && a <= a2 + drawingTolerance;
  };
  std::vector<PointList> pieces;
  if (jambIn(o.startJamb) && std::fabs(angleSweep(a0, normalAngle(o.startAngle))) > drawingTolerance) {
    const double u0 = chordCrossing(c, face.arc.centre, o.startAngle);
    pieces.push_back(facetLoop(c, lessRightOpening(c.length, u0, h, top, o.zMin, o.zMax), h, top));
  } else if (jambIn(o.endJamb) && std::fabs(sweep - angleSweep(a0, normalAngle(o.endAngle))) > drawingTolerance) {
    const double u1 = chordCrossing(c, face.arc.centre, o.endAngle);
    pieces.push_back(facetLoop(c, lessLeftOpening(c.length, u1, h, top, o.zMin, o.zMax), h, top));
  } else {
    if (o.zMin > h) pieces.push_back(band(c, h, std::min(o.zMin, top)));
    if (o.zMax < top) pieces.push_back(band(c, std::max(h, o.zMax), top));
  }
  return pieces;
}

}  // namespace

std::vector<CurvedFacet> curvedFacetPlan(const CurvedWallFace& face, double chord, bool withCoverings) {
  std::vector<CurvedFacet> plan;
  const double radius = face.arc.radius;
  // A chord of no length (a plot scale without its record gives 0) has no step to walk by.
  if (!(chord > 0.0) || radius < EPS || chord > kLargestChordToRadius * radius) return plan;
  const double step = 2.0 * std::asin(chord / (2.0 * radius));
  const double a0 = normalAngle(face.arc.startAngle);
  const double end = a0 + angleSweep(a0, normalAngle(face.arc.endAngle));
  int k = 0;
  while (angleSweep(a0, normalAngle(k * step)) >= step) ++k;
  double previous = a0, offset = 0.0;
  bool follows = withCoverings;
  for (double t = unwrapFrom(a0, k * step); t < end + step; t += step) {
    follows = followsAt(face, t, withCoverings, follows);
    plan.push_back({previous, t, offset, follows, openingAt(face, t, previous)});
    offset += 2.0 * radius * std::sin((t - previous) / 2.0);
    previous = t;
  }
  return plan;
}

std::vector<PointList> curvedFacetLoops(const CurvedWallFace& face, const CurvedFacet& facet, FacetHeights heights,
                                        const CoveringWalk* coverings) {
  const double a0 = normalAngle(face.arc.startAngle);
  const double end = a0 + angleSweep(a0, normalAngle(face.arc.endAngle));
  const double a1 = std::max(facet.previous, a0), a2 = std::min(facet.next, end);
  Chord c{onCircle(face.arc, a1), onCircle(face.arc, a2), 0.0};
  c.length = distance2d(c.q, c.r);
  std::vector<PointList> pieces;
  if (c.length < EPS) return pieces;
  const CurvedOpening* o = facet.opening >= 0 ? &face.openings[facet.opening] : nullptr;
  if (o != nullptr && o->hasZRange)
    pieces = facetWithOpening(face, *o, c, a1, a2, heights);
  else
    pieces.push_back(plainFacet(c, heights, facet.followsCoverings ? coverings : nullptr));
  pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const PointList& p) { return !usable(p); }), pieces.end());
  return pieces;
}

void hatchCurvedWallFace(const CurvedWallFace& face, const char* layer, double angle, double scale,
                         const char* pattern, FacetHeights heights, double chord, const CoveringWalk* coverings) {
  for (const CurvedFacet& facet : curvedFacetPlan(face, chord, coverings != nullptr)) {
    for (PointList& piece : curvedFacetLoops(face, facet, heights, coverings)) {
      ContourList loop(newContour(piece.release()));
      createWallHatchBlock(loop.get(), layer, &angle, &scale, pattern, &facet.offset);
    }
  }
}

}  // namespace trlv
