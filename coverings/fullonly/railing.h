// CRINGHIERE, a railing: closed profiles swept along a path with mitred joints, always
// standing vertical, and a chosen block placed along the path's segments and arcs, all in one
// new anonymous block inserted once. Nothing links the result to its path afterwards.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"
#include "dbapi.h"

namespace trlv {

class CRINGHIERE {
 public:
  // Reads the layer, block, pitch, end distance and floor flag from the drawing variables.
  CRINGHIERE();

  bool closed = false;
  bool blockFound = false;
  bool relatedToFloor = false;
  std::string layer;  // the profiles' catalogue key, the layer name once made
  std::string blockName;
  double pitch = 0.0;
  double endDistance = 0.0;
  CurveList curves;  // the path's segments and arcs, each turned along the path
  PointList path;
  std::vector<PointList> profiles;
  Point3 basePoint;
  AcDbBlockTableRecord* block = nullptr;  // the railing's block, open while it is filled
  AcDbObjectId placedBlockId;             // the named block, when found

  // [in a command] The path and its curves from picked entities; RTCAN or 0.
  int selectPathEntities(double arcsApproximation);
  // [working drawing] Looks the block name up in the block table: blockFound and its id.
  void findPlacedBlock();
  // [railing block open] The named block along every curve; false when one was not made.
  bool PlaceRailingBlocks();
  // [railing block open] One profile along the path; false when a face was not made.
  bool sweepRailingProfile(const PointNode* profile);
};

}  // namespace trlv
