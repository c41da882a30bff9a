// Small scenes for the hidden-line tests: faces and lines in view coordinates run through
// the steps in the order the view command runs them, and their visible segments compared as
// sets (collinear pieces that touch joined first, so that where a segment was split does not
// matter).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <random>
#include <vector>

#include "views/hidden_lines.h"
#include "views/segment_overlaps.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {

struct Seg {
  Point3 a, b;
  int colour = 0;
};

struct Scene {
  std::vector<Face4> faces;
  std::vector<Seg> lines;
};

inline Point3 sub(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 crossP(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(const Point3& a) { return std::sqrt(dot(a, a)); }
inline double planLen(const Seg& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

// Runs the scene: every face collected first (so that the extents are known), then
// registered, split, the lines distributed, and the visibility resolved.
inline std::vector<Seg> runScene(CSezione& view, const Scene& scene, int colour = 7) {
  for (const Face4& f : scene.faces) addFaces(view, f.c.data(), f.v.data(), 1, "0", colour);
  ViewSegment** tail = &view.lines;
  for (const Seg& l : scene.lines) {
    auto* s = new ViewSegment;
    s->start = l.a;
    s->end = l.b;
    s->colour = l.colour;
    *tail = s;
    tail = &s->next;
    view.widenExtents(l.a);
    view.widenExtents(l.b);
  }
  for (const FaceNode* f = view.faces; f; f = f->next) registerFace(view, *f);
  splitSegmentsAtFaces(view);
  distributeLineSegments(view);
  resolveVisibility(view);
  removeSegmentOverlaps(view);
  std::vector<Seg> out;
  for (const ViewSegment* s = view.finalSegments; s; s = s->next)
    out.push_back({s->start, s->end, s->colour});
  return out;
}

// Collinear segments (in space) that overlap or touch become one.
inline std::vector<Seg> joined(std::vector<Seg> segs, double tol = 1e-6) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t i = 0; i < segs.size() && !changed; ++i) {
      for (std::size_t j = i + 1; j < segs.size() && !changed; ++j) {
        Point3 d = sub(segs[i].b, segs[i].a);
        double l = len(d);
        if (l == 0.0) continue;
        Point3 u{d.x / l, d.y / l, d.z / l};
        auto off = [&](const Point3& p) { return len(crossP(sub(p, segs[i].a), u)); };
        if (off(segs[j].a) > tol || off(segs[j].b) > tol) continue;
        double t0 = dot(sub(segs[j].a, segs[i].a), u), t1 = dot(sub(segs[j].b, segs[i].a), u);
        if (std::max(t0, t1) < -tol || std::min(t0, t1) > l + tol) continue;
        double lo = std::min({0.0, t0, t1}), hi = std::max({l, t0, t1});
        Point3 base = segs[i].a;
        segs[i].a = {base.x + u.x * lo, base.y + u.y * lo, base.z + u.z * lo};
        segs[i].b = {base.x + u.x * hi, base.y + u.y * hi, base.z + u.z * hi};
        segs.erase(segs.begin() + static_cast<long>(j));
        changed = true;
      }
    }
  }
  return segs;
}

inline bool near3(const Point3& a, const Point3& b, double tol) { return len(sub(a, b)) <= tol; }

