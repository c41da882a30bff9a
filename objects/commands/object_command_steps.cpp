// The insert, replace and parameter-set steps of the object commands.
#include "objects/commands/object_command_steps.h"

#include "core/records/setup_record.h"
#include "objects/commands/object_routines.h"
#include "objects/dialogs/parameter_sets_edit.h"
#include "objects/object_context.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_pickers.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

constexpr int kLastFileIndex = 98;   // ULTIMO_FMASTER
constexpr int kAskFirstIndex = 258;  // SET_PARINIZIALEOBJ

ObjectContextPtr contextFor(const std::string& name, int mode) {
  ObjectContextPtr context = createObjectContext(name);
  context->mode = mode;
  return context;
}

}  // namespace

int insertNamedObject(const std::string& name, const NamedInsert& request) {
  ObjectContextPtr context = contextFor(name, kInsertMode);
  // With no set requested, the context keeps the set name it was created with.
  if (request.setName != nullptr) context->parameterSetName = request.setName;
  context->offerModifyReplace = request.offerModifyReplace;
  // Stored before anything is asked, so the definition stays the last one even when the user
  // cancels the insertion.
  if (request.storeAsLast) setSetupText(kLastFileIndex, context->definitionFile);
  loadSystemParameters(*context);
  const int result = insertParametricObject(
      *context, nullptr, request.source != nullptr ? *request.source : nullptr, true);
  freeObjectContext(std::move(context));
  return result;
}

void replaceByNamedObject(const std::string& name) {
  ObjectContextPtr context = contextFor(name, kReplaceMode);
  loadSystemParameters(*context);
  replaceParametricObjects(*context);
  freeObjectContext(std::move(context));
}

void insertAsObjectCommand(const std::string& name, bool storeAsLast) {
  NamedInsert request;
  // The setup number is inverted: 0 leaves the modify and replace offer on, while 1 turns it off,
  // which makes prepareInsertion ask for the values before placement.
  request.offerModifyReplace = setupNumber(kAskFirstIndex) == 0;
  request.storeAsLast = storeAsLast;
  // The insertion has freed its context by now, so the replacement builds a new one from the same
  // name.
  if (insertNamedObject(name, request) == kPickedReplace) replaceByNamedObject(name);
}

void editSetsAndInsert(const std::string& name) {
  ObjectContextPtr context = contextFor(name, kParameterSetsMode);
  const int result = editParameterSets(*context);
  // A copy, because the context is freed before the insertion and request.setName only points at
  // this string, which has to outlive the call.
  const std::string setName = context->parameterSetName;
  freeObjectContext(std::move(context));
  // 0 from the editor means there is nothing to insert. Otherwise the request keeps
  // offerModifyReplace on, so the chosen set is normally placed without asking for its parameters
  // first.
  if (result == 0) return;
  NamedInsert request;
  request.storeAsLast = true;
  request.setName = setName.c_str();
  // The insertion reports its own failures; its result asks for nothing more here.
  (void)insertNamedObject(name, request);
}

}  // namespace trlv
