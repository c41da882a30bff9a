// The build-up of one wall at the drawing scale as bands: one per layer of the wall type's
// build-up, each cut into pieces between the wall's ends and its openings.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/point_list.h"
#include "walls/model/wall_model.h"

namespace trlv {

struct BuildUpBand {
  std::string layer;    // a catalogue key
  std::string pattern;  // without a leading "-"
  double angle = 0.0;   // the wall's direction for a pattern named "-...", else 0
  double scale = 1.0;   // unitFactor x the layer's hatch scale
  // Closed pieces at the floor elevation; a vertex of edge code 1 starts the one edge drawn
  // as a line (the boundary with the previous layer).
  std::vector<PointList> polygons;
};

// A polyline across the wall from the pair's side to its partner, numbered: the two jambs of
// one opening share a number and bound no piece.
struct CutLine {
  PointList points;
  int number = 0;
};

// The cuts of the wall ordered from the side's start to its end: the wall's two ends (moved to
// the jambs of corner objects, which also move the pair's ends) and the jambs of the straight
// openings of the side's faces.
std::vector<CutLine> buildUpCutLines(WallPair& pair, double floorElevation);

// [working drawing] The bands of the pair at the model's scale, the last layer first; empty
// (after the system's message) when the type or its build-up at the scale is missing. A layer
// whose expression fails is reported and skipped. The partner may be turned to run the side's way.
std::vector<BuildUpBand> ComputeBuildUps(DEFMURI& model, WallPair& pair);

}  // namespace trlv
