// The system registry, the class dictionary, and class descriptors.
#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "rx/host_class.h"
#include "transcript.h"

namespace trlvhost {
namespace {

// A dictionary of named objects that owns none of them. Keys are case-sensitive, as class
// names and registry entries are.
class NamedObjects : public AcRxDictionary {
 public:
  AcRxObject* at(const char* key) const override {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
  }
  AcRxObject* atPut(const char* key, AcRxObject* newValue) override {
    AcRxObject*& slot = m_entries[key];
    AcRxObject* old = slot;
    slot = newValue;
    return old;
  }
  AcRxObject* remove(const char* key) override {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    AcRxObject* old = it->second;
    m_entries.erase(it);
    return old;
  }
  bool has(const char* key) const override { return m_entries.count(key) != 0; }
  std::uint32_t numEntries() const override {
    return static_cast<std::uint32_t>(m_entries.size());
  }
  const std::map<std::string, AcRxObject*>& entries() const { return m_entries; }

 private:
  std::map<std::string, AcRxObject*> m_entries;
};

NamedObjects& classDictionary() {
  static NamedObjects dictionary;
  return dictionary;
}

}  // namespace

AcRxClass* registerHostClass(const char* name, AcRxClass* parent, const char* dxfName,
                             AcRxPseudoConstructor constructor) {
  auto* descriptor = new AcRxClass(name, parent, 0, 0, 0, constructor, dxfName, "");
  if (parent != nullptr) descriptor->setParentName(parent->name());
  classDictionary().atPut(name, descriptor);
  return descriptor;
}

AcRxClass* findClassByDxfName(const char* dxfName) {
  if (dxfName == nullptr || *dxfName == '\0') return nullptr;
  for (const auto& [name, object] : classDictionary().entries()) {
    auto* descriptor = static_cast<AcRxClass*>(object);
    if (strcasecmp(descriptor->dxfName(), dxfName) == 0) return descriptor;
  }
  return nullptr;
}

}  // namespace trlvhost

AcRxDictionary* acrxSysRegistry() {
  static trlvhost::NamedObjects registry = [] {
    trlvhost::NamedObjects r;
    r.atPut("ClassDictionary", &trlvhost::classDictionary());
    return r;
  }();
  return &registry;
}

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
  for (const AcRxClass* c = this; c != nullptr; c = c->myParent()) {
    if (c == other) return true;
  }
  return false;
}

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
  const AcRxClass* mine = isA();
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
TRLV_HOST_CLASS(AcRxDynamicLinker, AcRxObject, "", nullptr)
