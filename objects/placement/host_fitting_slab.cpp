// The plane of the slab an object stands on, and the derived values of a stair.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

void setPlane(ObjectContext& context, double a, double b, double c, double d, double thickness) {
  // The order is fixed by the parameter numbers: a, b, c, d go to 20 to 23 and the thickness to
  // 24.
  const double values[5] = {a, b, c, d, thickness};
  for (int i = 0; i < 5; ++i) setSystemValue(20 + i, values[i], context.parameters);
}

// The slab's thickness measured vertically through its contour's slope.
double verticalThickness(double thickness, const PointNode* contour) {
  const auto& slope = hostFittingServices().planeSlopePercent;
  if (!slope) {
    reportMissingService("The slab slope");
    return thickness;
  }
  // Only kind 1, a sloped plane, changes the thickness; a horizontal or vertical one returns it as
  // stored.
  int kind = 0;
  const double percent = slope(contour, kind);
  if (kind != 1) return thickness;
  // The slope goes from percent to degrees: 100 percent gives atan(1), passed on as 45.
  return slopeLength(thickness, std::atan(percent / 100.0) * 180.0 / piValue);
}

}  // namespace

int readSlabPlane(ObjectContext& context) {
  if (!hasEntity(context.hostEntity)) {
    // An object without a slab is no failure: the coefficients 0, 0, 1, 0 describe the plane z =
    // 0, with no thickness.
    setPlane(context, 0.0, 0.0, 1.0, 0.0, 0.0);
    return 1;
  }
  // app points into the chain that data holds, so data must live as long as app is read.
  ResbufPtr data;
  resbuf* app = slabCoveringData(context.hostEntity, data);
  const resbuf* thickness = app ? findGroup(app, 1040) : nullptr;
  if (thickness == nullptr) return -1;
  const auto& readContours = hostFittingServices().readSlabContours;
  if (!readContours) {
    reportMissingService("The slab contours");
    return -1;
  }
  // The service leaves freeing to its caller, so the list takes the contours over. Its head is the
  // outer contour, the one that gives the plane and the slope.
  ContourList contours(readContours(app));
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  if (!contours || !polygonPlane(contours->head, a, b, c, d)) return -1;
  // With c near zero the plane is vertical and gives no height for a point in plan. The parameters
  // are written only after this check, so a failure keeps their old values.
  if (std::fabs(c) < EPS) return -1;
  setPlane(context, a, b, c, d, verticalThickness(thickness->resval.rreal, contours->head));
  return 1;
}

void computeStairValues(ObjectContext& context) {
  ParameterList& list = context.parameters;
  ParameterRecord* flights = findParameter(6, list);
  // A user-assigned value is kept. Otherwise a missing part counts as 0: 31 = 5 and 33 = 1 without
  // 34 give 6.
  if (flights != nullptr && flights->kind != kUserAssigned) {
    double sum = 0.0;
    for (int number : {31, 33, 34}) {
      if (const ParameterRecord* part = findParameter(number, list)) sum += part->value;
    }
    flights->value = sum;
  }
  // Taken after the sum is stored, so the value derived below uses the new parameter 6, or 0 when
  // there is none.
  const double p6 = flights ? flights->value : 0.0;
  const ParameterRecord* p4 = findParameter(4, list);
  const ParameterRecord* p5 = findParameter(5, list);
  // The two branches are inverse: 4 = 3000 and 6 = 15 give 5 = 200 here, while 5 = 200 and 6 = 15
  // give 4 = 3000 in the other.
  if (context.objectType == kStairCutByRatio) {
    // Only a count of exactly 0 has no ratio: any other one divides.
    setSystemValue(5, p6 == 0.0 ? 0.0 : (p4 ? p4->value : 0.0) / p6, list);
  } else {
    setSystemValue(4, (p5 ? p5->value : 0.0) * p6, list);
  }
}

}  // namespace trlv
