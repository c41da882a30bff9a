// The layer commands TRLVLAYERISO (only the layers of picked objects stay on), TRLVLAYERDEL
// (everything on one layer erased), TRLVLAYEROFF and TRLVLAYERFRZ (the layer of a picked
// object off or frozen, never the current one).
#include <strings.h>

#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/picks.h"

namespace trlv {
namespace {

constexpr int kIsolationColour = 9;
constexpr std::size_t kNameLength = 512;

struct IsolatedLayer {
  std::string name;
  int colour;
};

bool listed(const std::vector<IsolatedLayer>& layers, const std::string& name) {
  for (const IsolatedLayer& l : layers)
    if (strcasecmp(l.name.c_str(), name.c_str()) == 0) return true;
  return false;
}

void restoreColours(const std::vector<IsolatedLayer>& layers) {
  for (const IsolatedLayer& l : layers) (void)changeLayerColor(l.name.c_str(), l.colour);
}

// The layer of a nested pick: false on Enter or cancel.
bool pickLayer(const char* prompt, std::string& layer, PickOutcome& outcome) {
  PickedEntity picked;
  outcome = pickEntity(prompt, PickMode::Nested, picked);
  if (outcome != PickOutcome::Picked) return false;
  layer = entityText(picked.name, 8);
  return true;
}

// The layer of a picked object unless it is the current one (then the refusal is printed);
// false on Enter, cancel or refusal.
bool pickOtherLayer(const char* prompt, const char* refusal, std::string& layer) {
  PickOutcome outcome;
  if (!pickLayer(prompt, layer, outcome)) return false;
  if (strcasecmp(layer.c_str(), currentLayer().c_str()) != 0) return true;
  acutPrintf("%s", refusal);
  return false;
}

// Sets the layer's lock; the state it had, false when the layer is missing.
bool setLocked(const std::string& name, bool locked) {
  AcDbLayerTableRecord* layer = openLayer(name.c_str(), AcDb::kForWrite);
  if (layer == nullptr) return false;
  const bool was = layer->isLocked();
  layer->setIsLocked(locked);
  layer->close();
  return was;
}

}  // namespace

void cmd_LAYERISO() {
  std::vector<IsolatedLayer> layers;
  PickOutcome outcome = PickOutcome::Picked;
  std::string layer;
  while (pickLayer("\nSelect an objects on layer to leave visible, Enter to exit:", layer, outcome)) {
    if (listed(layers, layer)) continue;
    layers.push_back({layer, changeLayerColor(layer.c_str(), kIsolationColour)});
  }
  restoreColours(layers);
  if (outcome == PickOutcome::Cancelled) return;
  StringArray names;
  getLayerNames(names);
  for (const std::string& name : names)
    if (!listed(layers, name)) setLayerVisibility(name.c_str(), false, LayerSwitch::OnOff);
}

void cmd_LAYERDEL() {
  char typed[kNameLength] = "";
  if (acedGetString(1, "\nSpecify the name of the layer to empty or Enter to select:", typed, sizeof typed) != RTNORM) return;
  std::string layer = typed;
  if (layer.empty()) {
    PickedEntity picked;
    if (pickEntity("\nSelect an object from which to copy the layer name:", PickMode::TopLevel, picked) !=
        PickOutcome::Picked)
      return;
    layer = entityText(picked.name, 8);
  }
  const bool wasLocked = setLocked(layer, false);
  // The typed name is the layer's own, not a pattern: "*" empties no other layer.
  ResbufPtr filter(acutBuildList(8, escapeWildcards(layer).c_str(), 0));
  ads_name selection;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), selection) == RTNORM) eraseSelected(selection);
  if (wasLocked) (void)setLocked(layer, true);
}

void cmd_LAYEROFF() {
  std::string layer;
  if (!pickOtherLayer("\nSelect an object on the layer to turn off:", "\nError: Trying to turn off the current layer", layer))
    return;
  setLayerVisibility(layer.c_str(), false, LayerSwitch::OnOff);
}

void cmd_LAYERFRZ() {
  std::string layer;
  if (!pickOtherLayer("\nSelect an object on the layer to freeze:", "\nError: Trying to freeze the current layer", layer))
    return;
  if (swapIntSysVar("TILEMODE", -1) == 1) {
    setLayerVisibility(layer.c_str(), false, LayerSwitch::Freeze);
    return;
  }
  (void)runQuietCommand(RTSTR, "_VPLAYER", RTSTR, "_F", RTSTR, layer.c_str(), RTSTR, "_C", RTSTR, "");
}

}  // namespace trlv
