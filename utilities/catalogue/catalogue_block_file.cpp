// Writing a slot's drawing from selected objects.
#include <filesystem>

#include "core/commands/command_failure.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/support_save.h"
#include "edapi.h"
#include "uiapi.h"
#include "utilities/catalogue/catalogue_blocks.h"
#include "utilities/catalogue/catalogue_strings.h"

namespace trlv {
namespace {

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Beside the drawing, under a name no slot can have ("=" is refused in slot names).
std::string temporaryDrawing(const std::string& folder, const std::string& name) {
  return catalogueFilePath(folder, name + "=new.dwg");
}

// The slot keeps the drawing it had; false.
bool refuseDrawing(const std::string& file) {
  reportCommandFailure("\nThe drawing " + file + " cannot be written");
  return false;
}

}  // namespace

bool confirmReplaceBlock() {
  return resMessageBox(kReplaceBlockString, MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}

bool selectBlockObjects(ads_name selection, ads_point base) {
  const char* prompts[2] = {"Select the objects of the block:", "Remove objects from the selection set:"};
  selection[0] = selection[1] = 0;
  if (acedSSGet(":$", prompts, nullptr, nullptr, selection) != RTNORM) {
    selection[0] = selection[1] = 0;
    return false;
  }
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "Insertion point of the block:", base) == RTNORM) return true;
  (void)acedSSFree(selection);
  selection[0] = selection[1] = 0;
  return false;
}

bool writeCatalogueBlock(const std::string& folder, const ads_point base, CatalogueState& state,
                         const ads_name selection) {
  std::int32_t count = 0;
  if (acedSSLength(selection, &count) != RTNORM || count == 0) return false;
  CatalogueSlot& slot = state.currentSlot();
  const std::string file = slotDrawingPath(folder, slot.name);
  if (fileExists(catalogueReadPath(folder, slot.name + ".dwg")) && !confirmReplaceBlock()) return false;
  const std::string temporary = temporaryDrawing(folder, slot.name);
  // The drawing goes into the folder itself, never into the shipped one it may be read from.
  if (!makeSupportFolder(folder)) return refuseDrawing(file);
  (void)removeSupportFile(temporary);  // what a run before left; what stays, WBLOCK reports
  {
    const ScopedIntSysVar echo("CMDECHO", 0);
    const ScopedIntSysVar expert("EXPERT", 2);
    (void)acedCommand(RTSTR, "_WBLOCK", RTSTR, temporary.c_str(), RTSTR, "", RT3DPOINT, base, RTPICKS,
                      selection, RTSTR, "", 0);
    // WBLOCK erases what it wrote; only then is there something for OOPS to bring back.
    if (!fileExists(temporary)) return refuseDrawing(file);
    (void)acedCommand(RTSTR, "_OOPS", 0);
  }
  if (!moveSupportFile(temporary, file)) {
    (void)removeSupportFile(temporary);  // what is left beside the slot's drawing is of no use
    return refuseDrawing(file);
  }
  slot.drawingPresent = true;
  return true;
}

}  // namespace trlv
