// The header, rows and total of a room table.
#include "rooms/tables/room_table.h"

#include "core/geometry/xdata_names.h"
#include "core/text_helpers.h"
#include "edapi.h"
#include "rooms/generated_insert.h"
#include "rooms/room_model_file.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {
namespace {

constexpr int kHeaderValue = 40;
constexpr int kFirstTotalSum = 60;
constexpr int kTotalSums = 15;  // 60 to 74

// The table's objects: on the plain room data layer, at the table's point and rotation.
RoomObjectRequest atTable(const RoomTableState& table, const std::string& definition,
                          double elevation) {
  RoomObjectRequest request;
  request.definition = definition;
  request.elevation = elevation;
  request.insertionPoint = table.point;
  request.rotation = table.rotation;
  return request;
}

bool insertOnTableLayer(const ObjectContext& generated, ResbufPtr xdata) {
  InsertPlacement placement;
  placement.layer = kRoomDataLayer;
  placement.rotation = generated.rotation;
  placement.scale = generated.scale;
  return insertGeneratedBlock(generated, placement, std::move(xdata));
}

void copyName(const ads_name from, ads_name to) {
  to[0] = from[0];
  to[1] = from[1];
}

}  // namespace

bool findTableHeader(RoomTableState& table) {
  const std::optional<RoomTableHeader> header = findTableHeaderOf(table.model, table.table);
  if (!header) return false;
  table.point = header->point;
  table.rotation = header->rotation;
  table.value40 = header->value40;
  return true;
}

bool insertTableHeader(RoomTableState& table, const RoomTableBlocks& blocks,
                       bool noParameterInput, bool useDefaults, const ExtraParameters& parameters) {
  RoomObjectRequest request = atTable(table, blocks.header, blocks.elevation);
  request.prompt = table.prompt;
  request.skipParameterInput = noParameterInput;
  request.useDefaults = useDefaults;
  ObjectContextPtr header;
  generateRoomObject(request, header, [&] { parameters(*header); });
  const ParameterRecord* value = findParameter(kHeaderValue, header->parameters);
  const int value40 = value != nullptr ? static_cast<int>(value->value) : 0;
  bool made = false;
  if (!header->blockName.empty() && value40 != 0) {
    xdata::registerApplication(xdata::kRoomTableHeader);
    made = insertOnTableLayer(*header, buildTableHeaderXdata(table.model, table.table, value40));
  }
  if (made) {
    table.value40 = value40;
    table.point = header->insertionPoint;
    table.rotation = header->rotation;
  }
  freeObjectContext(std::move(header));
  return made;
}

bool takeTableRow(const RoomTableState& table, ads_name row, const std::string* tableName,
                  int rowNumber, int roomNumber) {
  const std::string& name = tableName != nullptr ? *tableName : table.table;
  const bool anyRow = rowNumber < 0;
  if (!findTableRow(name, anyRow ? roomNumber : rowNumber, anyRow ? EntityList{} : table.rowsMade,
                    row)) {
    return false;
  }
  acdbEntDel(row);
  return true;
}

bool makeTableRow(RoomTableState& table, const RoomTableBlocks& blocks, int roomNumber,
                  const ExtraParameters& parameters) {
  xdata::registerApplication(xdata::kRoomTableRow);
  ObjectContextPtr row;
  generateRoomObject(atTable(table, blocks.row, blocks.elevation), row, [&] { parameters(*row); });
  bool made = false;
  if (row->blockName.empty()) {
    acutPrintf("\nError generating the room tab record");
  } else {
    made = insertOnTableLayer(*row, buildTableRowXdata(table.table, roomNumber));
  }
  ads_name last;
  if (made && acdbEntLast(last) == RTNORM) {
    EntityRef ref;
    copyName(last, ref.name);
    table.rowsMade.insert(table.rowsMade.begin(), ref);
  }
  freeObjectContext(std::move(row));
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
      if (v.number < kFirstLabelVariable + kLabelVariableCount && !v.isText) {
        sums[v.number - kFirstLabelVariable] += v.real;
      }
    }
  }
  return !labels.empty();
}

void makeTableTotal(RoomTableState& table, const RoomTableBlocks& blocks, bool onlyWhenPresent,
                    const ExtraParameters& parameters) {
  ads_name old;
  const bool hadTotal = findTableTotal(table.model, table.table, old);
  if (hadTotal) acdbEntDel(old);
  if (onlyWhenPresent && !hadTotal) return;
  auto restore = [&] {
    if (hadTotal) acdbEntDel(old);  // erasing it again brings it back
  };
  std::array<double, kLabelVariableCount> sums{};
  if (!sumTableLabels(table.model, table.table, sums)) {
    restore();
    return;
  }
  ObjectContextPtr total;
  generateRoomObject(
      atTable(table, blocks.total, blocks.elevation), total, [&] { parameters(*total); },
      [&sums](ObjectContext& c) {
        for (int i = 0; i < kTotalSums; ++i) setRoomParameter(c, kFirstTotalSum + i, sums[i]);
      });
  if (total->blockName.empty()) {
    restore();
  } else {
    xdata::registerApplication(xdata::kRoomTableTotal);
    if (!insertOnTableLayer(*total, buildTableTotalXdata(table.model, table.table))) restore();
  }
  freeObjectContext(std::move(total));
}

}  // namespace trlv
