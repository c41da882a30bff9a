// The hidden-line steps (registration through visibility) and the overlap pass of the output
// as the face count grows: a grid of turned boxes at staggered depths, each overlapping its
// neighbours so that they hide each other, as the rows of a building's facade do. Sizes are
// those of a drawing in centimetres (boxes of 5 m on a 4 m grid), the unit the cell size of
// the step is made for. Reports the time per size and its growth per tenfold size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_growth.h"
#include "core/geometry/tolerance.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "views/face_node.h"
#include "views/hidden_lines.h"
#include "views/segment_overlaps.h"
#include "views/view_state.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;

// The four corners of the six faces of a box, turned about x then y, at the centre.
void appendBox(std::vector<Point3>& corners, const Point3& centre, double ax, double ay) {
  Point3 v[8];
  for (int i = 0; i < 8; ++i) {
    Point3 p{i & 1 ? 250.0 : -250.0, i & 2 ? 250.0 : -250.0, i & 4 ? 150.0 : -150.0};
    Point3 q{p.x, p.y * std::cos(ax) - p.z * std::sin(ax), p.y * std::sin(ax) + p.z * std::cos(ax)};
    v[i] = {q.x * std::cos(ay) + q.z * std::sin(ay) + centre.x, q.y + centre.y,
            -q.x * std::sin(ay) + q.z * std::cos(ay) + centre.z};
  }
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : kFaces)
    for (int k : f) corners.push_back(v[k]);
}

std::vector<Point3> boxGrid(int faces) {
  int boxes = std::max(1, faces / 6);
  int side = static_cast<int>(std::ceil(std::sqrt(boxes)));
  std::vector<Point3> corners;
  for (int i = 0; i < boxes; ++i) {
    int col = i % side, row = i / side;
    appendBox(corners, {400.0 * col, 400.0 * row, 1000.0 + 200.0 * ((col + row) % 3)}, 0.3, 0.4);
  }
  return corners;
}

struct BenchDrawing {
  BenchDrawing() {
    drawingTolerance = kDocTolerance;
    drawingGeTol.setEqualPoint(kDocTolerance);
    drawingGeTol.setEqualVector(kDocTolerance);
    TRLV_SETUP::rxInit();
    TRLV_LAYERMURI::rxInit();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  ~BenchDrawing() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    TRLV_LAYERMURI::rxRemove();
    TRLV_SETUP::rxRemove();
  }
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true);
};

void BM_HiddenLines(benchmark::State& state) {
  BenchDrawing drawing;
  std::vector<Point3> corners = boxGrid(static_cast<int>(state.range(0)));
  int faces = static_cast<int>(corners.size() / 4);
  std::vector<int> visibility(corners.size(), 1);
  int drawn = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CSezione view;
    addFaces(view, corners.data(), visibility.data(), faces, "0", 7);
    for (const FaceNode* f = view.faces; f; f = f->next) registerFace(view, *f);
    splitSegmentsAtFaces(view);
    resolveVisibility(view);
    removeSegmentOverlaps(view);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    drawn = 0;
    for (const ViewSegment* s = view.finalSegments; s; s = s->next) ++drawn;
    benchmark::DoNotOptimize(view.finalSegments);
  }
  recordGrowth(state, "hidden lines", static_cast<int>(state.range(0)),
               seconds / static_cast<double>(state.iterations()));
  state.counters["faces"] = faces;
  state.counters["segments"] = drawn;
  state.SetComplexityN(faces);
}

}  // namespace
}  // namespace trlv

BENCHMARK(trlv::BM_HiddenLines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();
