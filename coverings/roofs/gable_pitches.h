// The pitches of a gable roof over three points: the two ends of the gutter side and a point
// on the opposite side. Two shapes: a plain gable roof (two pitches meeting at a horizontal
// ridge) and one whose gable ends are cut by half-hips (four contours). The contour jig's
// gable mode keeps the contours and recomputes them from its definition points.
//
// Tolerance rule: the gutter ends must lie at least EPS apart, or nothing is recomputed; the
// opposite point counts as lying to the left of the gutter when the angle to it is a right
// angle within drawingTolerance, else the gutter ends are exchanged.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/geometry/point3.h"

namespace trlv {

// The roof settings the gable mode works with; lengths in drawing units, slopes in percent.
struct GableSettings {
  bool halfHips = false;        // cut both gable ends by a half-hip
  bool halfHipByWidth = true;   // the half-hip is given by its eave length, else its elevation
  bool gutterAtWall = false;    // the gutter elevation applies at the wall, one overhang in
  double frontalOverhang = 0.0; // beyond both ends of the gutter side
  double halfHipEaveLength = 0.0;
  double halfHipEaveElevation = 0.0;
  double frontalSlope = 0.0;    // of the half-hips
  double overhang = 0.0;        // beyond both long sides
  double slope = 0.0;           // of the main pitches
  double gutterElevation = 0.0;
};

// Whether the half-hips fit the roof.
enum GableOutcome : int {
  kGableFits = 0,
  kHalfHipTooWide = 1,  // by width: its eave is longer than the roof is wide
  kHalfHipTooLow = 2,   // by elevation: its eave lies below the long eaves (or above the ridge)
  kHalfHipTooDeep = 3,  // the two half-hips are deeper together than the gutter side is long
};

// The preview contours of the shape, every vertex at the origin: plain, contour 0 coded
// 1, 1, 0, 1 and contour 1 coded 1, 1, 1, 1; with half-hips, contours 0 and 2 of three
// vertices coded 1, contour 1 of six coded 1, 1, 0, 1, 0, 1 and contour 3 of six coded
// 1, 1, 0, 0, 0, 1. The code of a vertex governs the edge to the next vertex. The caller owns
// the list.
ContourNode* gablePreviewContours(bool halfHips);

// The provisional definition points while the gutter is being given: with none of the three
// points given, the second end lies 200 x unit along x from the first; with fewer than two
// given, the opposite point lies 100 x unit to the left of the gutter's second end.
void provisionalGablePoints(int pointsGiven, double unit, Point3 points[3]);

// Recomputes the points (and with half-hips the codes of contours 0 and 2) of contours that
// gablePreviewContours made for settings.halfHips, and the outcome. With half-hips that do
// not fit, the half-hips keep their points and get code 0, and both main pitches collapse
// onto the roof's centre. False, with nothing changed, when the gutter ends coincide.
bool updateGableContours(const GableSettings& settings, const Point3 points[3], ContourNode* contours,
                         int& outcome);

}  // namespace trlv
