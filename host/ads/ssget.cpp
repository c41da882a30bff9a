// acedSSGet: the candidates of each mode, passed through the filter into a new set.
#include <strings.h>

#include <string>

#include "ads/entity_list.h"
#include "ads/entity_walk.h"
#include "ads/open_guard.h"
#include "ads/pick_selection.h"
#include "ads/selection_filter.h"
#include "ads/selection_sets.h"

namespace {

using trlvhost::Containment;

// Runs a selection in stages: the filter is compiled, candidates gathers ids for the mode, and
// passes keeps those whose list the filter accepts. Modes that read stored ids drop null and
// erased ones through live first; the interactive modes go to the functions the editor installed.
// The set and the previous selection are written last, so a call that fails leaves both as they
// were.
AcDbObjectIdArray live(const AcDbObjectIdArray& ids) {
  AcDbObjectIdArray out;
  for (AcDbObjectId id : ids) {
    if (!id.isNull() && !id.isErased()) out.push_back(id);
  }
  return out;
}

// Reads two doubles and drops any z; pt must not be null, which candidates checks before calling.
AcGePoint2d planPoint(const void* pt) {
  const auto* p = static_cast<const double*>(pt);
  return {p[0], p[1]};
}

// The points of a WP/CP polygon: a resbuf list of points.
std::vector<AcGePoint2d> polygonOf(const void* pt1) {
  std::vector<AcGePoint2d> points;
  for (const auto* rb = static_cast<const resbuf*>(pt1); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == RTPOINT || rb->restype == RT3DPOINT) points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1]);
  }
  return points;
}

// The pick-first set may hold entities erased since it was made, so its members are filtered into
// a copy and the set itself stays unchanged.
int pickFirst(AcDbObjectIdArray& out) {
  const trlvhost::EditorSelection& editor = trlvhost::editorSelection();
  std::int64_t name[2] = {0, 0};
  if (editor.pickFirst == nullptr || !editor.pickFirst(name)) return RTERROR;
  const AcDbObjectIdArray* members = trlvhost::selectionSetMembers(name);
  if (members == nullptr) return RTERROR;
  out = live(*members);
  return RTNORM;
}

int ask(const char* mode, const void* pt1, AcDbObjectIdArray& out) {
  const trlvhost::EditorSelection& editor = trlvhost::editorSelection();
  if (editor.ask == nullptr) return RTERROR;
  return editor.ask(mode, pt1, out);
}

// The entities a mode offers, before the filter.
int candidates(const char* str, const void* pt1, const void* pt2, AcDbObjectIdArray& out) {
  // The editor gets the mode string untouched, and its status goes back as it is, so RTCAN from a
  // cancelled prompt reaches the caller of acedSSGet.
  if (str == nullptr || str[0] == ':') return ask(str, pt1, out);
  // One leading underscore is dropped and case is ignored, so "_w" works as "W".
  std::string mode = str[0] == '_' ? str + 1 : str;
  auto is = [&](const char* m) { return strcasecmp(mode.c_str(), m) == 0; };
  AcDbDatabase* db = acdbCurDwg();
  bool needsPoints = is("W") || is("C");
  if ((needsPoints && (pt1 == nullptr || pt2 == nullptr)) || ((is("WP") || is("CP")) && pt1 == nullptr)) return RTERROR;
  if (is("X")) out = live(trlvhost::mainEntities(db));
  else if (is("P")) out = live(trlvhost::previousSelection());
  else if (is("L")) out = live({trlvhost::lastEntity(db)});
  else if (is("I")) return pickFirst(out);
  else if (is("W")) out = trlvhost::selectByWindow(planPoint(pt1), planPoint(pt2), Containment::Inside);
  else if (is("C")) out = trlvhost::selectByWindow(planPoint(pt1), planPoint(pt2), Containment::Crossing);
  else if (is("WP")) out = trlvhost::selectByPolygon(polygonOf(pt1), Containment::Inside);
  else if (is("CP")) out = trlvhost::selectByPolygon(polygonOf(pt1), Containment::Crossing);
  else return RTERROR;
  return RTNORM;
}

// An entity that cannot be opened or gives no list is left out; it does not make the whole
// selection fail.
bool passes(const trlvhost::SelectionFilter& filter, AcDbObjectId id) {
  trlvhost::OpenGuard<AcDbObject> obj;
  if (obj.open(id, AcDb::kForRead) != Acad::eOk) return false;
  // The "*" asks for the data of every application, which the filter's -3 tests search.
  ResbufPtr star(acutBuildList(RTSTR, "*", 0));
  ResbufPtr list = trlvhost::objectList(*obj.get(), star.get());
  return list != nullptr && filter.matches(list.get());
}

}  // namespace

int acedSSGet(const char* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
  if (ss == nullptr || acdbCurDwg() == nullptr) return RTERROR;
  // Compiling comes before candidates so that a malformed filter ends with RTREJ before the user
  // is prompted.
  std::optional<trlvhost::SelectionFilter> compiled = trlvhost::SelectionFilter::compile(filter);
  if (!compiled) return RTREJ;
  AcDbObjectIdArray found;
  int status = candidates(str, pt1, pt2, found);
  if (status != RTNORM) return status;
  AcDbObjectIdArray kept;
  for (AcDbObjectId id : found) {
    // Without a filter the entities need not be opened or listed.
    if (filter == nullptr || passes(*compiled, id)) kept.push_back(id);
  }
  if (kept.empty()) return RTERROR;
  trlvhost::newSelectionSet(kept, ss);
  trlvhost::setPreviousSelection(kept);
  return RTNORM;
}
