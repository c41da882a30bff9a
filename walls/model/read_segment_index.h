// The wall LINEs a floor walls model has read and not yet chained, under a box tree by their
// ends, so that the growth of a straight face finds the lines that touch its tip without
// walking the whole list; the list is kept in step as lines are taken out of it.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/geometry/segment_tree.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

class ReadSegmentIndex {
 public:
  // The list from its head on, as it is now; lines may then leave it only through take().
  // reach: how far from a point an end may lie (in x and in y) and still be found there.
  ReadSegmentIndex(FaceSegment*& head, double reach);

  // The first line in list order that passes, among those with an end within reach of the
  // point; null when none does.
  template <class Pass>
  FaceSegment* firstNear(const Point3& point, Pass pass);
  // Takes the line out of the list (its link cleared) and out of the tree.
  void take(FaceSegment* segment);

 private:
  FaceSegment*& m_head;
  double m_reach;
  std::vector<FaceSegment*> m_nodes;  // by id: the place in the list when the index was made
  std::vector<int> m_prev, m_next;    // the ids before and after each in the list, -1 at the ends
  std::unordered_map<const FaceSegment*, int> m_ids;
  SegmentTree m_tree;
  std::vector<int> m_found;
};

template <class Pass>
FaceSegment* ReadSegmentIndex::firstNear(const Point3& point, Pass pass) {
  PlanBox box;
  box.add({point.x - m_reach, point.y - m_reach, 0.0});
  box.add({point.x + m_reach, point.y + m_reach, 0.0});
  m_found.clear();
  m_tree.eachInBox(box, [&](int id) { m_found.push_back(id); });
  std::sort(m_found.begin(), m_found.end());
  for (int id : m_found) {
    if (pass(m_nodes[id])) return m_nodes[id];
  }
  return nullptr;
}

}  // namespace trlv
