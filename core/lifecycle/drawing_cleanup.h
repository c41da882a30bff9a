// The clean-up run on every drawing as it loads: entities whose "ACAD" extended entity data
// begins with the text "ASC_BOUNDS" lose all of their "ACAD" data.
#pragma once

namespace trlv {

// [drawing load] Cleans the working drawing; other applications' data stays untouched, and
// so does "ACAD" data whose first text is anything else ("asc_bounds" included).
void stripAscBoundsXdata();

}  // namespace trlv
