// The registry's keys and values, kept in the file "registry.txt" of the configuration
// folder: read when first needed, and changed one change at a time so that several runs of
// the host can write it at once. A change locks the file "registry.txt.lock" beside it, reads
// the file again, edits it and writes it whole through a temporary file of its own renamed
// over it; so no run loses what another wrote.
//
// File format, one item a line:
//   [Software\Key\Path]          a key; the lines below it are its values
//   "name"=sz:"text"             a text value (escapes \\ \" \n \t)
//   "name"=dword:4294967295      a 32-bit number, in decimal
//   ; comment
#pragma once

#include <functional>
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
  enum class Change { Written, Unchanged, Failed };
  // One change: under the lock, with the keys as the file holds them now, runs edit, which
  // answers whether it changed anything; then writes the file. Failed, with the reason in
  // *why, when the file cannot be locked or written (the change is then not kept). Keys this
  // run made that hold no value yet (and so are not in the file) are kept.
  Change change(const std::function<bool()>& edit, std::string* why);
  // Forgets what was read; the next use reads the file of the configuration folder again.
  void reload() { m_loaded = false; m_keys.clear(); }
  // The file of the configuration folder.
  static std::string filePath();
  // A key path in its stored form: '\' separated, no leading, trailing or doubled separator.
  static std::string normalize(std::string_view path);

 private:
  void ensureLoaded();
  void readFile();
  bool write(std::string* why);
  bool m_loaded = false;
  std::map<std::string, RegistryKey> m_keys;  // by lower-cased normalised path
};

RegistryStore& registryStore();

}  // namespace trlvhost
