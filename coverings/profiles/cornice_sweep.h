// CPROFILI, a cornice: a closed profile swept along a path into 3DFACEs on one layer,
// optionally wrapped in one anonymous block inserted at the path's first point. The result
// is plain geometry: nothing links it to its path or profile afterwards.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point_list.h"
#include "geapi.h"

namespace trlv {

class CPROFILI {
 public:
  bool uniqueBlock = true;
  bool closed = false;
  bool verticalAxis = false;
  std::string layer;  // the catalogue key, the layer name once the layer is made
  double offset = 0.0;
  PointList path;     // in path order
  PointList profile;  // closed, counter-clockwise, in the profile's plane coordinates
  AcGeVector3d reference{0, 0, 1};

  // [in a command] The path from picked entities; RTCAN or 0.
  int selectPathEntities(double arcsApproximation);
  // Reverses the path when the pick was nearer to the picked line's or arc's end.
  void orientPerimeterPath(const ads_name pickedEntity, const Point3& pickedPoint);
  // [in a command] Offsets the path, makes the layer, the faces, the end caps and the block
  // with its reference. False when something could not be made (then nothing is inserted).
  bool SweepProfile();
};

}  // namespace trlv
