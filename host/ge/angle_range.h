// Angles brought into one turn.
#pragma once

namespace trlvhost {

// The angle in [0, 2pi): whole turns taken off, a negative angle turned forward.
double normalizeAngle(double radians);

}  // namespace trlvhost
