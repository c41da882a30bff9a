// The layout shared by the library's search trees: the items in one array in which each
// subtree [lo, hi) has its root at the middle, so that nodes need no links, and items can be
// taken out (counted per subtree) without rebuilding.
#pragma once

#include <vector>

namespace trlv {

struct ImplicitTree {
  // n items, ids 0 to n - 1, all inside, in id order until the tree is built.
  explicit ImplicitTree(int n);
  // Records each id's place, once the tree has ordered them.
  void placeAll();
  // Visits the roots of the subtrees that hold the place, from the whole tree down to the
  // subtree rooted there or to one of at most leafSize items.
  template <class Each>
  void pathTo(int place, int leafSize, Each each) const {
    int lo = 0, hi = static_cast<int>(order.size());
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      each(mid);
      if (place == mid || hi - lo <= leafSize) return;
      if (place < mid)
        hi = mid;
      else
        lo = mid + 1;
    }
  }
  // Takes out the item at the place.
  void takeOut(int place, int leafSize);

  std::vector<int> order;     // the ids in tree order
  std::vector<int> position;  // each id's place in order
  std::vector<char> inside;   // by place
  std::vector<int> count;     // items still inside each subtree, by its root's place
};

}  // namespace trlv
