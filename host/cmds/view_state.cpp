// Reading and writing the current viewport's view.
#include "cmds/view_state.h"

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/symbol_records.h"
#include "docapi.h"
#include "ed/editor_vars.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Copies the view into the system variables that report it, so that readers of VIEWCTR, VIEWDIR,
// TARGET and VIEWSIZE see what was just stored. One resbuf serves for all four; its type must be
// switched to a real before the height goes in.
void publish(const ViewState& v) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = v.center.x;
  rb.resval.rpoint[1] = v.center.y;
  rb.resval.rpoint[2] = 0.0;
  setSysVarInternal("VIEWCTR", rb);
  rb.resval.rpoint[0] = v.direction.x;
  rb.resval.rpoint[1] = v.direction.y;
  rb.resval.rpoint[2] = v.direction.z;
  setSysVarInternal("VIEWDIR", rb);
  rb.resval.rpoint[0] = v.target.x;
  rb.resval.rpoint[1] = v.target.y;
  rb.resval.rpoint[2] = v.target.z;
  setSysVarInternal("TARGET", rb);
  rb.restype = RTREAL;
  rb.resval.rreal = v.height;
  setSysVarInternal("VIEWSIZE", rb);
}

AcDbObjectId activeViewportRecord(AcDbDatabase* db) {
  return findRecordInTable(db, &AcDbDatabase::getViewportTable, "*ACTIVE");
}

}  // namespace

bool requireLayout() {
  if (editorInt("TILEMODE") == 0) return true;
  commandError("\n** Command not allowed in Model Tab **");
  return false;
}

AcDbObjectIdArray layoutViewports(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  AcDbBlockTableRecord* paper = nullptr;
  if (acdbOpenObject(paper, db->paperSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
  // The ids are copied and the block is closed before any entity is opened, so the block is not
  // held open during the loop.
  const AcDbObjectIdArray all = paper->entityIds();
  paper->close();
  for (const AcDbObjectId& id : all) {
    AcDbViewport* vp = nullptr;
    // Opening as AcDbViewport doubles as the type test: lines, text and other entities fail here
    // and are skipped.
    if (id.isErased() || acdbOpenObject(vp, id, AcDb::kForRead) != Acad::eOk) continue;
    // Number 1 stands for paper space itself and is not counted among the layout's viewports.
    if (vp->number() != 1) ids.push_back(id);
    vp->close();
  }
  return ids;
}

// Unlike layoutViewports() this also finds number 1, so with CVPORT at 1 the view read or written
// is that of the sheet. The result is null when no viewport has the number.
AcDbObjectId viewportNumbered(AcDbDatabase* db, int number) {
  AcDbBlockTableRecord* paper = nullptr;
  if (acdbOpenObject(paper, db->paperSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
  const AcDbObjectIdArray all = paper->entityIds();
  paper->close();
  for (const AcDbObjectId& id : all) {
    AcDbViewport* vp = nullptr;
    if (id.isErased() || acdbOpenObject(vp, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool match = vp->number() == number;
    vp->close();
    if (match) return id;
  }
  return {};
}

// On the model tab the view is in the active viewport table record, on a layout in the viewport
// entity that CVPORT names. On failure v is left as it was.
bool readCurrentView(AcDbDatabase* db, ViewState& v) {
  if (editorInt("TILEMODE") != 0) {
    AcDbViewportTableRecord* r = nullptr;
    if (acdbOpenObject(r, activeViewportRecord(db), AcDb::kForRead) != Acad::eOk) return false;
    v = {r->centerPoint(), r->height(), r->width(), r->viewDirection(), r->target()};
    r->close();
    return true;
  }
  AcDbViewport* vp = nullptr;
  if (acdbOpenObject(vp, viewportNumbered(db, editorInt("CVPORT")), AcDb::kForRead) != Acad::eOk) return false;
  // A layout viewport stores only the height of its view; the width follows from its shape. With a
  // view height of 20 in a viewport 100 by 50 the aspect is 2 and the width 40. A viewport without
  // height counts as square, which avoids dividing by zero.
  const double aspect = vp->height() > 0.0 ? vp->width() / vp->height() : 1.0;
  v = {vp->viewCenter(), vp->viewHeight(), vp->viewHeight() * aspect, vp->viewDirection(), vp->viewTarget()};
  vp->close();
  return true;
}

bool writeCurrentView(AcDbDatabase* db, const ViewState& v) {
  if (editorInt("TILEMODE") != 0) {
    AcDbViewportTableRecord* r = nullptr;
    if (acdbOpenObject(r, activeViewportRecord(db), AcDb::kForWrite) != Acad::eOk) return false;
    r->setCenterPoint(v.center);
    r->setHeight(v.height);
    r->setWidth(v.width);
    r->setViewDirection(v.direction);
    r->setTarget(v.target);
    r->close();
  } else {
    AcDbViewport* vp = nullptr;
    if (acdbOpenObject(vp, viewportNumbered(db, editorInt("CVPORT")), AcDb::kForWrite) != Acad::eOk) {
      return false;
    }
    // The width in v is not written here, because the viewport's own shape decides it.
    vp->setViewCenter(v.center);
    vp->setViewHeight(v.height);
    vp->setViewDirection(v.direction);
    vp->setViewTarget(v.target);
    vp->close();
  }
  // Reached only after the view has been stored, so a failed open leaves the system variables at
  // the old view.
  publish(v);
  return true;
}

}  // namespace trlvhost

AcDbObjectId acedGetCurViewportObjectId() {
  AcDbDatabase* db = trlvhost::commandDatabase();
  // The model tab is ruled out first, since CVPORT is looked up among the layout's viewports and
  // would mean nothing there.
  if (db == nullptr || trlvhost::editorInt("TILEMODE") != 0) return {};
  return trlvhost::viewportNumbered(db, trlvhost::editorInt("CVPORT"));
}
