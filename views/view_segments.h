// The pieces of the hidden-line step: segments of edges and lines, the triangles that hide
// them, the nine cells of the view with their region numbers, and the merge of duplicates.
#pragma once

#include <array>

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

class CSezione;

// Integer bounds of points in cells of the view's cell size: low x, y, z, then high x, y, z.
using CellBox = std::array<int, 6>;

inline constexpr int kSectionColour = -256;

struct ViewSegment {
  ViewSegment* next = nullptr;
  int colour = 0;  // kSectionColour: a section edge, never hidden
  int group = -1;
  Point3 start, end;
  CellBox bounds{};
  int faceNumber = -1;
};

struct HidingFace {
  HidingFace* next = nullptr;
  AcGePlane plane;  // normal toward the viewer
  bool triangle = true;
  std::array<Point3, 4> corners{};
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  CellBox bounds{};
  int faceNumber = 0;
};

// 0 when the points span more than one cell (or the first lies on a dividing line), else
// the cell 1..9 they lie in.
int viewRegion(const CSezione& view, const Point3* points, int count);
// Whether items of region a are compared with items of region b.
bool comparedRegions(int a, int b);
// Per axis low = floor(minimum / cellSize), high = ceil(maximum / cellSize).
void cellBounds(int low[3], int high[3], int count, const Point3* points, double cellSize);
CellBox cellBox(const Point3* points, int count, double cellSize);
bool overlapXY(const CellBox& a, const CellBox& b);
bool overlap3(const CellBox& a, const CellBox& b);
void setSegmentBounds(ViewSegment& s, double cellSize);

// Drops a segment shorter than minLength in plan and one that duplicates a segment of the
// region's list; otherwise puts it at the front of that list.
void addSegment(CSezione& view, const Point3& start, const Point3& end, int colour,
                int faceNumber, int region, int group);
// A segment of the list whose ends equal the new one's in plan within the tolerance (either
// direction) takes the nearer depths and the colour that wins; true when there was one.
bool mergeDuplicateSegment(const ViewSegment& added, ViewSegment* list, double tolerance,
                           bool useBounds);
// Whether e duplicates the added segment: 1 in the same direction, -1 reversed, 0 not.
int duplicateMatch(const ViewSegment& e, const ViewSegment& added, double tolerance,
                   bool useBounds);
class SegmentEnds;
// mergeDuplicateSegment (with the bounds flag) on the list whose segments are filed.
bool mergeFiledDuplicate(const ViewSegment& added, SegmentEnds& filed, double tolerance);
// The two inner points of the four when the chords overlap.
bool commonChordPart(const Point3 chord[2], const Point3 other[2], Point3 out[2]);

void freeViewSegments(ViewSegment*& head);
void freeHidingFaces(HidingFace*& head);

}  // namespace trlv
