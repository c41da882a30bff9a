// A covering made by the slab and profile commands from the contours they acquired: its
// properties as the options give them, the INSERT of its block written by the covering
// model, and the hatch laid on its top surface.
#pragma once

#include <string>

#include "core/geometry/contour_list.h"
#include "utilities/hatch/hatch_kind.h"

namespace trlv {

struct NewCovering {
  std::string layerPrefix;
  double thickness = 0.0;
  double slope = 0.0;  // degrees
  bool hideApproximationEdges = false;
  bool floorLinked = false;
  bool representation2d = false;
  bool oneFaceLayer = false;
  bool ignoreVariableHeightWalls = false;
  bool zProfile = false;
  bool makeHatch = false;
  std::string hatchPattern;
  double hatchAngle = 0.0;  // degrees
  double hatchScale = 0.0;
};

// The contours as a covering stores them: a copy in which codes below 0 are 0.
ContourList clearedContours(const ContourNode* contours);

// [in a command] The covering's block from the contours (cleared first), inserted at
// (0, 0, elevation) on its prefix (the floor layer of the elevation when floor-linked) with
// the covering data. False, with nothing made, when the block was not made.
bool insertNewCovering(const NewCovering& covering, const ContourNode* contours, double elevation);

// [in a command] The hatch of the covering on its top surface, zOffset above the contours,
// on the layer text: the prefix, or for a floor-linked covering the floor layer of the
// elevation of floorLayerFormat made from the prefix.
void hatchNewCovering(const NewCovering& covering, const ContourNode* contours, const char* floorLayerFormat,
                      double elevation, double zOffset, HatchKind kind);

// The vertical thickness: thickness / cos(slope).
double verticalThickness(const NewCovering& covering);

}  // namespace trlv
