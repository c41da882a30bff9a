// Registration of the module's runtime classes.
#include "core/records/module_class.h"

#include <string_view>

namespace trlv {
namespace {

constexpr const char* kApplicationName = "TRLV7";
constexpr int kDrawingVersion = 1;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 0;

AcRxClass* registeredUnder(const char* name) {
  AcRxDictionary* classes = acrxClassDictionary;
  AcRxObject* entry = classes == nullptr ? nullptr : classes->at(name);
  return entry != nullptr && entry->isKindOf(AcRxClass::desc()) ? static_cast<AcRxClass*>(entry)
                                                                 : nullptr;
}

}  // namespace

AcRxClass* moduleClassDesc(ModuleClassInfo& info) {
  if (info.held == nullptr) info.held = registeredUnder(info.name);
  return info.held;
}

void moduleClassInit(ModuleClassInfo& info) {
  AcRxClass* current = registeredUnder(info.name);
  if (info.held != nullptr && current != nullptr) {
    if (current != info.held) acrx_abort("Class mismatch");
    return;
  }
  AcRxClass* made = newAcRxClass(info.name, info.parentName, kDrawingVersion,
                                 kMaintenanceVersion, kProxyFlags, info.constructor, info.name,
                                 kApplicationName);
  // For a taken name the host answers the descriptor it already holds: another
  // application's class of the same name, which this module cannot run beside.
  if (made == nullptr || std::string_view(made->appName()) != kApplicationName)
    acrx_abort("Class mismatch");
  info.held = made;
}

void moduleClassRemove(ModuleClassInfo& info) {
  if (AcRxClass* descriptor = moduleClassDesc(info)) deleteAcRxClass(descriptor);
  info.held = nullptr;
}

}  // namespace trlv
