// The checks of the drawing audit and the command TRVAUDIT.
#include "walls/editing/drawing_audit.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/user_break.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/list_records.h"
#include "edapi.h"
#include "walls/editing/audit_dialog.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

// Checks the drawing for entities off their floor and for overlapping lines and arcs, and repairs
// what it finds. The command takes the check word from the dialog and passes it to runAudit, which
// runs the chosen checks one after another and counts the repairs. Elevation checks visit a
// selection and correct each entity; overlap checks first collect records, then compare them in
// pairs, erasing one of a pair and stretching the other. The line and arc checks report a user
// break, which ends the audit early.
constexpr const char* kFunctionalLineKey = "2DFUNL";

// The status bar meter of one check, taken away at its end.
class Meter {
 public:
  Meter(const char* label, int steps) : m_steps(steps) { acedSetStatusBarProgressMeter(label, 0, steps); }
  // Runs on every way out of a check, so an early return on a break also gives the status bar
  // back.
  ~Meter() { acedRestoreStatusBar(); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  void at(int position) { acedSetStatusBarProgressMeterPos(position); }
  int steps() const { return m_steps; }

 private:
  int m_steps;
};

// Letter case is ignored, and an empty prefix matches every text.
bool beginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

// Every entity of the selection in turn; false when a break stopped it.
template <class Visit>
bool eachOf(const ads_name set, Meter& meter, Visit visit) {
  std::int32_t count = 0;
  acedSSLength(set, &count);
  // Entities per meter step, at least 1 so that the division below never divides by zero. With 200
  // entities and 20 steps the stride is 10, and the last entity, index 199, shows position 19.
  int stride = std::max(1, static_cast<int>(count) / meter.steps());
  for (std::int32_t i = 0; i < count; ++i) {
    if (userBreak()) return false;
    meter.at(static_cast<int>(i) / stride);
    ads_name entity;
    if (acedSSName(set, i, entity) == RTNORM) visit(entity);
  }
  return true;
}

// Puts the listed point groups of the entity on the floor of its layer when the layer is one
// the test accepts; true when it changed.
template <class LayerTest>
bool putOnFloor(const ads_name entity, LayerTest accepts, std::initializer_list<int> codes) {
  ResbufPtr data = readWithAllXData(entity);
  resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
  // Entities that cannot be read, or whose layer is not accepted, are left alone and not counted.
  if (layer == nullptr || !accepts(std::string(layer->resval.rstring))) return false;
  double elevation = 0.0;
  if (!layerFloorElevation(layer->resval.rstring, elevation)) return false;
  bool changed = false;
  for (int code : codes) {
    resbuf* point = findGroup(data.get(), code);
    // A height within EPS of the floor counts as right, so a correct entity is not rewritten or
    // counted as fixed.
    if (point == nullptr || std::fabs(point->resval.rpoint[2] - elevation) <= EPS) continue;
    point->resval.rpoint[2] = elevation;
    changed = true;
  }
  return changed && acdbEntMod(data.get()) == RTNORM;
}

// Elevation check of the type's entities on accepted layers; false on a break.
template <class LayerTest>
bool elevationCheck(const char* type, const char* label, LayerTest accepts, std::initializer_list<int> codes,
                    int& fixed) {
  ads_name set;
  // Having nothing of this type counts as a finished check, not as a break.
  if (!selectAllOfType(type, false, set)) return true;
  Meter meter(label, 20);
  bool done = eachOf(set, meter, [&](const ads_name e) { fixed += putOnFloor(e, accepts, codes) ? 1 : 0; });
  // The result is held in done so that the selection set is freed after a break as well.
  acedSSFree(set);
  return done;
}

// One line or arc of an overlap pass: ends is filled for lines and arc for arcs. Once its entity
// has been erased, removed keeps the record out of later comparisons.
struct OverlapRecord {
  Point3 ends[2];
  ArcData arc;
  double elevation = 0.0;
  ads_name name = {0, 0};
  bool removed = false;
};

// The records of the type's entities on the layer pattern; arcs with their arc data.
void collect(const char* type, const std::string& pattern, bool excludeRectangles, std::vector<OverlapRecord>& out) {
  ads_name set;
  if (!selectOnLayer(type, pattern.c_str(), false, set, excludeRectangles)) return;
  std::int32_t count = 0;
  acedSSLength(set, &count);
  bool arcs = std::string(type) == "ARC";
  for (std::int32_t i = 0; i < count; ++i) {
    OverlapRecord r;
    // An entity whose name, floor elevation or geometry cannot be read gets no record, so it is
    // neither merged nor erased.
    if (acedSSName(set, i, r.name) != RTNORM || !entityFloorElevation(r.name, r.elevation, nullptr, false)) continue;
    bool read = arcs ? getArcData(r.name, r.arc) : getLinePoints(r.name, r.ends);
    if (read) out.push_back(r);
  }
  acedSSFree(set);
}

bool linesMerge(OverlapRecord& a, const OverlapRecord& b, Point3 span[2]) {
  if (std::fabs(a.elevation - b.elevation) > EPS) return false;
  if (!collinear4(a.ends[0], a.ends[1], b.ends[0], b.ends[1], drawingTolerance)) return false;
  farthestPair(a.ends[0], a.ends[1], b.ends[0], b.ends[1], span);
  double lengths = distance3d(a.ends[0], a.ends[1]) + distance3d(b.ends[0], b.ends[1]);
  return distance3d(span[0], span[1]) < lengths - EPS;
}

void mergeLine(OverlapRecord& a, const Point3 span[2]) {
  // The record is updated along with the entity, because later records are compared with the
  // stretched ends.
  a.ends[0] = span[0];
  a.ends[1] = span[1];
  setLinePoints(a.name, &span[0], &span[1]);
}

bool arcsMerge(const OverlapRecord& a, const OverlapRecord& b, ArcData& merged) {
  if (std::fabs(a.elevation - b.elevation) > EPS || !samePoint(a.arc.centre, b.arc.centre, true) ||
      std::fabs(a.arc.radius - b.arc.radius) > EPS) {
    return false;
  }
  Point3 middle;
  double sweepA = angleSweep(a.arc.startAngle, a.arc.endAngle);
  double sweepB = angleSweep(b.arc.startAngle, b.arc.endAngle);
  // The point halfway along arc a, found from its sweep so that it lies on the arc even when the
  // angles pass through zero.
  middle = {a.arc.centre.x + a.arc.radius * std::cos(a.arc.startAngle + sweepA / 2.0),
            a.arc.centre.y + a.arc.radius * std::sin(a.arc.startAngle + sweepA / 2.0), a.arc.centre.z};
  mergeArcs(middle, a.arc, b.arc, merged);
  // The same test as for lines, with sweeps: arcs of 0 to 90 and 60 to 120 degrees total 150, more
  // than the 120 of the merged arc, so they overlap.
  return sweepA + sweepB > angleSweep(merged.startAngle, merged.endAngle);
}

void mergeArc(OverlapRecord& a, const ArcData& merged) {
  // Only the angles change, since arcsMerge accepts only arcs of matching centre and radius.
  a.arc.startAngle = merged.startAngle;
  a.arc.endAngle = merged.endAngle;
  ResbufPtr data = readWithAllXData(a.name);
  if (!data) return;
  setRealGroup(data.get(), 50, merged.startAngle);
  setRealGroup(data.get(), 51, merged.endAngle);
  acdbEntMod(data.get());
}

// The overlap pass over the records; false on a break.
template <class Span, class Merges, class Merge>
bool overlapPass(std::vector<OverlapRecord>& records, const char* label, Merges merges, Merge merge, int& fixed) {
  Meter meter(label, 100);
  int position = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (userBreak()) return false;
    meter.at(position);
    // The position wraps round after 100 records, so the meter shows activity rather than the
    // share done.
    position = (position + 1) % 100;
    if (records[i].removed) continue;
    for (std::size_t j = i + 1; j < records.size(); ++j) {
      Span span;
      // The span is filled by the test and used only when the test succeeds.
      if (records[j].removed || !merges(records[i], records[j], span)) continue;
      acdbEntDel(records[j].name);
      records[j].removed = true;
      merge(records[i], span);
      ++fixed;
    }
  }
  return true;
}

