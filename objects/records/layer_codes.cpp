// Layer code resolution through the layer-group lists and the layer catalogue.
#include "objects/records/layer_codes.h"

#include <strings.h>

#include <cctype>

#include "adsapi.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "core/number_text.h"

namespace trlv {
namespace {

// A layer code passes through parameter substitution, the split of a floor layer name, the
// drawing's group filter and the context's own filters before its catalogue layer is made. The
// stages work on a copy, so a rejected code comes back unchanged. Renames are a separate step that
// the resolution does not call.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// An empty list matches nothing, so an empty generated list rejects every code.
bool matchesAny(const std::string& code, const TextList& patterns) {
  for (const std::string& pattern : patterns) {
    if (acutWcMatch(code.c_str(), upper(pattern).c_str()) == RTNORM) return true;
  }
  return false;
}

bool beginsWith(std::string_view code, const char* prefix) {
  // The length is tested first because a view need not end in a null character.
  return code.size() >= 2 && strncasecmp(code.data(), prefix, 2) == 0;
}

// "-$n" with parameter n holding a text: that text.
void substituteParameterCode(const ObjectContext& context, std::string& code) {
  // "-$12" asks for parameter 12; a bare "-$" is too short and stays as it is.
  if (code.size() < 3 || code[0] != '-' || code[1] != '$') return;
  double value = 0.0;
  std::string text;
  const ParameterRecord* record =
      getParameterValue(textToInt(code.c_str() + 2), value, text, context.parameters);
  if (record != nullptr && !text.empty()) code = text;
}

bool generatedByGroups(std::string_view code) {
  TRLV_GENGRUPPO* groups = openGroupLists();
  // Without group lists nothing is filtered out.
  if (groups == nullptr) return true;
  bool generated = isLayerCodeGenerated(*groups, code);
  groups->close();
  return generated;
}

// The context's own filters: false when the code is not drawn.
bool passesContextFilters(const ObjectContext& context, std::string& code) {
  // Tested before the overlay rules, so a 3D-only overlay draws neither 2D nor 3D codes.
  if (context.only3D && beginsWith(code, "2D")) return false;
  if (!context.overlayMode) return true;
  if (beginsWith(code, "3D")) return false;
  if (beginsWith(code, "2D")) code = context.auxText;
  return true;
}

}  // namespace

bool isLayerCodeGenerated(const TRLV_GENGRUPPO& groups, std::string_view code) {
  std::string upperCode = upper(code);
  return matchesAny(upperCode, groups.generate()) &&
         !matchesAny(upperCode, groups.dontGenerate());
}

void applyLayerRenames(const ObjectContext& context, std::string& code) {
  // One pass only: with A to B and B to C, code A becomes B, not C.
  for (const auto& [from, to] : context.layerChanges) {
    if (strcasecmp(from.c_str(), code.c_str()) == 0) {
      code = to;
      return;
    }
  }
}

bool resolveLayerCode(bool groupFilter, std::string& code, ObjectContext* context,
                      const PXR_LAYERC& catalogue, bool floorLayer, double elevation) {
  std::string resolved = code;
  if (context != nullptr) substituteParameterCode(*context, resolved);
  std::string base;
  if (layerBaseName(resolved, base)) {
    // The floor name's own elevation takes the place of the caller's.
    layerFloorElevation(resolved, elevation);
    resolved = base;
    floorLayer = true;
  }
  // Runs before an overlay swaps in its auxText, so the groups judge the original code.
  if (groupFilter && !generatedByGroups(resolved)) return false;
  if (context != nullptr && !passesContextFilters(*context, resolved)) return false;
  code = resolved;
  // Without a context the name is resolved but no layer is made.
  if (context == nullptr) return true;
  LayerRecord record;
  bool made = makeCatalogueLayer(code, catalogue, floorLayer, elevation, true, &record);
  if (record.isNew) context->layerRecords.insert(context->layerRecords.begin(), record);
  return made;
}

}  // namespace trlv
