// The command TRLVCATBLOCK: the user block library of catalog.ini, browsed and edited in its
// dialogs, filled with drawings of selected objects, inserted once or repeatedly, and
// written back.
#include <filesystem>

#include "core/commands/command_failure.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/program_folders.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/number_text.h"
#include "core/records/setup_record.h"
#include "core/support_save.h"
#include "edapi.h"
#include "utilities/catalogue/catalogue_blocks.h"
#include "utilities/catalogue/catalogue_folder.h"
#include "utilities/catalogue/catalogue_strings.h"
#include "utilities/catalogue/dialogs/library_dialog.h"
#include "utilities/catalogue/dialogs/slot_dialog.h"

namespace trlv {
namespace {

constexpr int kShownGroup = 109;  // CAT_NGRUPPO
constexpr int kShownSlot = 110;   // CAT_NBLOCCO

// The command cannot start: the library's folder or file is missing.
void refuseWithAlert(UINT id) {
  std::string text;
  (void)loadResString(text, id);
  (void)acedAlert(text.c_str());
  acedFailStep(text.c_str());
}

// The folder or the shipped one it is read from is there, or the folder could be made.
bool folderReady(const std::string& folder) {
  for (const std::string& read : supportReadFolders(folder)) {
    std::error_code ec;
    if (std::filesystem::is_directory(read, ec)) return true;
  }
  return makeSupportFolder(folder);
}

// The group and slot shown last, or the first group's first slot.
void startState(CatalogueGroup* library, CatalogueState& state) {
  std::string shown;
  (void)getSetupText(kShownGroup, shown);
  state.group = findCatalogueGroup(library, shown);
  if (state.group == nullptr) state.group = library;
  (void)getSetupText(kShownSlot, shown);
  state.slot = clampSlot(textToInt(shown.c_str()));
  const std::string& layer = state.currentSlot().layer;
  state.layer = layer == kAnyLayer ? "" : layer;
}

// The slot dialog until OK or Cancel, with object selections between its runs; a new name
// takes effect only together with a drawing written under it.
void editSlot(CatalogueState& state, const CatalogueFolders& folders) {
  CDlgcatblocchidef dialog;
  dialog.state = &state;
  dialog.folders = folders;
  dialog.firstOpening = true;
  ads_name selection = {0, 0};
  ads_point base = {0, 0, 0};
  for (;;) {
    std::string kept = state.currentSlot().name;
    (void)dialog.DoModal();
    if (dialog.result == CDlgcatblocchidef::SelectObjects) {
      if (selection[0] != 0) (void)acedSSFree(selection);
      (void)selectBlockObjects(selection, base);
      continue;
    }
    if (dialog.result == CDlgcatblocchidef::Ok && selection[0] != 0 &&
        writeCatalogueBlock(folders.catalogue, base, state, selection)) {
      kept = state.currentSlot().name;
    }
    state.currentSlot().name = kept;
    break;
  }
  if (selection[0] != 0) (void)acedSSFree(selection);
}

void insertChosen(int result, CatalogueState& state, const std::string& folder) {
  if (result != CDlgCatblocchiSel::Insert && result != CDlgCatblocchiSel::Multiple) return;
  PXR_LAYERC catalogue;
  (void)catalogue.load("LAYERC.DEF");
  const ScopedIntSysVar dialog("ATTDIA", 1);
  if (InsertCatalogBlock(state, catalogue, true, folder) != 0) return;
  if (result == CDlgCatblocchiSel::Multiple) {
    while (InsertCatalogBlock(state, catalogue, false, folder) == 0) {
    }
  }
}

void runLibrary(CatalogueGroup* library, CatalogueState& state, const CatalogueFolders& folders) {
  int result = CDlgCatblocchiSel::Close;
  for (;;) {
    const ModuleResourceScope resources;
    CDlgCatblocchiSel dialog;
    dialog.library = library;
    dialog.state = &state;
    dialog.folders = folders;
    (void)dialog.DoModal();
    result = dialog.result;
    if (result != CDlgCatblocchiSel::AddModify) break;
    editSlot(state, folders);
  }
  insertChosen(result, state, folders.catalogue);
}

}  // namespace

void cmd_CATBLOCK() {
  CatalogueFolders folders;
  const ModuleResourceScope resources;
  if (!catalogueFolder(folders.catalogue) || !folderReady(folders.catalogue)) {
    refuseWithAlert(kFolderMissingString);
    return;
  }
  (void)programDataDir(folders.programData);
  const std::string wanted = catalogueReadPath(folders.catalogue, kCatalogueFile);
  char path[1024] = "";
  if (acedFindFile(wanted.c_str(), path, sizeof path) != RTNORM) {
    refuseWithAlert(kFileMissingString);
    return;
  }
  CatalogueList library;
  (void)ReadCatalog(library, folders.catalogue, path);
  if (!library) {
    reportCommandFailure("\nError reading the groups");
    return;
  }
  CatalogueState state;
  startState(library.get(), state);
  runLibrary(library.get(), state, folders);
  // An unchanged library leaves the file as it was; a failed save keeps the old file.
  (void)WriteCatalog(path, library.get());
  setSetupText(kShownGroup, state.group->name);
  setSetupText(kShownSlot, std::to_string(state.slot));
  library = freeCatalogue(std::move(library));
}

}  // namespace trlv