// The same segments, each matched either way round, within the tolerance.
inline bool sameSet(const std::vector<Seg>& x, const std::vector<Seg>& y, double tol = 1e-6) {
  std::vector<Seg> a = joined(x), b = joined(y);
  if (a.size() != b.size()) return false;
  std::vector<bool> used(b.size(), false);
  for (const Seg& s : a) {
    bool found = false;
    for (std::size_t j = 0; j < b.size() && !found; ++j) {
      if (used[j]) continue;
      bool match = (near3(s.a, b[j].a, tol) && near3(s.b, b[j].b, tol)) ||
                   (near3(s.a, b[j].b, tol) && near3(s.b, b[j].a, tol));
      if (match) used[j] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

inline std::string describe(const std::vector<Seg>& segs) {
  std::string out;
  char buf[160];
  for (const Seg& s : joined(segs)) {
    std::snprintf(buf, sizeof buf, "(%g,%g,%g)-(%g,%g,%g) c%d\n", s.a.x, s.a.y, s.a.z, s.b.x,
                  s.b.y, s.b.z, s.colour);
    out += buf;
  }
  return out;
}

inline double visibleLength(const std::vector<Seg>& segs) {
  double total = 0.0;
  for (const Seg& s : joined(segs)) total += planLen(s);
  return total;
}

// A quadrilateral face, all edges drawn.
inline Face4 quad(Point3 a, Point3 b, Point3 c, Point3 d) { return {{a, b, c, d}, {1, 1, 1, 1}}; }

// A rectangle of constant depth in plan from (x0, y0) to (x1, y1).
inline Face4 rect(double x0, double y0, double x1, double y1, double z) {
  return quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z});
}

// The point turned about x, then y, then moved to the centre.
inline Point3 turnedAbout(const Point3& centre, const Point3& p, double ax, double ay) {
  Point3 q{p.x, p.y * std::cos(ax) - p.z * std::sin(ax), p.y * std::sin(ax) + p.z * std::cos(ax)};
  Point3 r{q.x * std::cos(ay) + q.z * std::sin(ay), q.y, -q.x * std::sin(ay) + q.z * std::cos(ay)};
  return {r.x + centre.x, r.y + centre.y, r.z + centre.z};
}

// The six faces of a box of the size about the centre, turned about x then y.
inline std::vector<Face4> box(const Point3& centre, const Point3& size, double ax, double ay) {
  Point3 v[8];
  for (int i = 0; i < 8; ++i)
    v[i] = turnedAbout(centre,
                       {(i & 1 ? 0.5 : -0.5) * size.x, (i & 2 ? 0.5 : -0.5) * size.y,
                        (i & 4 ? 0.5 : -0.5) * size.z},
                       ax, ay);
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  std::vector<Face4> out;
  for (const auto& f : kFaces) out.push_back(quad(v[f[0]], v[f[1]], v[f[2]], v[f[3]]));
  return out;
}

// Seeded random scenes: turned boxes of the size range with lines through them, and tilted
// rectangles cutting through each other.
inline Scene randomScene(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pos(0, 20), depth(5, 25), size(2, 7), turn(-0.7, 0.7);
  Scene scene;
  int boxes = 3 + static_cast<int>(rng() % 4);
  for (int i = 0; i < boxes; ++i) {
    auto faces = box({pos(rng), pos(rng), depth(rng)}, {size(rng), size(rng), size(rng)},
                     turn(rng), turn(rng));
    scene.faces.insert(scene.faces.end(), faces.begin(), faces.end());
  }
  for (int i = 0; i < 3; ++i)
    scene.lines.push_back({{pos(rng), pos(rng), depth(rng)}, {pos(rng), pos(rng), depth(rng)}, 7});
  return scene;
}

// A rectangle of the size about the centre, turned about z, then x, then y.
inline Face4 tiltedQuad(const Point3& centre, double w, double h, double az, double ax, double ay) {
  Face4 f;
  for (int k = 0; k < 4; ++k) {
    Point3 p{(k == 1 || k == 2 ? 0.5 : -0.5) * w, (k >= 2 ? 0.5 : -0.5) * h, 0.0};
    p = {p.x * std::cos(az) - p.y * std::sin(az), p.x * std::sin(az) + p.y * std::cos(az), 0.0};
    f.c[k] = turnedAbout(centre, p, ax, ay);
  }
  return f;
}

inline Scene randomQuads(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pos(0, 20), depth(10, 20), size(5, 20), turn(-1.2, 1.2);
  Scene scene;
  int quads = 2 + static_cast<int>(rng() % 5);
  for (int i = 0; i < quads; ++i)
    scene.faces.push_back(tiltedQuad({pos(rng), pos(rng), depth(rng)}, size(rng), size(rng),
                                     turn(rng) * 2.5, turn(rng), turn(rng)));
  return scene;
}

}  // namespace trlv::test
