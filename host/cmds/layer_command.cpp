// The host command -LAYER: the layer table from the command line, one option after another
// until Enter. Name lists take commas and wildcards.
#include <strings.h>

#include <algorithm>
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/edit_selection.h"
#include "cmds/layer_table.h"
#include "cmds/layer_values.h"
#include "cmds/symbol_records.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Runs a loop that prints the current layer, reads an option keyword and hands the drawing to the
// matching function in kOptionTable. An option function returns true to come back to the prompt,
// even when it changed nothing, and false to end the command on a cancel. Most options first
// gather layer ids, from a name list or from selected objects, and then apply one change to them
// through changeLayers. No state is kept between options except in the drawing itself, so what one
// option changes is seen by the next.
constexpr const char* kOptions =
    "? Make Set New ON OFF Color Ltype LWeight Freeze Thaw LOck Unlock _ "
    "? Make Set New ON OFF Color Ltype LWeight Freeze Thaw LOck Unlock";

// Read from the drawing at each call, so a layer made current by Make or Set shows in the next
// prompt.
std::string currentLayerName(AcDbDatabase* db) { return layerName(db->clayer()); }

// Gives a null id when the entity cannot be opened.
AcDbObjectId layerOfEntity(AcDbObjectId entityId) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const AcDbObjectId layer = entity->layerId();
  entity->close();
  return layer;
}

// A name list; Enter, where the prompt offers it, selects objects and takes their layers.
bool askLayers(AcDbDatabase* db, const std::string& prompt, bool selectOnEnter,
               AcDbObjectIdArray& layers) {
  std::string list;
  if (askText(prompt.c_str(), list) != RTNORM) return false;
  if (!list.empty()) {
    // Names that are not found are reported by resolveLayerList and left out; the option goes on
    // with the others.
    layers = resolveLayerList(db, list);
    return true;
  }
  // Enter without the selection offer leaves the list empty, which is not a cancel: the option
  // then changes nothing.
  if (!selectOnEnter) return true;
  Selection selection;
  SelectionRequest request;
  // Objects on locked layers must be selectable, or Unlock could not reach its layers by
  // selection.
  request.skipLocked = false;
  if (selectObjects(db, request, selection) == SelectOutcome::Cancelled) return false;
  for (const AcDbObjectId& id : selection.ids) {
    const AcDbObjectId layer = layerOfEntity(id);
    // Each layer is taken once, so ten objects on two layers give two ids. The erasing of the
    // current layer in Off and Freeze relies on this.
    if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
  }
  return true;
}

// A name list of the layers a value goes to, the current layer by default.
bool askTargetLayers(AcDbDatabase* db, const std::string& what, AcDbObjectIdArray& layers) {
  const std::string prompt = "\nEnter name list of " + what + " <" + currentLayerName(db) + ">: ";
  std::string list;
  if (askText(prompt.c_str(), list) != RTNORM) return false;
  // Enter means the current layer here, unlike in askLayers, where it means no layers or a
  // selection.
  layers = list.empty() ? AcDbObjectIdArray{db->clayer()} : resolveLayerList(db, list);
  return true;
}

bool optionList(AcDbDatabase* db) {
  std::string pattern;
  if (askText("\nEnter layer name(s) to list <*>: ", pattern) != RTNORM) return false;
  // Enter becomes the pattern *, which goes through the wildcard branch and takes in the whole
  // table.
  for (const AcDbObjectId& id : resolveLayerList(db, pattern.empty() ? "*" : pattern)) {
    AcDbLayerTableRecord* r = nullptr;
    if (acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) continue;
    // The widths are minimums: a name longer than 31 characters is printed whole and pushes the
    // other columns to the right.
    acutPrintf("\n%-31s %-3s %-6s %-6s %3d", r->name().c_str(), r->isOff() ? "Off" : "On",
               r->isFrozen() ? "Frozen" : "Thawed", r->isLocked() ? "Locked" : "", r->colorIndex());
    r->close();
  }
  return true;
}

