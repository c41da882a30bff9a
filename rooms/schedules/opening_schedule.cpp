// The state of one schedule of openings: the values it passes to the engine, its header, its
// records and its total.
#include "rooms/schedules/opening_schedule.h"

#include <functional>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/layers/layer_catalogue.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/object_values.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/placement/placement_driver.h"
#include "objects/records/opening_codes.h"
#include "objects/records/xdata_reader.h"
#include "rooms/generated_insert.h"
#include "rooms/schedules/record_include.h"

namespace trlv {
namespace {

// Reads an openings table back from the drawing or places a new one, then generates its rows and
// total and erases those they replace. Rows pass through generateRow, which loads a definition,
// lays the schedule's values over it and places the object. The record and total methods then
// write an insert whose extended data lets a later run find and erase it. The floor elevation, the
// category in texts[0], the table point, the layer and the definition names are shared state that
// must be set before rows are made.
constexpr int kOpeningItems = 23;
constexpr int kFirstTableText = 79;
constexpr int kFirstTableReal = 85;
constexpr int kLastItemParameter = 88;
constexpr const char* kTablePrompt = "\nSpecify the insertion point of the openings table:";

void setConstant(ObjectContext& context, int number, char type, double value,
                 const std::string& text = {}) {
  ParameterRecord fields;
  fields.number = number;
  fields.typeLetter = type;
  fields.value = value;
  fields.text = text;
  setParameter(fields, context.parameters);
}

// The opening's items from its first text on: item k is parameter 56 + k, the last one 88.
void setOpeningItems(ObjectContext& context, const resbuf* app) {
  // Skips what precedes the opening's first string. Code 1001 starts another application's group,
  // and stopping on it leaves nothing for the loop below.
  const resbuf* item = app == nullptr ? nullptr : app->rbnext;
  while (item != nullptr && item->restype != 1000 && item->restype != 1001) item = item->rbnext;
  for (int k = 1; k <= kOpeningItems && item != nullptr && item->restype != 1001;
       ++k, item = item->rbnext) {
    // Item 1 becomes 57 and item 22 becomes 78. Item 23 would fall on 79, the first of the table's
    // texts, so it goes to 88 instead.
    const int number = k == kOpeningItems ? kLastItemParameter : 56 + k;
    // An item of another type sets nothing but still uses up its number.
    if (item->restype == 1000) setConstant(context, number, 'S', 0.0, item->resval.rstring);
    if (item->restype == 1040) setConstant(context, number, 'R', item->resval.rreal);
    if (item->restype == 1070) setConstant(context, number, 'I', item->resval.rint);
  }
}

}  // namespace

// Follows the chain n steps, so 0 gives the application's node itself. Meeting a 1001 on the way
// means the group has ended before item n.
resbuf* scheduleItem(resbuf* app, int n) {
  resbuf* node = app;
  for (int i = 0; i < n && node != nullptr; ++i) {
    node = node->rbnext;
    if (node != nullptr && node->restype == 1001) return nullptr;
  }
  return node;
}

// Releases a context still held when the schedule goes; insertTable frees its own before it
// returns.
CABACHI::~CABACHI() { freeObjectContext(std::move(context)); }

EntityList entitiesWithXdata(const char* application) {
  ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", -3, 1001, application, 0));
  ads_name set;
  // A search that matches nothing does not return RTNORM, so it ends here as an empty list.
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return {};
  return takeSelection(set);
}

bool onFloor(const ads_name entity, double elevation) {
  double own = 0.0;
  // The elevations are compared without a tolerance: 2.7 and 2.7001 are different floors. An
  // entity whose floor cannot be found is on none.
  return entityFloorElevation(entity, own, nullptr, false) && own == elevation;
}

// The list of openings is gathered before the first visit, so inserts that the visitor adds are
// not visited in the same pass.
void forEachOpening(const CABACHI& schedule, const std::function<void(resbuf*)>& visit) {
  for (const EntityRef& opening : entitiesWithXdata(xdata::kOpeningInSchedule)) {
    if (!onFloor(opening.name, schedule.floorElevation)) continue;
    int code = 0;
    std::string category;
    readOpeningCode(opening.name, code, category);
    if (!equalsNoCase(category, schedule.texts[0])) continue;
    // The group handed to the visitor lives in this list, which is freed at the end of each turn;
    // the visitor must not keep the pointer.
    ResbufPtr data = readAllData(opening.name);
    resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
    if (app != nullptr) visit(app);
  }
}

// Works in stages and returns as soon as the kind is satisfied, so each fuller kind includes what
// the lesser ones set.
void CABACHI::setVariables(ObjectContext& target, ScheduleValues kind) const {
  setOpeningsTableParameters(target, modelName);
  if (kind == ScheduleValues::Table) return;
  setConstant(target, 40, 'R', tableValue40);
  setConstant(target, 55, 'R', tablePoint.x);
  setConstant(target, 56, 'R', tablePoint.y);
  if (kind == ScheduleValues::TablePoint) return;
  // Set before the opening's items, so that an opening with fewer than 23 of them gets 0 here and
  // not the value an earlier opening left in a reused context.
  setConstant(target, kLastItemParameter, 'R', 0.0);
  setOpeningItems(target, openingData);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    setConstant(target, kFirstTableText + static_cast<int>(i), 'S', 0.0, texts[i]);
  }
  for (std::size_t i = 0; i < reals.size(); ++i) {
    setConstant(target, kFirstTableReal + static_cast<int>(i), 'R', reals[i]);
  }
}

