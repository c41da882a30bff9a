// LIGHTDEDUCTION: the two heights deducted from wall openings when their lighting surface is
// computed, changed in the values the openings store, with the lighting value their
// definitions compute from them stored beside. The blocks are not rebuilt.
#include <cmath>
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/number_text.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/expressions/expressions.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/parameter_values.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/parameters/system_parameters.h"
#include "objects/records/drawing_values.h"
#include "objects/records/xdata_reader.h"
#include "rooms/dialogs/light_deduction_dialog.h"

namespace trlv {
namespace {

constexpr const char* kVaries = "*VARIES*";
constexpr int kFromTop = 11010;
constexpr int kFromFloor = 11011;
constexpr int kLightingValue = 11015;
// Where the lighting value sits in the wall cut data: the third item after the type.
constexpr int kCutLightingItem = 3;
// Where the lighting value and the two deductions sit in the schedule entry, counted from
// the first item after the application name.
constexpr int kScheduleLightingItem = 13;

bool isWallOpening(int type) {
  return type == kStraightWallOpening || type == kCurvedWall || type == kWallCorner;
}

std::string distanceText(double value) {
  char text[kAdsUnitTextSize] = "";
  acdbRToS(value, 2, -1, text);
  return text;
}

// One deduction as the dialog shows it and as the openings get it.
struct Deduction {
  std::string text;
  double first = 0.0;  // the first opening's value
  double typed = 0.0;  // the value given in the dialog
  bool keep = false;   // each opening keeps its own: the texts differed and were left so

  void start(double value) {
    first = value;
    text = distanceText(value);
  }
  void compare(double value) {
    if (std::fabs(value - first) > EPS) text = kVaries;
  }
  // The dialog accepts "*VARIES*" (any case) or a number: what does not read as one is
  // "*VARIES*".
  void read() {
    const std::optional<double> given = finiteReal(text);
    keep = !given;
    typed = given.value_or(first);
  }
  double applied(double own) const { return keep ? own : typed; }
};

struct Deductions {
  Deduction top;    // z of the flags point
  Deduction floor;  // y of the flags point
};

// The wall openings of the selection, whose deductions fill the texts; everything else is
// left out. False when no opening was selected.
bool gatherOpenings(EntityList& entities, Deductions& deductions) {
  EntityList openings;
  for (const EntityRef& entity : entities) {
    XdataReader stored(entity.name, xdata::kParameters);
    StoredObjectHead head;
    if (!stored.found() || !readObjectHead(stored, head) || !isWallOpening(head.type)) continue;
    if (openings.empty()) {
      deductions.top.start(head.flags.z);
      deductions.floor.start(head.flags.y);
    } else {
      deductions.top.compare(head.flags.z);
      deductions.floor.compare(head.flags.y);
    }
    openings.push_back(entity);
  }
  entities = std::move(openings);
  return !entities.empty();
}

// False when the dialog was cancelled.
bool askDeductions(Deductions& deductions) {
  CDlgDetLuce dialog;
  dialog.setDeductions(deductions.top.text, deductions.floor.text);
  {
    ModuleResourceScope resources;
    if (dialog.DoModal() != IDOK) return false;
  }
  dialog.getDeductions(deductions.top.text, deductions.floor.text);
  deductions.top.read();
  deductions.floor.read();
  return true;
}

// The context of the opening's definition with the new deductions and the values the opening
// stores (the pairs from where stored stands, after the head), its computed parameters
// evaluated; null when the definition cannot be loaded or evaluated.
ObjectContextPtr evaluatedContext(const ads_name entity, XdataReader& stored,
                                  const StoredObjectHead& head, const Deductions& deductions) {
  ObjectContextPtr context = createObjectContext(head.file);
  context->mode = kLightDeductionMode;
  loadSystemParameters(*context);
  if (loadObjectDefinitionFile(*context, head.file) != 1 || parseVarSection(true, *context) != 0) {
    return freeObjectContext(std::move(context));
  }
  setSystemValue(kFromTop, deductions.top.applied(head.flags.z), context->parameters);
  setSystemValue(kFromFloor, deductions.floor.applied(head.flags.y), context->parameters);
  readStoredValues(*context, stored);
  readParaspecValues(*context, entity);
  if (evaluateComputedParameters(context->parameters, setupNumber(setupvar::kUnitFactor),
                                 nullptr) != 1) {
    return freeObjectContext(std::move(context));
  }
  return context;
}

// The index-th item (from 1) after the start node, within its application's group; null
// when the group is shorter.
resbuf* itemAfter(resbuf* start, int index) {
  resbuf* item = start;
  for (; item != nullptr && index > 0; --index) {
    item = item->rbnext;
    if (item != nullptr && item->restype == 1001) return nullptr;
  }
  return item;
}

// A real item set to the value; any other item is left as it is.
void setRealItem(resbuf* item, double value) {
  if (item != nullptr && item->restype == 1040) item->resval.rreal = value;
}

resbuf* firstOfCode(resbuf* application, int code) {
  for (resbuf* item = itemAfter(application, 1); item != nullptr && item->restype != 1001;
       item = item->rbnext) {
    if (item->restype == code) return item;
  }
  return nullptr;
}

// The deductions into the flags point and, with the lighting value, into the wall cut data
// and the schedule entry of the opening.
void storeDeductions(resbuf* data, resbuf* flags, const Deductions& deductions,
                     const ObjectContext& context) {
  flags->resval.rpoint[1] = deductions.floor.applied(flags->resval.rpoint[1]);
  flags->resval.rpoint[2] = deductions.top.applied(flags->resval.rpoint[2]);
  if (resbuf* cuts = findXDataApp(data, xdata::kCutProfiles)) {
    setRealItem(itemAfter(firstOfCode(cuts, 1070), kCutLightingItem),
                parameterValue(context, kLightingValue));
  }
  if (resbuf* schedule = findXDataApp(data, xdata::kOpeningInSchedule)) {
    int index = kScheduleLightingItem;
    for (int number : {kLightingValue, kFromTop, kFromFloor}) {
      setRealItem(itemAfter(schedule, index++), parameterValue(context, number));
    }
  }
}

// One opening changed; an opening that cannot be read or whose definition cannot be loaded
// is left as it is.
void changeOpening(const ads_name entity, const Deductions& deductions) {
  ResbufPtr data = readAllData(entity);
  const StoredParameterItems items = findStoredParameters(data.get(), xdata::kParameters);
  if (items.flags == nullptr || isTemporaryDefinition(storedFile(items))) return;
  XdataReader stored(data.get(), xdata::kParameters);
  StoredObjectHead head;
  if (!readObjectHead(stored, head)) return;
  ObjectContextPtr context = evaluatedContext(entity, stored, head, deductions);
  if (context == nullptr) return;
  storeDeductions(data.get(), items.flags, deductions, *context);
  // An opening the host refuses to change keeps its old values; the others still change.
  (void)acdbEntMod(data.get());
  freeObjectContext(std::move(context));
}

}  // namespace

void cmd_LIGHTDEDUCTION() {
  EntityList entities;
  if (!selectWithPrompts("Select windows to which you want change the lighting deduction amount:",
                         "Remove windows from selection set:", entities)) {
    return;
  }
  Deductions deductions;
  if (!gatherOpenings(entities, deductions)) return;
  if (!askDeductions(deductions)) return;
  forEachUntilBreak(entities,
                    [&](const ads_name entity) { changeOpening(entity, deductions); });
}

}  // namespace trlv
