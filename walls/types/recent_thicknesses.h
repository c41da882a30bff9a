// The five wall thicknesses last used, most recent first, as the wall options offer them.
#pragma once

#include "core/records/list_records.h"

namespace trlv {

// The value becomes the most recent. A value already listed trades places with the most
// recent (its last occurrence does); a new one pushes the others down and drops the oldest.
void PushRecentThickness(TRLV_SPESSMURI& record, double value);

}  // namespace trlv
