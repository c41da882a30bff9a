// J3SLABS' geometry: two slabs cast onto a destination slab (each picked edge moved onto the
// destination's plane along its neighbouring edges), and the opening of the destination
// where they meet, as a notch of its outline or as a hole.
#pragma once

#include "adsapi.h"
#include "core/geometry/contour_list.h"

namespace trlv {

// One slab to cast, from its entity and the pick point on its edge.
struct CastSlab {
  ads_name entity = {0, 0};
  Point3 pick;
  PointList vertices;  // its distinct outer vertices, moved edge in place once cast
  Point3 meet[2];      // where its edge meets the destination's plane: the new M and N
};

// Where the casting stopped, with the system's message, or None.
enum class CastFailure { None, EdgeNotFound, NoIntersection, NotOnDestination, Impossible };
const char* castFailureMessage(CastFailure failure);

// [working drawing] The slab's picked edge M -> N moved onto the destination's plane along the
// edges before M and after N (its vertices changed in place); destinationOutline the
// destination's distinct outer vertices.
CastFailure castSlab(CastSlab& slab, const ads_name destination, PointNode* destinationOutline);

// The destination's contours (outer first) given the opening between the two cast edges: a
// notch inserted into the outer contour, or a hole appended, as the four meeting points lie
// in the outline. The contours are changed only on success.
CastFailure openDestination(const CastSlab slabs[2], PointNode* destinationOutline, ContourNode* contours);

}  // namespace trlv
