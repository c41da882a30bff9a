// Replacing objects of one definition by objects of another: the model object's values
// mapped onto the new definition in the substitution dialog, then each selected object
// re-placed as a new one where it was.
#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/dialogs/substitution_dialog.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/param_set_choice.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/host_updates.h"
#include "objects/placement/placement_driver.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Swaps selected objects for new ones built from the caller's definition. Two contexts work side
// by side: the caller's carries the new definition, and a second one carries the definition named
// by the first selected object, the model. The model's values and the user's answers in the dialog
// meet in one shared choice. replaceOne then takes each selected object in turn, reads it into the
// old context, carries its values across by that choice and places the new object. Both
// definitions must give the same object type before the dialog is shown.
bool isStairType(int type) { return type == kStairCutByRatio || type == kStairCutByRiser; }

// Picked entities without parameter xdata are dropped silently. The caller takes front() of the
// list as the model, so an empty list has to give false.
bool selectParametricObjects(EntityList& entities) {
  EntityList selected;
  if (!selectWithPrompt("Select objects to replace", selected)) return false;
  for (const EntityRef& ref : selected) {
    if (getAppXData(ref.name, xdata::kParameters) != nullptr) entities.push_back(ref);
  }
  return !entities.empty();
}

// The model's stored head; false after the message when it has no definition name.
bool readModelHead(const ads_name model, StoredObjectHead& head) {
  XdataReader reader(model, xdata::kParameters);
  if (reader.found() && readObjectHead(reader, head)) return true;
  acutPrintf("\n%s", "Entity is not a parametric object");
  return false;
}

// The replaced objects' context, for the model's definition; null when it does not read.
ObjectContextPtr oldContext(const std::string& file) {
  ObjectContextPtr old = createObjectContext(file);
  old->offerModifyReplace = false;
  old->mode = kReplaceMode;
  loadSystemParameters(*old);
  if (!loadDefinitionWithVar(*old, file, false)) return nullptr;
  setObjectTypeFromParameters(*old);
  if (!readTypoWithMessage(*old)) return nullptr;
  return old;
}

// A stair stored as the other stair type keeps its own: of parameters 4 and 5 the one that
// type lets the user assign becomes user-assigned.
void keepStoredStairType(ObjectContext& context, ParamSetChoice& choice, int storedType) {
  // Goes on when both types are stair types and differ. With kStairCutByRatio stored and
  // kStairCutByRiser in the definition, the type fields become kStairCutByRatio, parameter 4
  // becomes user-assigned and 5 constant; the opposite case swaps the two kinds.
  if (!isStairType(storedType) || !isStairType(context.objectType) ||
      storedType == context.objectType) {
    return;
  }
  choice.objectType = context.objectType = context.hostKind = storedType;
  const bool byRatio = storedType == kStairCutByRatio;
  if (ParameterRecord* four = findParameter(4, context.parameters)) {
    four->kind = byRatio ? kUserAssigned : kConstant;
  }
  if (ParameterRecord* five = findParameter(5, context.parameters)) {
    five->kind = byRatio ? kConstant : kUserAssigned;
  }
}

// The choice gets copies of the records, because replaceOne loads the old context anew for each
// object.
void keepOldUserValues(const ObjectContext& old, ParamSetChoice& choice) {
  for (const ParameterRecord& record : old.parameters) {
    if (record.kind != kUserAssigned) continue;
    ParameterRecord kept;
    kept.number = record.number;
    kept.typeLetter = record.typeLetter;
    kept.description = record.description;
    kept.value = record.value;
    kept.text = record.text;
    choice.records.push_back(kept);
  }
}

bool mapInDialog(ObjectContext& context, const std::string& modelFile, ParamSetChoice& choice) {
  // Declared before the dialog, so that it is destroyed after it and the scope covers the dialog's
  // whole life.
  ModuleResourceScope resources;
  CDlgSostituisci dialog;
  dialog.newName = context.definitionFile;
  dialog.oldName = modelFile;
  dialog.setupFromContext(context);
  dialog.loadOldParameters(choice);
  if (dialog.DoModal() != IDOK) return false;
  dialog.storeResult(choice);
  return true;
}

// A negative workIndex takes the record's own value, the same for each object; otherwise it is the
// number of an old parameter, read from the object now being replaced. With number 7 and workIndex
// 3, new parameter 7 gets the value and text of old parameter 3. If either parameter is missing,
// the new definition's value stays as it was.
void takeMappedValues(ObjectContext& fresh, ObjectContext& old, const ParamSetChoice& choice) {
  for (const ParameterRecord& record : choice.records) {
    ParameterRecord* target = findParameter(record.number, fresh.parameters);
    if (target == nullptr) continue;
    if (record.workIndex < 0) {
      target->value = record.value;
      target->text = record.text;
    } else if (const ParameterRecord* from = findParameter(record.workIndex, old.parameters)) {
      target->value = from->value;
      target->text = from->text;
    }
  }
}

struct Replacement {
  ObjectContext& fresh;
  ObjectContext& old;
  ParamSetChoice& choice;
  const PXR_LAYERC& catalogue;
  bool cutWalls;
};

void replaceOne(Replacement& r, const ads_name entity) {
  if (loadValuesFromObject(r.old, entity, r.choice, false) < 0) return;
  if (r.choice.changed) r.fresh.parameterSetName = r.choice.setName;
  inheritReplacedValues(r.fresh, r.old, entity);
  // Zero ends the work on this object before a new one is placed.
  if (refindHost(r.fresh, entity) == 0) return;
  // Comes after the inherited values and the host search, so that the mapped values have the last
  // word before placement.
  takeMappedValues(r.fresh, r.old, r.choice);
  r.fresh.keepPosition = true;
  if (placeParametricObject(r.fresh, r.catalogue, nullptr) < 0) {
    restoreReplacedObject(r.fresh, entity, r.cutWalls);
  }
}

}  // namespace

void replaceParametricObjects(ObjectContext& context) {
  ParamSetChoice choice;
  initParamSetChoice(choice);
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  const bool cutWalls = wallsCutAutomatically();
  if (!loadDefinitionWithVar(context, context.definitionFile, true)) return;
  setObjectTypeFromParameters(context);
  if (!readTypoWithMessage(context)) return;
  choice.objectType = context.objectType;
  context.repeat = false;
  EntityList entities;
  StoredObjectHead model;
  if (!selectParametricObjects(entities) || !readModelHead(entities.front().name, model)) return;
  ObjectContextPtr old = oldContext(model.file);
  if (old == nullptr) return;
  // Must come before keepStoredStairType, which can change the context's type. With both
  // definitions by ratio and a model stored by riser, a later test would compare riser with ratio
  // and refuse the model.
  if (old->objectType != context.objectType) {
    acutPrintf("\n%s", "The objects must be of the same type");
    return;
  }
  // Puts the model's own values into the old context; the set name and the user values taken below
  // come from them.
  if (loadValuesFromObject(*old, entities.front().name, choice, false) < 0) return;
  choice.setName = old->parameterSetName;
  keepStoredStairType(context, choice, model.type);
  keepOldUserValues(*old, choice);
  if (mapInDialog(context, model.file, choice)) {
    context.repeat = false;
    Replacement r{context, *old, choice, catalogue, cutWalls};
    forEachUntilBreak(entities, [&r](const ads_name entity) { replaceOne(r, entity); });
  }
  freeParamSetChoice(choice);
  freeObjectContext(std::move(old));
}

}  // namespace trlv
