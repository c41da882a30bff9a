// Inserting a slot's drawing.
#include <optional>

#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "core/number_text.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/catalogue/catalogue_blocks.h"
#include "utilities/catalogue/catalogue_strings.h"
#include "utilities/insertion/insertion_vars.h"
#include "utilities/insertion/new_reference.h"

namespace trlv {
namespace {

struct Scales {
  double x = 1.0, y = 1.0, z = 1.0;
  bool symbol = false;
};

// The slot's scale factors; nothing when a prompt was cancelled.
std::optional<Scales> slotScales(const CatalogueSlot& slot) {
  Scales s;
  // scaleX alone picks the mode; scaleY and scaleZ count just in the last branch, where each
  // factor is converted from its own text.
  if (slot.scaleX == kFreeValue) {
    const char* prompts[] = {"\nScale factor X:", "\nScale factor Y:", "\nScale factor Z:"};
    double* values[] = {&s.x, &s.y, &s.z};
    for (int i = 0; i < 3; ++i) {
      // acedInitGet holds for one input only, so it is repeated per prompt. Zero and negative
      // values are refused; Enter is not, and moves on to the next factor.
      acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
      const int status = acedGetReal(prompts[i], values[i]);
      if (status == RTCAN || status == RTERROR) return std::nullopt;
    }
  } else if (slot.scaleX == kRealScale) {
    double unit = 1.0;
    (void)getSetupReal(kUnitFactorVariable, unit);
    s.x = s.y = s.z = unit;
  } else if (slot.scaleX == kSymbolScale) {
    s.x = s.y = s.z = getScaleValue(kSymbolScaleValue);
    s.symbol = true;
  } else {
    s.x = finiteRealOr(slot.scaleX, 0.0);
    s.y = finiteRealOr(slot.scaleY, 0.0);
    s.z = finiteRealOr(slot.scaleZ, 0.0);
  }
  return s;
}

// What -INSERT is given: "*path" exploded; "name=path" to define the block from its file;
// else the block of the drawing.
std::string blockSpec(const CatalogueState& state, bool first, const std::string& folder) {
  // For a slot Door0 in C:\CAT the answer is *C:\CAT\Door0, Door0=C:\CAT\Door0 or Door0. The
  // explode choice comes from state, not from the slot, and a requested redefinition is limited to
  // the first insertion so that repeats reuse the block.
  const CatalogueSlot& slot = state.currentSlot();
  std::string path = catalogueReadPath(folder, slot.name + ".dwg");
  path.erase(path.size() - std::string_view(".dwg").size());  // the command adds it again
  if (state.explode) return "*" + path;
  if (!blockDefined(slot.name) || (first && state.redefine)) return slot.name + "=" + path;
  return slot.name;
}

// Sets CLAYER to the slot's layer (its floor layer at the floor elevation with the slot's
// flag); the elevation the block goes to.
double enterSlotLayer(const CatalogueState& state, const PXR_LAYERC& catalogue) {
  const CatalogueSlot& slot = state.currentSlot();
  double elevation = 0.0;
  if (slot.currentFloor) {
    (void)getSetupReal(kFloorElevationIndex, elevation);
  } else {
    (void)swapRealSysVar("ELEVATION", 0.0, true);
  }
  std::string base;
  (void)layerBaseName(state.layer, base);
  // Without a layer name the current layer stays. Otherwise the layer is made first, because
  // CLAYER accepts only an existing one.
  if (base.empty()) return elevation;
  (void)makeCatalogueLayer(base, catalogue, slot.currentFloor, elevation, true, nullptr);
  std::string old;
  (void)swapStringSysVar("CLAYER", base, old);
  return elevation;
}

// The scale options go ahead of the point, so that -INSERT does not ask for scales after it;
// rotation comes last. An exploded insertion takes one uniform scale, hence just s.x.
int runInsert(const CatalogueSlot& slot, const std::string& spec, const Scales& s, const ads_point at) {
  const bool exploded = spec.front() == '*';
  const bool asked = slot.rotation == kFreeValue || slot.rotation == kOrthogonal;
  // ORTHOMODE is set before the command starts because PAUSE hands over to the user inside it. The
  // prompt is printed here since the caller has already set CMDECHO to 0.
  if (asked) {
    acutPrintf("\nRotation:");
    (void)swapIntSysVar("ORTHOMODE", slot.rotation == kOrthogonal ? 1 : 0);
  }
  const double angle = asked ? 0.0 : finiteRealOr(slot.rotation, 0.0);
  resbuf* args = exploded
                     ? acutBuildList(RTSTR, "_-INSERT", RTSTR, spec.c_str(), RTSTR, "_Scale", RTREAL, s.x, 0)
                     : acutBuildList(RTSTR, "_-INSERT", RTSTR, spec.c_str(), RTSTR, "_X", RTREAL, s.x, RTSTR,
                                     "_Y", RTREAL, s.y, RTSTR, "_Z", RTREAL, s.z, 0);
  resbuf* tail = args;
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  tail->rbnext = acutBuildList(RT3DPOINT, at, 0);
  tail = tail->rbnext;
  tail->rbnext = asked ? acutBuildList(RTSTR, PAUSE, 0) : acutBuildList(RTREAL, angle, 0);
  const int status = acedCmd(args);
  acutRelRb(args);
  return status;
}

}  // namespace

int InsertCatalogBlock(CatalogueState& state, const PXR_LAYERC& catalogue, bool first,
                       const std::string& folder) {
  // Constructed before enterSlotLayer touches CLAYER or ELEVATION and destroyed on each return;
  // the helpers themselves discard the old values they are handed.
  const InsertionVars kept;
  const CatalogueSlot& slot = state.currentSlot();
  const double elevation = enterSlotLayer(state, catalogue);
  ads_point at;
  // Enter is refused on the first insertion; on later ones it makes acedGetPoint return something
  // other than RTNORM, and the resulting 1 ends the repeat loop in insertChosen.
  acedInitGet(first ? RSG_NONULL : 0, nullptr);
  if (acedGetPoint(nullptr, "\nInsertion point:", at) != RTNORM) return 1;
  if (slot.currentFloor) at[2] = elevation;
  const std::string spec = blockSpec(state, first, folder);
  (void)swapIntSysVar("CMDECHO", 0);
  const std::optional<Scales> scales = slotScales(slot);
  if (!scales) return 1;
  const LastEntity before = lastEntity();
  if (runInsert(slot, spec, *scales, at) != RTNORM) return 1;
  ads_name reference;
  if (scales->symbol && newBlockReference(before, reference)) {
    ReferenceChange tag;
    // x stands for all three factors, which are equal in the symbol case.
    tag.symbolScale = scales->x;
    (void)changeReference(reference, tag);
  }
  return 0;
}

}  // namespace trlv
