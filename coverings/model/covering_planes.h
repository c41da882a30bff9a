// The planes and plan outlines of everything that covers a floor: coverings, vault panels and
// stair flights, against which the 3D walls, the wall-face hatches and the roof construction
// lines are cut.
#pragma once

#include <memory>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

// One plane a x + b y + c z + d = 0 (c never 0) with its outline in world coordinates (or
// flattened to an elevation); a plane that covers everything has no outline. Records are
// chained; the holder of the head owns the list and every outline.
struct CoveringPlane {
  CoveringPlane* next = nullptr;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  PointNode* outline = nullptr;
};

CoveringPlane* freeCoveringPlanes(CoveringPlane* head);

struct CoveringPlaneDeleter {
  void operator()(CoveringPlane* head) const { freeCoveringPlanes(head); }
};
using CoveringPlaneList = std::unique_ptr<CoveringPlane, CoveringPlaneDeleter>;

// A record of the polygon's plane at the head of the list, the outline being the polygon
// (taken) with every z set to elevation when flatten is set. False (the polygon freed, the
// list unchanged) when the polygon spans no plane or a vertical one, or when vertexAbove is
// set and no vertex lies strictly above elevation.
bool pushCoveringPlane(CoveringPlane*& head, PointNode* polygon, double elevation, bool flatten,
                       bool vertexAbove);

// [working drawing] The records of the whole drawing above the elevation: stairs first, then
// vault panels, then coverings, each group in the reverse of the selection order. Z-profiles
// are never listed; skipIgnoreWalls leaves out coverings with flag 8, skipOneLayer those with
// flag 4; needVertexAbove takes a covering only when an outline vertex lies above the
// elevation (vaults and stairs always need one). Notch vertices of objects are left out of the
// covering outlines. Null when nothing qualifies.
CoveringPlane* collectCoveringPlanes(double elevation, bool flatten, bool skipIgnoreWalls,
                                     bool skipOneLayer, bool needVertexAbove);

// The outlines of stair data "TRLV7$_$INFOSCALEST3D-" (chain from its 1001): one polygon per
// brace group, its points in the reverse of their order, code 0, successive duplicates
// removed.
std::vector<PointList> stairOutlines(const resbuf* chain);

}  // namespace trlv