bool optionMake(AcDbDatabase* db) {
  const std::string prompt =
      "\nEnter name for new layer (becomes the current layer) <" + currentLayerName(db) + ">: ";
  std::string name;
  if (askText(prompt.c_str(), name) != RTNORM) return false;
  if (name.empty()) return true;
  const AcDbObjectId id = findOrMakeLayer(db, name);
  // No layer came back, so the current one stays and the command returns to its options.
  if (id.isNull()) return true;
  // The name may belong to an existing layer that is off or frozen. It is turned on and thawed
  // before it becomes current, which keeps the current layer from being a frozen one.
  changeLayers({id}, [](AcDbLayerTableRecord& r) {
    r.setIsOff(false);
    r.setIsFrozen(false);
  });
  db->setClayer(id);
  return true;
}

bool optionSet(AcDbDatabase* db) {
  std::string name;
  if (askText("\nEnter layer name to make current or <select object>: ", name) != RTNORM) return false;
  AcDbObjectId id;
  if (name.empty()) {
    Pick pick;
    // A pick that yields nothing returns to the option prompt and does not end the command.
    if (pickObject(db, "\nSelect object: ", pick) != PickOutcome::Picked) return true;
    id = layerOfEntity(pick.id);
  } else {
    id = findLayer(db, name);
    if (id.isNull()) {
      commandError("\nCannot find layer \"" + name + "\".");
      return true;
    }
  }
  bool frozen = false;
  // Used only to read the flag; the function passed in changes nothing in the record.
  changeLayers({id}, [&frozen](AcDbLayerTableRecord& r) { frozen = r.isFrozen(); });
  if (frozen) {
    commandError("\nCannot make layer \"" + layerName(id) + "\" current.  It is frozen.");
    return true;
  }
  db->setClayer(id);
  return true;
}

bool optionNew(AcDbDatabase* db) {
  std::string list;
  if (askText("\nEnter name list for new layer(s): ", list) != RTNORM) return false;
  // An existing name is left as it is, and the current layer does not change, unlike with Make.
  // The list "A, B,,C" asks for the three layers A, B and C.
  for (const std::string& name : splitNameList(list)) findOrMakeLayer(db, name);
  return true;
}

// The options that ask for layers and change each the same way, without asking more.
bool askAndChangeLayers(AcDbDatabase* db, const char* prompt, bool selectOnEnter,
                        void (*change)(AcDbLayerTableRecord&)) {
  // An empty list falls through to changeLayers and does nothing. The change is a plain function
  // pointer, so the lambdas given to it cannot capture; options that carry a value call
  // changeLayers themselves.
  AcDbObjectIdArray layers;
  if (!askLayers(db, prompt, selectOnEnter, layers)) return false;
  // A layer that cannot be opened keeps its state; the command goes on with the next option.
  (void)changeLayers(layers, change);
  return true;
}

bool optionOn(AcDbDatabase* db) {
  return askAndChangeLayers(db, "\nEnter name list of layer(s) to turn On: ", false,
                            [](AcDbLayerTableRecord& r) { r.setIsOff(false); });
}

// Turning the current layer off asks first, unless EXPERT says not to.
bool optionOff(AcDbDatabase* db) {
  AcDbObjectIdArray layers;
  if (!askLayers(db, "\nEnter name list of layer(s) to turn off or <select objects>: ", true, layers)) {
    return false;
  }
  // The ids in the list are unique, so one find and one erase are enough to take the current layer
  // out.
  const auto current = std::find(layers.begin(), layers.end(), db->clayer());
  if (current != layers.end() && editorInt("EXPERT") == 0) {
    const std::string prompt =
        "\nReally want layer " + currentLayerName(db) + " (the CURRENT layer) off? <N>: ";
    std::string answer;
    const int status = askKeyword(prompt.c_str(), answer, {0, "Yes No"});
    // Only a cancel ends the command here; Enter goes on to the next line and counts as No.
    if (status == RTCAN) return false;
    // Refusing spares the current layer alone. With the list A,B, where B is current, an answer of
    // No still turns A off.
    if (answer != "Yes") layers.erase(current);
  }
  changeLayers(layers, [](AcDbLayerTableRecord& r) { r.setIsOff(true); });
  return true;
}

