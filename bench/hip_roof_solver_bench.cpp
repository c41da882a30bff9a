// The hip-roof solver on regular polygons of growing vertex count, up to the 23 vertices the
// roof command accepts, and on an irregular star of 22. Every edge's plane meets every other,
// and each plane's candidates come from every pair and triple of its lines, so the time grows
// steeply with the count. Reports the time per solve and the faces found (one per edge).
//
// The straight skeleton of the eave polygon on 8, 23, 100 and 1,000 vertices: on a regular
// polygon (edge events only, n log n) and on a star of as many reflex vertices as tips, its
// radii varied a little so that its events do not all fall together at the centre. On the star
// the lazy split search queues a few candidates per reflex vertex, from one pass over the
// edges each (n log n in the queue, n^2 in plain arithmetic); the full search, for comparison,
// queues a split event per reflex vertex and edge (n^2 log n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/roofs/roof_skeleton.h"
#include "transcript.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in centimetres
constexpr double kRadius = 1000.0;       // centimetres
constexpr double kSlope = 30.0;          // percent

constexpr double kStarNotch = 0.6;       // the notches' radius, of the tips'
constexpr double kStarVariation = 0.04;  // of the radius, as the sine of 7.31 radians per vertex

// n vertices on the circle, every other one drawn in to the notch radius when star is set.
std::vector<Point3> polygonEaves(int n, bool star) {
  std::vector<Point3> eaves;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * M_PI * i / n;
    const double r = star ? kRadius * ((i % 2 == 1 ? kStarNotch : 1.0) + kStarVariation * std::sin(i * 7.31))
                          : kRadius;
    eaves.push_back({r * std::cos(a), r * std::sin(a), 650.0});
  }
  return eaves;
}

std::vector<Point3> regularEaves(int n) { return polygonEaves(n, false); }

void skeletonOf(benchmark::State& state, bool star, SplitSearch search = SplitSearch::Lazy) {
  const double savedTolerance = drawingTolerance;
  drawingTolerance = kDocTolerance;
  const int n = static_cast<int>(state.range(0));
  const std::vector<Point3> eaves = polygonEaves(n, star);
  std::size_t faces = 0;
  for (auto _ : state) {
    std::vector<std::vector<Point3>> result = hipRoofSkeleton(eaves, kSlope, 0, search);
    faces = result.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["faces"] = static_cast<double>(faces);
  state.SetComplexityN(n);
  if (faces != static_cast<std::size_t>(n)) state.SkipWithError("a face is missing");
  drawingTolerance = savedTolerance;
}

void BM_HipRoofSkeletonRegularPolygon(benchmark::State& state) { skeletonOf(state, false); }
void BM_HipRoofSkeletonStar(benchmark::State& state) { skeletonOf(state, true); }
void BM_HipRoofSkeletonStarFullSearch(benchmark::State& state) { skeletonOf(state, true, SplitSearch::Full); }

void solverOn(benchmark::State& state, const std::vector<Point3>& eaves) {
  const double savedTolerance = drawingTolerance;
  drawingTolerance = kDocTolerance;
  std::size_t faces = 0;
  for (auto _ : state) {
    HipRoofSolver solver;
    solver.slope = kSlope;
    HipRoofResult result = solver.solve(eaves);
    faces = result.faces.size();
    benchmark::DoNotOptimize(result);
    trlvhost::transcript().clear();  // the meters' labels, once per solve
  }
  state.counters["faces"] = static_cast<double>(faces);
  if (faces != eaves.size()) state.SkipWithError("a face is missing");
  drawingTolerance = savedTolerance;
}

void BM_HipRoofRegularPolygon(benchmark::State& state) { solverOn(state, regularEaves(static_cast<int>(state.range(0)))); }

// An irregular star of 22 vertices, radii 300 to 1000 (one of the tests' seeded plans), whose
// planes give the filter and the face search thousands of candidate segments.
void BM_HipRoofIrregularStar(benchmark::State& state) {
  const double plan[][2] = {{971, 13},    {610, 197},   {774, 607},   {295, 424},   {306, 868},   {37, 680},
                            {-190, 802},  {-175, 382},  {-675, 668},  {-404, 228},  {-377, 74},   {-589, -68},
                            {-372, -134}, {-356, -243}, {-363, -533}, {-161, -372}, {-41, -442},  {150, -860},
                            {231, -496},  {502, -456},  {840, -498},  {427, -89}};
  std::vector<Point3> eaves;
  for (const auto& xy : plan) eaves.push_back({xy[0], xy[1], 650.0});
  solverOn(state, eaves);
}

BENCHMARK(BM_HipRoofIrregularStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HipRoofRegularPolygon)->DenseRange(4, 20, 4)->Arg(23)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HipRoofSkeletonRegularPolygon)->Arg(8)->Arg(23)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HipRoofSkeletonStar)->Arg(8)->Arg(24)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HipRoofSkeletonStarFullSearch)->Arg(8)->Arg(24)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trlv