// Wraps the two ends in one type, so that they can be the Span of overlapPass as ArcData is for
// arcs.
struct LineSpan {
  Point3 ends[2];
};

bool lineOverlaps(std::vector<OverlapRecord>& records, const char* label, int& fixed) {
  return overlapPass<LineSpan>(
      records, label, [](OverlapRecord& a, const OverlapRecord& b, LineSpan& s) { return linesMerge(a, b, s.ends); },
      [](OverlapRecord& a, const LineSpan& s) { mergeLine(a, s.ends); }, fixed);
}

std::vector<std::string> wallLayerNames() {
  std::vector<std::string> names;
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    // The names are copied out before the record is closed. Without a record the list stays empty
    // and the wall checks find nothing to do.
    names.assign(record->wallLayers().begin(), record->wallLayers().end());
    record->close();
  }
  return names;
}

bool isFunctionalLayer(const std::string& layer) { return beginsWith(layer, std::string("TRLV") + kFunctionalLineKey); }

bool objectElevations(int& fixed) {
  resbuf app{};
  app.restype = 1001;
  // The filter pairs the extended data group -3 with an application name, so only entities
  // carrying that application's data are selected.
  app.resval.rstring = const_cast<char*>(xdata::kParameters);
  resbuf filter{};
  filter.restype = -3;
  filter.rbnext = &app;
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, &filter, set) != RTNORM) return true;
  Meter meter("Auditing elevation of objects", 50);
  eachOf(set, meter, [&](const ads_name e) {
    ResbufPtr data = readWithAllXData(e);
    resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
    resbuf* insertion = data ? findGroup(data.get(), 10) : nullptr;
    double elevation = 0.0;
    if (layer == nullptr || insertion == nullptr || !layerFloorElevation(layer->resval.rstring, elevation)) return;
    // The distance to move: a floor at 3.0 and an insertion point at 2.5 give 0.5 upwards.
    double d = elevation - insertion->resval.rpoint[2];
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (std::fabs(d) <= EPS || acdbGetObjectId(id, e) != Acad::eOk ||
        acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) {
      return;
    }
    // The whole entity is shifted instead of having group 10 rewritten. It is closed afterwards
    // whether or not the move succeeded, as it was opened for writing.
    if (entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, d))) == Acad::eOk) ++fixed;
    entity->close();
  });
  acedSSFree(set);
  return true;
}

}  // namespace

