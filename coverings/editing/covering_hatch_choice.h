// The hatch that a covering gets again or anew on its top surface: the kind of the hatch it
// has, else the kind its shape asks for, with the settings of that kind.
#pragma once

#include <string>

#include "coverings/model/covering_model.h"

namespace trlv {

struct CoveringHatchSettings {
  int kind = 0;
  std::string pattern;
  double angle = 0.0;  // degrees
  double scale = 0.0;
  std::string layer;   // as the hatch engine takes it: a catalogue key or a floor layer name
};

// [working drawing] For the covering as readXdata left it (its hatch found or not) at the
// elevation of its floor: a found hatch keeps its kind and layer; otherwise a Z-profile gets
// kind 6 on the profile layer, a covering whose outer contour is not level kind 1 on the roof
// layer and any other kind 2 on the floor slab layer. Kinds 1, 2 and 6 then take the pattern,
// angle and scale of their settings, kind 2 of a floor-linked covering the floor layer of
// the elevation; any other kind keeps the values of the hatch found.
CoveringHatchSettings coveringHatchSettings(const CFALDA& covering, double elevation);

// Some vertex of the polygon lies above or below the first by more than EPS.
bool isSloped(const PointNode* polygon);

}  // namespace trlv
