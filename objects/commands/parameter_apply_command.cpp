// PARAMAPPLY: the values of the user-assigned parameters the user ticks on one object carried
// to other objects, each placed again where it is. Values go by description, so objects of
// other definitions take them as long as their parameters are described alike.
#include <strings.h>

#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "objects/definitions/definition_sections.h"
#include "objects/dialogs/parameter_choice_dialog.h"
#include "objects/object_catalogue.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/param_set_choice.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/entity_pick.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/host_updates.h"
#include "objects/placement/placement_driver.h"

namespace trlv {
namespace {

// The wall thickness of an opening comes from its wall, never from another object.
constexpr int kWallThicknessParameter = 1;

// A description as the dialog shows it and the targets are matched by: one trailing ':' off.
std::string bareDescription(std::string description) {
  if (!description.empty() && description.back() == ':') description.pop_back();
  return description;
}

// The picked object's context with its definition and VAR section read (the file's values
// kept); null, after the message, when the object cannot be a source.
ObjectContextPtr readSource(const StoredParameterItems& items) {
  if (items.file == nullptr) {
    acutPrintf("\n%s", "Entity is not a parametric object");
    return nullptr;
  }
  const std::string name = storedFile(items);
  if (isTemporaryDefinition(name)) {
    acutPrintf("\nThe selected entity is not a parametric object");
    return nullptr;
  }
  ObjectContextPtr context = createObjectContext(name);
  if (!loadDefinitionWithVar(*context, context->definitionFile, false)) {
    return freeObjectContext(std::move(context));
  }
  return context;
}

// One record per stored value of a user-assigned parameter of the source, described as the
// dialog shows it.
ParameterList offeredValues(const ObjectContext& source, const StoredParameterItems& items) {
  ParameterList offered;
  for (const resbuf* rb = items.pairs; rb != nullptr && rb->restype == 1070; rb = rb->rbnext) {
    const resbuf* value = rb->rbnext;
    if (value == nullptr) break;
    const ParameterRecord* record = findParameter(rb->resval.rint, source.parameters);
    rb = value;
    if (record == nullptr || record->kind != kUserAssigned ||
        record->number == kWallThicknessParameter) {
      continue;
    }
    ParameterRecord carried;
    carried.number = record->number;
    carried.kind = kUserAssigned;
    carried.typeLetter = record->typeLetter;
    carried.description = bareDescription(record->description);
    if (value->restype == 1040) carried.value = value->resval.rreal;
    if (value->restype == 1000) carried.text = value->resval.rstring;
    offered.push_back(carried);
  }
  return offered;
}

// Asks for the source object until one reads: false when the user ends the command.
bool pickSourceValues(ParameterList& offered) {
  for (;;) {
    ads_name entity;
    if (!pickEntity("\nSelect the parametric object from which copy the parameter values:",
                    entity)) {
      return false;
    }
    ResbufPtr data = readAllData(entity);
    const StoredParameterItems items = findStoredParameters(data.get(), xdata::kParameters);
    ObjectContextPtr source = readSource(items);
    if (!source) continue;
    offered = offeredValues(*source, items);
    freeObjectContext(std::move(source));
    return true;
  }
}

// The dialog where the user ticks the values to carry: false when cancelled.
bool tickValues(ParameterList& offered) {
  CDLG_APROPPAR dialog;
  dialog.parameters = &offered;
  {
    ModuleResourceScope resources;
    dialog.DoModal();
  }
  return dialog.cancelled == 0;
}

// The target's own context, read as modify reads it; null when it cannot take the values.
ObjectContextPtr readTarget(const ads_name entity, ParamSetChoice& choice) {
  ResbufPtr data = readAllData(entity);
  const StoredParameterItems items = findStoredParameters(data.get(), xdata::kParameters);
  if (items.file == nullptr || isTemporaryDefinition(storedFile(items))) return nullptr;
  ObjectContextPtr context = createObjectContext(storedFile(items));
  data.reset();
  loadSystemParameters(*context);
  context->mode = kModifyMode;
  if (!loadDefinitionWithVar(*context, context->definitionFile, false)) {
    return freeObjectContext(std::move(context));
  }
  setObjectTypeFromParameters(*context);
  context->keepPosition = true;
  context->repeat = false;
  choice.objectType = 0;
  if (loadValuesFromObject(*context, entity, choice, false) < 0) {
    return freeObjectContext(std::move(context));
  }
  context->parameterSetName = kLastInsertParameters;
  return context;
}

// The target's first user-assigned parameter described as the carried one (case ignored).
ParameterRecord* matchingParameter(ObjectContext& target, const ParameterRecord& carried) {
  for (ParameterRecord& record : target.parameters) {
    if (record.kind != kUserAssigned) continue;
    if (strcasecmp(bareDescription(record.description).c_str(), carried.description.c_str()) ==
        0) {
      return &record;
    }
  }
  return nullptr;
}

void carryTickedValues(ObjectContext& target, const ParameterList& offered) {
  for (const ParameterRecord& carried : offered) {
    if (carried.selected == 0) continue;
    if (ParameterRecord* record = matchingParameter(target, carried)) {
      record->value = carried.value;
      record->text = carried.text;
    }
  }
}

struct ApplyRun {
  const ParameterList& offered;
  ParamSetChoice& choice;
  const PXR_LAYERC& catalogue;
  bool cutWalls;
};

void applyTo(const ads_name entity, const ApplyRun& run) {
  ObjectContextPtr target = readTarget(entity, run.choice);
  if (!target) return;
  if (refindHost(*target, entity) != 0) {
    carryTickedValues(*target, run.offered);
    if (placeParametricObject(*target, run.catalogue, nullptr) < 0) {
      restoreReplacedObject(*target, entity, run.cutWalls);
    }
  }
  freeObjectContext(std::move(target));
}

}  // namespace

void cmd_PARAMAPPLY() {
  ParamSetChoice choice;
  initParamSetChoice(choice);
  ParameterList offered;
  EntityList targets;
  if (pickSourceValues(offered) && tickValues(offered) &&
      selectWithPrompts("Select parametric objects to apply the new values:",
                        "Remove object from selection set:", targets)) {
    const PXR_LAYERC catalogue = loadObjectCatalogue();
    const ApplyRun run{offered, choice, catalogue, wallsCutAutomatically()};
    forEachUntilBreak(targets, [&run](const ads_name entity) { applyTo(entity, run); });
  }
  freeParamSetChoice(choice);
}

}  // namespace trlv
