// The arc approximation of a curved wall: the angular step of the current chord and the span
// of the opening (or of the whole face) laid on multiples of that step.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/arc_bound.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "edapi.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

int approximationTooHigh() {
  acutPrintf("\nThe approximation for the curved wall is too high");
  return 0;
}

// 2 asin(ratio), false when the ratio leaves the sine's range (a chord or an opening wider
// than the arc's diameter).
bool doubleArcSine(double ratio, double& angle) {
  if (!(std::fabs(ratio) <= 1.0)) return false;
  angle = 2.0 * std::asin(ratio);
  return true;
}

struct Span {
  double start = 0.0;
  double end = 0.0;
};

// The whole curved face that holds the other arc (the arc itself without a face):
// parameters 13 and 20 and the rotation at its middle.
Span faceSpan(ObjectContext& context, const ArcData& otherArc) {
  ArcData face = otherArc;
  const auto& arcFace = hostFittingServices().arcFace;
  if (!arcFace) {
    reportMissingService("The floor walls model");
  } else if (!arcFace(context.elevation, context.otherHostEntity, face)) {
    face = otherArc;
  }
  const double sweep = angleSweep(face.startAngle, face.endAngle);
  setSystemValue(20, sweep, context.parameters);
  setSystemValue(13, face.radius, context.parameters);
  context.rotation = face.startAngle + sweep / 2.0;
  return {face.startAngle, face.startAngle + sweep};
}

}  // namespace

int fitCurvedWall(ObjectContext& context) {
  if (!hasEntity(context.hostEntity) || !hasEntity(context.otherHostEntity)) return 0;
  ArcData picked, other;
  if (!getArcData(context.hostEntity, picked) || !getArcData(context.otherHostEntity, other)) {
    return 0;
  }
  setExistingParameter(context, 1, other.radius - picked.radius);
  const double r = picked.radius;
  double step = 0.0;
  if (!doubleArcSine(getScaleValue(0) / (2.0 * r), step) || step < drawingTolerance) {
    return approximationTooHigh();
  }

  Span span;
  if (context.objectType == kCurvedWall) {
    const ParameterRecord* width = findParameter(8, context.parameters);
    if (width == nullptr) return 0;
    double opening = 0.0;
    if (!doubleArcSine(width->value / (2.0 * r), opening)) return approximationTooHigh();
    span = {context.rotation - opening / 2.0, context.rotation + opening / 2.0};
    setSystemValue(13, r, context.parameters);
  } else {
    span = faceSpan(context, other);
  }
  const double spanned = span.end - span.start;
  if (spanned < 2.0 * step || !arcChordsWithinBound(getScaleValue(0), r, spanned)) return approximationTooHigh();

  const double first = std::ceil(span.start / step) * step;
  const double last = std::ceil(span.end / step) * step - step;
  setSystemValue(10, first - context.rotation, context.parameters);
  setSystemValue(11, last - context.rotation, context.parameters);
  setSystemValue(12, step, context.parameters);
  context.rotation = normalAngle(context.rotation);
  setTurnTexts(context, 0.75, 1.75, context.mirrored);
  return 1;
}

}  // namespace trlv
