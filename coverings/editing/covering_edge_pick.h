// Picking an edge of a slab or roof pitch: the pick of a covering INSERT (not a Z-profile),
// and the contour edge under the pick point snapped to the covering and put on its soffit.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"
#include "coverings/slabs/slab_plane.h"

namespace trlv {

inline constexpr const char* kNotASlab = "\nThe selected object is not a slab";
inline constexpr const char* kNotOnEdge = "\nThe selected point is not on an edge";

// [in a command] Asks with the prompt (keywords for acedInitGet, may be null) until a
// covering whose flags mark no Z-profile is picked (a pick on its hatch picks it): a miss
// (ERRNO 7) or another entity asks again, the latter with kNotASlab. RTNORM with the entity and the pick point, RTKWORD, or
// the status that ended the prompt.
int pickSlab(const char* prompt, const char* keywords, ads_name entity, ads_point picked);

// The picked slab's outer contour and the picked edge.
struct SlabEdge {
  PointList contour;  // distinct soffit vertices, counter-clockwise
  SlabPlane plane;
  Point3 start, end;  // the picked edge's ends, in plan (z = 0)
};

enum class SlabEdgeResult { Found, NoPlane, NotOnEdge };

// [working drawing] The slab's contour and plane, and the edge holding the pick point snapped
// to the nearest point of the covering ("_NEAR") and put on the soffit plane.
SlabEdgeResult findSlabEdge(const ads_name slab, const ads_point picked, SlabEdge& edge);

// The message of a failed lookup.
const char* slabEdgeMessage(SlabEdgeResult result);

// The polygon at z = 0 (in place).
void flatten(PointNode* polygon);

}  // namespace trlv
