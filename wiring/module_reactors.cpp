// The module's reactors and their life from initialisation to unload.
#include "wiring/module_reactors.h"

#include <strings.h>

#include <algorithm>
#include <memory>

#include "core/display/display_commands.h"
#include "core/display/display_reactor.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/lifecycle/host_binding.h"
#include "core/records/setup_record.h"
#include "objects/regeneration/repair_reactors.h"
#include "walls/drawing/ddwall_dialog.h"

namespace trlv {
namespace {

constexpr int kUnitFactorIndex = 5;     // SFTMTCM: drawing units per centimetre
constexpr int kNoConfigIndex = 94;      // NOCONF_TRALVO: leave COORDS and UCSORTHO alone
constexpr double kToleranceFactor = 0.001;  // the tolerance is this share of the unit factor
constexpr int kCoordsShown = 2;
constexpr int kUcsOrthoOff = 0;

struct Reactors {
  std::unique_ptr<TRLVDocReactor> document;
  std::unique_ptr<trlvPrmtReactorED> editor;
  trlvPrmtReactorDB database;
};

Reactors& reactors() {
  static Reactors held;
  return held;
}

double unitFactor() {
  double factor = 0.0;
  return getSetupReal(kUnitFactorIndex, factor) ? factor : 1.0;
}

void setTolerance(double tolerance) {
  drawingTolerance = tolerance;
  drawingGeTol.setEqualPoint(tolerance);
  drawingGeTol.setEqualVector(tolerance);
}

void applyHostConfiguration() {
  int noConfig = 0;
  // Unreadable counts as 0: the configuration is applied.
  (void)getSetupInt(kNoConfigIndex, noConfig);
  if (noConfig != 0) return;
  // The old values are not kept: these settings stay as the module leaves them.
  (void)swapIntSysVar("COORDS", kCoordsShown);
  (void)swapIntSysVar("UCSORTHO", kUcsOrthoOff);
}

void createEditorReactorOnce() {
  Reactors& r = reactors();
  if (r.editor != nullptr) return;
  AcEditor* editor = hostEditor();
  if (editor == nullptr) return;
  r.editor = std::make_unique<trlvPrmtReactorED>();
  editor->addReactor(r.editor.get());
}

template <class Visit>
void forEachDocument(Visit visit) {
  std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
  for (; it != nullptr && !it->done(); it->step()) visit(it->document());
}

}  // namespace

void TRLVDocReactor::documentCreated(AcApDocument* doc) {
  if (doc != nullptr) attachDatabaseReactor(doc->database());
}

void TRLVDocReactor::documentBecameCurrent(AcApDocument* doc) {
  if (doc == nullptr) return;
  setTolerance(unitFactor() * kToleranceFactor);
  applyHostConfiguration();
  createEditorReactorOnce();
  closeDDWallDialog();
}

// The object engine records and carries out the repairs of erased and stretched entities.
void trlvPrmtReactorDB::objectModified(const AcDbDatabase*, const AcDbObject* obj) {
  repairsObjectModified(obj);
}
void trlvPrmtReactorDB::objectErased(const AcDbDatabase*, const AcDbObject* obj, bool erased) {
  repairsObjectErased(obj, erased);
}
void trlvPrmtReactorED::commandWillStart(const char* cmdStr) { repairsCommandWillStart(cmdStr); }
// After a view command the display mode follows the new view; after an erase, stretch or
// rotate command the object engine repairs what it left.
void trlvPrmtReactorED::commandEnded(const char* cmdStr) {
  if (cmdStr == nullptr) return;
  for (const char* viewCommand : {"VIEW", "-VIEW", "VPOINT"}) {
    if (strcasecmp(cmdStr, viewCommand) == 0) {
      autoSwitchViewMode();
      return;
    }
  }
  repairsCommandEnded(cmdStr);
}
// The display modes follow TILEMODE from here.
void trlvPrmtReactorED::sysVarChanged(const char* varName, bool success) {
  onSysVarChanged(varName, success);
}
void trlvPrmtReactorED::sysVarWillChange(const char* varName) { onSysVarWillChange(varName); }
void trlvPrmtReactorED::pickfirstModified() { refreshDDWallFromPickfirst(); }

TRLVDocReactor* docReactor() { return reactors().document.get(); }
trlvPrmtReactorED* editorReactor() { return reactors().editor.get(); }
trlvPrmtReactorDB& databaseReactor() { return reactors().database; }

void attachDatabaseReactor(AcDbDatabase* db) {
  if (db == nullptr) return;
  const auto& held = db->reactors();
  if (std::find(held.begin(), held.end(), &databaseReactor()) != held.end()) return;
  db->addReactor(&databaseReactor());
}

void createReactors() {
  Reactors& r = reactors();
  if (r.document == nullptr) {
    r.document = std::make_unique<TRLVDocReactor>();
    acDocManagerPtr()->addReactor(r.document.get());
  }
  // Drawings opened before the module loaded get what a new drawing gets.
  forEachDocument([](AcApDocument* doc) { attachDatabaseReactor(doc->database()); });
  if (AcApDocument* current = acDocManagerPtr()->curDocument()) {
    r.document->documentBecameCurrent(current);
  }
}

void deleteReactors() {
  Reactors& r = reactors();
  if (r.document != nullptr) {
    acDocManagerPtr()->removeReactor(r.document.get());
    r.document.reset();
  }
  if (r.editor != nullptr) {
    if (AcEditor* editor = hostEditor()) editor->removeReactor(r.editor.get());
    r.editor.reset();
  }
  forEachDocument([](AcApDocument* doc) { doc->database()->removeReactor(&databaseReactor()); });
}

}  // namespace trlv
