// The ground every owner-drawn list row is painted on.
#pragma once

#include "uiapi.h"

namespace trlv {

// Paints the row on the selection or window colour with its focus frame and readies the text
// colour to match; the device context to paint the cells with.
CDC* paintRowGround(const DRAWITEMSTRUCT& draw);

}  // namespace trlv
