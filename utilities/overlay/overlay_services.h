// The services of the walls subsystem that the renovation overlay calls: the jamb outlines of
// an opening in a straight wall. Each member stays empty until the walls install it when the
// module loads; an empty member reads no opening.
#pragma once

#include <functional>

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct OverlayServices {
  // The opening's insertion point and its two jamb outlines (each from the wall face where
  // it starts to the other face; the caller owns them), when the entity is an opening of a
  // straight wall; false, with nothing given, otherwise.
  std::function<bool(const ads_name entity, Point3& insertion, PointNode*& jamb1, PointNode*& jamb2)>
      readStraightOpening;
};

// The one table of the module.
OverlayServices& overlayServices();

}  // namespace trlv
