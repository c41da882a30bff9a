// Registration of the module's own runtime classes: the drawing records and the preview
// entities. Each class holds its descriptor once registered; a class name that the host
// already holds under another descriptor stops the module ("Class mismatch").
#pragma once

#include "rxapi.h"

namespace trlv {

struct ModuleClassInfo {
  const char* name;
  const char* parentName;
  AcRxPseudoConstructor constructor;
  AcRxClass* held;
};

// The held descriptor, looked up by name in the class dictionary on first use.
AcRxClass* moduleClassDesc(ModuleClassInfo& info);
// Registers the class with the host (drawing version 1, maintenance 0, proxy flags 0, DXF
// name equal to the class name, application "TRLV7").
void moduleClassInit(ModuleClassInfo& info);
// Removes the class from the host and forgets its descriptor.
void moduleClassRemove(ModuleClassInfo& info);

template <class T>
AcRxObject* constructModuleObject() {
  return new T();
}

}  // namespace trlv

// In the class body: desc(), cast(), isA(), rxInit() and rxRemove().
#define TRLV_DECLARE_MODULE_CLASS(CLASS) \
  ACRX_DECLARE_MEMBERS(CLASS);           \
  static void rxInit();                  \
  static void rxRemove()

// In one source file, inside the class's namespace.
#define TRLV_DEFINE_MODULE_CLASS(CLASS, PARENT)                                             \
  namespace {                                                                               \
  ::trlv::ModuleClassInfo CLASS##ClassInfo{#CLASS, #PARENT,                                 \
                                           &::trlv::constructModuleObject<CLASS>, nullptr}; \
  }                                                                                         \
  AcRxClass* CLASS::desc() { return ::trlv::moduleClassDesc(CLASS##ClassInfo); }           \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                   \
  void CLASS::rxInit() { ::trlv::moduleClassInit(CLASS##ClassInfo); }                       \
  void CLASS::rxRemove() { ::trlv::moduleClassRemove(CLASS##ClassInfo); }
