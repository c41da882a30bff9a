// The class dictionary: registration of host and module classes by name, their removal, and
// the resolution of parent names into the class hierarchy.
#include "rx/class_dictionary.h"

#include <strings.h>

#include <map>
#include <string>

#include "rx/host_class.h"
#include "rx/module_loader.h"
#include "transcript.h"

namespace trlvhost {
namespace {

// Who made a descriptor: the host's own classes live as long as the host library and are
// never deleted; module classes belong to the module whose entry point ran at registration
// (null when newAcRxClass was called outside any entry point).
struct Origin {
  bool hostClass = false;
  void* module = nullptr;
};

std::map<const AcRxClass*, Origin>& origins() {
  static std::map<const AcRxClass*, Origin> table;
  return table;
}

void note(const std::string& text) { transcript().write("\n" + text); }

AcRxClass* asClass(AcRxObject* object) {
  if (object == nullptr || !object->isKindOf(AcRxClass::desc())) return nullptr;
  return static_cast<AcRxClass*>(object);
}

AcRxClass* classNamed(const std::string& name) {
  return asClass(classDictionary().at(name.c_str()));
}

enum class ParentLink { Linked, NoParent, Unknown, Cycle };

// Resolves the parent named at registration. A parent that already derives from the class
// would close a loop in the hierarchy, so it is refused.
ParentLink linkParent(AcRxClass& descriptor) {
  if (descriptor.parentName().empty()) return ParentLink::NoParent;
  AcRxClass* parent = classNamed(descriptor.parentName());
  if (parent == nullptr) return ParentLink::Unknown;
  if (parent->isDerivedFrom(&descriptor)) return ParentLink::Cycle;
  descriptor.setParent(parent);
  return ParentLink::Linked;
}

void removeClass(AcRxClass* descriptor) {
  for (const auto& [name, object] : classDictionary().entries()) {
    AcRxClass* child = asClass(object);
    if (child != nullptr && child->myParent() == descriptor) child->setParent(nullptr);
  }
  classDictionary().remove(descriptor->name());
  origins().erase(descriptor);
  delete descriptor;
}

}  // namespace

NamedObjects& classDictionary() {
  static NamedObjects dictionary;
  return dictionary;
}

AcRxClass* registerHostClass(const char* name, AcRxClass* parent, const char* dxfName,
                             AcRxPseudoConstructor constructor) {
  auto* descriptor = new AcRxClass(name, parent, 0, 0, 0, constructor, dxfName, "");
  if (parent != nullptr) descriptor->setParentName(parent->name());
  classDictionary().atPut(name, descriptor);
  origins()[descriptor] = Origin{true, nullptr};
  return descriptor;
}

AcRxClass* findClassByDxfName(const char* dxfName) {
  if (dxfName == nullptr || *dxfName == '\0') return nullptr;
  for (const auto& [name, object] : classDictionary().entries()) {
    AcRxClass* descriptor = asClass(object);
    if (descriptor != nullptr && strcasecmp(descriptor->dxfName(), dxfName) == 0) {
      return descriptor;
    }
  }
  return nullptr;
}

std::vector<std::string> removeModuleClasses(void* appId) {
  if (appId == nullptr) return {};
  std::vector<AcRxClass*> owned;
  for (const auto& [descriptor, origin] : origins()) {
    if (!origin.hostClass && origin.module == appId) {
      owned.push_back(const_cast<AcRxClass*>(descriptor));
    }
  }
  std::vector<std::string> names;
  for (AcRxClass* descriptor : owned) {
    names.emplace_back(descriptor->name());
    removeClass(descriptor);
  }
  return names;
}

}  // namespace trlvhost

// The application-name change function is not kept: the host never renames applications.
AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const char* dxfName,
                        const char* appName, void* /*appNameChangeFunc*/) {
  using namespace trlvhost;
  if (className == nullptr || *className == '\0') {
    note("newAcRxClass(): no class name given");
    return nullptr;
  }
  if (AcRxObject* held = classDictionary().at(className)) return asClass(held);
  auto* descriptor =
      new AcRxClass(className, nullptr, dwgVersion, maintenanceVersion, proxyFlags,
                    pseudoConstructor, dxfName ? dxfName : "", appName ? appName : "");
  descriptor->setParentName(parentClassName ? parentClassName : "");
  classDictionary().atPut(className, descriptor);
  origins()[descriptor] = Origin{false, activeModule()};
  // Dropped on purpose: a parent not registered yet is linked by acrxBuildClassHierarchy,
  // which also reports the parents that stay unknown or would close a loop.
  (void)linkParent(*descriptor);
  return descriptor;
}

void deleteAcRxClass(AcRxClass* pClassObj) {
  using namespace trlvhost;
  if (pClassObj == nullptr) return;
  auto origin = origins().find(pClassObj);
  if (origin == origins().end()) {
    note("deleteAcRxClass(): the descriptor is not in the class dictionary");
    return;
  }
  if (origin->second.hostClass) {
    note(std::string("deleteAcRxClass(): ") + pClassObj->name() + " is a host class");
    return;
  }
  removeClass(pClassObj);
}

void acrxBuildClassHierarchy() {
  using namespace trlvhost;
  for (const auto& [name, object] : classDictionary().entries()) {
    AcRxClass* descriptor = asClass(object);
    if (descriptor == nullptr || descriptor->myParent() != nullptr) continue;
    switch (linkParent(*descriptor)) {
      case ParentLink::Unknown:
        note("acrxBuildClassHierarchy(): " + name + ": parent class " + descriptor->parentName() +
             " is not registered");
        break;
      case ParentLink::Cycle:
        note("acrxBuildClassHierarchy(): " + name + ": parent class " + descriptor->parentName() +
             " derives from it");
        break;
      case ParentLink::Linked:
      case ParentLink::NoParent:
        break;
    }
  }
}
