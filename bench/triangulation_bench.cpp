// Triangulation of polygons with holes (bridging, then ear clipping) as the vertex count
// grows, on three shapes: a regular outline of n/2 vertices around a regular hole of n/2
// (turned by half a step so that no two bridges tie), a random star-shaped outline of n
// vertices, and a regular outline of n/2 vertices around 100 small regular holes sharing the
// other n/2. The complexity line and the vertices per second show how the time grows with n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in metres
constexpr int kHoleRows = 10;            // 10 x 10 holes

const double kPi = std::acos(-1.0);

// A list built through its tail: appending at the head's end would walk the list each time.
class ListBuilder {
 public:
  void add(const Point3& p, int index, int contour) {
    *m_tail = newPointNode(p.x, p.y, p.z, 1, index, contour, 0);
    m_tail = &(*m_tail)->next;
  }
  PointNode* head() const { return m_head; }

 private:
  PointNode* m_head = nullptr;
  PointNode** m_tail = &m_head;
};

PointNode* regularPolygon(Point3 centre, int count, double radius, double turn, int contour,
                          bool clockwise) {
  ListBuilder list;
  const double step = 2.0 * kPi / count;
  for (int i = 0; i < count; ++i) {
    double a = turn + (clockwise ? -step : step) * i;
    list.add({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0}, i, contour);
  }
  return list.head();
}

ContourList outlineWithHole(int vertices) {
  int half = vertices / 2;
  ContourList contours(newContour(regularPolygon({0, 0, 0}, half, 100.0, 0.0, 0, false)));
  contours->next =
      newContour(regularPolygon({0, 0, 0}, vertices - half, 50.0, kPi / half, 1, true));
  return contours;
}

// A star-shaped outline of radius about 100: a few random waves of up to 30 in all, and on
// each vertex a random jitter of twice the vertex spacing, which makes about half of them
// reflex. The same polygon in every run. (Radii drawn independently over a wide range would
// make a hedgehog of spikes each as long as thousands of spacings: no outline looks so.)
ContourList randomStar(int vertices) {
  constexpr int kWaves = 8;
  std::mt19937 rng(vertices);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  double amplitude[kWaves], phase[kWaves];
  for (int k = 0; k < kWaves; ++k) {
    amplitude[k] = 30.0 / kWaves * unit(rng);
    phase[k] = kPi * unit(rng);
  }
  const double step = 2.0 * kPi / vertices, jitter = 2.0 * 100.0 * step;
  ListBuilder list;
  for (int i = 0; i < vertices; ++i) {
    double a = step * i, r = 100.0 + jitter * unit(rng);
    for (int k = 0; k < kWaves; ++k) r += amplitude[k] * std::sin((k + 1) * a + phase[k]);
    list.add({r * std::cos(a), r * std::sin(a), 0.0}, i, 0);
  }
  return ContourList(newContour(list.head()));
}

// Holes of radius 40 on a grid of pitch 120 inside the outline of radius 1000 (so that at
// 100,000 vertices the outline's vertices lie a hundred tolerances apart), each turned by an
// odd angle so that no two bridges tie.
ContourList outlineWithHundredHoles(int vertices) {
  int half = vertices / 2, holes = kHoleRows * kHoleRows, each = (vertices - half) / holes;
  ContourList contours(newContour(regularPolygon({0, 0, 0}, half, 1000.0, 0.0, 0, false)));
  ContourNode* tail = contours.get();
  for (int h = 0; h < holes; ++h) {
    Point3 centre{-540.0 + 120.0 * (h % kHoleRows), -540.0 + 120.0 * (h / kHoleRows), 0.0};
    tail->next = newContour(regularPolygon(centre, each, 40.0, 0.1 + 0.01 * h, h + 1, true));
    tail = tail->next;
  }
  return contours;
}

void setDocumentTolerance() {
  drawingTolerance = kDocTolerance;
  drawingGeTol.setEqualPoint(kDocTolerance);
  drawingGeTol.setEqualVector(kDocTolerance);
  AcGeContext::gTol.setEqualPoint(kDocTolerance);
  AcGeContext::gTol.setEqualVector(kDocTolerance);
}

// With TRLV_BENCH_DUMP naming a folder, the shape's contours go there as a flat JSON array of
// x, y pairs per contour, one array per line ("<shape>_<vertices>.json"), for timing another
// triangulator on the very same polygon.
void dumpShape(const char* shape, int vertices, const ContourNode* contours) {
  const char* folder = std::getenv("TRLV_BENCH_DUMP");
  if (folder == nullptr) return;
  const std::string path =
      std::string(folder) + "/" + shape + "_" + std::to_string(vertices) + ".json";
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return;
  for (; contours != nullptr; contours = contours->next) {
    const char* separator = "[";
    for (const PointNode* p = contours->head; p != nullptr; p = p->next, separator = ",")
      std::fprintf(out, "%s%.17g,%.17g", separator, p->point.x, p->point.y);
    std::fprintf(out, "]\n");
  }
  std::fclose(out);
}

template <ContourList (*Shape)(int)>
void BM_Triangulate(benchmark::State& state, const char* shape) {
  setDocumentTolerance();
  const int vertices = static_cast<int>(state.range(0));
  dumpShape(shape, vertices, Shape(vertices).get());
  Matrix4 identity;
  identityMatrix(identity);
  int triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ContourList contours = Shape(vertices);
    int last = countNodes(contours->head) - 1;
    state.ResumeTiming();
    VertexRing ring(bridgeHoles(contours.get()));
    ContourList faces(triangulatePolygon(ringToPolygon(ring.get()), last, identity));
    triangles = countNodes(faces.get());
    benchmark::DoNotOptimize(faces.get());
  }
  state.counters["triangles"] = triangles;
  state.counters["vertices_per_s"] =
      benchmark::Counter(vertices, benchmark::Counter::kIsIterationInvariantRate);
  state.SetComplexityN(vertices);
}

}  // namespace
}  // namespace trlv

#define TRLV_TRIANGULATION_BENCH(shape)                                                  \
  static benchmark::internal::Benchmark* const kTriangulate_##shape =                    \
      benchmark::RegisterBenchmark("BM_Triangulate/" #shape,                             \
                                   [](benchmark::State& state) {                         \
                                     trlv::BM_Triangulate<trlv::shape>(state, #shape);   \
                                   })                                                    \
          ->RangeMultiplier(10)                                                          \
          ->Range(1000, 100000)                                                          \
          ->Unit(benchmark::kMillisecond)                                                \
          ->Complexity(benchmark::oNLogN)

TRLV_TRIANGULATION_BENCH(outlineWithHole);
TRLV_TRIANGULATION_BENCH(randomStar);
TRLV_TRIANGULATION_BENCH(outlineWithHundredHoles);
