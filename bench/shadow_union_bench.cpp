// The shadow union steps (prune, trim, merge, unite) on the pieces that a scene of n faces
// casts onto one receiving wall: small slightly turned quadrilaterals, as many as the faces,
// scattered at a constant density so that each overlaps or touches a few neighbours. Reports
// the time per size and its growth per tenfold size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/bench_growth.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_union.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;
constexpr double kPieceSize = 40.0;      // centimetres
constexpr double kSpacing = 50.0;        // mean distance of neighbouring pieces
constexpr double kTurn = 0.1;            // radians, the largest turn of a piece

// A fixed pseudo-random sequence in [0, 1), the same on every machine.
class Sequence {
 public:
  double next() {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(m_state >> 11) / 9007199254740992.0;
  }

 private:
  unsigned long long m_state = 12345;
};

ShadowEntry* wallPieces(int pieces) {
  Sequence random;
  const double side = kSpacing * std::sqrt(static_cast<double>(pieces));
  ContourNode* polygons = nullptr;
  for (int i = 0; i < pieces; ++i) {
    const double cx = random.next() * side, cy = random.next() * side;
    const double turn = (random.next() * 2.0 - 1.0) * kTurn;
    PointNode* points = nullptr;
    for (int k = 0; k < 4; ++k) {
      const double a = turn + (k + 0.5) * M_PI / 2.0;
      appendPoint(&points, {cx + kPieceSize * M_SQRT1_2 * std::cos(a),
                            cy + kPieceSize * M_SQRT1_2 * std::sin(a), 0.0}, 0, 0, 0);
    }
    ContourNode* polygon = newContour(points);
    polygon->next = polygons;
    polygons = polygon;
  }
  ShadowEntry* entry = new ShadowEntry;
  entry->polygons = polygons;
  return entry;
}

void runUnionSteps(ShadowEntry*& entries) {
  entries = pruneShadowPolygons(entries);
  for (ShadowEntry* e = entries; e != nullptr; e = e->next) {
    e->polygons = trimOverlappingShadows(e->polygons);
    e->polygons = mergeAdjacentShadows(e->polygons);
    e->polygons = uniteOverlappingShadows(e->polygons);
  }
}

void BM_ShadowUnion(benchmark::State& state) {
  drawingTolerance = kDocTolerance;
  drawingGeTol.setEqualPoint(kDocTolerance);
  drawingGeTol.setEqualVector(kDocTolerance);
  const int faces = static_cast<int>(state.range(0));
  double seconds = 0.0;
  int outlines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ShadowEntry* entries = wallPieces(faces);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    runUnionSteps(entries);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    outlines = entries != nullptr ? countNodes(entries->polygons) : 0;
    freeShadowEntries(entries);
    state.ResumeTiming();
  }
  recordGrowth(state, "shadow union", faces, seconds / static_cast<double>(state.iterations()));
  state.counters["faces"] = faces;
  state.counters["outlines"] = outlines;
  state.SetComplexityN(faces);
}

}  // namespace
}  // namespace trlv

BENCHMARK(trlv::BM_ShadowUnion)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();
