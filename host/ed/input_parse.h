// Reading typed values as the platform reads them: numbers in the C locale, integers, points
// ("x,y[,z]", "@dx,dy[,dz]", "@d<a", "d<a", "@") and angles in degrees.
#pragma once

#include <optional>
#include <string_view>

#include "ge/angle_range.h"
#include "geapi.h"
#include "io/c_locale_number.h"

namespace trlvhost {


// What the typed point is relative to.
struct PointContext {
  AcGePoint3d lastPoint;  // LASTPOINT: the origin of "@" forms
  double elevation = 0;   // z of a point typed in 2D
  double angBase = 0;     // the zero direction of typed angles (radians)
  bool clockwise = false; // ANGDIR 1
  int angleUnits = 0;     // AUNITS: how a bare typed angle is read (0 degrees ... 3 radians)
};
std::optional<AcGePoint3d> parsePoint(std::string_view text, const PointContext& context);

// A typed angle in the current angle units, turned into an absolute direction in radians by
// ANGBASE and ANGDIR.
std::optional<double> parseAngle(std::string_view text, const PointContext& context);

// The absolute direction in radians of an angle (radians) measured from ANGBASE in ANGDIR's
// sense; of an angle in degrees.
double directionOf(double angle, const PointContext& context);
double directionOfDegrees(double degrees, const PointContext& context);
// The direction of a number answered to an angle prompt from code (RTREAL, RTSHORT), read in
// the angle units as a typed number is: radians (AUNITS 3), grads (2), else degrees.
double directionOfUnits(double value, const PointContext& context);


}  // namespace trlvhost
