// The hatch data "TRLV5$_$TRATTEGGI-": written on every hatch of the engine but the free
// ones, read back to find a hatch by its boundary and to regenerate it at another scale.
//
// Layout: 1001 application, 1070 kind, 1040 scale, 1040 angle (degrees), 1000 pattern,
// 1011 A, 1011 B, 1011 C, 1000 the layer text as the caller gave it, 1040 offset (optional
// when reading), then per loop 1002 "{", a 1011 per vertex (followed by a 1070 edge code in
// a wall block's data), 1002 "}".
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/contour_list.h"

namespace trlv {

// The values a hatch's data holds besides its loops.
struct HatchTag {
  int kind = 0;
  double scale = 1.0;
  double angle = 0.0;  // degrees
  std::string pattern;
  Point3 a, b, c;
  std::string layer;
  double offset = 0.0;
};

// The data list from the 1001 on: loop vertices raised by elevation; with edge codes (a
// wall block) each vertex is written as passed and followed by its code.
ResbufPtr hatchXData(const HatchTag& tag, const ContourNode* loops, double elevation,
                     bool withEdgeCodes);

// [working drawing] Registers the application when the drawing lacks it.
void registerHatchApplication();

// [working drawing] The loops of the entity's hatch data, outer first (the caller owns
// them), with the other values in the out-parameters; null when the entity has no such data,
// or its data lacks the kind or one of the seven values that follow it.
ContourNode* readHatchXData(const ads_name entity, int& kind, double& scale, double& angle,
                            std::string& pattern, Point3& a, Point3& b, Point3& c,
                            std::string& layer, double& offset);

// [working drawing] The kind of the first hatch, in drawing order, whose outer loop has as
// many vertices as the boundary and holds, for every boundary vertex in any order, a vertex
// at a 3D distance below |tolerance|; found names it. 0 when none matches (with fewer than
// three boundary vertices, or no hatch data in the drawing); the out-parameters then hold
// the last hatch examined.
int findHatchByBoundary(const PointNode* boundary, double& scale, double& angle,
                        std::string& pattern, Point3& a, Point3& b, Point3& c, double tolerance,
                        ads_name found, std::string& layer);

}  // namespace trlv
