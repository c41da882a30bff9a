// The block that shows one triangle of a room under a roof pitch: its edges and its area and
// height, inserted at the triangle's centroid with the data of the computation.
#pragma once

#include <string>

#include "core/geometry/point3.h"

namespace trlv {

// One triangle of the covered part of a room, corners and centroid in plan.
struct AtticTriangle {
  Point3 corners[3];
  double cornerHeights[3] = {};  // the pitch height at each corner
  Point3 centroid;
  double height = 0.0;  // the pitch height at the centroid
  double area = 0.0;
  double volume = 0.0;  // area x (height - floor elevation)
};

// What the triangles of one room share.
struct TriangleStyle {
  std::string tableName;
  int roomNumber = 0;
  std::string roomUse;
  int decimals = 0;
  double textHeight = 0.0;
  double floorElevation = 0.0;
  std::string lineLayer;
  std::string textLayer;
  std::string blockLayer;  // the floor's layer of the triangle blocks
};

// [in a command] Defines the triangle's anonymous block (three lines about the centroid and
// the text "sup=.../h=..." with the decimals) and inserts it at the centroid on the floor with
// the triangle data numbered as given. False, nothing inserted, when the host refuses the
// block or the reference.
bool insertTriangleBlock(const AtticTriangle& triangle, int number, const TriangleStyle& style);

}  // namespace trlv