// The reverse of the last two loops of setVariables. A number missing from the list leaves its
// member unchanged.
void CABACHI::takeTableValues(const ParameterList& parameters) {
  for (const ParameterRecord& p : parameters) {
    // The fraction is dropped: 2.9 is kept as 2.
    if (p.number == 40) tableValue40 = static_cast<int>(p.value);
    if (p.number >= kFirstTableText && p.number < kFirstTableReal) {
      // The range test keeps the index within the six texts: 79 gives 0 and 84 gives 5.
      texts[p.number - kFirstTableText] = p.text;
    }
    if (p.number >= kFirstTableReal && p.number < kFirstTableReal + 3) {
      reals[p.number - kFirstTableReal] = p.value;
    }
  }
}

int CABACHI::selectTable(const char* prompt) {
  // Tested first, so that the user is not asked to pick when the drawing has no table.
  if (entitiesWithXdata(xdata::kOpeningsTable).empty()) return 0;
  ads_name picked;
  ads_point at;
  for (;;) {
    const int status = acedEntSel(prompt, picked, at);
    if (status == RTCAN) return -1;
    if (status == RTNORM) break;
    // A missed pick asks again, while Enter ends the question.
    if (!takeMissedPick()) return 0;
  }
  if (!XdataReader(picked, xdata::kOpeningsTable).found()) {
    acutPrintf("\nThe selected object is not an openings table");
    return 0;
  }
  if (!readTableData(picked)) return 0;
  // Uses the layer name that readTableData has just taken from the table, so the order of the two
  // calls matters.
  if (!layerFloorElevation(layerName, floorElevation)) {
    acutPrintf("\nIt's impossible to trace to the floor elevation of the openings table");
    return 0;
  }
  return 1;
}

bool CABACHI::readTableData(const ads_name picked) {
  XdataReader table(picked, xdata::kOpeningsTable);
  if (!table.found()) return false;
  for (const resbuf* g = table.entityData(); g != nullptr; g = g->rbnext) {
    // Group 8 is the entity's layer and group 10 its insertion point.
    if (g->restype == 8) layerName = g->resval.rstring;
    if (g->restype == 10) tablePoint = {g->resval.rpoint[0], g->resval.rpoint[1], g->resval.rpoint[2]};
  }
  // The strings are read in sequence: the model name comes first, then the category.
  table.text(modelName);
  table.text(texts[0]);
  XdataReader stored(picked, xdata::kParameters);
  StoredObjectHead head;
  if (!stored.found() || !readObjectHead(stored, head)) return false;
  ObjectContext storedValues;
  readTypeValuePairs(storedValues, stored, false);
  // The stored parameter 79 overwrites texts[0] in takeTableValues; if it proves empty, the
  // category from the table's own data is put back.
  const std::string category = texts[0];
  takeTableValues(storedValues.parameters);
  if (texts[0].empty()) texts[0] = category;
  return true;
}

bool CABACHI::insertTable() {
  context = createObjectContext(definitions.table);
  context->elevationGiven = true;
  context->elevation = floorElevation;
  context->mode = kOpeningLabelMode;
  context->auxText = kTablePrompt;
  context->hasBasePoint = false;
  loadSystemParameters(*context);
  setVariables(*context, ScheduleValues::Table);
  insertParametricObject(*context, nullptr, nullptr, true);
  // An empty block name is the sign that nothing was generated.
  const bool made = !context->blockName.empty();
  if (made) {
    // Rows start from this point, and the values are taken back from the context so that they
    // follow the header as it was placed.
    tablePoint = context->insertionPoint;
    takeTableValues(context->parameters);
  } else {
    acutPrintf("\nError generating the openings table");
  }
  context = freeObjectContext(std::move(context));
  return made;
}

void CABACHI::eraseLabels() const {
  for (const EntityRef& record : entitiesWithXdata(xdata::kOpeningScheduleLabel)) {
    if (!onFloor(record.name, floorElevation)) continue;
    XdataReader data(record.name, xdata::kOpeningScheduleLabel);
    std::string category;
    // These labels carry the category but no model name, so the category and the floor alone
    // decide.
    if (data.text(category) && equalsNoCase(category, texts[0])) acdbEntDel(record.name);
  }
}

void CABACHI::writeInsert(const ObjectContext& generated, resbuf* xdata) const {
  (void)writeGeneratedInsert(generated, layerName, 0.0, xdata);  // a refused row is left out
}

