// The viewport the user works in: in a layout, the paper-space viewport whose number is the
// host variable CVPORT (1 is paper space itself).
#pragma once

#include "dbapi.h"

namespace trlv {

inline constexpr int kPaperSpaceViewport = 1;

// [main thread] True when TILEMODE is not 0 (also when it cannot be read).
bool inModelSpace();
// [main thread] True when paper space itself is current (CVPORT 1).
bool paperSpaceCurrent();

// [working drawing] The current viewport of the layout open in mode; null in model space,
// when no viewport has that number or when it cannot be opened. The caller closes it.
AcDbViewport* openCurrentViewport(AcDb::OpenMode mode);

}  // namespace trlv
