// The two forms of a parapet in the drawing: its path's LINEs and ARCs each with the group
// of its segment, or one INSERT whose group holds the whole path. Each writer makes the new
// form first and erases the old one last, so that a refused write loses nothing.
#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/parapet.h"
#include "coverings/profiles/profile_variables.h"

namespace trlv {

namespace {

bool hasEntity(const std::int64_t name[2]) { return name[0] != 0 || name[1] != 0; }

// Groups 1040 x 4 and 1070 of a segment, a LINE's in its own start-to-end order.
ResbufPtr segmentValues(const PathSegment& walked) {
  PathSegment s = walked;
  if (hasEntity(s.source) && walkedAgainstSourceLine(s)) swapSegmentEnds(s);
  return ResbufPtr(acutBuildList(1040, s.baseStart, 1040, s.baseEnd, 1040, s.heightStart, 1040,
                                 s.heightEnd, 1070, static_cast<int>(s.smoothSides), 0));
}

bool makeSegmentEntity(const PathSegment& s) {
  ResbufPtr values = segmentValues(s);
  const ads_real* a = &s.geometry[0].x;
  const ads_real* b = &s.geometry[1].x;
  ResbufPtr entity(s.kind == kPathLine
                       ? acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 39, 0.0, -3, 1001,
                                       xdata::kParapetPath, 0)
                       : acutBuildList(RTDXF0, "ARC", 8, "0", 10, a, 40, s.geometry[1].x, 50,
                                       s.geometry[1].y, 51, s.geometry[1].z, -3, 1001,
                                       xdata::kParapetPath, 0));
  if (!entity) return false;
  lastNode(entity.get())->rbnext = values.release();
  return acdbEntMake(entity.get()) == RTNORM;
}

// Overwrites the five values in place, or appends the group after the entity's other data.
bool updateSegmentEntity(const PathSegment& s) {
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  ResbufPtr list(acdbEntGetX(s.source, apps.get()));
  if (!list) return false;
  ResbufPtr values = segmentValues(s);
  if (resbuf* app = findXDataApp(list.get(), xdata::kParapetPath)) {
    resbuf* to = app->rbnext;
    for (const resbuf* from = values.get(); from != nullptr && to != nullptr;
         from = from->rbnext, to = to->rbnext) {
      if (to->restype != from->restype) return false;  // a group not of this layout
      to->resval = from->resval;
    }
  } else {
    appendXDataApp(list.get(), xdata::kParapetPath, values.release());
  }
  return acdbEntMod(list.get()) == RTNORM;
}

// The per-segment groups of the INSERT, points moved back by the insertion point.
void appendInsertSegment(resbuf*& tail, const PathSegment& s, const Point3& at) {
  const ads_point first = {s.geometry[0].x + at.x, s.geometry[0].y + at.y, 0};
  const bool line = s.kind == kPathLine;
  const ads_point second = {line ? s.geometry[1].x + at.x : s.geometry[1].x,
                            line ? s.geometry[1].y + at.y : s.geometry[1].y,
                            line ? 0 : s.geometry[1].z};
  tail->rbnext = acutBuildList(1070, s.kind, 1011, first, line ? 1011 : 1010, second, 1040,
                               s.baseStart, 1040, s.baseEnd, 1040, s.heightStart, 1040,
                               s.heightEnd, 1070, static_cast<int>(s.smoothSides), 1070,
                               static_cast<int>(s.counterClockwise), 0);
  tail = lastNode(tail);
}

// Reads one segment of the INSERT's group from g on; false when the groups break off.
bool readInsertSegment(const resbuf*& g, PathSegment& s) {
  const int codes[] = {1070, 1011, -1, 1040, 1040, 1040, 1040, 1070, 1070};
  const resbuf* at = g;
  for (int code : codes) {
    if (at == nullptr || (code > 0 && at->restype != code)) return false;
    at = at->rbnext;
  }
  initPathSegment(&s);
  s.kind = g->resval.rint == kPathArc ? kPathArc : kPathLine;
  g = g->rbnext;
  s.geometry[0] = {g->resval.rpoint[0], g->resval.rpoint[1], 0};
  g = g->rbnext;
  if (g->restype != (s.kind == kPathLine ? 1011 : 1010)) return false;
  s.geometry[1] = {g->resval.rpoint[0], g->resval.rpoint[1],
                   s.kind == kPathLine ? 0 : g->resval.rpoint[2]};
  g = g->rbnext;
  double* values[4] = {&s.baseStart, &s.baseEnd, &s.heightStart, &s.heightEnd};
  for (double* v : values) {
    *v = g->resval.rreal;
    g = g->rbnext;
  }
  s.smoothSides = g->resval.rint != 0 ? 1 : 0;
  g = g->rbnext;
  s.counterClockwise = g->resval.rint != 0 ? 1 : 0;
  g = g->rbnext;
  return true;
}

// The header groups (layer, three flags) of the INSERT's group; the first segment's node or
// null when they break off.
const resbuf* readInsertHeader(CParapetto& parapet, const resbuf* app) {
  const resbuf* g = app->rbnext;
  if (g == nullptr || g->restype != 1000) return nullptr;
  parapet.layerName = g->resval.rstring != nullptr ? g->resval.rstring : "";
  bool* flags[3] = {&parapet.draw2D, &parapet.relatedToFloor, &parapet.alignLeft};
  for (bool* flag : flags) {
    g = g->rbnext;
    if (g == nullptr || g->restype != 1070) return nullptr;
    *flag = g->resval.rint != 0;
  }
  return g->rbnext;
}

void eraseSource(const CParapetto& parapet) {
  if (parapet.hasSourceParapet()) (void)acdbEntDel(parapet.sourceParapet);  // already gone is fine
}

}  // namespace

