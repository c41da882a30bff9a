// The closed contours the section leaves in each material: chains of section edges of one
// face group, found before the view is placed, whose insides lose their lines and get the
// section hatch.
#pragma once

#include <vector>

#include "core/geometry/point_list.h"

namespace trlv {

class CSezione;
struct ViewSegment;

// The longest chain of edges a contour may have.
inline constexpr int kContourDepthLimit = 15;

// A copy of one section edge for the contour search; state 0 free, 1 used by a contour
// found, negative while on the path being tried.
struct SectionEdge {
  int state = 0;
  Point3 start, end;
};

struct SectionGroup {
  int value = 0;
  bool wall = false;
  std::vector<SectionEdge> edges;
};

// The closed polygon through the points, in order.
PointList closedPolygon(const std::vector<Point3>& points);
// The section edges of the view's final list by face group, in the order of the group names;
// a group with no edge is left out.
std::vector<SectionGroup> sectionGroups(const CSezione& view);
// Every closed chain of each group's edges whose ends meet within the tolerance in plan, no
// longer than the limit, using at least two edges no earlier contour used and enclosing no
// other free edge of the group; each new contour goes at the front.
void traceSectionContours(std::vector<SectionGroup>& groups, double tolerance, std::vector<PointList>& contours);
// Removes every segment that is no section edge and has both ends inside a contour or on it.
void removeLinesInsideContours(ViewSegment*& segments, const std::vector<PointList>& contours);
// Splits each section edge where an end of another lies inside it, unless its group's name
// starts with "TRLV3DWALLS"; the new pieces go to the end of the list.
void splitSectionEdgesAtJunctions(CSezione& view);

}  // namespace trlv
