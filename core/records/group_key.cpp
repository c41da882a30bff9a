#include "core/records/group_key.h"

namespace trlv {

std::pair<std::string, std::string> splitGroupKey(const std::string& key) {
  const std::size_t cut = key.find('%');
  if (cut == std::string::npos) return {key, std::string()};
  return {key.substr(0, cut), key.substr(cut + 1)};
}

}  // namespace trlv
