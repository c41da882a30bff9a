// The read wall LINEs under a box tree, kept in step with their list.
#include "walls/model/read_segment_index.h"

namespace trlv {
namespace {

// Keeps a linked list of wall lines and a box tree in step while lines are taken out. Each line's
// position in the list at construction is its id in the node table, the neighbour arrays and the
// tree. Removal therefore needs no walk of the list.
std::vector<FaceSegment*> nodesOf(FaceSegment* head) {
  std::vector<FaceSegment*> nodes;
  for (FaceSegment* s = head; s != nullptr; s = s->next) nodes.push_back(s);
  return nodes;
}

std::vector<Segment> segmentsOf(const std::vector<FaceSegment*>& nodes) {
  std::vector<Segment> segments;
  segments.reserve(nodes.size());
  for (const FaceSegment* s : nodes) segments.push_back({s->start, s->end});
  return segments;
}

}  // namespace

ReadSegmentIndex::ReadSegmentIndex(FaceSegment*& head, double reach)
    : m_head(head), m_reach(reach), m_nodes(nodesOf(head)), m_tree(segmentsOf(m_nodes), 0.0) {
  const int n = static_cast<int>(m_nodes.size());
  m_prev.resize(n);
  m_next.resize(n);
  for (int i = 0; i < n; ++i) {
    m_prev[i] = i - 1;
    m_next[i] = i + 1 < n ? i + 1 : -1;
    m_ids.emplace(m_nodes[i], i);
  }
}

void ReadSegmentIndex::take(FaceSegment* segment) {
  auto found = m_ids.find(segment);
  if (found == m_ids.end()) return;
  const int id = found->second;
  m_ids.erase(found);
  const int before = m_prev[id], after = m_next[id];
  FaceSegment* next = after >= 0 ? m_nodes[after] : nullptr;
  (before >= 0 ? m_nodes[before]->next : m_head) = next;
  if (after >= 0) m_prev[after] = before;
  if (before >= 0) m_next[before] = after;
  segment->next = nullptr;
  m_tree.erase(id);
}

}  // namespace trlv
