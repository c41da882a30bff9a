// The registry functions of the host API over the registry file, with the values the host
// answers itself: the installed renderer's folder and the user's shell folders.
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "platform/config_folder.h"
#include "platform/host_path.h"
#include "platform/host_text.h"
#include "platform/registry_store.h"
#include "platformapi.h"
#include "transcript.h"

struct HKEY__ {
  std::string path;  // normalised; empty for HKEY_CURRENT_USER
};

namespace {

using trlvhost::RegistryStore;
using trlvhost::registryStore;

HKEY__ currentUserRoot;

std::set<HKEY>& openKeys() {
  static std::set<HKEY> keys;
  return keys;
}

bool isValid(HKEY key) { return key == &currentUserRoot || openKeys().count(key) > 0; }

std::string joinPath(HKEY parent, const char* subKey) {
  std::string sub = RegistryStore::normalize(subKey != nullptr ? subKey : "");
  if (parent->path.empty()) return sub;
  return sub.empty() ? parent->path : parent->path + "\\" + sub;
}

// The installation folder of the renderer: the folder above the "bin" folder that holds
// `povray` (or its own folder), with a closing separator, as the renderer's key gives it.
std::string rendererHome() {
  std::string program = trlvhost::rendererProgram();
  if (program.empty()) return {};
  std::filesystem::path folder = std::filesystem::path(program).parent_path();
  if (folder.filename() == "bin" && folder.has_parent_path()) folder = folder.parent_path();
  std::string home = folder.string();
  return home.ends_with('/') ? home : home + "/";
}

// Values the host answers when the registry file holds none: (key, value) -> text.
struct HostAnswer {
  const char* key;
  const char* value;  // null: the key exists but answers no value of its own
  std::string (*answer)();
};

const HostAnswer hostAnswers[] = {
    {"Software\\POV-Ray\\CurrentVersion\\Windows", "Home", rendererHome},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
     trlvhost::documentsFolder},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Personal",
     trlvhost::documentsFolder},
};

const HostAnswer* hostAnswer(const std::string& key, const char* value) {
  for (const HostAnswer& row : hostAnswers) {
    if (!trlvhost::equalsIgnoringCase(key, row.key)) continue;
    if (value == nullptr || trlvhost::equalsIgnoringCase(value, row.value)) return &row;
  }
  return nullptr;
}

// A host-answered key exists when one of its answers is not empty.
bool hostKeyExists(const std::string& key) {
  for (const HostAnswer& row : hostAnswers) {
    if (trlvhost::equalsIgnoringCase(key, row.key) && !row.answer().empty()) return true;
  }
  return false;
}

HKEY newHandle(std::string path) {
  HKEY key = new HKEY__{std::move(path)};
  openKeys().insert(key);
  return key;
}

LONG copyOut(DWORD type, const BYTE* bytes, DWORD count, DWORD* typeOut, BYTE* data, DWORD* size) {
  if (typeOut != nullptr) *typeOut = type;
  if (size == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  if (data == nullptr) {
    *size = count;
    return ERROR_SUCCESS;
  }
  if (*size < count) {
    *size = count;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, bytes, count);
  *size = count;
  return ERROR_SUCCESS;
}

LONG copyText(const std::string& text, DWORD* typeOut, BYTE* data, DWORD* size) {
  return copyOut(REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1), typeOut, data, size);
}

// One change of the registry file, with the platform's status: not found when the edit
// changed nothing, access denied (and the reason in the transcript) when it cannot be written.
LONG changeRegistry(const std::function<bool()>& edit) {
  std::string why;
  switch (registryStore().change(edit, &why)) {
    case RegistryStore::Change::Written: return ERROR_SUCCESS;
    case RegistryStore::Change::Unchanged: return ERROR_FILE_NOT_FOUND;
    case RegistryStore::Change::Failed: break;
  }
  trlvhost::transcript().write("\nregistry: " + why + "\n");
  return ERROR_ACCESS_DENIED;
}

}  // namespace

HKEY const HKEY_CURRENT_USER = &currentUserRoot;

LONG RegOpenKeyEx(HKEY parent, const char* subKey, DWORD /*options*/, REGSAM /*access*/,
                  HKEY* result) {
  if (result == nullptr || !isValid(parent)) return ERROR_INVALID_HANDLE;
  std::string path = joinPath(parent, subKey);
  if (registryStore().find(path) == nullptr && !hostKeyExists(path)) return ERROR_FILE_NOT_FOUND;
  *result = newHandle(std::move(path));
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY parent, const char* subKey, DWORD /*reserved*/, char* /*keyClass*/,
                    DWORD /*options*/, REGSAM /*access*/, void* /*security*/, HKEY* result,
                    DWORD* disposition) {
  if (result == nullptr || !isValid(parent)) return ERROR_INVALID_HANDLE;
  std::string path = joinPath(parent, subKey);
  bool created = false;
  registryStore().create(path, &created);
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = newHandle(std::move(path));
  return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* /*reserved*/, DWORD* type,
                     BYTE* data, DWORD* size) {
  if (!isValid(key)) return ERROR_INVALID_HANDLE;
  std::string name = valueName != nullptr ? valueName : "";
  if (trlvhost::RegistryKey* stored = registryStore().find(key->path)) {
    auto it = stored->values.find(trlvhost::lowerAscii(name));
    if (it != stored->values.end()) {
      const trlvhost::RegistryValue& value = it->second;
      if (value.type == REG_DWORD) {
        return copyOut(REG_DWORD, reinterpret_cast<const BYTE*>(&value.number), sizeof(DWORD),
                       type, data, size);
      }
      return copyText(value.text, type, data, size);
    }
  }
  if (const HostAnswer* answer = hostAnswer(key->path, name.c_str())) {
    std::string text = answer->answer();
    if (!text.empty()) return copyText(text, type, data, size);
  }
  return ERROR_FILE_NOT_FOUND;
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD /*reserved*/, DWORD type,
                   const BYTE* data, DWORD size) {
  if (!isValid(key)) return ERROR_INVALID_HANDLE;
  if ((type != REG_SZ && type != REG_DWORD) || (data == nullptr && size > 0)) {
    return ERROR_INVALID_PARAMETER;
  }
  if (type == REG_DWORD && size != sizeof(DWORD)) return ERROR_INVALID_PARAMETER;
  trlvhost::RegistryValue value;
  value.name = valueName != nullptr ? valueName : "";
  value.type = type;
  if (type == REG_DWORD) {
    std::memcpy(&value.number, data, sizeof(DWORD));
  } else {
    const char* text = reinterpret_cast<const char*>(data);
    value.text.assign(text, strnlen(text, size));
  }
  return changeRegistry([&] {
    bool created = false;
    registryStore().create(key->path, &created).values[trlvhost::lowerAscii(value.name)] = value;
    return true;
  });
}

LONG RegDeleteValue(HKEY key, const char* valueName) {
  if (!isValid(key)) return ERROR_INVALID_HANDLE;
  return changeRegistry([&] {
    trlvhost::RegistryKey* stored = registryStore().find(key->path);
    return stored != nullptr && stored->values.erase(trlvhost::lowerAscii(valueName ? valueName : "")) > 0;
  });
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
  if (openKeys().erase(key) == 0) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}
