// The objects of a room table in the drawing: the header (model, table name, its parameter
// 40), one row per room (table name, room number) and the total (model, table name), each an
// INSERT whose extended data says which it is. Names compare without regard to case; model
// names read back are first translated from their older names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_selection.h"

namespace trlv {

inline constexpr const char* kRoomDataLayer = "2DROOMDATA";

// A header as found in the drawing: its data and where it stands.
struct RoomTableHeader {
  std::string model;  // translated
  std::string table;
  int value40 = 0;
  Point3 point;
  double rotation = 0.0;
  std::string layer;
};

ResbufPtr buildTableHeaderXdata(const std::string& model, const std::string& table, int value40);
ResbufPtr buildTableRowXdata(const std::string& table, int roomNumber);
ResbufPtr buildTableTotalXdata(const std::string& model, const std::string& table);

// [working drawing] The header's data and place; nullopt when the entity is no room table.
std::optional<RoomTableHeader> readTableHeader(const ads_name entity);

// [working drawing] The first header of the model and table name; nullopt when none.
std::optional<RoomTableHeader> findTableHeaderOf(const std::string& model,
                                                 const std::string& table);

// [working drawing] The first row of the table and number that is not among made; false when
// none.
bool findTableRow(const std::string& table, int roomNumber, const EntityList& made, ads_name row);

// [working drawing] The first total of the model and table name; false when none.
bool findTableTotal(const std::string& model, const std::string& table, ads_name total);

}  // namespace trlv
