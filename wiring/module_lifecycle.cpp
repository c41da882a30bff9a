// The application messages and what each does, in the order the host relies on.
#include "wiring/module_lifecycle.h"

#include <memory>

#include "core/commands/command_registrar.h"
#include "core/geometry/line_index.h"
#include "core/lifecycle/drawing_cleanup.h"
#include "core/lifecycle/host_binding.h"
#include "core/lifecycle/lisp_functions.h"
#include "core/lifecycle/menu.h"
#include "core/records/record_dictionary.h"
#include "core/release5/release5_conversion.h"
#include "docapi.h"
#include "edapi.h"
#include "wiring/module_reactors.h"
#include "wiring/runtime_classes.h"
#include "wiring/service_wiring.h"

namespace trlv {
namespace {

void unlockApplication(void* appId) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  if (linker == nullptr) return;
  // Both answers are dropped on purpose: they fail only for an app id the host does not
  // know, and the module runs all the same (it then merely stays until the host quits).
  (void)linker->unlockApplication(appId);
  (void)linker->registerAppMDIAware(appId);
}

bool holdsRecords(AcDbDatabase* db) {
  AcDbDictionary* named = nullptr;
  if (acdbOpenObject(named, db->namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk)
    return false;
  AcDbDictionary* records = nullptr;
  const bool held = named->getAt(kRecordDictionaryName, records, AcDb::kForRead) == Acad::eOk;
  const bool any = held && records->numEntries() > 0;
  if (held) records->close();
  named->close();
  return any;
}

// The records of an open drawing are objects of the module's classes: their code must stay
// loaded for as long as the drawing is open.
bool openDrawingHoldsRecords() {
  std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
  for (; it != nullptr && !it->done(); it->step()) {
    if (holdsRecords(it->document()->database())) return true;
  }
  return false;
}

AcRx::AppRetCode unload() {
  if (openDrawingHoldsRecords()) {
    acutPrintf("\nTralvo cannot be unloaded while an open drawing holds its records.");
    return AcRx::kRetError;
  }
  unloadModule();
  return AcRx::kRetOK;
}

AcRx::AppRetCode loadModule(void* appId, const ModuleImage& image) {
  unlockApplication(appId);
  if (!initModule(image)) return AcRx::kRetError;
  showMenuNotice();
  return AcRx::kRetOK;
}

}  // namespace

bool initModule(const ModuleImage& image) {
  setModuleBuild(image.build);
  HostBinding binding = bindHost(image.build.hostRelease);
  if (!binding.ok()) {
    acutPrintf("\nTralvo cannot run on this host: it has no class %s.", binding.missing.c_str());
    return false;
  }
  setHostBinding(binding);
  registerRuntimeClasses();
  installSubsystemServices();
  createReactors();
  registerCommands(image.fullOnlyCommands);
  return true;
}

void unloadModule() {
  removeRuntimeClasses();
  removeCommands();
  deleteReactors();
  dropLineIndexes();
}

void loadDrawing() {
  defineLispFunctions();
  convertRelease5Drawing();
  stripAscBoundsXdata();
}

void unloadDrawing() { undefineLispFunctions(); }

AcRx::AppRetCode handleAppMessage(AcRx::AppMsgCode msg, void* appId, const ModuleImage& image) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      return loadModule(appId, image);
    case AcRx::kUnloadAppMsg:
      return unload();
    case AcRx::kLoadDwgMsg:
      loadDrawing();
      break;
    case AcRx::kUnloadDwgMsg:
      unloadDrawing();
      break;
    case AcRx::kInvkSubrMsg:
      invokeLispFunction();
      break;
    case AcRx::kNullMsg:
      break;
  }
  return AcRx::kRetOK;
}

}  // namespace trlv
