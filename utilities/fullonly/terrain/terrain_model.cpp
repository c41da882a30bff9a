// The terrain model: skirt, kept points, Delaunay mesh, inserted segments, kept faces.
#include "utilities/fullonly/terrain/terrain_model.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "core/geometry/matrix4.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/triangulate.h"
#include "utilities/fullonly/terrain/delaunay.h"
#include "utilities/fullonly/terrain/plan_index.h"
#include "utilities/fullonly/terrain/terrain_mesh.h"

namespace trlv {
namespace {

std::vector<Point3> contourPoints(const TerrainInput& input, const std::vector<int>& contour, bool flat) {
  std::vector<Point3> polygon;
  polygon.reserve(contour.size());
  for (int i : contour) {
    Point3 p = input.points[static_cast<std::size_t>(i)];
    if (flat) p.z = 0.0;
    polygon.push_back(p);
  }
  return polygon;
}

// The side faces from the bottom at zmin - t up to each outer contour vertex, and the bottom
// triangulated at that level.
void buildSkirt(const TerrainInput& input, double thickness, TerrainModel& model) {
  double zmin = input.points.front().z;
  for (const Point3& p : input.points) zmin = std::min(zmin, p.z);
  const double bottom = zmin - thickness;
  const std::vector<Point3> outer = contourPoints(input, input.contours.front(), false);
  PointNode* polygon = nullptr;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const Point3& v = outer[i];
    const Point3& w = outer[(i + 1) % outer.size()];
    model.sides.push_back({Point3{v.x, v.y, bottom}, Point3{w.x, w.y, bottom}, w, v});
    appendPoint(&polygon, {v.x, v.y, bottom}, 0, 0, 0);
  }
  polygon = orientPolygon(kOrientCounterClockwise, polygon, nullptr);
  int index = 0;
  for (PointNode* n = polygon; n != nullptr; n = n->next) n->vertexIndex = index++;
  Matrix4 identity;
  identityMatrix(identity);
  model.bottom.reset(triangulatePolygon(polygon, index - 1, identity));
}

// The points the mesh is made of: those in the outer contour or on it.
std::vector<int> keptPoints(const TerrainInput& input, const PlanPolygonIndex& outer) {
  std::vector<int> kept;
  for (std::size_t i = 0; i < input.points.size(); ++i)
    if (outer.locate(input.points[i], kBoundaryOnIsTwo) != 0) kept.push_back(static_cast<int>(i));
  return kept;
}

// The segments the mesh must follow, as terrain point indices: every contour edge, then the
// break segments.
std::vector<std::array<int, 2>> meshSegments(const TerrainInput& input) {
  std::vector<std::array<int, 2>> segments;
  for (const std::vector<int>& contour : input.contours)
    for (std::size_t i = 0; i < contour.size(); ++i) segments.push_back({contour[i], contour[(i + 1) % contour.size()]});
  segments.insert(segments.end(), input.breaks.begin(), input.breaks.end());
  return segments;
}

Point3 midpoint(const Point3& a, const Point3& b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0}; }

bool keptFace(const TerrainFace& face, const PlanPolygonIndex& outer, const PlanPolygonIndex& holes) {
  for (int i = 0; i < 3; ++i) {
    const Point3 m = midpoint(face[i], face[(i + 1) % 3]);
    if (outer.locate(m, kBoundaryOnIsTwo) == 0 || holes.locate(m, kBoundaryOnIsOut) != 0) return false;
  }
  return true;
}

}  // namespace

TerrainStatus buildTerrainModel(const TerrainInput& input, double thickness, double tolerance, TerrainModel& model) {
  model = TerrainModel{};
  const double band = kBoundaryToleranceFactor * tolerance;
  try {
    const PlanPolygonIndex outer({contourPoints(input, input.contours.front(), true)}, band);
    std::vector<std::vector<Point3>> holePolygons;
    for (std::size_t i = 1; i < input.contours.size(); ++i) holePolygons.push_back(contourPoints(input, input.contours[i], true));
    const PlanPolygonIndex holes(holePolygons, band);

    // The kept points sorted by x, and where each terrain point went.
    std::vector<int> kept = keptPoints(input, outer);
    std::stable_sort(kept.begin(), kept.end(), [&input](int a, int b) {
      return compareByX(input.points[static_cast<std::size_t>(a)], input.points[static_cast<std::size_t>(b)]) < 0;
    });
    std::vector<Point3> vertices;
    vertices.reserve(kept.size());
    std::vector<int> vertexOf(input.points.size(), -1);
    for (int i : kept) {
      vertexOf[static_cast<std::size_t>(i)] = static_cast<int>(vertices.size());
      vertices.push_back(input.points[static_cast<std::size_t>(i)]);
    }
    std::vector<TriangleIndices> triangles(3 * vertices.size() + 1);
    int count = 0;
    if (triangulateDelaunay(static_cast<int>(vertices.size()), vertices.data(), triangles.data(), count) != kDelaunayDone)
      return TerrainStatus::NoMemory;
    triangles.resize(static_cast<std::size_t>(count));

    TerrainMesh mesh(vertices, triangles);
    for (const auto& s : meshSegments(input)) {
      const int a = vertexOf[static_cast<std::size_t>(s[0])], b = vertexOf[static_cast<std::size_t>(s[1])];
      // A segment reaching a point outside the contour lies outside the model: no face there.
      if (a >= 0 && b >= 0) (void)mesh.insertSegment(a, b);  // a refused crossing keeps the mesh as it is
    }
    for (const TerrainMesh::Triangle& t : mesh.triangles()) {
      const TerrainFace face{vertices[static_cast<std::size_t>(t.v[0])], vertices[static_cast<std::size_t>(t.v[1])],
                             vertices[static_cast<std::size_t>(t.v[2])]};
      if (keptFace(face, outer, holes)) model.faces.push_back(face);
    }
    if (thickness > 0.0) buildSkirt(input, thickness, model);
  } catch (const std::bad_alloc&) {
    model = TerrainModel{};
    return TerrainStatus::NoMemory;
  }
  return TerrainStatus::Done;
}

}  // namespace trlv
