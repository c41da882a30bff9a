// The indexes of one hidden-line computation: the segment lists filed by the starts of their
// segments (for the duplicate merge) and, in plan grids, the segments and hiders by their cell
// bounds, so that each step meets only what its bounds may overlap. Searches answer in the
// order of the lists, so the steps give what walking the lists gives.
//
// Lifetime: made on first use, owned by CSezione. The segment grid and the region files hold
// the segments of the region lists until resolveVisibility starts taking them apart.
#pragma once

#include <cstdint>
#include <vector>

#include "views/plan_grid.h"
#include "views/segment_ends.h"
#include "views/view_segments.h"

namespace trlv {

class CSezione;

struct HiddenLineIndex {
  explicit HiddenLineIndex(const CSezione& view);

  std::vector<SegmentEnds> regionEnds;
  SegmentEnds finalEnds;
  PlanGrid<ViewSegment> segments;
  PlanGrid<HidingFace> hiders;
  std::uint64_t sequence = 0;

  // The segment or hider was put at the head of its region's list.
  void fileSegment(ViewSegment* s, int region) { segments.insert(s, s->bounds, region, ++sequence); }
  void fileHider(HidingFace* h, int region) { hiders.insert(h, h->bounds, region, ++sequence); }
};

HiddenLineIndex& hiddenLineIndex(CSezione& view);

// A grid over the view's extents sized for about that many items.
template <typename T>
void spanViewGrid(PlanGrid<T>& grid, const CSezione& view, std::size_t items);

// The bounds of the view's extents in cells, and the squares per axis for the items.
struct GridSpan {
  int lowX, lowY, highX, highY, squares;
};
GridSpan viewGridSpan(const CSezione& view, std::size_t items);

template <typename T>
void spanViewGrid(PlanGrid<T>& grid, const CSezione& view, std::size_t items) {
  GridSpan s = viewGridSpan(view, items);
  grid.reset(s.lowX, s.lowY, s.highX, s.highY, s.squares);
}

}  // namespace trlv
