// The terrain model as the surveys grow from 1,000 to 1,000,000 points: the Delaunay
// triangulation alone, and the whole generation from the point, contour and break lists to the
// faces (without writing entities), on spread points and on a regular grid. The counter
// growth_per_tenfold is the processor time of n points over that of n / 10 in the same run:
// n log n gives about 11 to 12.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "utilities/fullonly/terrain/delaunay.h"
#include "utilities/fullonly/terrain/terrain_model.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in metres
constexpr double kSide = 1e5;            // the surveyed square, 100 m a side
constexpr double kOffset = 1e6;          // surveys sit far from the origin
constexpr int kBreakLines = 20;

// A square of points: the four corners (indices 0 to 3), then n - 4 points strictly inside.
TerrainInput spread(int n) {
  TerrainInput input;
  input.points = {{kOffset, kOffset, 0}, {kOffset + kSide, kOffset, 0}, {kOffset + kSide, kOffset + kSide, 0}, {kOffset, kOffset + kSide, 0}};
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> coordinate(1.0, kSide - 1.0), height(0.0, 50.0);
  while (static_cast<int>(input.points.size()) < n)
    input.points.push_back({kOffset + coordinate(random), kOffset + coordinate(random), height(random)});
  input.contours = {{0, 1, 2, 3}};
  return input;
}

// A square grid of about n points; the contour runs along its boundary points.
TerrainInput grid(int n) {
  TerrainInput input;
  const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
  const double step = kSide / (side - 1);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) input.points.push_back({kOffset + i * step, kOffset + j * step, std::sin(i * 0.1) * std::cos(j * 0.1)});
  auto at = [side](int i, int j) { return i * side + j; };
  std::vector<int> contour;
  for (int i = 0; i < side - 1; ++i) contour.push_back(at(i, 0));
  for (int j = 0; j < side - 1; ++j) contour.push_back(at(side - 1, j));
  for (int i = side - 1; i > 0; --i) contour.push_back(at(i, side - 1));
  for (int j = side - 1; j > 0; --j) contour.push_back(at(0, j));
  input.contours = {contour};
  return input;
}

// Break lines between random points of the survey.
void addBreaks(TerrainInput& input) {
  std::mt19937 random(777);
  std::uniform_int_distribution<int> index(0, static_cast<int>(input.points.size()) - 1);
  for (int i = 0; i < kBreakLines; ++i) input.breaks.push_back({index(random), index(random)});
}

// Seconds per iteration of the runs so far, by shape and size, for the growth counter.
std::map<std::string, double>& runTimes() {
  static std::map<std::string, double> times;
  return times;
}

void reportGrowth(benchmark::State& state, const std::string& name, int n, double seconds) {
  runTimes()[name + std::to_string(n)] = seconds;
  const auto previous = runTimes().find(name + std::to_string(n / 10));
  if (previous != runTimes().end() && previous->second > 0.0) state.counters["growth_per_tenfold"] = seconds / previous->second;
  state.counters["points"] = n;
  state.SetComplexityN(n);
}

// Processor time: the machine is shared, and waiting for it is not the work measured.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <TerrainInput (*Shape)(int)>
void BM_Delaunay(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TerrainInput input = Shape(n);
  std::sort(input.points.begin(), input.points.end(), [](const Point3& a, const Point3& b) { return compareByX(a, b) < 0; });
  std::vector<TriangleIndices> triangles(3 * input.points.size());
  double seconds = 0.0;
  int count = 0;
  for (auto _ : state) {
    const double start = processorSeconds();
    benchmark::DoNotOptimize(triangulateDelaunay(static_cast<int>(input.points.size()), input.points.data(), triangles.data(), count));
    seconds = processorSeconds() - start;
  }
  state.counters["triangles"] = count;
  reportGrowth(state, "delaunay" + std::to_string(reinterpret_cast<std::uintptr_t>(Shape)), n, seconds);
}

template <TerrainInput (*Shape)(int)>
void BM_TerrainModel(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TerrainInput input = Shape(n);
  addBreaks(input);
  double seconds = 0.0;
  std::size_t faces = 0;
  for (auto _ : state) {
    const double start = processorSeconds();
    TerrainModel model;
    benchmark::DoNotOptimize(buildTerrainModel(input, 300.0, kDocTolerance, model));
    seconds = processorSeconds() - start;
    faces = model.faces.size();
  }
  state.counters["faces"] = static_cast<double>(faces);
  reportGrowth(state, "model" + std::to_string(reinterpret_cast<std::uintptr_t>(Shape)), n, seconds);
}

}  // namespace
}  // namespace trlv

#define TRLV_TERRAIN_BENCH(function, shape)          \
  BENCHMARK(trlv::function<trlv::shape>)             \
      ->Name(#function "/" #shape)                   \
      ->RangeMultiplier(10)                          \
      ->Range(1000, 1000000)                         \
      ->Iterations(1)                                \
      ->Unit(benchmark::kMillisecond)                \
      ->Complexity(benchmark::oNLogN)

TRLV_TERRAIN_BENCH(BM_Delaunay, spread);
TRLV_TERRAIN_BENCH(BM_Delaunay, grid);
TRLV_TERRAIN_BENCH(BM_TerrainModel, spread);
TRLV_TERRAIN_BENCH(BM_TerrainModel, grid);