bool ReadParapetInsert(CParapetto& parapet, const ads_name insert) {
  parapet.sourceParapet[0] = insert[0];
  parapet.sourceParapet[1] = insert[1];
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kParapet, 0));
  ResbufPtr list(acdbEntGetX(insert, apps.get()));
  const resbuf* app = list ? findXDataApp(list.get(), xdata::kParapet) : nullptr;
  const resbuf* g = app != nullptr ? readInsertHeader(parapet, app) : nullptr;
  PathList segments;
  PathSegment* tail = nullptr;
  while (g != nullptr && g->restype == 1070) {
    auto* s = new PathSegment();
    if (!readInsertSegment(g, *s)) {
      delete s;
      return false;
    }
    if (tail == nullptr) segments.reset(s);
    else tail->next = s;
    tail = s;
  }
  if (!segments) return false;
  parapet.segments = std::move(segments);
  if (parapet.relatedToFloor) {
    const resbuf* layer = findGroup(list.get(), 8);
    parapet.floorKnown = layer != nullptr && layer->resval.rstring != nullptr &&
                         layerFloorElevation(layer->resval.rstring, parapet.floorElevation);
  }
  return true;
}

bool WriteParapetSegments(const CParapetto& parapet) {
  xdata::registerApplication(xdata::kParapetPath);
  for (const PathSegment* s = parapet.segments.get(); s != nullptr; s = s->next) {
    const bool written = hasEntity(s->source) ? updateSegmentEntity(*s) : makeSegmentEntity(*s);
    if (!written) return false;
  }
  eraseSource(parapet);
  return true;
}

bool WriteParapetInsert(const CParapetto& parapet, const std::string& blockName) {
  if (blockName.empty()) return false;
  xdata::registerApplication(xdata::kParapet);
  std::string layer = parapet.layerName;
  Point3 at = parapet.insertionPoint;
  at.z = 0;
  if (parapet.relatedToFloor) {
    at.z = parapet.floorElevation;
    if (!parapet.floorKnown) getSetupReal(var::kCurrentFloor, at.z);
    floorLayerName(layer, at.z);
  }
  const ads_point position = {at.x, at.y, at.z};
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, blockName.c_str(), 8, layer.c_str(), 10,
                                 position, 50, 0.0, -3, 1001, xdata::kParapet, 1000,
                                 parapet.layerName.c_str(), 1070, parapet.draw2D ? 1 : 0, 1070,
                                 parapet.relatedToFloor ? 1 : 0, 1070, parapet.alignLeft ? 1 : 0,
                                 0));
  if (!insert) return false;
  resbuf* tail = lastNode(insert.get());
  for (const PathSegment* s = parapet.segments.get(); s != nullptr; s = s->next) {
    appendInsertSegment(tail, *s, at);
  }
  if (acdbEntMake(insert.get()) != RTNORM) return false;
  eraseSource(parapet);
  for (const PathSegment* s = parapet.segments.get(); s != nullptr; s = s->next) {
    if (hasEntity(s->source)) (void)acdbEntDel(s->source);  // the INSERT now holds the path
  }
  return true;
}

}  // namespace trlv
