// The names pooled for entities: one string per text, never freed, so that a holder's pointer
// stays valid.
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "dbapi.h"

namespace trlvhost {
namespace {

const std::string* sharedText(const char* text) {
  static std::mutex guard;
  static std::unordered_set<std::string> names;
  // The names asked for last: every entity starts with the same two, and those of a file
  // come layer after layer.
  static std::array<const std::string*, 4> recent{};
  static std::size_t next = 0;
  if (text == nullptr) text = "";
  std::lock_guard<std::mutex> lock(guard);
  for (const std::string* name : recent) {
    if (name != nullptr && std::strcmp(name->c_str(), text) == 0) return name;
  }
  auto found = names.insert(std::string(text)).first;
  recent[next++ % recent.size()] = &*found;
  return &*found;
}

}  // namespace

PooledName::PooledName(const char* text) : m_text(sharedText(text)) {}

PooledName& PooledName::operator=(const char* text) {
  m_text = sharedText(text);
  return *this;
}

}  // namespace trlvhost
