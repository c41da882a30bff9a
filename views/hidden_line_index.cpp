// The indexes of the hidden-line steps, sized from the view's extents and its collection.
#include "views/hidden_line_index.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/point_list.h"
#include "views/face_node.h"
#include "views/view_state.h"

namespace trlv {
namespace {

// Items per grid square along each axis when they spread evenly: few enough squares that an
// item lies in only a few of them, enough that a square holds only a few items.
constexpr double kItemsPerSquareSide = 4.0;
constexpr int kMostSquaresPerAxis = 2048;

std::size_t collected(const CSezione& view) {
  return static_cast<std::size_t>(countNodes(view.faces) + countNodes(view.lines));
}

}  // namespace

GridSpan viewGridSpan(const CSezione& view, std::size_t items) {
  const auto& e = view.extents;
  GridSpan span{0, 0, 0, 0, 1};
  if (!(e[0] <= e[3] && e[1] <= e[4])) return span;  // nothing collected: one square
  span.lowX = static_cast<int>(std::floor(e[0] / view.cellSize));
  span.lowY = static_cast<int>(std::floor(e[1] / view.cellSize));
  span.highX = static_cast<int>(std::ceil(e[3] / view.cellSize));
  span.highY = static_cast<int>(std::ceil(e[4] / view.cellSize));
  const double perAxis = std::ceil(std::sqrt(static_cast<double>(items)) / kItemsPerSquareSide);
  span.squares = static_cast<int>(std::clamp(perAxis, 1.0, double(kMostSquaresPerAxis)));
  return span;
}

HiddenLineIndex::HiddenLineIndex(const CSezione& view)
    : regionEnds(kViewRegions, SegmentEnds(view.minLength)), finalEnds(view.minLength) {
  const std::size_t items = collected(view);
  spanViewGrid(segments, view, 4 * items);
  spanViewGrid(hiders, view, 2 * items);
}

HiddenLineIndex& hiddenLineIndex(CSezione& view) {
  if (!view.lineIndex) view.lineIndex = std::make_unique<HiddenLineIndex>(view);
  return *view.lineIndex;
}

}  // namespace trlv
