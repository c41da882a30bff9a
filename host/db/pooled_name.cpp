// The names pooled for entities: one string per text, never freed, so that a holder's pointer
// stays valid.
#include <mutex>
#include <string>
#include <unordered_set>

#include "dbapi.h"

namespace trlvhost {
namespace {

const std::string* sharedText(const char* text) {
  static std::mutex guard;
  static std::unordered_set<std::string> names;
  std::string key(text != nullptr ? text : "");
  std::lock_guard<std::mutex> lock(guard);
  auto found = names.find(key);
  if (found == names.end()) found = names.insert(std::move(key)).first;
  return &*found;
}

}  // namespace

PooledName::PooledName(const char* text) : m_text(sharedText(text)) {}

PooledName& PooledName::operator=(const char* text) {
  m_text = sharedText(text);
  return *this;
}

}  // namespace trlvhost
