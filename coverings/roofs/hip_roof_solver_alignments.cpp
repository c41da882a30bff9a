// Eave edges on one line: their planes coincide and meet in no line, so the face search
// fails; the planes are merged in trials and the search is retried.
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/roofs/hip_roof_solver_steps.h"

namespace trlv {

namespace {

// Bounds of the trials, which retry the whole search each.
constexpr std::size_t kMaxGroups = 10;
constexpr std::size_t kMaxPartners = 3;

// Members G1, G2, G3 ... and last the plane that found its partners.
using AlignmentGroup = std::vector<RoofPlane*>;

bool eavesAligned(const RoofPlane& p, const RoofPlane& q) {
  return collinear4(p.start, p.end, q.start, q.end, drawingTolerance);
}

bool inSomeGroup(const std::vector<AlignmentGroup>& groups, const RoofPlane& p) {
  for (const AlignmentGroup& g : groups)
    if (eavesAligned(p, *g.front())) return true;
  return false;
}

// False when a plane has a fourth partner or ten groups exist before a plane is looked at.
bool groupAlignedEaves(RoofPlaneList& planes, std::vector<AlignmentGroup>& groups) {
  for (auto p = planes.begin(); p != planes.end(); ++p) {
    if (groups.size() == kMaxGroups) return false;
    if (inSomeGroup(groups, *p)) continue;
    AlignmentGroup group;
    for (auto q = std::next(p); q != planes.end(); ++q) {
      if (!eavesAligned(*p, *q)) continue;
      if (group.size() == kMaxPartners) return false;
      group.insert(group.begin(), &*q);
    }
    if (group.empty()) continue;
    group.push_back(&*p);
    groups.push_back(std::move(group));
  }
  return true;
}

// G's eave edge last and, in front of it, copies of G's segments that the receiving plane
// does not hold, each put at the front in G's list order.
RoofSegmentList mergeChain(const RoofPlane& g, const RoofPlane& receiver) {
  RoofSegmentList chain{{g.start, g.end}};
  for (const RoofSegment& s : g.segments)
    if (!HipRoofSolver::planeHasSegment(receiver, s.a, s.b)) chain.push_front(s);
  return chain;
}

// Appends the chain after the plane's last segment and returns that segment's position.
RoofSegmentList::iterator appendChain(RoofPlane& p, RoofSegmentList&& chain) {
  auto last = std::prev(p.segments.end());
  p.segments.splice(p.segments.end(), chain);
  return last;
}

void cutAfter(RoofPlane& p, RoofSegmentList::iterator last) {
  p.segments.erase(std::next(last), p.segments.end());
}

}  // namespace

int HipRoofSolver::resolveAlignedEaves() {
  std::vector<AlignmentGroup> groups;
  if (!groupAlignedEaves(planes, groups) || groups.empty()) return 0;
  hiproof::ProgressMeter meter("Resolving alignments.", static_cast<int>(kMaxGroups));
  // Merges g into the receiving plane: its chain after the receiver's last segment L, which
  // is returned, and the new unions right after L.
  auto merge = [this](RoofPlane& receiver, RoofPlane& g) {
    auto last = appendChain(receiver, mergeChain(g, receiver));
    g.merged = 1;
    joinStraightSegments(receiver, &*last);
    return last;
  };
  auto retry = [&] {
    meter.step();
    return traceFromHead();
  };
  for (const AlignmentGroup& group : groups) {
    if (cancelled) return -1;
    hiproof::pollBreak(cancelled);
    RoofPlane& g1 = *group[0];
    RoofPlane& g2 = *group[1];
    // Trial 1: G2 into G1.
    auto l1 = merge(g1, g2);
    if (retry()) return 1;
    if (group.size() < 3) {
      g2.merged = 0;
      cutAfter(g1, l1);
      continue;
    }
    // Trial 2: G3 into G1 as well.
    RoofPlane& g3 = *group[2];
    auto l2 = merge(g1, g3);
    if (retry()) return 1;
    // Trial 3: G3 into G2 alone; the second chain moves over with what was joined into it,
    // and nothing is joined anew.
    g2.merged = 0;
    RoofSegmentList second;
    second.splice(second.end(), g1.segments, std::next(l2), g1.segments.end());
    cutAfter(g1, l1);
    auto l3 = appendChain(g2, std::move(second));
    if (retry()) return 1;
    g3.merged = 0;
    cutAfter(g2, l3);
  }
  return 0;
}

}  // namespace trlv
