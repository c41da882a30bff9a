// The extended data of room table headers, rows and totals, and finding them in the drawing.
#include "rooms/tables/room_table_data.h"

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/text_helpers.h"
#include "objects/records/xdata_reader.h"
#include "rooms/room_model_file.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

// An ads_name is an array of two values, so comparing the names directly would compare addresses;
// both halves must match.
bool sameEntity(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

bool isAmong(const ads_name entity, const EntityList& list) {
  for (const EntityRef& e : list) {
    if (sameEntity(e.name, entity)) return true;
  }
  return false;
}

// The model (translated) and table name of a header's or total's data.
bool readModelAndTable(XdataReader& reader, std::string& model, std::string& table) {
  // Read in the order the builders write them, model first. Data that lacks either one is refused
  // as a whole.
  if (!reader.text(model) || !reader.text(table)) return false;
  model = mapOldRoomModelName(model);
  return true;
}

}  // namespace

// 1001 names the application, 1000 is a text and 1070 a 16-bit integer, so value40 must stay
// within -32768 to 32767. The closing 0 ends the list; the readers take the values in this same
// order.
ResbufPtr buildTableHeaderXdata(const std::string& model, const std::string& table, int value40) {
  return ResbufPtr(acutBuildList(1001, xdata::kRoomTableHeader, 1000, model.c_str(), 1000,
                                 table.c_str(), 1070, value40, 0));
}

// A row stores no model, so tables of the same name but of different models are not told apart
// when a row is searched.
ResbufPtr buildTableRowXdata(const std::string& table, int roomNumber) {
  return ResbufPtr(
      acutBuildList(1001, xdata::kRoomTableRow, 1000, table.c_str(), 1070, roomNumber, 0));
}

ResbufPtr buildTableTotalXdata(const std::string& model, const std::string& table) {
  return ResbufPtr(acutBuildList(1001, xdata::kRoomTableTotal, 1000, model.c_str(), 1000,
                                 table.c_str(), 0));
}

std::optional<RoomTableHeader> readTableHeader(const ads_name entity) {
  XdataReader reader(entity, xdata::kRoomTableHeader);
  RoomTableHeader header;
  if (!reader.found() || !readModelAndTable(reader, header.model, header.table)) {
    return std::nullopt;
  }
  // The result is not tested: an entity whose data ends before the number still counts as a
  // header.
  reader.integer(header.value40);
  // Stops at -3, where the extended data begins, so only the insert's own groups are read: 8 the
  // layer, 10 the point, 50 the rotation in radians.
  for (const resbuf* g = reader.entityData(); g != nullptr && g->restype != -3; g = g->rbnext) {
    if (g->restype == 8) header.layer = g->resval.rstring;
    if (g->restype == 10) header.point = {g->resval.rpoint[0], g->resval.rpoint[1], g->resval.rpoint[2]};
    if (g->restype == 50) header.rotation = g->resval.rreal;
  }
  return header;
}

// The model is compared as given with names already translated, so a caller holding an older name
// must translate it first.
std::optional<RoomTableHeader> findTableHeaderOf(const std::string& model,
                                                 const std::string& table) {
  for (const EntityRef& e : entitiesWithXdata(xdata::kRoomTableHeader)) {
    std::optional<RoomTableHeader> header = readTableHeader(e.name);
    if (header && equalsNoCase(header->model, model) && equalsNoCase(header->table, table)) {
      return header;
    }
  }
  return std::nullopt;
}

// With an old row A:11 and a new A:11 listed in made, the old one is returned; once that is
// erased, the next search gives false. row is written only on a match.
bool findTableRow(const std::string& table, int roomNumber, const EntityList& made, ads_name row) {
  for (const EntityRef& e : entitiesWithXdata(xdata::kRoomTableRow)) {
    XdataReader reader(e.name, xdata::kRoomTableRow);
    std::string name;
    int number = 0;
    if (!reader.text(name) || !reader.integer(number)) continue;
    if (!equalsNoCase(name, table) || number != roomNumber || isAmong(e.name, made)) continue;
    row[0] = e.name[0];
    row[1] = e.name[1];
    return true;
  }
  return false;
}

// As with rows, total is written only on a match; model must be a translated name here too.
bool findTableTotal(const std::string& model, const std::string& table, ads_name total) {
  for (const EntityRef& e : entitiesWithXdata(xdata::kRoomTableTotal)) {
    XdataReader reader(e.name, xdata::kRoomTableTotal);
    std::string ownModel, ownTable;
    if (!readModelAndTable(reader, ownModel, ownTable)) continue;
    if (!equalsNoCase(ownModel, model) || !equalsNoCase(ownTable, table)) continue;
    total[0] = e.name[0];
    total[1] = e.name[1];
    return true;
  }
  return false;
}

}  // namespace trlv
