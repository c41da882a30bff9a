// Tolerances of the drawing and editing commands, in drawing units unless they say otherwise.
#pragma once

namespace trlvhost {

// A break, stretch or explode piece shorter than this is no piece: it is dropped, so that a
// break at an end point leaves the curve whole instead of adding a zero-length part.
constexpr double kPieceLengthTolerance = 1e-9;
// Segments an arc is sampled with when a selection window tests whether it crosses the arc.
constexpr int kArcSamples = 64;

}  // namespace trlvhost
