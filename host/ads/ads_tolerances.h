// The named tolerances and resolutions of the C-style API's geometry.
#pragma once

namespace trlvhost {

// Selection by window or polygon: a point this far from the boundary (relative to the
// boundary's size, at least 1 drawing unit) lies on it, and "on" counts as inside, so an
// entity drawn up to the window's edge is inside the window.
constexpr double kSelectionRelTol = 1e-9;
// Circles and arcs are tested as polygons of this many sides per full turn; the chord
// error is below 0.2% of the radius, far inside a pick box.
constexpr int kArcSidesPerTurn = 72;

}  // namespace trlvhost
