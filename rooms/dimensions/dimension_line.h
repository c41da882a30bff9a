// The dimension line of the plan, room and vertex dimensions: its angle as the user gives it,
// its layer, and the chain of the gathered points projected on it.
#pragma once

#include <string>

#include "core/geometry/point_list.h"

namespace trlv {

// "\nPoints and dimension line angle are not consistent": fewer than two points to dimension.
extern const char* const kNotConsistentMessage;

// [in a command] Asks the angle of the dimension line; Enter asks for a LINE parallel to it
// instead. withOptions offers the keyword "Options", which opens the vertex dimension
// options and asks again. False when the user gave up (cancel, or Enter at the line pick).
bool AskDimensionLineAngle(double& angle, bool withOptions);

// The keyword of the host's dimensioning mode and the angle of an angle option (SQEORIENT,
// SQPORIENT): "_HOR" 0, "_VER" pi/2, "_ALI" (whose angle is asked).
const char* orientationKeyword(int orientation);
double orientationAngle(int orientation);

// [working drawing] The dimension layer made from the catalogue key held by the drawing
// variable (of LAYERC.DEF) for the floor.
std::string makeDimensionLayer(int layerVariable, double elevation);

// What the chain of one dimension line is drawn with.
struct DimensionLine {
  Point3 ends[2];         // two points of the line at the angle
  double angle = 0.0;
  std::string keyword;    // "_HOR", "_VER" or "_ALI"
  std::string layer;
  std::string style;
  double unitFactor = 1.0;
  double elevation = 0.0;
  double extension = 0.0;  // the points move by it toward what they dimension
  double minimum = 0.0;
  const Point3* linePoint = nullptr;  // given: the chain's line point, else the projected head
};

// [in a command] Projects the points on the line and draws them as one chain of dimensions;
// fewer than two projections print "\nPoints and dimension line angle are not consistent"
// and draw nothing. Consumes the points.
void drawDimensionLine(PointList points, DimensionLine line);

}  // namespace trlv
