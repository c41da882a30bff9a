// Cast shadows under a parallel light: the shadow polygons that the face groups of a view
// cast on one another, per receiving group, in view coordinates and trimmed where nearer
// groups hide them.
//
// Light coordinates: the world taken into the plane whose normal is the light vector, so that
// z grows toward the light and the light travels along -z.
#pragma once

#include "core/geometry/matrix4.h"
#include "views/shadow_entry.h"
#include "views/shadow_groups.h"
#include "views/shadow_polygons.h"

namespace trlv {

// The light-coordinate copy of one group. Its outlines' link holds the view outline each one
// was made from; count its state (kShadowed, kHiddenInView, both); reals the plan bounding
// box; ints the cell range in the light grid.
struct LightPlane {
  LightPlane* next = nullptr;
  ContourNode* outlines = nullptr;  // owned
  PlaneCoefficients plane;
  int number = 0;  // the group's, negative when the group is seen edge-on in the view
};

// A light outline's state bits.
constexpr int kShadowed = 1;     // wholly in the shadow of another outline
constexpr int kHiddenInView = 2;  // wholly behind a nearer outline in the view

// Below this |c| a plane counts as seen edge-on.
constexpr double kEdgeOnLimit = 0.005;

// [working drawing] The shadow entries of the groups (numbered 1, 2, 3 ... here in list
// order) under the light vector (world coordinates, toward the light) seen through the view
// matrix; groups seen edge-on in the view are freed and unlinked. Null when nothing is cast,
// and for a light vector of zero length or a view matrix that cannot be inverted. A user
// break sets cancelled; the entries returned then are incomplete and the caller discards them.
ShadowEntry* computeShadows(ShadowGroup*& groups, const Matrix4& view, const Point3& light,
                            bool& cancelled);

// Cuts the entries' shadows where a nearer group hides them, cleans each entry's polygons into
// outlines that do not overlap and numbers the entries 1, 2, 3 ... in list order.
ShadowEntry* hideShadows(ShadowEntry* entries, ShadowGroup* groups, const ShadowGrid& viewGrid,
                         bool& cancelled);

// The shared small steps of casting and hiding.
double depthOnPlane(const PlaneCoefficients& plane, double x, double y);
bool cellRangesOverlapInPlan(const ContourNode& a, const ContourNode& b);
void setCellRange(ContourNode& polygon, const ShadowGrid& grid);
const ShadowGroup* groupNumbered(const ShadowGroup* groups, int number);

// A progress meter of the status bar that advances one step after every n items and polls
// the user's break.
class ShadowProgress {
 public:
  ShadowProgress(const char* label, int items);
  ~ShadowProgress();
  // False, with cancelled set, when the user broke off.
  bool step(bool& cancelled);

 private:
  int m_every = 1;
  int m_done = 0;
};

}  // namespace trlv
