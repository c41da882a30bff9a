// The hatch that fills one shadow polygon inside the view's block.
#pragma once

#include <string>

#include "core/geometry/point_list.h"

namespace trlv {

// The colour index of shadows past the 255th receiving group, and of a colour number of 0.
constexpr int kLastShadowColour = 255;

struct ShadowHatchStyle {
  std::string layer;
  std::string pattern;
  double scale = 1.0;
  double angleDegrees = 0.0;
  bool differentColours = false;
  bool gradient = false;
  double gradientAngle = 0.0;  // radians
};

// [working drawing] A hatch of the polygon (in plan, fewer than three points make none) on
// the style's layer, appended to the named block (the model space when null); colour number
// is the entry's. A gradient blends from SETOMBRE_SECONDOCOL to the colour number (different
// colours) or the catalogue colour of the layer (8 when it has no row). A pattern found as "<name>.pat" on the support
// path is custom, any other predefined. A hatch the host cannot evaluate is dropped.
void writeShadowHatch(const char* blockName, const PointNode* polygon, const ShadowHatchStyle& style,
                      int colourNumber);

}  // namespace trlv