// Enter and Cancel are kept apart because the first returns to the options and the second ends the
// command.
enum class Asked { Given, Enter, Cancel };

// Asks until the answer parses, saying invalid after each that does not; Enter gives up the
// option (the command goes on with the next one), cancel ends the command.
template <class Value>
Asked askValid(const char* prompt, const char* invalid,
               std::optional<Value> (*parse)(const std::string&), std::optional<Value>& value) {
  for (;;) {
    std::string text;
    if (askText(prompt, text) != RTNORM) return Asked::Cancel;
    if (text.empty()) return Asked::Enter;
    // Holds a value only when the text parsed, so callers may dereference it after Given and not
    // after the other two results.
    value = parse(text);
    if (value) return Asked::Given;
    acutPrintf("%s", invalid);
  }
}

bool optionColor(AcDbDatabase* db) {
  std::optional<LayerColor> color;
  const Asked asked = askValid("\nEnter color name or number (1-255): ", "\nInvalid color name or number.",
                               &parseLayerColor, color);
  // One test covers both other results: Enter returns true and the command goes on, Cancel returns
  // false and ends it.
  if (asked != Asked::Given) return asked == Asked::Enter;
  AcDbObjectIdArray layers;
  if (!askTargetLayers(db, "layer(s) for color " + colorLabel(color->index), layers)) return false;
  changeLayers(layers, [&color](AcDbLayerTableRecord& r) {
    r.setColorIndex(color->index);
    // The flag can only turn a layer off. A colour without it leaves the on or off state as it
    // was.
    if (color->off) r.setIsOff(true);
  });
  return true;
}

AcDbObjectId findLinetype(AcDbDatabase* db, const std::string& name) {
  return findRecordInTable(db, &AcDbDatabase::getLinetypeTable, name.c_str());
}

void listLinetypes(AcDbDatabase* db) {
  listTableNames(db, &AcDbDatabase::getLinetypeTable, "\nLoaded linetypes:");
}

// A linetype must be loaded: an unknown name is reported and asked for again.
bool optionLinetype(AcDbDatabase* db) {
  AcDbObjectId linetype;
  std::string name;
  // Left with a linetype that was found or by a cancel, so the id is not null where the layers are
  // changed.
  while (linetype.isNull()) {
    if (askText("\nEnter a loaded linetype name or [?] <Continuous>: ", name) != RTNORM) return false;
    // Written into the name itself, so that the default goes through the same lookup as a typed
    // name and appears in the layer prompt.
    if (name.empty()) name = "Continuous";
    if (name == "?") {
      listLinetypes(db);
      continue;
    }
    linetype = findLinetype(db, name);
    if (linetype.isNull()) {
      acutPrintf("\nLinetype \"%s\" is not loaded in this drawing.  Enter a loaded one (? lists them).",
                 name.c_str());
    }
  }
  AcDbObjectIdArray layers;
  if (!askTargetLayers(db, "layer(s) for linetype \"" + name + "\"", layers)) return false;
  changeLayers(layers, [&linetype](AcDbLayerTableRecord& r) { r.setLinetypeObjectId(linetype); });
  return true;
}

