// The user-assigned parameters of a parametric object: the pairs of a 1070 number and its
// value after the eight fixed items of its TRLV5$_$PARAMETRI- data.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct ObjectParameters {
  std::string definition;                       // the object definition file name
  std::vector<std::pair<int, double>> values;   // in data order; a text value reads 0
  Point3 insertion;                             // group 10
  double rotation = 0.0;                        // group 50, radians
};

// [working drawing] False when the entity carries no TRLV5$_$PARAMETRI- data.
bool readObjectParameters(const ads_name entity, ObjectParameters& parameters);
// How many pairs hold the number.
int parameterCount(const ObjectParameters& parameters, int number);
// The first value of the number, else the fallback.
double parameterOr(const ObjectParameters& parameters, int number, double fallback);

}  // namespace trlv
