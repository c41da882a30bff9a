// The one bound on every approximation of an arc by chords, whatever the chord's source (the
// plot scale's chord length, a stair's own scale, a division count): the chord asked for is
// never below drawingTolerance (unless the arc itself is shorter than two such chords), and
// one arc never takes more than kMaxArcChords chords. A chord or a radius stored in a drawing
// that breaks it makes the command refuse the arc with its approximation message instead of
// building millions of points.
#pragma once

namespace trlv {

// The most chords of one arc: a curved wall of 100 m radius at the 15 cm chord of a plot
// scale takes about 4,200 for a full turn.
constexpr double kMaxArcChords = 20000.0;

// True when an arc of radius (drawing units) and sweep (radians, above 0) approximated by
// chords of at most chord keeps to the bound; the chords are also at most half the arc's
// length and the radius, as arcToPoints takes them. False for any value that is not finite
// or a radius that is not positive.
bool arcChordsWithinBound(double chord, double radius, double sweep);

}  // namespace trlv
