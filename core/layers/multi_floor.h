// The multi-floor switch: drawing variable TRLVLAYERQP. At 0 (the default) the program's
// layers are split per floor by a suffix on their names; otherwise no layer carries one and
// every entity lies on floor elevation 0.
#pragma once

namespace trlv {

inline constexpr int kMultiFloorOffIndex = 129;  // TRLVLAYERQP

// [working drawing] True when floor layer names are used (also when the variable cannot be
// read: it then reads 0).
bool multiFloorOn();

}  // namespace trlv
