// The search of closed section contours and the clean-up inside them.
#include "views/section_contours.h"

#include <strings.h>

#include <cmath>
#include <deque>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/string_list.h"
#include "core/geometry/tolerance.h"
#include "views/view_segments.h"
#include "views/view_state.h"

namespace trlv {
namespace {

// Finds the closed outlines that section edges form and removes the other lines inside them. Edges
// are first cut where others end on them, then copied into groups, and a depth-first search joins
// them end to end into contours. The copies do not follow later changes to the segments, so the
// splitting has to come before sectionGroups(). An edge's state carries the search: 0 is free, 1
// is used by a contour, and a negative value is on the current path.
constexpr const char* kWallGroupPrefix = "TRLV3DWALLS";
// Must equal the length of the prefix, as only that many characters are compared and any ending is
// accepted.
constexpr std::size_t kWallGroupPrefixLength = 11;

bool isWallGroup(const char* name) { return strncasecmp(name, kWallGroupPrefix, kWallGroupPrefixLength) == 0; }

// Leaves z out, so ends that lie above each other count as touching.
double planDistance(const Point3& a, const Point3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The state is the one the edge had before the path took it, which shows later whether the edge
// was still free.
struct ContourPoint {
  Point3 point;
  int state = 0;
};

PointList polygonOf(const std::deque<ContourPoint>& points) {
  std::vector<Point3> corners;
  for (const ContourPoint& p : points) corners.push_back(p.point);
  return closedPolygon(corners);
}

bool insideOrOn(const Point3& p, PointNode* polygon) { return pointInPolygon(p, polygon, kBoundaryOnIsTwo) != 0; }

// Some two points come from edges no contour used yet, and no free or used edge of the group
// off the path lies within the contour.
bool isClosedContourValid(const SectionGroup& group, const std::deque<ContourPoint>& points) {
  int fresh = 0;
  for (const ContourPoint& p : points) fresh += p.state == 0 ? 1 : 0;
  if (fresh < 2) return false;
  PointList polygon = polygonOf(points);
  for (const SectionEdge& e : group.edges) {
    // Edges on the path are negative and are passed over. Any other edge with both ends in or on
    // the contour rejects it, so a larger outline around a smaller one is not taken.
    if (e.state >= 0 && insideOrOn(e.start, polygon.get()) && insideOrOn(e.end, polygon.get())) return false;
  }
  return true;
}

// Both marks are negative, which is what keeps an edge from being entered twice. The old state is
// restored from the caller's copy, not from the mark.
int pathMark(int state) { return state == 1 ? -1 : -10; }

class ContourSearch {
 public:
  ContourSearch(SectionGroup& group, double tolerance) : m_group(group), m_tolerance(tolerance) {}

  // Follows edge c out of the end that endIndex names (1 is end, 0 is start) and tries each edge
  // touching that point, until the path returns to the start of edge s. On success each edge on
  // the path becomes used as the calls return; on a dead end its old state comes back and the next
  // candidate is tried.
  bool chain(std::size_t s, std::size_t c, int endIndex, int depth) {
    if (depth >= kContourDepthLimit) return false;  // depth counts the edges before this one
    SectionEdge& current = m_group.edges[c];
    const Point3 p = endIndex == 1 ? current.end : current.start;
    if (c != s && planDistance(p, m_group.edges[s].start) < m_tolerance) return close(current, p);
    for (std::size_t n = 0; n < m_group.edges.size(); ++n) {
      const SectionEdge& next = m_group.edges[n];
      if (n == s || n == c || next.state < 0) continue;
      int nextIndex = -1;
      // An edge met at its end is walked backwards, so the path goes on from its start.
      if (planDistance(p, next.end) < m_tolerance) {
        nextIndex = 0;
      } else if (planDistance(p, next.start) < m_tolerance) {
        nextIndex = 1;
      }
      if (nextIndex < 0) continue;
      const int old = enter(current, p);
      if (chain(s, n, nextIndex, depth + 1)) {
        current.state = 1;
        return true;
      }
      leave(current, old);
    }
    return false;
  }

  std::deque<ContourPoint> points;

 private:
  int enter(SectionEdge& edge, const Point3& p) {
    // Points go in at the front, so leave() takes off the latest one, and the finished contour
    // lists them against the direction of the walk.
    points.push_front({p, edge.state});
    const int old = edge.state;
    edge.state = pathMark(old);
    return old;
  }
  void leave(SectionEdge& edge, int old) {
    edge.state = old;
    points.pop_front();
  }
  bool close(SectionEdge& edge, const Point3& p) {
    // The last edge is entered before the check, so that its point belongs to the polygon and the
    // edge itself does not count as lying inside.
    const int old = enter(edge, p);
    if (!isClosedContourValid(m_group, points)) {
      leave(edge, old);
      return false;
    }
    edge.state = 1;
    return true;
  }

  SectionGroup& m_group;
  double m_tolerance;
};

// The point lies on the segment between its ends, touching neither.
bool splitsInside(const Point3& p, const ViewSegment& s) {
  return isPointOnSegment2d(p, s.start, s.end, drawingTolerance) && !samePoint(p, s.start, false) &&
         !samePoint(p, s.end, false);
}

const char* groupName(const CSezione& view, int value) {
  for (const StringNode* n = view.faceGroups.get(); n != nullptr; n = n->next)
    if (n->value == value) return n->text.get();
  return "";
}

// Shortens s to end at p and returns the rest as a new segment with the same colour and group. The
// copy also takes over the link to the next segment, so that is cleared before the caller appends
// it.
ViewSegment* splitAt(ViewSegment& s, const Point3& p) {
  auto* piece = new ViewSegment(s);
  piece->start = p;
  piece->faceNumber = -1;
  piece->next = nullptr;
  s.end = p;
  return piece;
}

}  // namespace

PointList closedPolygon(const std::vector<Point3>& points) {
  PointList list;
  // Goes backwards because each node is put in front: A, B, C become the list A, B, C, without A
  // repeated at the end.
  for (auto p = points.rbegin(); p != points.rend(); ++p) {
    PointNode* node = newPointNode(p->x, p->y, p->z, 0, 0, 0, 0);
    node->next = list.release();
    list.reset(node);
  }
  return list;
}

std::vector<SectionGroup> sectionGroups(const CSezione& view) {
  std::vector<SectionGroup> groups;
  for (const StringNode* name = view.faceGroups.get(); name != nullptr; name = name->next) {
    SectionGroup group;
    group.value = name->value;
    group.wall = isWallGroup(name->text.get());
    for (const ViewSegment* s = view.finalSegments; s != nullptr; s = s->next)
      if (s->colour == kSectionColour && s->group == group.value) group.edges.push_back({0, s->start, s->end});
    // Groups without section edges are left out.
    if (!group.edges.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

void traceSectionContours(std::vector<SectionGroup>& groups, double tolerance, std::vector<PointList>& contours) {
  for (SectionGroup& group : groups) {
    for (std::size_t e = 0; e < group.edges.size(); ++e) {
      // Starts again from the same edge, as it may border a second contour. This ends because each
      // contour uses up at least two free edges.
      for (;;) {
        ContourSearch search(group, tolerance);
        if (!search.chain(e, e, 1, 0)) break;
        contours.insert(contours.begin(), polygonOf(search.points));
      }
    }
  }
}

void removeLinesInsideContours(ViewSegment*& segments, const std::vector<PointList>& contours) {
  // The link points at whatever refers to the current segment, so the first one is removed in the
  // same way as any other.
  for (ViewSegment** link = &segments; *link != nullptr;) {
    ViewSegment* s = *link;
    bool inside = false;
    // Both ends must lie in or on the same contour; a line from one contour into another stays,
    // and so do the section edges.
    for (const PointList& contour : contours)
      inside = inside || (s->colour != kSectionColour && insideOrOn(s->start, contour.get()) &&
                          insideOrOn(s->end, contour.get()));
    if (!inside) {
      link = &s->next;
      continue;
    }
    *link = s->next;
    delete s;
  }
}

void splitSectionEdgesAtJunctions(CSezione& view) {
  ViewSegment** tail = &view.finalSegments;
  while (*tail != nullptr) tail = &(*tail)->next;
  for (ViewSegment* s = view.finalSegments; s != nullptr; s = s->next) {
    // Edges of wall groups are not cut themselves, but their ends still cut the edges of other
    // groups.
    if (s->colour != kSectionColour || isWallGroup(groupName(view, s->group))) continue;
    for (const ViewSegment* o = view.finalSegments; o != nullptr; o = o->next) {
      if (o == s || o->colour != kSectionColour) continue;
      for (const Point3* p : {&o->start, &o->end}) {
        if (!splitsInside(*p, *s)) continue;
        *tail = splitAt(*s, *p);
        // New pieces go to the end of the list, where the outer loop reaches them later. An edge
        // from 0 to 10 with junctions at 4 and 7 is cut at 4 first, and the piece from 4 to 10 is
        // cut at 7 when its turn comes.
        tail = &(*tail)->next;
      }
    }
  }
}

}  // namespace trlv
