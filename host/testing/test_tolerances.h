// The tolerances of the host's tests, each with its unit and the reason for its size.
#pragma once

namespace trlvhost::test {

// Drawing units or radians: the round-off allowed when a result is recomputed through
// trigonometry or an inverse (a few ulps of values near 1 to 100).
constexpr double kRoundOff = 1e-12;

// Drawing units: entity coordinates computed through sines and cosines after a transform or
// a filing round trip (arc extremes, rotated points of values up to a few hundred) agree to
// this; several such steps stack their round-off.
constexpr double kEntityRoundOff = 1e-9;

}  // namespace trlvhost::test
