// Modifying objects in the drawing: the picked object's values into the parameter dialog,
// then the object alone re-placed, kept where it is, or the values the user changed applied
// to a selection or to every object of the definition.
#include <string>

#include "core/geometry/xdata_names.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/expressions/expressions.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/ask_parameters.h"
#include "objects/parameters/param_set_choice.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/host_updates.h"
#include "objects/placement/placement_driver.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

constexpr int kWallThicknessParameter = 1;

// The user-assigned values as the object had them.
void keepUserValues(const ObjectContext& context, ParamSetChoice& choice) {
  for (const ParameterRecord& record : context.parameters) {
    if (record.kind != kUserAssigned) continue;
    if (record.number == kWallThicknessParameter && context.only3D) continue;
    ParameterRecord kept;
    kept.number = record.number;
    kept.typeLetter = record.typeLetter;
    kept.value = record.value;
    kept.text = record.text;
    choice.records.push_back(kept);
  }
}

// Each record the user changed (or all with another set) marked, with its new value.
void markChanges(const ObjectContext& context, ParamSetChoice& choice) {
  for (ParameterRecord& record : choice.records) {
    const ParameterRecord* now = findParameter(record.number, context.parameters);
    // Exact: a value the user left alone is the very value read from the object.
    const bool changed = now != nullptr &&
                         (choice.changed || now->value != record.value || now->text != record.text);
    record.important = changed ? 1 : 0;
    if (!changed) continue;
    record.value = now->value;
    record.text = now->text;
  }
}

bool selectAllOfDefinition(EntityList& entities) {
  ResbufPtr filter(acutBuildList(-3, 1001, xdata::kParameters, 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return false;
  entities = takeSelection(set);
  return true;
}

// The objects the answer of the dialog names; false when the request ends.
bool objectsToModify(int answer, ObjectContext& context, const ads_name object,
                     EntityList& entities) {
  switch (answer) {
    case 0:
      context.keepPosition = false;
      entities = onlyEntity(object);
      return true;
    case kAskedSelect:
      return selectWithPrompt("Select objects to modify", entities);
    case kAskedAll:
      return selectAllOfDefinition(entities);
    case kAskedApply:
      entities = onlyEntity(object);
      return true;
    default:
      return false;
  }
}

// Reads the definition and the picked object; false when the request ends.
bool readPickedObject(ObjectContext& context, const ads_name object, ParamSetChoice& choice) {
  if (!loadDefinitionWithVar(context, context.definitionFile, false)) return false;
  setObjectTypeFromParameters(context);
  if (!readTypoWithMessage(context)) return false;
  context.repeat = false;
  if (context.objectType == kOpeningsTableHeader) prepareOpeningsTableHeader(context);
  if (loadValuesFromObject(context, object, choice, true) < 0) return false;
  choice.setName = context.parameterSetName;
  return evaluateComputedParameters(context.parameters, setupNumber(setupvar::kUnitFactor),
                                    nullptr) == 1;
}

void modifyOne(ObjectContext& context, const ads_name entity, ParamSetChoice& choice,
               const PXR_LAYERC& catalogue, bool cutWalls) {
  if (loadValuesFromObject(context, entity, choice, true) < 0) return;
  if (choice.changed) context.parameterSetName = choice.setName;
  if (refindHost(context, entity) == 0) return;
  for (const ParameterRecord& record : choice.records) {
    if (record.important == 0) continue;
    if (ParameterRecord* target = findParameter(record.number, context.parameters)) {
      target->value = record.value;
      target->text = record.text;
    }
  }
  if (placeParametricObject(context, catalogue, nullptr) < 0) {
    restoreReplacedObject(context, entity, cutWalls);
  }
}

}  // namespace

void modifyParametricObjects(ObjectContext& context, const ads_name object) {
  ParamSetChoice choice;
  initParamSetChoice(choice);
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  const bool cutWalls = wallsCutAutomatically();
  if (!readPickedObject(context, object, choice)) return;
  keepUserValues(context, choice);
  if (parseFixpSection(context, true) == -1) {
    printSectionError("FIXP");
    return;
  }
  const int answer = context.offerModifyReplace ? 0 : askParameters(false, context);
  context.keepPosition = true;
  EntityList entities;
  if (!objectsToModify(answer, context, object, entities)) return;
  if (context.parameterSetName != choice.setName) {
    choice.changed = true;
    choice.setName = context.parameterSetName;
  }
  markChanges(context, choice);
  forEachUntilBreak(entities, [&](const ads_name entity) {
    modifyOne(context, entity, choice, catalogue, cutWalls);
  });
  freeParamSetChoice(choice);
}

}  // namespace trlv
