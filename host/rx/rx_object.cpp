// AcRxObject and AcRxClass: runtime identity (isA, isKindOf) and class descriptors.
#include "rx/host_class.h"

// Tells what class an object is and what that class derives from, by climbing descriptors linked
// from child to parent. isKindOf starts from the descriptor that isA answers. The host's root
// descriptors are registered on the first call of desc, the parent before its child, because the
// child's registration takes the parent's desc() as an argument.
AcRxClass::AcRxClass(std::string name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, AcRxPseudoConstructor constructor, std::string dxfName,
                     std::string appName)
    : m_name(std::move(name)),
      m_parent(parent),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_constructor(constructor),
      m_dxfName(std::move(dxfName)),
      m_appName(std::move(appName)) {}

AcRxClass::~AcRxClass() = default;

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  // The climb starts at the class itself, so a class counts as derived from itself; a null other
  // gives false.
  for (const AcRxClass* c = this; c != nullptr; c = c->myParent()) {
    if (c == other) return true;
  }
  return false;
}

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
  const AcRxClass* mine = isA();
  // An object whose class has no descriptor is of no kind.
  return mine != nullptr && mine->isDerivedFrom(aClass);
}

AcRxClass* AcRxObject::desc() {
  static AcRxClass* descriptor = trlvhost::registerHostClass("AcRxObject", nullptr, "", nullptr);
  return descriptor;
}
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

AcRxClass* AcRxClass::desc() {
  static AcRxClass* descriptor =
      trlvhost::registerHostClass("AcRxClass", AcRxObject::desc(), "", nullptr);
  return descriptor;
}
AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

TRLV_HOST_CLASS(AcRxDictionary, AcRxObject, "", nullptr)
