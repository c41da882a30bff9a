// The hip-roof solver on regular polygons of growing vertex count, up to the 23 vertices the
// roof command accepts. Every edge's plane meets every other, and each plane's candidates come
// from every pair and triple of its lines, so the time grows steeply with the count. Reports
// the time per solve and the faces found (one per edge).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "transcript.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in centimetres
constexpr double kRadius = 1000.0;       // centimetres
constexpr double kSlope = 30.0;          // percent

std::vector<Point3> regularEaves(int n) {
  std::vector<Point3> eaves;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * M_PI * i / n;
    eaves.push_back({kRadius * std::cos(a), kRadius * std::sin(a), 650.0});
  }
  return eaves;
}

void BM_HipRoofRegularPolygon(benchmark::State& state) {
  const double savedTolerance = drawingTolerance;
  drawingTolerance = kDocTolerance;
  const int n = static_cast<int>(state.range(0));
  const std::vector<Point3> eaves = regularEaves(n);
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
  if (faces != static_cast<std::size_t>(n)) state.SkipWithError("a face is missing");
  drawingTolerance = savedTolerance;
}

BENCHMARK(BM_HipRoofRegularPolygon)->DenseRange(4, 20, 4)->Arg(23)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trlv
