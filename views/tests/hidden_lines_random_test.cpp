// An independent check of the hidden-line step on random scenes of boxes and lines and of
// tilted quads cutting through each other: points sampled along every drawn edge are decided
// by a direct ray test (is a face nearer along the line of sight?) and compared with the
// computed segments. Points too close to a face's outline or plane to decide are left out.
#include <gtest/gtest.h>

#include <random>

#include "views/tests/hidden_scene.h"

namespace trlv::test {
namespace {

constexpr double kBand = 0.05;   // samples this near to an outline or a plane are undecided
constexpr double kOnSeg = 1e-6;  // a sample lies on a computed segment

enum class Ray { Visible, Hidden, Undecided };

// Along the line of sight through the sample (plan position fixed, depth growing).
Ray rayTest(const Scene& scene, const Point3& p, int ownFace) {
  bool undecided = false;
  for (int f = 0; f < static_cast<int>(scene.faces.size()); ++f) {
    if (f == ownFace) continue;
    const auto& c = scene.faces[f].c;
    Point3 n = crossP(sub(c[1], c[0]), sub(c[2], c[0]));
    if (std::fabs(n.z) < 1e-9 * len(n)) continue;  // seen edge-on
    double orient = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
    double inside = INFINITY;
    for (int k = 0; k < 4; ++k) {
      const Point3& a = c[k];
      const Point3& b = c[(k + 1) % 4];
      double cr = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      inside = std::min(inside, (orient < 0 ? -cr : cr) / std::hypot(b.x - a.x, b.y - a.y));
    }
    double depth = c[0].z - (n.x * (p.x - c[0].x) + n.y * (p.y - c[0].y)) / n.z;
    bool nearer = depth < p.z - kBand;
    if (std::fabs(inside) < kBand && depth < p.z + kBand) undecided = true;
    if (inside > 0 && std::fabs(depth - p.z) <= kBand) undecided = true;
    if (inside >= kBand && nearer) return Ray::Hidden;
  }
  return undecided ? Ray::Undecided : Ray::Visible;
}

// The depth of the computed segments passing through the sample in plan.
std::vector<double> depthsAt(const std::vector<Seg>& segs, const Point3& p) {
  std::vector<double> out;
  for (const Seg& s : segs) {
    double l2 = (s.b.x - s.a.x) * (s.b.x - s.a.x) + (s.b.y - s.a.y) * (s.b.y - s.a.y);
    if (l2 == 0.0) continue;
    double t = ((p.x - s.a.x) * (s.b.x - s.a.x) + (p.y - s.a.y) * (s.b.y - s.a.y)) / l2;
    if (t < -kOnSeg || t > 1 + kOnSeg) continue;
    double x = s.a.x + t * (s.b.x - s.a.x), y = s.a.y + t * (s.b.y - s.a.y);
    if (std::hypot(x - p.x, y - p.y) > kOnSeg) continue;
    out.push_back(s.a.z + t * (s.b.z - s.a.z));
  }
  return out;
}

// The plan length two computed segments share along one line.
double sharedStretch(const Seg& g, const Seg& e) {
  double l = planLen(g);
  double ux = (g.b.x - g.a.x) / l, uy = (g.b.y - g.a.y) / l;
  auto off = [&](const Point3& p) { return std::fabs((p.x - g.a.x) * uy - (p.y - g.a.y) * ux); };
  if (off(e.a) > 1e-3 || off(e.b) > 1e-3) return 0.0;
  double a = (e.a.x - g.a.x) * ux + (e.a.y - g.a.y) * uy, b = (e.b.x - g.a.x) * ux + (e.b.y - g.a.y) * uy;
  return std::max(0.0, std::min(l, std::max(a, b)) - std::max(0.0, std::min(a, b)));
}

// A quad whose edge pierces the other's plane exactly where it crosses that quad's outline in
// plan: the piece beyond lies behind the other quad.
Scene piercingAtTheOutline(unsigned) {
  Scene scene;
  scene.faces.push_back(quad({277.0924, -25.7074, 372.6020}, {279.0955, 75.9643, 279.7838},
                             {197.7106, 77.5677, 285.2487}, {195.7075, -24.1040, 378.0669}));
  scene.faces.push_back(quad({349.1627, -27.1683, 407.8891}, {341.0098, 112.4832, 334.0549},
                             {221.6199, 105.5132, 306.9472}, {229.7728, -34.1384, 380.7814}));
  return scene;
}

// Samples along every edge and line, each decided by the ray test, against the segments
// drawn; no stretch of the plan drawn twice. Counts the decided samples.
void expectRayTestHolds(const Scene& scene, int& decided) {
  CSezione view;
  std::vector<Seg> result = runScene(view, scene);
  auto check = [&](const Point3& a, const Point3& b, int ownFace) {
    for (int i = 1; i < 20; ++i) {
      double t = i / 20.0;
      Point3 p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
      if (std::hypot(b.x - a.x, b.y - a.y) < kBand) return;  // seen end-on
      Ray ray = rayTest(scene, p, ownFace);
      if (ray == Ray::Undecided) continue;
      ++decided;
      auto depths = depthsAt(result, p);
      bool drawnHere = std::any_of(depths.begin(), depths.end(),
                                   [&](double z) { return std::fabs(z - p.z) < kBand; });
      bool drawnNearer = std::any_of(depths.begin(), depths.end(),
                                     [&](double z) { return z <= p.z + kBand; });
      if (ray == Ray::Visible) {
        EXPECT_TRUE(drawnNearer) << "visible sample not drawn at " << p.x << "," << p.y << ","
                                 << p.z;
      } else {
        EXPECT_FALSE(drawnHere) << "hidden sample drawn at " << p.x << "," << p.y << "," << p.z;
      }
    }
  };
  for (int f = 0; f < static_cast<int>(scene.faces.size()); ++f)
    for (int k = 0; k < 4; ++k) check(scene.faces[f].c[k], scene.faces[f].c[(k + 1) % 4], f);
  for (const Seg& l : scene.lines) check(l.a, l.b, -1);
  for (std::size_t i = 0; i < result.size(); ++i)
    for (std::size_t j = i + 1; j < result.size(); ++j)
      EXPECT_LT(sharedStretch(result[i], result[j]), view.minLength) << "drawn twice";
}

struct SceneKind {
  const char* name;
  Scene (*make)(unsigned seed);
  unsigned seeds;
  int leastDecided;  // the samples the kind must decide, so that the check saw data
};

const SceneKind kKinds[] = {
    {"boxes and lines", randomScene, 40, 5000},
    {"tilted quads cutting through each other", randomQuads, 300, 20000},
    {"an edge piercing a quad on its outline", piercingAtTheOutline, 1, 40},
};

class HiddenLinesRandom : public ViewTest {};

TEST_F(HiddenLinesRandom, EverySampleSeenIsDrawnAndNoneHidden) {
  for (const SceneKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    int decided = 0;
    for (unsigned seed = 1; seed <= kind.seeds; ++seed) {
      SCOPED_TRACE(seed);
      expectRayTestHolds(kind.make(seed), decided);
    }
    EXPECT_GT(decided, kind.leastDecided);
  }
}

}  // namespace
}  // namespace trlv::test
