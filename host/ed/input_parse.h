// Reading typed values as the platform reads them: numbers in the C locale, integers, points
// ("x,y[,z]", "@dx,dy[,dz]", "@d<a", "d<a", "@") and angles in degrees.
#pragma once

#include <optional>
#include <string_view>

#include "geapi.h"

namespace trlvhost {

// A real: the whole text must be a number ("1", "-2.5", ".5", "1e3").
std::optional<double> parseReal(std::string_view text);
// An integer: digits with an optional sign, no fraction; any size (the caller checks range).
std::optional<long long> parseInteger(std::string_view text);

// What the typed point is relative to.
struct PointContext {
  AcGePoint3d lastPoint;  // LASTPOINT: the origin of "@" forms
  double elevation = 0;   // z of a point typed in 2D
  double angBase = 0;     // the zero direction of typed angles (radians)
  bool clockwise = false; // ANGDIR 1
};
std::optional<AcGePoint3d> parsePoint(std::string_view text, const PointContext& context);

// A typed angle in degrees, turned into an absolute direction in radians by ANGBASE and ANGDIR.
std::optional<double> parseAngle(std::string_view text, const PointContext& context);

}  // namespace trlvhost
