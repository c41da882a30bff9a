// The section edges of the final segments joined where they continue one another.
#pragma once

namespace trlv {

class CSezione;

// Collinear section edges of the final list that overlap or touch within minLength become
// one edge, its cell bounds recomputed (with sameGroup, only edges of one face group).
void mergeTouchingSectionEdges(CSezione& view, bool sameGroup);

}  // namespace trlv
