// The pitches of a hip roof over its eave polygon, for every simple polygon: the solver's
// faces wherever they make a closed roof, and otherwise the straight skeleton's.
//
// The solver is a search whose faces stored drawings rely on; they are kept wherever they
// pass the closed-roof check. Where it finds no roof for a polygon that has one, or its roof
// fails the check, the skeleton of the same eave polygon gives the faces in the same form.
#pragma once

#include <vector>

#include "core/geometry/point3.h"
#include "coverings/roofs/hip_roof_solver.h"

namespace trlv {

// [in a command] The solver's settings (slope) as the command set them; eaves as solve takes
// them. Prints the message of a failure: a slope of 0 and the break key keep the solver's,
// and a roof that neither way closes gives "\nCannot create the roof! Its pitches do not
// close.". Faces only when solved.
HipRoofResult solveHipRoof(HipRoofSolver& solver, const std::vector<Point3>& eaves);

}  // namespace trlv
