// Selections of one layer by its exact name.
#include "core/floors/exact_layer_selection.h"

#include "core/geometry/selection_helpers.h"
#include "edapi.h"

namespace trlv {

// Turns a layer name into a filter on group 8 with its wildcard characters escaped, and selects or
// erases through that one filter.
ResbufPtr exactLayerFilter(std::string_view layer) {
  std::string pattern = escapeWildcards(layer);
  return ResbufPtr(acutBuildList(8, pattern.c_str(), 0));
}

bool selectOnExactLayer(std::string_view layer, ads_name selection) {
  ResbufPtr filter = exactLayerFilter(layer);
  return acedSSGet("X", nullptr, nullptr, filter.get(), selection) == RTNORM;
}

void eraseOnExactLayer(std::string_view layer) {
  ads_name selection;
  // Without a match no set exists, so there is nothing to hand to eraseSelected.
  if (selectOnExactLayer(layer, selection)) eraseSelected(selection);
}

}  // namespace trlv
