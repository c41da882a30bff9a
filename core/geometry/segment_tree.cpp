// A bounding-box tree in plan over segments.
#include "core/geometry/segment_tree.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace trlv {

namespace {

// Room for the round-off of the side tests, relative to the extent of the segments.
constexpr double kRelativeSlack = 1e-9;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The next single toward minus or plus infinity from f (neither infinity nor a NaN), by its
// bits: the library's nextafter costs more than the rest of a box.
float stepDown(float f) {
  if (f == 0.0f) return -std::numeric_limits<float>::denorm_min();
  auto bits = std::bit_cast<std::uint32_t>(f);
  return std::bit_cast<float>(f > 0.0f ? bits - 1 : bits + 1);
}

constexpr double kLargestFloat = std::numeric_limits<float>::max();

// The nearest single below or at v, and at or above it; a NaN stays one, and meets every box.
float floatBelow(double v) {
  if (v > kLargestFloat) return std::numeric_limits<float>::max();
  if (v < -kLargestFloat) return -kInfinity;
  float f = static_cast<float>(v);
  return f > v ? stepDown(f) : f;
}

float floatAbove(double v) { return -floatBelow(-v); }

}  // namespace

SegmentTree::SegmentTree(const std::vector<Segment>& segments, double reach) : m_reach(reach) {
  const int n = static_cast<int>(segments.size());
  PlanBox all;
  for (const Segment& s : segments) {
    all.add(s.a);
    all.add(s.b);
  }
  double extent = std::max(all.maxX - all.minX, all.maxY - all.minY);
  if (std::isfinite(extent)) {
    m_reach += kRelativeSlack * extent;
    m_originX = all.minX + 0.5 * (all.maxX - all.minX);
    m_originY = all.minY + 0.5 * (all.maxY - all.minY);
  }
  std::vector<Centre> centres(n);
  for (int i = 0; i < n; ++i)
    centres[i] = {segments[i].a.x + segments[i].b.x, segments[i].a.y + segments[i].b.y, i};
  if (n > 0) {
    m_nodes.reserve(n / 2 + 1);
    PlanBox box;
    build(0, n, -1, 0, segments, centres, box);
  }
  placeSegments(segments, centres);
}

// The segments by place, where the leaves read them, and where each place's leaf hangs.
void SegmentTree::placeSegments(const std::vector<Segment>& segments,
                                const std::vector<Centre>& centres) {
  const int n = static_cast<int>(segments.size());
  m_places.resize(n);
  m_placeOf.resize(n);
  for (int place = 0; place < n; ++place) {
    const int id = centres[place].id;
    const Segment& s = segments[id];
    m_places[place] = {{s.a.x, s.a.y, s.b.x, s.b.y}, id, -1, 0, true};
    m_placeOf[id] = place;
  }
  for (const Node& node : m_nodes)
    for (int s = 0; s < kWidth; ++s)
      for (int place = node.first[s]; place < node.first[s] + node.leaf[s]; ++place) {
        m_places[place].leafNode = static_cast<int>(&node - m_nodes.data());
        m_places[place].leafSlot = static_cast<std::uint8_t>(s);
      }
}

// Orders the centres so that [lo, mid) and [mid, hi) split at their median across the wider
// side of their extent.
void SegmentTree::splitAtMedian(int lo, int hi, std::vector<Centre>& centres) {
  double minX = centres[lo].x, maxX = minX, minY = centres[lo].y, maxY = minY;
  for (int i = lo + 1; i < hi; ++i) {
    minX = std::min(minX, centres[i].x);
    maxX = std::max(maxX, centres[i].x);
    minY = std::min(minY, centres[i].y);
    maxY = std::max(maxY, centres[i].y);
  }
  auto first = centres.begin() + lo, mid = centres.begin() + (lo + hi) / 2,
       last = centres.begin() + hi;
  if (maxX - minX >= maxY - minY)
    std::nth_element(first, mid, last, [](const Centre& a, const Centre& b) { return a.x < b.x; });
  else
    std::nth_element(first, mid, last, [](const Centre& a, const Centre& b) { return a.y < b.y; });
}

