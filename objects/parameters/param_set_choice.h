// The record in which the modify, replace and apply flows keep what they learn of a source
// object: its type (exchanged with the engine's reading of an object), the set, the values and
// the opening side read back from the drawing.
#pragma once

#include <cstdint>
#include <string>

#include "core/geometry/point_list.h"
#include "objects/parameters/parameters.h"

namespace trlv {

struct ParamSetChoice {
  std::int32_t objectType = 0;  // 0: not yet fixed; set by the caller before each use
  bool changed = false;
  std::string setName;
  std::int32_t count = 0;  // the entries that go with the points
  ParameterList records;
  PointList points;
  double value = 0.0;  // an opening's side: 1 inside, 0 outside (a window's own value)
};

// Clears everything but the object type. The record owns its points, so a list still held is
// freed here rather than lost.
void initParamSetChoice(ParamSetChoice& record);
// Frees the points; nothing else changes.
void freeParamSetChoice(ParamSetChoice& record);

}  // namespace trlv
