// The layer exclusion of cast shadows.
#include "views/shadow_layers.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "adsapi.h"

namespace trlv {
namespace {

// Decides whether a layer takes part in cast shadows. The name and the wildcards are both put in
// upper case because acutWcMatch is case-sensitive; the first match excludes the layer, and a null
// record or name lets it through.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

bool isShadowLayer(const TRLV_LAYEROMBRA* record, const char* layer) {
  if (record == nullptr || layer == nullptr) return true;
  const std::string name = upper(layer);
  for (const std::string& wildcard : record->shadowFreeLayers())
    if (acutWcMatch(name.c_str(), upper(wildcard).c_str()) == RTNORM) return false;
  return true;
}

}  // namespace trlv
