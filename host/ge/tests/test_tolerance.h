// Tolerances of the host geometry tests.
#pragma once

namespace getest {
// Floating-point round-off allowed when a result is recomputed through trigonometry or an
// inverse (a few ulps of values near 1 to 100).
constexpr double kRoundOff = 1e-12;
}  // namespace getest
