// The host command ZOOM: the drawing's extents, all (extents and limits), a window, or a
// factor of the current view ("2X").
#include <algorithm>
#include <cmath>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/view_state.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"
#include "ed/input_parse.h"

namespace trlvhost {
namespace {

bool isFiniteView(const ViewState& view) {
  return std::isfinite(view.center.x) && std::isfinite(view.center.y) && std::isfinite(view.height) &&
         std::isfinite(view.width);
}

// Sets the view unless it would be wider than the range of numbers (a drawing that spans
// more than it), which keeps the view as it was.
void setView(AcDbDatabase* db, const ViewState& view) {
  if (!isFiniteView(view)) {
    commandError("\nThe view would lie beyond the range of coordinates; the view is kept.");
    return;
  }
  writeCurrentView(db, view);
}

// The view of a plan rectangle, its proportion kept as the viewport's.
void zoomTo(AcDbDatabase* db, ViewState view, const AcGePoint2d& a, const AcGePoint2d& b) {
  const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
  const double aspect = view.height > 0.0 && view.width > 0.0 ? view.width / view.height : 1.0;
  view.center = {a.x / 2.0 + b.x / 2.0, a.y / 2.0 + b.y / 2.0};
  view.height = std::max(h, w / aspect);
  if (view.height <= 0.0) view.height = 1.0;  // a single point: a unit view about it
  view.width = view.height * aspect;
  setView(db, view);
}

void zoomExtents(AcDbDatabase* db, const ViewState& view, bool withLimits) {
  db->updateExt(true);
  AcDbExtents e;
  const AcGePoint3d lo = db->extmin(), hi = db->extmax();
  if (lo.x <= hi.x) {
    e.addPoint(lo);
    e.addPoint(hi);
  }
  if (withLimits || e.isEmpty()) {
    e.addPoint(editorPoint("LIMMIN"));
    e.addPoint(editorPoint("LIMMAX"));
  }
  zoomTo(db, view, e.minPoint().convert2d(), e.maxPoint().convert2d());
}

void cmdZoom() {
  AcDbDatabase* db = commandDatabase();
  ViewState view;
  if (!readCurrentView(db, view)) return;
  AcGePoint3d corner;
  const int status = askPoint(
      "\nSpecify corner of window, enter a scale factor (nX), or\n[All/Extents/Window]: ", corner,
      {RSG_NONULL | RSG_OTHER, "All Extents Window"});
  AcGePoint3d other;
  if (status == RTNORM) {
    if (askPoint("\nSpecify opposite corner: ", other, {RSG_NONULL, nullptr, &corner}) != RTNORM) return;
    zoomTo(db, view, corner.convert2d(), other.convert2d());
    return;
  }
  if (status != RTKWORD) return;
  const std::string answer = lastKeyword();
  if (answer == "All" || answer == "Extents") {
    zoomExtents(db, view, answer == "All");
  } else if (answer == "Window") {
    if (askPoint("\nSpecify first corner: ", corner, {RSG_NONULL}) != RTNORM) return;
    if (askPoint("\nSpecify opposite corner: ", other, {RSG_NONULL, nullptr, &corner}) != RTNORM) return;
    zoomTo(db, view, corner.convert2d(), other.convert2d());
  } else if (const auto factor = parseReal(answer.substr(0, answer.size() - 1));
             answer.size() > 1 && std::toupper(static_cast<unsigned char>(answer.back())) == 'X' &&
             factor && *factor > 0.0) {
    view.height /= *factor;
    view.width /= *factor;
    setView(db, view);
  } else {
    commandError("\nRequires a point, a scale factor (nX) or an option keyword.");
  }
}

const HostCommand kZoom("ZOOM", "ZOOM", ACRX_CMD_TRANSPARENT, &cmdZoom);

}  // namespace
}  // namespace trlvhost
