// The layer table of the working drawing: names, visibility, colour, and appending an
// entity to model space so that it shows at once.
#pragma once

#include <string>

#include "core/geometry/string_arrays.h"
#include "dbapi.h"

namespace trlv {

enum class LayerSwitch { OnOff = 0, Freeze = 1, Both = 2 };

// [working drawing] The layer of that name open in mode; null when it is missing or cannot
// be opened. Caller closes.
AcDbLayerTableRecord* openLayer(const char* name, AcDb::OpenMode mode);

// [working drawing] names becomes every layer name in table order, erased ones skipped.
void getLayerNames(StringArray& names);

// [working drawing] False when the layer exists and is frozen or off; true otherwise (also
// when the layer or its table cannot be opened).
bool isLayerVisible(const char* name);

// [working drawing] Shows or hides the layer: on/off, thawed/frozen, or both. Nothing
// happens when the layer is missing.
void setLayerVisibility(const char* name, bool show, LayerSwitch mode);

// [in a command] Sets the layer's colour index to colour, or to the next index when the
// layer has that colour already (255 wraps to 1), then regenerates quietly. The old index;
// nothing changes for a colour outside 1-255, and 7 comes back, with nothing changed, when
// the layer cannot be opened.
int changeLayerColor(const char* name, int colour);

// [working drawing] Appends the entity to model space, which then owns it, and closes it.
// eOk with id set, or the status of the first step that failed; the entity stays the
// caller's when model space did not take it.
Acad::ErrorStatus appendToModelSpace(AcDbEntity* entity, AcDbObjectId& id);

}  // namespace trlv
