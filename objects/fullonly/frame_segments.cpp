// The segment set of a drawn elevation: every circle, arc, line and light polyline of the
// drawing as straight pieces, cut where they cross, each piece once, and no piece with a
// loose end, so that what is left are the edges of closed regions.
//
// Ends are compared with samePoint in plan (drawingTolerance, a difference equal to it
// counts as the same point).
#include <strings.h>

#include <string>

#include "adsapi.h"
#include "adsgeom.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/polyline_curves.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/records/scale_table.h"
#include "objects/fullonly/opening_definition.h"

namespace trlv {
namespace {

// Entities on this layer are drawn only for the hole outlines, not as frame edges.
constexpr const char* kHoleOnlyLayer = "ONLYHOLE";

bool sameEnds(const FrameSegment& s, const Point3& a, const Point3& b) {
  return (samePoint(s.start, a, false) && samePoint(s.end, b, false)) ||
         (samePoint(s.start, b, false) && samePoint(s.end, a, false));
}

void addPoints(CINFISSI& definition, const PointNode* points, bool closing) {
  if (points == nullptr) return;
  const PointNode* p = points;
  for (; p->next != nullptr; p = p->next) addSegment(definition, p->point, p->next->point);
  if (closing) addSegment(definition, p->point, points->point);
}

void addArc(CINFISSI& definition, const Point3& centre, double radius, double start, double end) {
  PointList chords(arcChordPoints(centre, radius, start, end));
  addPoints(definition, chords.get(), false);
}

Point3 groupPoint(resbuf* data, int code) {
  resbuf* group = findGroup(data, code);
  if (group == nullptr) return {};
  return {group->resval.rpoint[0], group->resval.rpoint[1], 0.0};
}

double groupReal(resbuf* data, int code) {
  resbuf* group = findGroup(data, code);
  return group != nullptr ? group->resval.rreal : 0.0;
}

bool onHoleOnlyLayer(resbuf* data) {
  resbuf* layer = findGroup(data, 8);
  return layer != nullptr && layer->resval.rstring != nullptr &&
         strcasecmp(layer->resval.rstring, kHoleOnlyLayer) == 0;
}

void addEntity(CINFISSI& definition, const ads_name entity) {
  ResbufPtr data(acdbEntGet(entity));
  if (!data || onHoleOnlyLayer(data.get())) return;
  resbuf* type = findGroup(data.get(), 0);
  if (type == nullptr || type->resval.rstring == nullptr) return;
  const std::string kind = type->resval.rstring;
  if (kind == "LINE") {
    addSegment(definition, groupPoint(data.get(), 10), groupPoint(data.get(), 11));
  } else if (kind == "CIRCLE") {
    addArc(definition, groupPoint(data.get(), 10), groupReal(data.get(), 40), 0.0, 2.0 * piValue);
  } else if (kind == "ARC") {
    addArc(definition, groupPoint(data.get(), 10), groupReal(data.get(), 40),
           groupReal(data.get(), 50), groupReal(data.get(), 51));
  } else if (kind == "LWPOLYLINE") {
    PointList polygon(polylineToPolygon(entity, Point3{}, 0));
    addPoints(definition, polygon.get(), true);
  }
}

bool crossing(const FrameSegment& a, const FrameSegment& b, Point3& at) {
  const ads_point a1 = {a.start.x, a.start.y, 0.0}, a2 = {a.end.x, a.end.y, 0.0};
  const ads_point b1 = {b.start.x, b.start.y, 0.0}, b2 = {b.end.x, b.end.y, 0.0};
  ads_point r;
  if (acdbInters(a1, a2, b1, b2, 1, r) != RTNORM) return false;
  at = {r[0], r[1], 0.0};
  return true;
}

// Cuts the segment at the point unless the point is one of its ends: the piece beyond the
// point joins the end of the list.
void cutAt(std::vector<FrameSegment>& segments, std::size_t index, const Point3& at) {
  FrameSegment& s = segments[index];
  if (samePoint(at, s.start, false) || samePoint(at, s.end, false)) return;
  const FrameSegment beyond{at, s.end};
  s.end = at;
  segments.push_back(beyond);
}

void splitAtCrossings(std::vector<FrameSegment>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    for (std::size_t j = i + 1; j < segments.size(); ++j) {
      Point3 at;
      if (!crossing(segments[i], segments[j], at)) continue;
      cutAt(segments, j, at);
      cutAt(segments, i, at);
    }
  }
}

void removeDuplicates(std::vector<FrameSegment>& segments) {
  std::vector<FrameSegment> kept;
  for (const FrameSegment& s : segments) {
    bool seen = false;
    for (const FrameSegment& k : kept) seen = seen || sameEnds(k, s.start, s.end);
    if (!seen) kept.push_back(s);
  }
  segments.swap(kept);
}

bool endTouchesAnother(const std::vector<FrameSegment>& segments, std::size_t index, const Point3& end) {
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (k != index && (samePoint(segments[k].start, end, false) || samePoint(segments[k].end, end, false)))
      return true;
  }
  return false;
}

// Removing one loose segment can only loosen others, never tie one again: removing every
// loose segment of a pass, pass after pass, leaves what removing the first one at a time does.
void removeLooseEnds(std::vector<FrameSegment>& segments) {
  for (bool removed = true; removed;) {
    std::vector<FrameSegment> kept;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (endTouchesAnother(segments, i, segments[i].start) && endTouchesAnother(segments, i, segments[i].end))
        kept.push_back(segments[i]);
    }
    removed = kept.size() != segments.size();
    segments.swap(kept);
  }
}

}  // namespace

PointNode* arcChordPoints(const Point3& centre, double radius, double startAngle, double endAngle) {
  return arcToPoints(getScaleValue(0), centre, radius, startAngle, endAngle, nullptr, true, nullptr);
}

void addSegment(CINFISSI& definition, const Point3& a, const Point3& b) {
  for (const FrameSegment& s : definition.segments) {
    if (sameEnds(s, a, b)) return;
  }
  definition.segments.push_back({{a.x, a.y, 0.0}, {b.x, b.y, 0.0}});
}

void cleanSegments(std::vector<FrameSegment>& segments) {
  splitAtCrossings(segments);
  removeDuplicates(segments);
  removeLooseEnds(segments);
}

void collectSegments(CINFISSI& definition) {
  ResbufPtr filter(acutBuildList(RTDXF0, "CIRCLE,LINE,ARC,LWPOLYLINE", 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) == RTNORM) {
    ads_name entity;
    for (int i = 0; acedSSName(set, i, entity) == RTNORM; ++i) addEntity(definition, entity);
    acedSSFree(set);
  }
  cleanSegments(definition.segments);
}

}  // namespace trlv
