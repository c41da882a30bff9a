// Changing the drawing unit: the lengths kept in the drawing's records follow the new unit
// factor (drawing units per centimetre). Entities already drawn are not touched.
#pragma once

namespace trlv {

// [working drawing] Makes newFactor the drawing unit factor and rescales, by the ratio of the
// new factor to the old one, the length variables (the two area variables by its square),
// the lengths of every plot scale record, the floor heights and the wall thicknesses; the
// decimals shown by quantities and dimensions follow the new unit. A new factor below
// drawingTolerance, a factor that is not positive (new or old, which would make the ratio
// meaningless) or drawing variables that cannot be opened change nothing.
void rescaleForUnit(double newFactor);

}  // namespace trlv
