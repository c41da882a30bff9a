// Triangulation of a polygon with a hole (bridging, then ear clipping) as the vertex count
// grows: an outline of n/2 vertices around a hole of n/2, both regular, the hole turned by half
// a step so that no two bridges tie.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"

namespace trlv {
namespace {

constexpr double kDocTolerance = 0.001;  // a drawing in metres

PointNode* regularPolygon(int count, double radius, double turn, int contour, bool clockwise) {
  PointNode* head = nullptr;
  const double step = 2.0 * std::acos(-1.0) / count;
  for (int i = 0; i < count; ++i) {
    double a = turn + (clockwise ? -step : step) * i;
    appendPoint(&head, {radius * std::cos(a), radius * std::sin(a), 0.0}, 1, i, contour);
  }
  return head;
}

ContourList outlineWithHole(int vertices) {
  int half = vertices / 2;
  ContourList contours(newContour(regularPolygon(half, 100.0, 0.0, 0, false)));
  double halfStep = std::acos(-1.0) / half;
  contours->next = newContour(regularPolygon(vertices - half, 50.0, halfStep, 1, true));
  return contours;
}

void setDocumentTolerance() {
  drawingTolerance = kDocTolerance;
  drawingGeTol.setEqualPoint(kDocTolerance);
  drawingGeTol.setEqualVector(kDocTolerance);
  AcGeContext::gTol.setEqualPoint(kDocTolerance);
  AcGeContext::gTol.setEqualVector(kDocTolerance);
}

void BM_TriangulateWithHole(benchmark::State& state) {
  setDocumentTolerance();
  const int vertices = static_cast<int>(state.range(0));
  Matrix4 identity;
  identityMatrix(identity);
  int triangles = 0;
  for (auto _ : state) {
    ContourList contours = outlineWithHole(vertices);
    VertexRing ring(bridgeHoles(contours.get()));
    ContourList faces(triangulatePolygon(ringToPolygon(ring.get()), vertices / 2 - 1, identity));
    triangles = countNodes(faces.get());
    benchmark::DoNotOptimize(faces.get());
  }
  state.counters["triangles"] = triangles;
  state.SetComplexityN(vertices);
}

}  // namespace
}  // namespace trlv

BENCHMARK(trlv::BM_TriangulateWithHole)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
