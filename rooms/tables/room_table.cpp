// The header, rows and total of a room table, made by the room calculator. Objects are
// replaced, never edited: the old one is erased and a new one inserted; an erased one is
// restored by erasing it again in the same command.
#include "rooms/tables/room_table.h"

#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "rooms/generated_insert.h"
#include "rooms/room_calculator.h"
#include "rooms/room_model_file.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {
namespace {

constexpr int kHeaderValue = 40;
constexpr int kFirstTotalSum = 60;
constexpr int kTotalSums = 15;  // 60 to 74

bool insertOnTableLayer(const ObjectContext& generated, ResbufPtr xdata) {
  InsertPlacement placement;
  placement.layer = kRoomDataLayer;
  placement.rotation = generated.rotation;
  placement.scale = generated.scale;
  return insertGeneratedBlock(generated, placement, std::move(xdata));
}

}  // namespace

// The table's objects: at the table's point and rotation, on the calculator's floor.
RoomObjectRequest CCALCVANI::atTable(const std::string& definitionName) const {
  RoomObjectRequest request;
  request.definition = definitionName;
  request.elevation = floorElevation;
  request.insertionPoint = tablePoint;
  request.rotation = tableRotation;
  return request;
}

// modelName and tableName must be set first. Point, rotation and parameter 40 are assigned only on
// a match, so a false result leaves them as they were; floorElevation is not touched either way.
bool CCALCVANI::findTableHeader() {
  const std::optional<RoomTableHeader> header = findTableHeaderOf(modelName, tableName);
  if (!header) return false;
  tablePoint = header->point;
  tableRotation = header->rotation;
  headerParameter40 = header->value40;
  return true;
}

// Generates the header, then inserts it only if its parameter 40 exists and is not 0. The value is
// read after generate because it comes from the parameters of the context which that call fills.
bool CCALCVANI::insertTableHeader(bool noParameterInput, bool useDefaults) {
  RoomObjectRequest request = atTable(blocks.header);
  request.prompt = tablePrompt;
  request.skipParameterInput = noParameterInput;
  request.useDefaults = useDefaults;
  bool made = generate(request);
  const ParameterRecord* value = findParameter(kHeaderValue, context->parameters);
  const int value40 = value != nullptr ? static_cast<int>(value->value) : 0;
  made = made && value40 != 0;
  if (made) {
    xdata::registerApplication(xdata::kRoomTableHeader);
    made = insertOnTableLayer(*context, buildTableHeaderXdata(modelName, tableName, value40));
  }
  // Point and rotation come back from the context, where the generated header stands, so rows and
  // a total made next follow it. A refused header skips these assignments.
  if (made) {
    headerParameter40 = value40;
    tablePoint = context->insertionPoint;
    tableRotation = context->rotation;
  }
  context = freeObjectContext(std::move(context));
  return made;
}

// A negative rowNumber means the room's own row, even one made in this command. A given number
// skips rowsMade: when room 1 becomes 2 and the old 2 is looked for next, the row just made as 2
// must not be taken.
bool CCALCVANI::takeTableRow(ads_name row, const std::string* table, int rowNumber) {
  const std::string& name = table != nullptr ? *table : tableName;
  const bool ownRow = rowNumber < 0;
  if (!findTableRow(name, ownRow ? roomNumber : rowNumber, ownRow ? EntityList{} : rowsMade,
                    row)) {
    return false;
  }
  acdbEntDel(row);
  return true;
}

bool CCALCVANI::makeTableRow() {
  xdata::registerApplication(xdata::kRoomTableRow);
  bool made = generate(atTable(blocks.row));
  if (!made) {
    acutPrintf("\nError generating the room tab record");
  } else {
    made = insertOnTableLayer(*context, buildTableRowXdata(tableName, roomNumber));
  }
  // The insert reports only success, so its entity is read as the last one in the drawing, before
  // anything else is added, and remembered for takeTableRow.
  ads_name last;
  if (made && acdbEntLast(last) == RTNORM) {
    EntityRef ref;
    ref.name[0] = last[0];
    ref.name[1] = last[1];
    rowsMade.insert(rowsMade.begin(), ref);
  }
  context = freeObjectContext(std::move(context));
  return made;
}

