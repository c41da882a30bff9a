// A chain of linear dimensions between consecutive points along a dimension line, drawn with
// the host's dimensioning mode, and the projection that makes such a chain of the points a
// command gathered.
#pragma once

#include <string>

#include "core/geometry/point_list.h"

namespace trlv {

// Sorts the list along the line (two points on the dimension line at the angle), keeps of
// points whose feet on the line coincide in plan the one nearer to the line (on equal
// distances the later goes), then moves every point onto its foot. direction becomes the
// perpendicular to the angle toward the first point off the line (the angle plus a quarter
// turn when every point lies on it or the list is empty). Answers the source points: copies
// of the kept points before projection, numbered 0, 1, ... in the sorted order, in reverse
// order, each kept point's vertex index naming its copy; null for an empty list. The caller
// owns both lists.
PointNode* projectPointsOnDimensionLine(PointNode** list, double unitFactor, const Point3 line[2],
                                        double angle, double& direction);

// What a chain of dimensions is drawn with.
struct DimensionChainRequest {
  std::string layerName;
  Point3 linePoint;                  // a point of the dimension line
  const PointNode* points = nullptr;   // the chain, on the dimension line
  const PointNode* sources = nullptr;  // the points before projection (associative styles)
  std::string keyword;               // "_HOR", "_VER" or "_ALI"
  double angle = 0.0;                // pointing away from the dimensioned objects
  double elevation = 0.0;
  double extension = 0.0;            // from a chain point to the dimension line
  double minimum = 0.0;              // the shortest length dimensioned
};

// [in a command] Draws a dimension between each two consecutive points at least the minimum
// apart in the style, on the layer (thawed, made current), moves the texts of the dimensions
// not longer than SQSOGLIA_TEDIT aside, and asks whether to add the overall dimension. A style
// the drawing lacks is replaced by the current one, whose name styleName then takes. In a
// "TRLVASSOC" style (not with "_ALI") the dimensions measure the source points. The host
// variables it sets and the current dimension style are as they were when it returns.
void drawDimensionChain(std::string& styleName, const DimensionChainRequest& request);

}  // namespace trlv
