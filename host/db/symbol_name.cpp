// Symbol table names.
#include "db/symbol_name.h"

#include <cctype>
#include <cstring>

#include "db/database_store.h"
#include "db/symbol_lookup.h"

namespace trlvhost {
namespace {

// Checks symbol names for length and forbidden bytes, recognises requests for an anonymous block,
// and makes such names from a counter in the database's store, tested against the block table.
constexpr std::size_t kMaxNameCharacters = 255;
constexpr const char* kForbidden = "<>/\\\":;?*|,=`";

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t characterCount(const char* text) {
  std::size_t count = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // A two-byte character such as C3 A9 counts once: C3 masks to C0, A9 to 80.
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

bool isValidSymbolName(const char* name, bool allowVerticalBar) {
  if (name == nullptr || *name == '\0') return false;
  if (characterCount(name) > kMaxNameCharacters) return false;
  for (const char* c = name; *c != '\0'; ++c) {
    auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7F) return false;
    // The bar is also in kForbidden, so it has to be let through before that search.
    if (*c == '|' && allowVerticalBar) continue;
    if (std::strchr(kForbidden, *c) != nullptr) return false;
  }
  return true;
}

bool isAnonymousRequest(const char* name) {
  return name != nullptr && name[0] == '*' && std::isalpha(static_cast<unsigned char>(name[1])) &&
         name[2] == '\0';
}

std::string newAnonymousBlockName(AcDbDatabase* db, char letter) {
  std::string prefix = std::string("*") + static_cast<char>(std::toupper(letter));
  if (db == nullptr) return prefix + "0";
  AcDbDatabase::Store& store = db->store();
  for (;;) {
    // The counter advances even when the name is taken: at 5 with *U5 present, the result is *U6
    // and the counter ends at 7.
    std::string name = prefix + std::to_string(store.anonymousCounter++);
    if (findRecord(store.ids.blockTable, name.c_str()).isNull()) return name;
  }
}

}  // namespace trlvhost
