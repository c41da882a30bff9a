// The path of a parapet: chained from a picked LINE or ARC through the free lines and arcs
// that touch its ends, or typed as points.
#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_input.h"
#include "core/geometry/wall_entity.h"
#include "coverings/fullonly/parapet.h"
#include "edapi.h"

namespace trlv {

namespace {

// A LINE or ARC of the drawing as the chain sees it: its geometry at z 0 and its own ends.
struct PathEntity {
  std::int64_t name[2] = {0, 0};
  PathSegment segment;  // walked from the entity's own start
  Point3 ends[2];
};

Point3 onArc(const Point3& centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0};
}

bool readPathEntity(const ads_name entity, PathEntity& out) {
  out.name[0] = entity[0];
  out.name[1] = entity[1];
  PathSegment& s = out.segment;
  initPathSegment(&s);
  s.source[0] = entity[0];
  s.source[1] = entity[1];
  Point3 ends[2];
  if (getLinePoints(entity, ends)) {
    s.kind = kPathLine;
    for (int k = 0; k < 2; ++k) s.geometry[k] = out.ends[k] = {ends[k].x, ends[k].y, 0};
    return true;
  }
  ArcData arc;
  if (!getArcData(entity, arc)) return false;
  s.kind = kPathArc;
  s.geometry[0] = {arc.centre.x, arc.centre.y, 0};
  s.geometry[1] = {arc.radius, arc.startAngle, arc.endAngle};
  out.ends[0] = onArc(s.geometry[0], arc.radius, arc.startAngle);
  out.ends[1] = onArc(s.geometry[0], arc.radius, arc.endAngle);
  return true;
}

// Turns the entity's segment round: a line's points exchanged, an arc walked clockwise.
void reverseWalk(PathSegment& s) {
  if (s.kind == kPathLine) std::swap(s.geometry[0], s.geometry[1]);
  else s.counterClockwise = 0;
}

// The first segment, walked from the end nearer the pick: a line from its nearer end (its
// own start on a tie), an arc clockwise when the pick lies nearer its end angle.
void orientFirst(PathEntity& e, const Point3& picked) {
  PathSegment& s = e.segment;
  if (s.kind == kPathLine) {
    if (distance2d(picked, e.ends[1]) < distance2d(picked, e.ends[0])) reverseWalk(s);
    return;
  }
  const double at = vectorAngle(picked.y - s.geometry[0].y, picked.x - s.geometry[0].x);
  if (angleSweep(at, s.geometry[1].z) < angleSweep(s.geometry[1].y, at)) reverseWalk(s);
}

// The free lines and arcs of the drawing but the picked one, in the drawing's order.
std::vector<PathEntity> freeCandidates(const ads_name picked) {
  std::vector<PathEntity> found;
  ResbufPtr filter(acutBuildList(RTDXF0, "LINE,ARC", 0));
  ads_name all;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return found;
  (void)acedSSDel(picked, all);  // a set without the picked entity is the same answer
  filterFreeLinesArcs(all);
  std::int32_t count = 0;
  (void)acedSSLength(all, &count);
  for (std::int32_t i = 0; i < count; ++i) {
    ads_name entity;
    PathEntity e;
    if (acedSSName(all, i, entity) == RTNORM && readPathEntity(entity, e)) found.push_back(e);
  }
  acedSSFree(all);
  return found;
}

void pushFront(PathList& list, PathSegment* s) {
  s->next = list.release();
  list.reset(s);
}

void pushBack(PathList& list, PathSegment* s) {
  if (!list) {
    list.reset(s);
    return;
  }
  PathSegment* last = list.get();
  while (last->next != nullptr) last = last->next;
  last->next = s;
}

// Joins the first candidate touching an end of the chain; false when none does.
bool growChain(CParapetto& parapet, std::vector<PathEntity>& candidates, Point3& start,
               Point3& end) {
  for (auto it = candidates.begin(); it != candidates.end(); ++it) {
    const int atStart = samePoint(it->ends[0], start, false)   ? 0
                        : samePoint(it->ends[1], start, false) ? 1
                                                               : -1;
    const int atEnd = samePoint(it->ends[0], end, false)   ? 0
                      : samePoint(it->ends[1], end, false) ? 1
                                                           : -1;
    if (atStart < 0 && atEnd < 0) continue;
    auto* s = new PathSegment(it->segment);
    s->next = nullptr;
    if (atStart >= 0) {
      if (atStart == 0) reverseWalk(*s);  // it must end where the chain starts
      start = it->ends[1 - atStart];
    } else {
      if (atEnd == 1) reverseWalk(*s);  // it must start where the chain ends
      end = it->ends[1 - atEnd];
    }
    ReadParapetSegment(parapet, *s, it->name);
    if (atStart >= 0) pushFront(parapet.segments, s);
    else pushBack(parapet.segments, s);
    candidates.erase(it);
    return true;
  }
  return false;
}

}  // namespace

void ChainParapetPath(CParapetto& parapet, const ads_name entity, const Point3& picked) {
  PathEntity first;
  if (!readPathEntity(entity, first)) return;
  orientFirst(first, picked);
  auto* s = new PathSegment(first.segment);
  ReadParapetSegment(parapet, *s, entity);
  parapet.segments.reset(s);
  Point3 start, end;
  pathStart(*s, false, start);
  pathEnd(*s, false, end);
  std::vector<PathEntity> candidates = freeCandidates(entity);
  while (growChain(parapet, candidates, start, end)) {
  }
}

void InputParapetPoints(CParapetto& parapet) {
  for (;;) {
    std::string keyword;
    PointNode* points = nullptr;
    bool closed = false;
    const int count = inputPolygonPoints("Undo", "\nSpecify first point:", "[Undo]Point number",
                                         keyword, points, closed, true, false);
    PointList list(points);
    if (count <= 0) return;
    if (count == 1) {
      acutPrintf("\nYou must select at least two points");
      continue;
    }
    for (const PointNode* p = list.get(); p->next != nullptr; p = p->next) {
      auto* s = initPathSegment(new PathSegment());
      s->geometry[0] = {p->point.x, p->point.y, 0};
      s->geometry[1] = {p->next->point.x, p->next->point.y, 0};
      s->baseStart = parapet.baseStart;
      s->baseEnd = parapet.baseEnd;
      s->heightStart = parapet.heightStart;
      s->heightEnd = parapet.heightEnd;
      pushBack(parapet.segments, s);
    }
    return;
  }
}

}  // namespace trlv