bool sumTableLabels(const std::string& model, const std::string& table,
                    std::array<double, kLabelVariableCount>& sums) {
  sums.fill(0.0);
  const EntityList labels = entitiesWithXdata(xdata::kRoomLabel);
  for (const EntityRef& e : labels) {
    const std::optional<RoomLabelData> label = readRoomLabel(e.name);
    if (!label || !equalsNoCase(mapOldRoomModelName(label->modelName), model)) continue;
    const LabelValue* name = label->value(79);
    if (name == nullptr || !name->isText || !equalsNoCase(name->text, table)) continue;
    for (const LabelValue& v : label->values) {
      // Variable 72 goes to index 12; texts and numbers from 85 up add nothing.
      if (v.number < kFirstLabelVariable + kLabelVariableCount && !v.isText) {
        sums[v.number - kFirstLabelVariable] += v.real;
      }
    }
  }
  // Looks at the labels of the whole drawing, so a table with none of its own still gets true,
  // with sums of 0.
  return !labels.empty();
}

// The old total is erased before the new one is made, so a success leaves one standing. With
// onlyWhenPresent, a table that had no total gets none.
void CCALCVANI::makeTableTotal(bool onlyWhenPresent) {
  ads_name old;
  const bool hadTotal = findTableTotal(modelName, tableName, old);
  if (hadTotal) acdbEntDel(old);
  if (onlyWhenPresent && !hadTotal) return;
  std::array<double, kLabelVariableCount> sums{};
  bool made = sumTableLabels(modelName, tableName, sums) &&
              generate(atTable(blocks.total), [&sums](ObjectContext& c) {
                // Only the first 15 sums go in, index 0 as parameter 60 up to index 14 as 74;
                // those of 75 to 84 are not passed on.
                for (int i = 0; i < kTotalSums; ++i) setRoomParameter(c, kFirstTotalSum + i, sums[i]);
              });
  if (made) {
    xdata::registerApplication(xdata::kRoomTableTotal);
    made = insertOnTableLayer(*context, buildTableTotalXdata(modelName, tableName));
  }
  // Erasing the old total again brings it back.
  if (!made && hadTotal) acdbEntDel(old);
  context = freeObjectContext(std::move(context));
}

// The result is left in context for the caller to insert and then release; after lets a caller add
// parameters of its own, as the total does with its sums.
bool CCALCVANI::generate(const RoomObjectRequest& request, const ExtraParameters& after) {
  return generateRoomObject(request, context, [this] { setLabelParameters(); }, after);
}

// The floor is the height of the header's insertion point. Nothing of the model file is loaded
// here, so readModelFile must follow before blocks is used.
void takeTableHeader(CCALCVANI& c, const RoomTableHeader& header) {
  c.modelName = header.model;
  c.tableName = header.table;
  c.headerParameter40 = header.value40;
  c.tablePoint = header.point;
  c.tableRotation = header.rotation;
  c.floorElevation = header.point.z;
  c.roomDataLayer = header.layer;
}

void rebuildLabels(const std::string* newTableName, const std::string* oldTableName) {
  // The list is taken once, before the loop, so labels made again during it are not visited a
  // second time.
  for (const EntityRef& label : entitiesWithXdata(xdata::kRoomLabel)) {
    double elevation = 0.0;
    if (!entityFloorElevation(label.name, elevation, nullptr, false)) continue;
    // A new calculator per label starts without the rows and values of the label before.
    CCALCVANI c;
    c.setFloorElevation(elevation);
    c.rebuildLabel(label.name, newTableName, oldTableName, -1, -1, false);
  }
}

}  // namespace trlv
