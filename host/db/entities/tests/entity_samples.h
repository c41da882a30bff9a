// One sample of every entity kind, with fields away from their defaults, for the filing and
// extents tests.
#pragma once

#include <vector>

#include "entity_test_support.h"

namespace enttest {

struct Sample {
  const char* name;
  EntityFactory make;
};

// Every kind the host files on its own (complex entities without their sub-entities).
const std::vector<Sample>& entitySamples();

constexpr double kHalfPi = 1.5707963267948966;

}  // namespace enttest