AuditCounts runAudit(int checks) {
  AuditCounts c;
  // Turns a check's "finished" into "stop now" and records the break, so each caller can return
  // the counts gathered so far.
  auto stop = [&c](bool done) {
    c.broken = !done;
    return !done;
  };
  if ((checks & kAuditFunctionalElevation) != 0 &&
      stop(elevationCheck("LINE", "Auditing elevation of functional lines", isFunctionalLayer, {10, 11},
                          c.functionalElevation))) {
    return c;
  }
  if ((checks & kAuditFunctionalOverlap) != 0) {
    std::vector<OverlapRecord> records;
    collect("LINE", std::string("TRLV") + kFunctionalLineKey + "$*", false, records);
    if (stop(lineOverlaps(records, "Auditing overlapping of functional lines", c.functionalOverlap))) return c;
  }
  // Read once for both wall checks. The elevation check matches these names as prefixes after
  // "TRLV", the overlap check as selection patterns.
  const std::vector<std::string> walls = wallLayerNames();
  auto isWallLayer = [&walls](const std::string& layer) {
    return std::any_of(walls.begin(), walls.end(), [&](const std::string& w) { return beginsWith(layer, "TRLV" + w); });
  };
  // The arcs are skipped when a break stopped the lines; both add to the same count.
  if ((checks & kAuditWallElevation) != 0 &&
      (stop(elevationCheck("LINE", "Auditing elevation of wall lines", isWallLayer, {10, 11}, c.wallElevation)) ||
       stop(elevationCheck("ARC", "Auditing elevation of wall arcs", isWallLayer, {10}, c.wallElevation)))) {
    return c;
  }
  if ((checks & kAuditWallOverlap) != 0) {
    // Only the floor layers of that wall layer: its name may hold wildcard characters.
    std::vector<OverlapRecord> lines, arcs;
    for (const std::string& w : walls) collect("LINE", "TRLV" + escapeWildcards(w) + "$*", true, lines);
    // The lines are finished before any arc is collected, so a break here leaves the arcs
    // untouched.
    if (stop(lineOverlaps(lines, "Auditing overlapping of wall lines", c.wallOverlap))) return c;
    for (const std::string& w : walls) collect("ARC", "TRLV" + escapeWildcards(w) + "$*", false, arcs);
    bool done = overlapPass<ArcData>(arcs, "Auditing overlapping of wall arcs", arcsMerge, mergeArc, c.wallOverlap);
    if (stop(done)) return c;
  }
  if ((checks & kAuditObjectElevation) != 0) objectElevations(c.objectElevation);
  return c;
}

void cmd_TRVAUDIT() {
  // 31 is 1 + 2 + 4 + 8 + 16, so the dialog opens with all five checks ticked.
  CDlgAudit dialog(31);
  {
    // The module's resources are needed only for the dialog; the scope ends before the audit
    // starts.
    ModuleResourceScope resources;
    if (dialog.DoModal() != IDOK) return;
  }
  AuditCounts c = runAudit(dialog.checks());
  // After a break no counts are printed, and neither is the message that the drawing is free of
  // error.
  if (c.broken) return;
  struct Line {
    int count;
    const char* format;
  };
  const Line lines[] = {
      {c.functionalElevation, "\nFixed %d functional lines not on the correct elevation"},
      {c.functionalOverlap, "\nFixed %d overlapping functional lines"},
      {c.wallElevation, "\nFixed %d wall lines/arcs not on the correct elevation"},
      {c.wallOverlap, "\nFixed %d overlapping wall lines/arcs"},
      {c.objectElevation, "\nFixed %d parametric objects not on the correct elevation"},
  };
  bool any = false;
  for (const Line& l : lines) {
    // Checks that were not chosen also have a count of 0 and print nothing.
    if (l.count == 0) continue;
    acutPrintf(l.format, l.count);
    any = true;
  }
  if (!any) acutPrintf("\nThe drawing is free of error");
}

}  // namespace trlv