// A node over the places [lo, hi), hung in the parent's slot; returns its index, and the box
// of its segments in box. Its four children are the quarters of two median splits, or one
// leaf when the places fit in one.
int SegmentTree::build(int lo, int hi, int parent, int slot, const std::vector<Segment>& segments,
                       std::vector<Centre>& centres, PlanBox& box) {
  const int index = static_cast<int>(m_nodes.size());
  m_nodes.push_back({});
  m_nodes[index].parent = parent;
  m_nodes[index].slot = slot;
  Range quarters[kWidth] = {{lo, hi}, {hi, hi}, {hi, hi}, {hi, hi}};
  if (hi - lo > kLeafSize) {
    splitAtMedian(lo, hi, centres);
    const int mid = (lo + hi) / 2;
    splitAtMedian(lo, mid, centres);
    splitAtMedian(mid, hi, centres);
    quarters[0] = {lo, (lo + mid) / 2};
    quarters[1] = {(lo + mid) / 2, mid};
    quarters[2] = {mid, (mid + hi) / 2};
    quarters[3] = {(mid + hi) / 2, hi};
  }
  for (int s = 0; s < kWidth; ++s) {
    const auto [from, to] = quarters[s];
    const int size = to - from;
    int child = from;
    PlanBox childBox;
    if (size > kLeafSize)
      child = build(from, to, index, s, segments, centres, childBox);
    else
      childBox = boxOfPlaces(from, to, segments, centres);
    Node& node = m_nodes[index];
    node.live[s] = size > kLeafSize ? nonEmptyChildren(m_nodes[child]) : size;
    node.first[s] = child;
    node.leaf[s] = size > kLeafSize ? 0 : size;
    setBox(node, s, childBox);
    if (childBox.empty) continue;
    box.add({childBox.minX, childBox.minY, 0.0});
    box.add({childBox.maxX, childBox.maxY, 0.0});
  }
  return index;
}

PlanBox SegmentTree::boxOfPlaces(int lo, int hi, const std::vector<Segment>& segments,
                                 const std::vector<Centre>& centres) {
  PlanBox box;
  for (int i = lo; i < hi; ++i) {
    box.add(segments[centres[i].id].a);
    box.add(segments[centres[i].id].b);
  }
  return box;
}

int SegmentTree::nonEmptyChildren(const Node& node) {
  int count = 0;
  for (int s = 0; s < kWidth; ++s) count += node.live[s] != 0 ? 1 : 0;
  return count;
}

void SegmentTree::setBox(Node& node, int slot, const PlanBox& box) {
  LooseBoxes& b = node.boxes;
  if (box.empty) {
    b.minX[slot] = b.minY[slot] = kInfinity;
    b.maxX[slot] = b.maxY[slot] = -kInfinity;
    return;
  }
  const PlanBox loose = relative(box);
  b.minX[slot] = floatBelow(loose.minX);
  b.minY[slot] = floatBelow(loose.minY);
  b.maxX[slot] = floatAbove(loose.maxX);
  b.maxY[slot] = floatAbove(loose.maxY);
}

// False when the box already held the point.
bool SegmentTree::widenBox(Node& node, int slot, double x, double y) {
  LooseBoxes& b = node.boxes;
  const double lx = x - m_originX, ly = y - m_originY;
  bool wider = false;
  auto lower = [&wider](float& bound, double v) {
    if (!(v < bound)) return;
    bound = floatBelow(v);
    wider = true;
  };
  auto raise = [&wider](float& bound, double v) {
    if (!(v > bound)) return;
    bound = floatAbove(v);
    wider = true;
  };
  lower(b.minX[slot], lx);
  lower(b.minY[slot], ly);
  raise(b.maxX[slot], lx);
  raise(b.maxY[slot], ly);
  return wider;
}

PlanBox SegmentTree::relative(const PlanBox& box) const {
  PlanBox loose = box;
  loose.minX -= m_originX;
  loose.maxX -= m_originX;
  loose.minY -= m_originY;
  loose.maxY -= m_originY;
  return loose;
}

void SegmentTree::erase(int id) {
  Place& place = m_places[m_placeOf[id]];
  if (!place.inside) return;
  place.inside = false;
  // Up only as far as a child empties.
  for (int node = place.leafNode, slot = place.leafSlot;
       node >= 0 && --m_nodes[node].live[slot] == 0;) {
    slot = m_nodes[node].slot;
    node = m_nodes[node].parent;
  }
}

// The boxes of every subtree holding the place widen to hold a-b, from its leaf up to the
// first that held it already (the boxes above hold that one). An end the segment had already
// is held: the ear cutting keeps the start of the edge it replaces.
void SegmentTree::replace(int id, const Point3& a, const Point3& b) {
  Place& place = m_places[m_placeOf[id]];
  const Ends was = place.ends;
  place.ends = {a.x, a.y, b.x, b.y};
  auto held = [&was](double x, double y) {
    return (x == was.ax && y == was.ay) || (x == was.bx && y == was.by);
  };
  const bool holdsA = held(a.x, a.y), holdsB = held(b.x, b.y);
  for (int node = place.leafNode, slot = place.leafSlot; node >= 0;) {
    Node& n = m_nodes[node];
    const bool widerAtA = !holdsA && widenBox(n, slot, a.x, a.y);
    const bool widerAtB = !holdsB && widenBox(n, slot, b.x, b.y);
    if (!widerAtA && !widerAtB) return;
    slot = n.slot;
    node = n.parent;
  }
}

}  // namespace trlv
