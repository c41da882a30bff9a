// Segments and hiders of the hidden-line step: regions, cell bounds and duplicate merges.
#include "views/view_segments.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "views/hidden_line_index.h"
#include "views/segment_ends.h"
#include "views/view_list.h"
#include "views/view_state.h"

namespace trlv {
namespace {

// The cell of one coordinate among three: 0, 1, 2, or -1 on a dividing line.
int cellIndex(double value, double low, double high) {
  // With extents from 0 to 100 the dividing lines lie at 37 and 62: 20 gives 0, 50 gives 1, 80
  // gives 2, and exactly 37 gives -1.
  double first = low + 0.37 * (high - low), second = low + 0.62 * (high - low);
  if (value == first || value == second) return -1;  // exact: the line itself is no cell
  return value < first ? 0 : (value < second ? 1 : 2);
}

int cellOf(const CSezione& view, const Point3& p) {
  const auto& e = view.extents;
  int col = cellIndex(p.x, e[0], e[3]), row = cellIndex(p.y, e[1], e[4]);
  if (col < 0 || row < 0) return 0;
  // Cells are numbered 1 to 9 by rows, so column 2 in row 1 is cell 6. This leaves 0 free for a
  // point on a dividing line.
  return 3 * row + col + 1;
}

double depthSum(const ViewSegment& s) { return s.start.z + s.end.z; }

bool samePlan(const Point3& a, const Point3& b, double t) {
  return std::fabs(a.x - b.x) <= t && std::fabs(a.y - b.y) <= t;
}

// Section edges win over ordinary ones; between ordinary ones the nearer depths win, and
// the larger colour number when both lie at one depth within the tolerance, so that the
// result does not depend on which of two coincident edges came first.
void mergeInto(ViewSegment& e, const ViewSegment& n, bool reversed, double t) {
  bool nSection = n.colour < 0, eSection = e.colour < 0;
  // A section edge stays wholly unchanged here, even when the ordinary edge is nearer.
  if (eSection && !nSection) return;
  // Both sums are taken before the depths of e are overwritten, because the choice of colour below
  // still compares the old values. The smaller sum is the nearer edge, as the camera lies at
  // negative depth.
  double se = depthSum(e), sn = depthSum(n);
  if (sn < se || (nSection && !eSection)) {
    // When the two edges run in opposite directions, the depths are exchanged so that each goes to
    // the end with the same plan position.
    e.start.z = reversed ? n.end.z : n.start.z;
    e.end.z = reversed ? n.start.z : n.end.z;
  }
  if (nSection && !eSection)
    e.colour = n.colour;
  else if (std::fabs(se - sn) < t)
    e.colour = std::max(e.colour, n.colour);
  else if (sn < se)
    e.colour = n.colour;
}

}  // namespace

// Needs at least one point. The result is 0 when the points lie in different cells or the first is
// on a dividing line; later points on a dividing line do not count.
int viewRegion(const CSezione& view, const Point3* points, int count) {
  int region = cellOf(view, points[0]);
  if (region == 0) return 0;
  for (int i = 1; i < count; ++i) {
    int cell = cellOf(view, points[i]);
    if (cell != 0 && cell != region) return 0;
  }
  return region;
}

// Region 0 may reach into several cells, so it has to be compared with every region.
bool comparedRegions(int a, int b) { return a == 0 || b == 0 || a == b; }

void cellBounds(int low[3], int high[3], int count, const Point3* points, double cellSize) {
  for (int axis = 0; axis < 3; ++axis) {
    auto coord = [axis](const Point3& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
    double mn = coord(points[0]), mx = mn;
    for (int i = 1; i < count; ++i) {
      mn = std::min(mn, coord(points[i]));
      mx = std::max(mx, coord(points[i]));
    }
    // Rounding goes outward, so the box never loses part of the shape: with cell size 10,
    // coordinates from 12 to 27 give cells 1 to 3. The cell size must be positive.
    low[axis] = static_cast<int>(std::floor(mn / cellSize));
    high[axis] = static_cast<int>(std::ceil(mx / cellSize));
  }
}

CellBox cellBox(const Point3* points, int count, double cellSize) {
  CellBox box;
  // The three low cells come first and the three high ones after them, the layout on which the
  // overlap tests rely.
  cellBounds(box.data(), box.data() + 3, count, points, cellSize);
  return box;
}

bool overlapXY(const CellBox& a, const CellBox& b) {
  // Boxes that share only a border cell count as overlapping, so this test can only rule pairs
  // out, not confirm a meeting.
  return a[0] <= b[3] && b[0] <= a[3] && a[1] <= b[4] && b[1] <= a[4];
}

bool overlap3(const CellBox& a, const CellBox& b) {
  return overlapXY(a, b) && a[2] <= b[5] && b[2] <= a[5];
}

void setSegmentBounds(ViewSegment& s, double cellSize) {
  const Point3 ends[2] = {s.start, s.end};
  s.bounds = cellBox(ends, 2, cellSize);
}

// Gives 1 for the same direction, -1 for the opposite one and 0 for no match. With useBounds both
// segments must already have their bounds.
int duplicateMatch(const ViewSegment& e, const ViewSegment& added, double tolerance,
                   bool useBounds) {
  if (useBounds && !overlapXY(e.bounds, added.bounds)) return 0;
  if (samePlan(e.start, added.start, tolerance) && samePlan(e.end, added.end, tolerance))
    return 1;
  if (samePlan(e.start, added.end, tolerance) && samePlan(e.end, added.start, tolerance))
    return -1;
  return 0;
}

bool mergeDuplicateSegment(const ViewSegment& added, ViewSegment* list, double tolerance,
                           bool useBounds) {
  for (ViewSegment* e = list; e; e = e->next) {
    int match = duplicateMatch(*e, added, tolerance, useBounds);
    if (match == 0) continue;
    mergeInto(*e, added, match < 0, tolerance);
    // Only the first match takes over the data; the added segment stays with the caller.
    return true;
  }
  return false;
}

bool mergeFiledDuplicate(const ViewSegment& added, SegmentEnds& filed, double tolerance) {
  bool reversed = false;
  ViewSegment* e = filed.firstDuplicate(added, true, reversed);
  if (e == nullptr) return false;
  mergeInto(*e, added, reversed, tolerance);
  return true;
}

void addSegment(CSezione& view, const Point3& start, const Point3& end, int colour,
                int faceNumber, int region, int group) {
  // The length is measured in plan, so an edge seen end on is dropped however deep it runs.
  if (distance2d(start, end) < view.minLength) return;
  auto* s = new ViewSegment;
  s->colour = colour;
  s->group = group;
  s->start = start;
  s->end = end;
  s->faceNumber = faceNumber;
  setSegmentBounds(*s, view.cellSize);
  HiddenLineIndex& index = hiddenLineIndex(view);
  // The minimum length is also the tolerance for duplicates. The segment already filed absorbs
  // depth and colour but keeps its own face number and group, and the new one is freed.
  if (mergeFiledDuplicate(*s, index.regionEnds[region], view.minLength)) {
    delete s;
    return;
  }
  s->next = view.segments[region];
  // The region's list owns the segment; the two index entries below only refer to it.
  view.segments[region] = s;
  index.regionEnds[region].insert(s);
  index.fileSegment(s, region);
  ++view.segmentCount;
}

// Both chords must lie on one line. The farthest two of the four ends are the outer ones, and the
// other two bound the common part. For 0-6 and 4-10 the farthest distance is 10, less than 6 + 6,
// so the result is true with 6 and 4. For 0-4 and 6-10, 10 is not less than 8: false, and out
// holds the ends of the gap. Chords that merely touch also give false.
bool commonChordPart(const Point3 chord[2], const Point3 other[2], Point3 out[2]) {
  const Point3* p[4] = {&chord[0], &chord[1], &other[0], &other[1]};
  static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  int best = 0;
  double far = distance3d(*p[0], *p[1]);
  for (int k = 1; k < 6; ++k) {
    double dist = distance3d(*p[kPairs[k][0]], *p[kPairs[k][1]]);
    if (dist > far) far = dist, best = k;
  }
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (i != kPairs[best][0] && i != kPairs[best][1]) out[n++] = *p[i];
  return far < distance3d(chord[0], chord[1]) + distance3d(other[0], other[1]);
}

void freeViewSegments(ViewSegment*& head) { freeNodeList(head); }

void freeHidingFaces(HidingFace*& head) { freeNodeList(head); }

}  // namespace trlv
