// The host command VPLAYER: layers frozen and thawed in layout viewports alone.
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/layer_table.h"
#include "cmds/view_state.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// The viewports an option applies to: All, Select or Current (the default). RTNORM or RTCAN.
int askViewports(AcDbDatabase* db, AcDbObjectIdArray& viewports) {
  std::string answer;
  const int status = askKeyword("\nEnter an option [All/Select/Current] <Current>: ", answer,
                                {0, "All Select Current"});
  // Only a cancel stops here. After any other status, an answer that is neither All nor Select
  // takes the last branch, the current viewport.
  if (status == RTCAN) return RTCAN;
  if (answer == "All") {
    viewports = layoutViewports(db);
  } else if (answer == "Select") {
    Selection selection;
    SelectionRequest request;
    request.prompt = "\nSelect viewports: ";
    request.skipLocked = false;
    if (selectObjects(db, request, selection) == SelectOutcome::Cancelled) return RTCAN;
    for (const AcDbObjectId& id : selection.ids) {
      AcDbViewport* vp = nullptr;
      // Opening the id as a viewport serves as the type test: what does not open as one is
      // skipped, so a mixed selection yields its viewports only.
      if (acdbOpenObject(vp, id, AcDb::kForRead) != Acad::eOk) continue;
      vp->close();
      viewports.push_back(id);
    }
  } else {
    const AcDbObjectId current = viewportNumbered(db, editorInt("CVPORT"));
    // With no viewport of that number the list stays empty; the caller then changes nothing and
    // still succeeds.
    if (!current.isNull()) viewports.push_back(current);
  }
  return RTNORM;
}

// Asks for the layers first and the viewports second, then freezes or thaws in each viewport.
// False means that a prompt did not complete, which ends the command; a viewport that cannot be
// opened is skipped and does not count as a failure.
bool applyToViewports(AcDbDatabase* db, const char* prompt, bool freeze) {
  std::string list;
  if (askText(prompt, list) != RTNORM) return false;
  const AcDbObjectIdArray layers = list.empty() ? AcDbObjectIdArray{} : resolveLayerList(db, list);
  AcDbObjectIdArray viewports;
  if (askViewports(db, viewports) != RTNORM) return false;
  for (const AcDbObjectId& id : viewports) {
    AcDbViewport* vp = nullptr;
    if (acdbOpenObject(vp, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (!layers.empty()) {
      // The status is dropped on purpose: the layer ids come from the table, never null.
      (void)(freeze ? vp->freezeLayersInViewport(layers) : vp->thawLayersInViewport(layers));
    }
    vp->close();
  }
  return true;
}

// "?": the layers frozen in the current viewport.
void listFrozen(AcDbDatabase* db) {
  AcDbViewport* vp = nullptr;
  if (acdbOpenObject(vp, viewportNumbered(db, editorInt("CVPORT")), AcDb::kForRead) != Acad::eOk) return;
  AcDbObjectIdArray frozen;
  vp->getFrozenLayerList(frozen);
  // The ids are in a list of their own by now, so the viewport need not stay open while the names
  // are printed.
  vp->close();
  acutPrintf("\nLayers currently frozen in viewport %d:", editorInt("CVPORT"));
  for (const AcDbObjectId& id : frozen) acutPrintf("\n  %s", layerName(id).c_str());
}

void cmdVplayer() {
  if (editorInt("TILEMODE") != 0) {
    commandError("\n** Command not allowed unless TILEMODE is set to 0 **");
    return;
  }
  AcDbDatabase* db = commandDatabase();
  // Options repeat within one run, so a Thaw can follow a Freeze. The loop ends when the option
  // prompt returns anything but RTNORM or when applyToViewports returns false.
  for (;;) {
    std::string option;
    if (askKeyword("\nEnter an option [?/Freeze/Thaw/Reset]: ", option, {0, "? Freeze Thaw Reset"}) != RTNORM) {
      return;
    }
    bool goOn = true;
    if (option == "Freeze") {
      goOn = applyToViewports(db, "\nEnter layer name(s) to freeze or <select objects>: ", true);
    } else if (option == "Thaw" || option == "Reset") {
      goOn = applyToViewports(db, option == "Thaw" ? "\nEnter layer name(s) to thaw: "
                                                   : "\nEnter layer name(s) to reset: ",
                              false);
    } else {
      // What is left here is "?"; goOn stays true, so the option prompt comes back after the list.
      listFrozen(db);
    }
    if (!goOn) return;
  }
}

const HostCommand kVplayer("VPLAYER", "VPLAYER", ACRX_CMD_MODAL, &cmdVplayer);

}  // namespace
}  // namespace trlvhost
