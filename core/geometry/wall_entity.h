// Deciding whether an entity is a wall line or arc, and on which floor: its type, its layer,
// the wall-layer list of the drawing and, with the multi-floor switch on, the floor suffix of
// its layer.
#pragma once

#include "adsapi.h"

namespace trlv {

// [working drawing] True when the entity's type and layer are those asked (letter case
// ignored). With printMessages the reason of a refusal is printed.
bool checkEntityTypeLayer(const ads_name entity, const char* type, const char* layer,
                          bool printMessages);

// [working drawing] True when the entity is a wall entity of the type: its layer is a wall
// layer of the list (with the multi-floor switch on, "TRLV" + a listed name + a floor
// suffix). checkElevation: the floor must be elevation exactly; otherwise elevation receives
// the floor (0 with the switch off, set at once). rejectRectangleLines refuses the lines of
// the rectangle wall commands. With printMessages the reason of a refusal is printed (none
// when the layer is simply not a wall layer).
bool checkWallEntity(const ads_name entity, const char* type, bool printMessages,
                     double& elevation, bool checkElevation, bool rejectRectangleLines);

// [working drawing] Takes out of the selection set every entity that is neither a line nor
// an arc, and every wall line and wall arc: the free lines and arcs stay.
void filterFreeLinesArcs(const ads_name selection);

}  // namespace trlv
