// The registry's keys and values, kept in the file "registry.txt" of the configuration
// folder: read when first needed, written whole (through a temporary file renamed over it)
// after every change.
//
// File format, one item a line:
//   [Software\Key\Path]          a key; the lines below it are its values
//   "name"=sz:"text"             a text value (escapes \\ \" \n \t)
//   "name"=dword:4294967295      a 32-bit number, in decimal
//   ; comment
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platformapi.h"

namespace trlvhost {

struct RegistryValue {
  std::string name;  // as first written
  DWORD type = REG_SZ;
  std::string text;  // REG_SZ
  DWORD number = 0;  // REG_DWORD
};

struct RegistryKey {
  std::string path;  // as first written, '\' separated
  std::map<std::string, RegistryValue> values;  // by lower-cased name
};

class RegistryStore {
 public:
  // The key at a path ('\' or '/' separated, any case), null when missing.
  RegistryKey* find(std::string_view path);
  // The key at a path, made with its parents when missing; *created tells which.
  RegistryKey& create(std::string_view path, bool* created);
  // Writes the file; false with the reason when it cannot.
  bool save(std::string* why);
  // Forgets what was read; the next use reads the file of the configuration folder again.
  void reload() { m_loaded = false; m_keys.clear(); }
  // The file of the configuration folder.
  static std::string filePath();
  // A key path in its stored form: '\' separated, no leading, trailing or doubled separator.
  static std::string normalize(std::string_view path);

 private:
  void ensureLoaded();
  bool m_loaded = false;
  std::map<std::string, RegistryKey> m_keys;  // by lower-cased normalised path
};

RegistryStore& registryStore();

}  // namespace trlvhost
