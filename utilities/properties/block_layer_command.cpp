// TRLVOBJECTCL: the entities of block references move from a picked layer to a typed one.
// Parametric objects record the rename and are regenerated; plain blocks have their
// definitions edited.
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "edapi.h"
#include "objects/object_catalogue.h"
#include "objects/object_selection.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/regeneration/regenerate_object.h"
#include "utilities/common/picks.h"
#include "utilities/properties/block_layer_change.h"

namespace trlv {
namespace {

constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;
constexpr std::size_t kLayerNameLength = 512;

// The reference whose definition holds the picked entity one level down at most: the second
// container from the inside when there are two or more, else the only one. Null for none.
const resbuf* referenceToChange(const resbuf* containers) {
  if (containers == nullptr) return nullptr;
  return containers->rbnext != nullptr ? containers->rbnext : containers;
}

// Asks until an entity inside a block reference is picked: the reference and the layer of
// the picked entity. False on cancel or error.
bool pickBlockEntity(ads_name reference, std::string& oldLayer) {
  for (;;) {
    ads_name picked;
    ads_point point;
    ads_matrix xform;
    resbuf* raw = nullptr;
    const int status =
        acedNEntSelP("\nSelect an object on layer you want change the name:", picked, point, 0, xform, &raw);
    ResbufPtr containers(raw);
    if (status == RTERROR && swapIntSysVar("ERRNO", -1) == kMissedPickErrno) continue;
    if (status != RTNORM) return false;
    const resbuf* chosen = referenceToChange(containers.get());
    if (chosen == nullptr) {
      acutPrintf("\nObject selected is not a block insert");
      continue;
    }
    copyEntity(reference, chosen->resval.rlname);
    oldLayer = entityText(picked, 8);
    return true;
  }
}

// The new layer name, asked again while the host would refuse it; false on cancel.
bool askNewLayer(const std::string& oldLayer, std::string& newLayer) {
  const std::string prompt = "\nThe current layer is <" + oldLayer + ">. Specify a new layer name:";
  for (;;) {
    char typed[kLayerNameLength] = "";
    if (acedGetString(0, prompt.c_str(), typed, sizeof typed) != RTNORM) return false;
    if (acdbSNValid(typed, 0) == RTNORM) {
      newLayer = typed;
      return true;
    }
    acutPrintf("\nInvalid layer name");
  }
}

// The further objects selected, with the picked reference added when it is not among them.
EntityList objectsToChange(const ads_name reference) {
  EntityList objects;
  // Nothing selected (or a cancel there) leaves the picked reference alone.
  (void)selectWithPrompts("Select all other object you want substitute the layer name:",
                          "Remove object from selection set:", objects);
  for (const EntityRef& e : objects)
    if (sameEntity(e.name, reference)) return objects;
  EntityRef picked;
  copyEntity(picked.name, reference);
  objects.push_back(picked);
  return objects;
}

// The layer of the typed name, made with the catalogue's properties when it is a key (once,
// so that every object selected gets the same layer); its name.
std::string resolvedLayerName(std::string typed, const PXR_LAYERC& catalogue) {
  (void)makeCatalogueLayer(typed, catalogue, false, 0.0, false, nullptr);  // always true
  return typed;
}

void changeObject(const ads_name object, const std::string& oldLayer, std::string& newLayer,
                  const PXR_LAYERC& catalogue) {
  if (getAppXData(object, xdata::kParameters)) {
    if (recordLayerChange(object, oldLayer.c_str(), newLayer.c_str()))
      regenerateParametricObject(object, catalogue, nullptr, DimensionsMode::Both, nullptr, nullptr);
    return;
  }
  renameLayerInBlock(object, oldLayer.c_str(), newLayer, catalogue);
}

}  // namespace

void cmd_OBJECTCL() {
  ads_name reference;
  std::string oldLayer;
  if (!pickBlockEntity(reference, oldLayer)) return;
  (void)acedRedraw(reference, kHighlight);  // a highlight is only a view
  std::string typed;
  if (askNewLayer(oldLayer, typed)) {
    const EntityList objects = objectsToChange(reference);
    xdata::registerApplication(xdata::kLayerRenames);
    const PXR_LAYERC catalogue = loadObjectCatalogue();
    std::string newLayer = resolvedLayerName(typed, catalogue);
    forEachUntilBreak(objects, [&](const ads_name object) { changeObject(object, oldLayer, newLayer, catalogue); });
  }
  (void)acedRedraw(reference, kUnhighlight);
}

}  // namespace trlv
