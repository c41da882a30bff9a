// The covering block of a round slab (an arc approximated by n vertices, codes 101) with a
// round hole of n/4, as n grows. The ear search restarts from the head after every ear: its
// worst case grows with the cube of n, but on a round outline the head is an ear again and
// again, and the faces made through the host's entity maker set the pace.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/tolerance.h"
#include "coverings/model/covering_model.h"
#include "dbapi.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in metres

const double kPi = std::acos(-1.0);

PointNode* circle(int count, double radius, int contour, bool clockwise) {
  PointNode* head = nullptr;
  PointNode** tail = &head;
  for (int i = 0; i < count; ++i) {
    const double a = (clockwise ? -2.0 : 2.0) * kPi * i / count;
    *tail = newPointNode(radius * std::cos(a), radius * std::sin(a), 0.0, kEdgeArc, 0, contour, 0);
    tail = &(*tail)->next;
  }
  return head;
}

void BM_RoundSlabBlock(benchmark::State& state) {
  drawingTolerance = kDocTolerance;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CFALDA covering;
    covering.thickness = 20.0;
    covering.sideLayer = "SIDES";
    covering.topLayer = "TOPS";
    covering.bottomLayer = "SOFFITS";
    covering.contours = newContour(circle(n, 1000.0, 0, false));
    covering.contours->next = newContour(circle(n / 4, 300.0, 1, true));
    std::string name;
    state.ResumeTiming();
    benchmark::DoNotOptimize(covering.makeBlock(name, bridgeHoles(covering.contours), 0.0));
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_RoundSlabBlock)->RangeMultiplier(2)->Range(32, 256)->Complexity();

}  // namespace
}  // namespace trlv
