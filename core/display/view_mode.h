// The display modes: the 2D plan, the 3D model or both shown, by the layer patterns of
// VXD.LST. In model space a mode switches layers on and off; in a layout it freezes and
// thaws them in the current viewport only, so that each viewport keeps its own mode.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry/status_line.h"
#include "dbapi.h"

namespace trlv {

inline constexpr int kViewModeIndex = 123;  // VXDSTATE: the mode of model space

// [working drawing] Whether the current viewport shows the 2D and the 3D representation: a
// layer that is no floor layer, matches a pattern of the list (as written) and is not
// frozen in the viewport. Both false when VXD.LST is missing (reported) or there is no
// current viewport.
void viewportRepresentations(bool& shows2d, bool& shows3d);

// [main thread] value2d when the layer name matches a V2D pattern (as written), else value3d
// when it matches a V3D pattern, else -1 (also when VXD.LST is missing: reported).
int classifyViewLayer(std::string_view layer, int value2d, int value3d);

// [working drawing] Shows the representations of the mode (kViewMode2d, kViewMode3d or
// kViewModeBoth) and hides the other: in model space the layers of the patterns are switched
// on or off; in a layout they are thawed or frozen in the current viewport (a layer of both
// lists ends frozen), and floor layers of floors hidden in the viewport stay frozen.
// Nothing happens while paper space itself is current or when VXD.LST is missing
// (reported); a VXD.LST without its END line changes no viewport.
void applyViewMode(bool modelSpace, int mode);

// [working drawing] One pattern (letter case ignored): in model space each matching layer
// is switched on (show) or off at once; in a layout it is added to ids, unless it is the
// floor layer of a floor hidden in the current viewport.
void collectViewModeLayers(AcDbObjectIdArray& ids, const std::string& pattern, bool modelSpace,
                           bool show);

}  // namespace trlv
