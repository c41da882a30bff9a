// Tolerances of the drawing and editing commands, in drawing units unless they say otherwise.
#pragma once

namespace trlvhost {

// A break, stretch or explode piece shorter than this is no piece: it is dropped, so that a
// break at an end point leaves the curve whole instead of adding a zero-length part.
constexpr double kPieceLengthTolerance = 1e-9;
// Dimension origins closer than this (along the dimension line), or a radius or sweep below
// it, measure nothing.
constexpr double kMinMeasured = 1e-9;
// Largest distance of a chord from its arc, as a fraction of the radius (about 220 chords a
// full circle): pattern lines end within it of a curved boundary.
constexpr double kArcChordDeviation = 1e-4;
// A hatch family whose offset crosses its lines by less than this fraction of the offset's
// length runs along them (rounding of the angle only): its lines never advance.
constexpr double kParallelOffset = 1e-12;
// A lineweight (hundredths of a millimetre) closer than this to a platform value is that
// value exactly.
constexpr double kLineweightMatch = 1e-6;
// Segments an arc is sampled with when a selection window tests whether it crosses the arc.
constexpr int kArcSamples = 64;

}  // namespace trlvhost
