// The host command MVIEW: a viewport on the layout's sheet showing the model's extents, or
// viewports switched on and off.
#include <algorithm>
#include <cmath>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/view_state.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// The sheet a fitted viewport fills: the paper space limits.
void sheet(AcGePoint3d& a, AcGePoint3d& b) {
  a = editorPoint("LIMMIN");
  b = editorPoint("LIMMAX");
}

void makeViewport(AcDbDatabase* db, const AcGePoint3d& a, const AcGePoint3d& b) {
  const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
  // Corners on one vertical or horizontal line are refused; a zero width would also be a divisor
  // in the view height below.
  if (w <= 0.0 || h <= 0.0) {
    commandError("\nThe viewport needs two corners apart in both directions.");
    return;
  }
  // The new number is one above the highest in use, so gaps are not filled: with viewports 2 and 5
  // the next is 6. Starting at 1 gives the first viewport 2.
  int number = 1;
  for (const AcDbObjectId& id : layoutViewports(db)) {
    AcDbViewport* vp = nullptr;
    if (acdbOpenObject(vp, id, AcDb::kForRead) != Acad::eOk) continue;
    number = std::max<int>(number, vp->number());
    vp->close();
  }
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
  vp->setWidth(w);
  vp->setHeight(h);
  vp->setNumber(static_cast<std::int16_t>(number + 1));
  db->updateExt(true);
  const AcGePoint3d lo = db->extmin(), hi = db->extmax();
  // Extents whose low corner lies beyond the high one mean an empty model. The view height then
  // equals the viewport's height, which shows the model at full size.
  if (lo.x <= hi.x) {
    vp->setViewCenter({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
    // The larger of the two heights lets the whole model fit. For a model 100 by 20 in a viewport
    // 100 by 50, the width needs 100 * 50 / 100 = 50, so 50 wins over 20.
    vp->setViewHeight(std::max(hi.y - lo.y, (hi.x - lo.x) * h / w));
  } else {
    vp->setViewHeight(h);
  }
  vp->setOn();
  AcDbObjectId id;
  vp->setDatabaseDefaults(db);
  appendToBlock(db->paperSpaceId(), vp, id);
}

void switchViewports(AcDbDatabase* db, bool on) {
  Selection selection;
  SelectionRequest request;
  request.skipLocked = false;
  if (selectObjects(db, request, selection) != SelectOutcome::Selected) return;
  for (const AcDbObjectId& id : selection.ids) {
    AcDbViewport* vp = nullptr;
    // The selection may hold entities of other kinds; opening them as a viewport fails, and they
    // are passed over.
    if (acdbOpenObject(vp, id, AcDb::kForWrite) != Acad::eOk) continue;
    (void)(on ? vp->setOn() : vp->setOff());  // a viewport always takes either
    vp->close();
  }
}

void cmdMview() {
  if (!requireLayout()) return;
  AcDbDatabase* db = commandDatabase();
  AcGePoint3d a, b;
  // A point starts the two-corner form, an empty answer means Fit, and a keyword picks the rest.
  // Cancelling matches none of the branches and changes nothing.
  const int status = askPoint("\nSpecify corner of viewport or [ON/OFF/Fit] <Fit>: ", a, {0, "ON OFF Fit"});
  if (status == RTNORM) {
    if (askPoint("\nSpecify opposite corner: ", b, {RSG_NONULL, nullptr, &a}) != RTNORM) return;
    makeViewport(db, a, b);
    return;
  }
  const std::string option = status == RTKWORD ? lastKeyword() : std::string();
  if (status == RTNONE || option == "Fit") {
    sheet(a, b);
    makeViewport(db, a, b);
  } else if (status == RTKWORD) {
    // Fit has been handled above, so a keyword that gets here is ON or OFF.
    switchViewports(db, option == "ON");
  }
}

const HostCommand kMview("MVIEW", "MVIEW", ACRX_CMD_MODAL, &cmdMview);

}  // namespace
}  // namespace trlvhost