bool optionLineweight(AcDbDatabase* db) {
  std::optional<LineweightChoice> choice;
  const Asked asked = askValid("\nEnter lineweight (0.0mm - 2.11mm): ", "\nInvalid lineweight.",
                               &parseLineweight, choice);
  if (asked != Asked::Given) return asked == Asked::Enter;
  // Said before the layers are asked for. The prompt below shows the rounded weight too, the one
  // that is set.
  if (choice->rounded) {
    acutPrintf("\nLineweight rounded to nearest valid value: %s",
               lineweightLabel(choice->weight).c_str());
  }
  AcDbObjectIdArray layers;
  if (!askTargetLayers(db, "layers(s) for lineweight " + lineweightLabel(choice->weight), layers)) {
    return false;
  }
  changeLayers(layers, [&choice](AcDbLayerTableRecord& r) { r.setLineWeight(choice->weight); });
  return true;
}

bool optionFreeze(AcDbDatabase* db) {
  AcDbObjectIdArray layers;
  if (!askLayers(db, "\nEnter name list of layer(s) to freeze or <select objects>: ", true, layers)) {
    return false;
  }
  const auto current = std::find(layers.begin(), layers.end(), db->clayer());
  // The current layer is taken out without a question, where Off would ask. The other layers in
  // the list are still frozen.
  if (current != layers.end()) {
    acutPrintf("\nCannot freeze layer \"%s\".  It is the CURRENT layer.", currentLayerName(db).c_str());
    layers.erase(current);
  }
  changeLayers(layers, [](AcDbLayerTableRecord& r) { r.setIsFrozen(true); });
  return true;
}

bool optionThaw(AcDbDatabase* db) {
  return askAndChangeLayers(db, "\nEnter name list of layer(s) to thaw: ", false,
                            [](AcDbLayerTableRecord& r) { r.setIsFrozen(false); });
}

bool optionLock(AcDbDatabase* db) {
  return askAndChangeLayers(db, "\nEnter name list of layer(s) to lock or <select objects>: ", true,
                            [](AcDbLayerTableRecord& r) { r.setIsLocked(true); });
}

bool optionUnlock(AcDbDatabase* db) {
  return askAndChangeLayers(db, "\nEnter name list of layer(s) to unlock or <select object>: ",
                            true, [](AcDbLayerTableRecord& r) { r.setIsLocked(false); });
}

// The keyword is compared exactly, capitals included, with the word that askKeyword returns.
struct Option {
  const char* keyword;
  bool (*run)(AcDbDatabase*);  // false when the command is cancelled
};
// A new option needs an entry here, its word in both halves of kOptions and a place in the prompt
// of cmdLayer. The capitals mark the shortest answer: L gives Ltype, while LW and LO are needed
// for LWeight and LOck.
constexpr Option kOptionTable[] = {
    {"?", &optionList},        {"Make", &optionMake},     {"Set", &optionSet},
    {"New", &optionNew},       {"ON", &optionOn},         {"OFF", &optionOff},
    {"Color", &optionColor},   {"Ltype", &optionLinetype}, {"LWeight", &optionLineweight},
    {"Freeze", &optionFreeze}, {"Thaw", &optionThaw},     {"LOck", &optionLock},
    {"Unlock", &optionUnlock},
};

void cmdLayer() {
  AcDbDatabase* db = commandDatabase();
  for (;;) {
    acutPrintf("\nCurrent layer:  \"%s\"", currentLayerName(db).c_str());
    std::string keyword;
    const int status = askKeyword(
        "\nEnter an option [?/Make/Set/New/ON/OFF/Color/Ltype/LWeight/Freeze/Thaw/LOck/Unlock]: ",
        keyword, {0, kOptions});
    // Enter and cancel both end the command here. Changes made by earlier options remain.
    if (status != RTNORM) return;
    const auto option = std::find_if(std::begin(kOptionTable), std::end(kOptionTable),
                                     [&](const Option& o) { return keyword == o.keyword; });
    // The end test must come first, since the iterator may be followed only when an entry was
    // found.
    if (option == std::end(kOptionTable) || !option->run(db)) return;
  }
}

const HostCommand kLayer("-LAYER", "-LAYER", ACRX_CMD_MODAL, &cmdLayer);

}  // namespace
}  // namespace trlvhost
