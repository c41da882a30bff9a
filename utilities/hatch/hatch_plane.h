// What every hatch of the engine shares: the coordinate system of its boundary's plane, the
// hatch entity with its pattern, and the loops taken into the plane.
#pragma once

#include <memory>
#include <string>

#include "core/geometry/contour_list.h"
#include "dbapi.h"

namespace trlv {

// The plane system of a boundary: A, B the lowest edge of the outer loop, C a third point of
// the plane at |AB| from A across it (all three without the elevation). matrix takes plane
// coordinates to the world, inverse the world to the plane.
struct HatchPlane {
  AcGeMatrix3d matrix;
  AcGeMatrix3d inverse;
  Point3 a, b, c;
};

// A boundary the engine can hatch: an outer loop of at least three vertices whose first edge
// is longer than a float's epsilon (shorter ones come from degenerate input and give a
// meaningless frame).
bool usableBoundary(const ContourNode* loops);

// The plane system of the outer loop, its origin raised by elevation and the pattern moved
// back by shift along x. False when the loop spans no plane.
bool hatchPlane(const ContourNode* loops, double elevation, double shift, HatchPlane& plane);

// A new hatch (not associative, normal style) with the pattern at the scale and the angle in
// degrees: custom when NAME.pat is on the support path, else predefined. Null when the host
// refuses the scale or the name.
std::unique_ptr<AcDbHatch> newPatternHatch(const char* layer, double angleDegrees, double scale,
                                           const char* pattern);

// Adds each loop (the outer one external, holes default), its vertices raised by elevation
// and taken into the plane by inverse, the first vertex repeated at the end. False when the
// host refuses a loop.
bool addHatchLoops(AcDbHatch& hatch, const ContourNode* loops, const AcGeMatrix3d& inverse,
                   double elevation);

// Evaluates the hatch; prints the message of a too tight pattern and answers false when the
// host cannot.
bool evaluatePatternHatch(AcDbHatch& hatch);

AcGePoint3d toGe(const Point3& p);

}  // namespace trlv
