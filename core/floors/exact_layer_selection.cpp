// Selections of one layer by its exact name.
#include "core/floors/exact_layer_selection.h"

#include <cstring>

#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kWildcardCharacters = "#@.*?~[]-,`";

}  // namespace

std::string escapeWildcards(std::string_view text) {
  std::string pattern;
  pattern.reserve(text.size() * 2);
  for (char c : text) {
    if (c != '\0' && std::strchr(kWildcardCharacters, c) != nullptr) pattern += '`';
    pattern += c;
  }
  return pattern;
}

ResbufPtr exactLayerFilter(std::string_view layer) {
  std::string pattern = escapeWildcards(layer);
  return ResbufPtr(acutBuildList(8, pattern.c_str(), 0));
}

bool selectOnExactLayer(std::string_view layer, ads_name selection) {
  ResbufPtr filter = exactLayerFilter(layer);
  return acedSSGet("X", nullptr, nullptr, filter.get(), selection) == RTNORM;
}

void eraseOnExactLayer(std::string_view layer) {
  ads_name selection;
  if (!selectOnExactLayer(layer, selection)) return;
  std::int32_t length = 0;
  // The set was just made: its length and its release cannot fail.
  (void)acedSSLength(selection, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    // Names of a live set are always valid; the erase of a main entity cannot be refused.
    if (acedSSName(selection, i, entity) == RTNORM) (void)acdbEntDel(entity);
  }
  (void)acedSSFree(selection);
}

}  // namespace trlv
