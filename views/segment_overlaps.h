// Visible segments that lie on one another in plan (an edge of one face along the edges of
// two neighbours, split where they meet) are drawn once: each plan stretch goes to the
// segment that wins it, section edges first, then the nearer, then the larger colour.
#pragma once

namespace trlv {

class CSezione;

// Trims the final segments so that no two cover the same stretch in plan (within minLength);
// pieces shorter than minLength go.
void removeSegmentOverlaps(CSezione& view);

}  // namespace trlv
