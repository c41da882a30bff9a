// The ARRAY block of the DRAW section (its body drawn once per step through the step's
// transform, with the variables of ARRAY_VARN recomputed for each step) and the transform it
// shares with ROTATE and the structure plane series.
#pragma once

#include "core/geometry/matrix4.h"
#include "core/layers/layer_catalogue.h"
#include "objects/definitions/array_variables.h"
#include "objects/object_context.h"

namespace trlv {

// The outer transform (translate by displacement, rotate by angle about centre) followed by
// step i of the step transform (translate by i times its displacement, rotate by i times its
// angle about its centre).
struct ArrayStep {
  Point3 outerDisplacement;
  Point3 outerCentre;
  double outerAngle = 0.0;
  int step = 0;
  Point3 displacement;
  double angle = 0.0;
  Point3 centre;
};
void arrayMatrix(const ArrayStep& step, Matrix4& out);
void arrayTransform(const ArrayStep& step, const Point3& point, Point3& result);

// Reads the ARRAY_VARN lines after the cursor up to END_VARN. 1; -1 (list empty) when a line
// is malformed or the lines end first.
int readArrayVariables(ArrayVariables& variables, ObjectContext& context);

// [block open] Reads an ARRAY block after its keyword line and draws it. kPrimitiveDone or
// a negative code; the cursor ends after its END_ARRAY line.
int drawArrayBlock(const Point3& outerDisplacement, const Point3& outerCentre,
                   double outerAngle, bool groupFilter, ObjectContext& context,
                   const PXR_LAYERC& catalogue);

}  // namespace trlv
