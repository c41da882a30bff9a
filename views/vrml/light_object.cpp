// Selecting and reading the light objects.
#include "views/vrml/light_object.h"

#include <cmath>
#include <optional>

#include "core/floors/transfer_steps.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "views/vrml/object_parameters.h"

namespace trlv {
namespace {

// Collects the drawing's lights in two reads per insert: the kind from one block of extended data,
// the position, direction and colour values from the parameter block. An insert of another type
// code, or one lacking either, is passed over. Angles arrive in degrees for the tilt but in
// radians for the rotation.
constexpr int kLightType = 49;
constexpr int kKindNumber = 34;
constexpr int kRaise = 45;
constexpr int kRadius = 46;
constexpr int kFalloff = 47;
constexpr int kTightness = 48;
// A parameter number, unrelated to the equal type code above.
constexpr int kTilt = 49;
constexpr int kDistance = 51;
constexpr int kIntensity = 59;
constexpr int kRed = 60;
constexpr double kPi = 3.14159265358979323846;

// The value paired with 34 in the TRLV5$_$PARASPEC- data.
std::optional<int> lightKind(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kTypeValues);
  const resbuf* app = data ? findXDataApp(data.get(), xdata::kTypeValues) : nullptr;
  const resbuf* item = app == nullptr ? nullptr : app->rbnext;
  // Walks number and value two items at a time, stopping at the next application name or at a
  // number with no value after it.
  for (; item != nullptr && item->restype != 1001 && item->rbnext != nullptr;
       item = item->rbnext->rbnext) {
    const resbuf* value = item->rbnext;
    if (item->restype != 1070 || item->resval.rint != kKindNumber) continue;
    // A real is truncated, so 2.0 gives 2. A value of any other type does not end the search; a
    // later pair may still match.
    if (value->restype == 1040) return static_cast<int>(value->resval.rreal);
    if (value->restype == 1070) return value->resval.rint;
  }
  return std::nullopt;
}

LightObject readLight(const ObjectParameters& parameters, int kind, double unitFactor) {
  LightObject light;
  light.kind = kind;
  light.position = parameters.insertion;
  for (const auto& pair : parameters.values) {
    // Repeated raises add up, unlike the other parameters, where the first one counts: 20 and 30
    // lift the light by 50.
    if (pair.first == kRaise) light.position.z += pair.second;
  }
  const double tilt = parameterOr(parameters, kTilt, 0.0) * kPi / 180.0;
  const double distance = parameterOr(parameters, kDistance, 100.0 * unitFactor);
  // Measured from the already raised position. With distance 100, tilt 30 degrees and rotation 0
  // the point lies about 86.6 further in x and 50 higher.
  light.litPoint = {light.position.x + distance * std::cos(tilt) * std::cos(parameters.rotation),
                    light.position.y + distance * std::cos(tilt) * std::sin(parameters.rotation),
                    light.position.z + distance * std::sin(tilt)};
  light.intensity = parameterOr(parameters, kIntensity, light.intensity);
  // The three channels must keep consecutive numbers from kRed; a missing one keeps its own
  // default.
  for (int i = 0; i < 3; ++i) light.colour[i] = parameterOr(parameters, kRed + i, light.colour[i]);
  light.radius = parameterOr(parameters, kRadius, light.radius);
  light.falloff = parameterOr(parameters, kFalloff, light.falloff);
  light.tightness = parameterOr(parameters, kTightness, light.tightness);
  return light;
}

}  // namespace

std::vector<LightObject> drawingLights(double unitFactor) {
  std::vector<LightObject> lights;
  ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", -3, 1001, xdata::kParameters, 0));
  for (const EntityRef& entity : selectEntities(filter.get())) {
    ObjectParameters parameters;
    // Tested first, so the parameters of other parametric objects are not read.
    if (getParametricTypeCode(entity.data()) != kLightType) continue;
    const std::optional<int> kind = lightKind(entity.data());
    if (kind && readObjectParameters(entity.data(), parameters)) {
      lights.push_back(readLight(parameters, *kind, unitFactor));
    }
  }
  return lights;
}

}  // namespace trlv
