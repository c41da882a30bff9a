// NamedObjects: the host's dictionary of named runtime objects, behind the system registry
// and the class dictionary.
#pragma once

#include <map>
#include <string>

#include "rxapi.h"

namespace trlvhost {

// A dictionary of named objects that owns none of them. Keys are case-sensitive, as class
// names and registry entries are; iteration runs in key order.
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
  std::uint32_t numEntries() const override { return static_cast<std::uint32_t>(m_entries.size()); }
  const std::map<std::string, AcRxObject*>& entries() const { return m_entries; }

 private:
  std::map<std::string, AcRxObject*> m_entries;
};

}  // namespace trlvhost
