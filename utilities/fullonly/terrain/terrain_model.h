// The terrain model computed from its input, before anything is drawn: the mesh faces inside
// the outer contour and outside its holes, following the contours and the break lines, and,
// for a thickness, the side faces and the bottom.
#pragma once

#include <array>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/point3.h"

namespace trlv {

// Terrain points are surveyed points (z the elevation); contours and break segments refer to
// them by index.
struct TerrainInput {
  std::vector<Point3> points;
  std::vector<std::vector<int>> contours;  // closed, the outer contour first, holes after it
  std::vector<std::array<int, 2>> breaks;  // break segments
};

using TerrainFace = std::array<Point3, 3>;

struct TerrainModel {
  std::vector<TerrainFace> faces;           // on the model layer
  std::vector<std::array<Point3, 4>> sides;  // one per outer contour edge, with a thickness
  ContourList bottom;                        // the bottom triangles, with a thickness
};

enum class TerrainStatus {
  Done,
  NoMemory,  // the triangulation could not have its memory: nothing is made
};

// The model for the thickness (none at or below 0). Points outside the outer contour are left
// out (a point on it stays); the contour and hole edges and the break segments become mesh
// edges; a face is kept when its three edge midpoints lie in the outer contour (its boundary
// counting in) and none in a hole (its boundary counting out). Break segments that would cross
// one inserted before are left as the triangulation has them. tolerance is the drawing
// tolerance of the boundary test.
TerrainStatus buildTerrainModel(const TerrainInput& input, double thickness, double tolerance, TerrainModel& model);

}  // namespace trlv
