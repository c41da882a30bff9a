// The layout shared by the library's search trees.
#include "core/geometry/implicit_tree.h"

namespace trlv {

ImplicitTree::ImplicitTree(int n) : order(n), position(n), inside(n, 1), count(n, 0) {
  for (int i = 0; i < n; ++i) order[i] = i;
}

void ImplicitTree::placeAll() {
  for (int i = 0; i < static_cast<int>(order.size()); ++i) position[order[i]] = i;
}

void ImplicitTree::takeOut(int place, int leafSize) {
  if (inside[place] == 0) return;
  inside[place] = 0;
  pathTo(place, leafSize, [this](int mid) { --count[mid]; });
}

}  // namespace trlv
