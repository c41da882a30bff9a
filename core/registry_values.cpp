// The per-user registry values.
#include "core/registry_values.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/number_text.h"
#include "platformapi.h"

namespace trlv {
namespace {

constexpr const char* kKey = "Software\\QuendaSoftware\\Variabili";
// The values were always read into 260 bytes of wide characters: 129 characters and the
// terminator. A longer value counts as unreadable and leaves the default. The texts here are
// UTF-8, so the buffer holds 129 characters of up to four bytes each and the length is
// counted in characters.
constexpr std::size_t kMaxValueCharacters = 129;
constexpr DWORD kValueBuffer = 4 * kMaxValueCharacters + 1;

enum class Kind { Text, Integer, Real };

struct KnownValue {
  const char* name;
  Kind kind;
  double defaultValue;  // the integers and reals; texts default to empty
};

constexpr KnownValue kKnownValues[] = {
    {"povDirSupporto", Kind::Text, 0},       {"povColAmbiente", Kind::Integer, 9633776},
    {"povIntAmbiente", Kind::Real, 1.0},     {"povColSfondo", Kind::Integer, 15540736},
    {"povColZenit", Kind::Integer, 16159600}, {"povColOrizzonte", Kind::Integer, 1065953},
    {"prefQueryPalette", Kind::Integer, 0},  {"qualitaRadiosity", Kind::Integer, 2},
    {"povBrightness", Kind::Real, 0.0},      {"povGrayHold", Kind::Real, 0.0},
    {"povSenzaLuci", Kind::Integer, 0},
};

const KnownValue* findKnown(const char* name) {
  for (const KnownValue& value : kKnownValues) {
    if (strcasecmp(value.name, name) == 0) return &value;
  }
  return nullptr;
}

void putDefault(const KnownValue& known, int* integer, double* real, std::string* text) {
  if (known.kind == Kind::Integer && integer != nullptr)
    *integer = static_cast<int>(known.defaultValue);
  if (known.kind == Kind::Real && real != nullptr) *real = known.defaultValue;
  if (known.kind == Kind::Text && text != nullptr) text->clear();
}

// The characters of the UTF-8 text: every byte that does not continue a character.
std::size_t characterCount(const char* text) {
  std::size_t count = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The stored text, or false when the key or value is missing, too long or empty.
bool readStored(const char* name, char (&buffer)[kValueBuffer]) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD type = REG_NONE;
  DWORD size = kValueBuffer;
  LONG status = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || size == 0) return false;
  buffer[std::min<DWORD>(size, kValueBuffer - 1)] = '\0';
  return characterCount(buffer) <= kMaxValueCharacters;
}

}  // namespace

void readRegistryVariable(const char* name, int* integer, double* real, std::string* text) {
  if (name == nullptr) return;
  if (const KnownValue* known = findKnown(name)) putDefault(*known, integer, real, text);
  char stored[kValueBuffer] = "";
  if (!readStored(name, stored)) return;
  if (text != nullptr) *text = stored;
  // A number that cannot be read from the text leaves the output as it was.
  if (real != nullptr) *real = finiteRealOr(stored, *real);
  std::string_view digits = stored;
  if (integer != nullptr) *integer = scanInt(digits).value_or(*integer);
}

void writeRegistryVariable(const char* name, const int* integer, const double* real,
                           const char* text) {
  if (name == nullptr) return;
  char formatted[64];
  const char* value = text != nullptr ? text : "";
  if (integer != nullptr) {
    std::snprintf(formatted, sizeof formatted, "%d", *integer);
    value = formatted;
  } else if (real != nullptr) {
    std::snprintf(formatted, sizeof formatted, "%f", *real);
    value = formatted;
  }
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                     nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  // A value that cannot be stored stays unwritten without a word, as every failure here.
  RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                static_cast<DWORD>(std::strlen(value) + 1));
  RegCloseKey(key);
}

}  // namespace trlv
