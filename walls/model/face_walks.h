// What the users of the floor walls model call besides its members: the outline of a pillar
// and the display of a traced contour.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

// [working drawing] The pillar's "TRLV5$_$PILASTROSTR-" points as a polygon (edge codes 1),
// each z the pillar's floor elevation when its layer gives one. Null without the group or
// its points. Caller owns the list.
PointNode* readPillarOutline(const ads_name pillar);

// [in a command] Draws the contour with temporary highlighted vectors: mode >= 1 red and open
// (a cross tick at each end; with message "The selected contour is not closed" is printed),
// 0 green and closed, a negative mode closed in colour -mode.
void drawContour(const PointNode* points, int mode, bool message);

}  // namespace trlv
