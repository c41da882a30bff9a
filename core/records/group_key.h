// The group key of a material or layer catalogue row: "group" or "group%subgroup".
#pragma once

#include <string>
#include <utility>

namespace trlv {

// (group, subgroup): the key cut at its first "%"; without one the subgroup is empty.
std::pair<std::string, std::string> splitGroupKey(const std::string& key);

}  // namespace trlv