// Returns a context the caller has to free, with an empty block name if the placing made nothing.
// It is null when the definition does not load or, for an opening, when its include cannot be
// merged.
ObjectContextPtr CABACHI::generateRow(const std::string& name, ScheduleValues kind,
                                     const std::function<void(ObjectContext&)>& values) const {
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  ObjectContextPtr row = createObjectContext(name);
  row->elevationGiven = true;
  row->elevation = floorElevation;
  row->mode = kOpeningLabelMode;
  loadSystemParameters(*row);
  row->insertionPoint = tablePoint;
  if (!loadDefinitionWithVar(*row, name, true)) return freeObjectContext(std::move(row));
  // After the VAR section, so that a definition's own values only stand in for the row alone.
  setVariables(*row, kind);
  // Runs after setVariables, so the caller's values win. The definition is loaded by now, so the
  // callback can also change parameters it brought in.
  values(*row);
  // Reads the parameters, so it comes after the last of the values is set.
  setObjectTypeFromParameters(*row);
  if (kind == ScheduleValues::Opening && !mergeRecordInclude(*row)) {
    return freeObjectContext(std::move(row));
  }
  // A row's layers are those of the schedule's floor, which need not be the current one.
  row->elevationGiven = true;
  row->elevation = floorElevation;
  placeParametricObject(*row, catalogue, nullptr);
  return row;
}

void CABACHI::insertOpeningLabels() {
  // Has to come first: the new records carry the same category and floor and would be erased with
  // the old ones.
  eraseLabels();
  forEachOpening(*this, [this](resbuf* app) {
    // Held only for the one record, since setVariables reads it while the row is generated and the
    // group is freed after the visit.
    openingData = app;
    insertOpeningLabel();
    openingData = nullptr;
  });
}

bool CABACHI::remakeTable() {
  ObjectContextPtr header =
      generateRow(definitions.table, ScheduleValues::Table, [this](ObjectContext& c) {
        // Changes only the parameters the definition already has and adds none. The numbers map to
        // members as in takeTableValues, so parameter 86 gets reals[1].
        for (ParameterRecord& p : c.parameters) {
          if (p.number == 40) p.value = tableValue40;
          if (p.number >= kFirstTableText && p.number < kFirstTableReal) {
            p.text = texts[p.number - kFirstTableText];
          }
          if (p.number >= kFirstTableReal && p.number < kFirstTableReal + 3) {
            p.value = reals[p.number - kFirstTableReal];
          }
        }
      });
  if (header == nullptr) return false;
  // Taken before the context is freed, as the block name goes with it.
  const bool made = !header->blockName.empty();
  freeObjectContext(std::move(header));
  return made;
}

int CABACHI::insertOpeningLabel() {
  // Extended data can be attached only under a registered application name.
  xdata::registerApplication(xdata::kOpeningScheduleLabel);
  ObjectContextPtr record =
      generateRow(definitions.record, ScheduleValues::Opening, [](ObjectContext&) {});
  if (record == nullptr) return 0;
  const bool made = !record->blockName.empty();
  if (made) {
    // The category stored here is what eraseLabels compares on the next run.
    writeInsert(*record, acutBuildList(1001, xdata::kOpeningScheduleLabel, 1000,
                                       texts[0].c_str(), 0));
  } else {
    acutPrintf("\nError generating the opening record");
  }
  freeObjectContext(std::move(record));
  return made ? 1 : 0;
}

// The first total of the model and category on the floor erased: whether there was one.
bool CABACHI::eraseTotal() const {
  // Unlike the labels, a total is matched on model and category both, so totals of other models on
  // the floor stay.
  for (const EntityRef& total : entitiesWithXdata(xdata::kOpeningScheduleTotal)) {
    if (!onFloor(total.name, floorElevation)) continue;
    XdataReader data(total.name, xdata::kOpeningScheduleTotal);
    std::string model, category;
    if (data.text(model) && data.text(category) && equalsNoCase(model, modelName) &&
        equalsNoCase(category, texts[0])) {
      acdbEntDel(total.name);
      return true;
    }
  }
  return false;
}

void CABACHI::insertTotal(bool onlyIfPresent) {
  xdata::registerApplication(xdata::kOpeningScheduleTotal);
  // The erasing stands first in the condition so that it runs in both modes. With the operands
  // swapped, a false onlyIfPresent would skip it and leave the old total beside the new one.
  if (!eraseTotal() && onlyIfPresent) return;
  ObjectContextPtr total =
      generateRow(definitions.total, ScheduleValues::TablePoint, [this](ObjectContext& c) {
        // These are added to the table's values and point, which the TablePoint kind has already
        // set; no opening's items are involved.
        setConstant(c, 42, 'R', openingCount);
        setConstant(c, 58, 'S', 0.0, texts[0]);
        setConstant(c, 62, 'R', totals[0]);
        setConstant(c, 67, 'R', totals[1]);
        setConstant(c, 69, 'R', totals[2]);
      });
  if (total == nullptr) return;
  if (total->blockName.empty()) {
    acutPrintf("\nError generating the total");
  } else {
    // Model first, then category: eraseTotal reads the two strings back in this order.
    writeInsert(*total, acutBuildList(1001, xdata::kOpeningScheduleTotal, 1000,
                                      modelName.c_str(), 1000, texts[0].c_str(), 0));
  }
  freeObjectContext(std::move(total));
}

}  // namespace trlv
