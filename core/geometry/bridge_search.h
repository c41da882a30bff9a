// The bridge search of the hole bridging: the nearest (3D) pairs of a ring vertex and an
// unmerged hole vertex whose segment crosses no contour edge (segmentCrossesContours).
//
// Whether a pair's segment crosses depends on the contours alone, so each ring vertex keeps
// its nearest such hole vertices until one of them is merged; a heap over the ring vertices,
// keyed by those distances or, until asked, by the distance to the nearest unmerged hole
// vertex at all, gives the nearest pairs without looking at the others.
#pragma once

#include <queue>
#include <unordered_map>
#include <vector>

#include "core/geometry/contour_edges.h"
#include "core/geometry/hole_set.h"
#include "core/geometry/point_tree.h"

namespace trlv {

// A ring node and a hole vertex at the nearest distance.
struct BridgeCandidate {
  ContourNode* ringNode;
  int vertex;
  double distance;
};

class BridgeSearch {
 public:
  // The edges stay the caller's and must outlive the search.
  BridgeSearch(ContourEdges& edges, const HoleSet& holes);
  // Takes in the ring nodes (new ones refer to new ring vertices or to known ones).
  void addRingNodes(ContourNode* first, int count);
  // The hole's vertices leave the search.
  void merged(int hole);
  // Every pair at the nearest distance, each ring node of a ring vertex with each of its
  // nearest hole vertices; empty when no hole vertex can be reached.
  std::vector<BridgeCandidate> nearest();

 private:
  struct Entry {
    double key;
    const PointNode* from;
    bool exact;                // key is the distance of the targets, not a lower bound
    std::vector<int> targets;  // the nearest hole vertices reached, when exact
    bool operator>(const Entry& other) const { return key > other.key; }
  };
  bool reaches(const PointNode* a, const PointNode* b);
  bool current(const Entry& e) const;
  // The entry made exact (false when no hole vertex is reached from there).
  bool refresh(Entry& e);

  const HoleSet& m_holes;
  PointTree m_tree;
  ContourEdges& m_edges;
  std::unordered_map<const PointNode*, std::vector<ContourNode*>> m_ringNodes;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> m_heap;
};

}  // namespace trlv
