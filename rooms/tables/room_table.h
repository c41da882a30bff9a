// A room table for the length of one command: the header of a model and table name, one row
// per room and the total. The calculator that labels the rooms holds one; the drawing holds
// everything that persists. Objects are replaced, never edited: the old one is erased and a
// new one inserted; an erased one is restored by erasing it again in the same command.
#pragma once

#include <array>
#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_selection.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/labels/room_object_generation.h"

namespace trlv {

struct RoomTableState {
  std::string model;  // the room model (translated)
  std::string table;  // the table name
  Point3 point;       // the header's insertion point
  double rotation = 0.0;
  std::string prompt;  // the header's placement prompt; empty: placed at point
  int value40 = 0;     // the header's parameter 40
  EntityList rowsMade;  // by this table state, newest first
};

// The blocks of a model and the floor they are generated on.
struct RoomTableBlocks {
  std::string header;
  std::string row;
  std::string total;
  double elevation = 0.0;
};

// [working drawing] Whether a header of the model and table name exists; its point,
// rotation and parameter 40 become the table's.
bool findTableHeader(RoomTableState& table);

// [in a command] A header generated and inserted; false when no block was generated or its
// parameter 40 is 0 (nothing inserted). The table's point and rotation become the header's.
bool insertTableHeader(RoomTableState& table, const RoomTableBlocks& blocks,
                       bool noParameterInput, bool useDefaults, const ExtraParameters& parameters);

// [working drawing] Erases the row of the table name (the table's when null) and number and
// names it in row. rowNumber < 0: the first row of the room's number; otherwise the first of
// rowNumber that this table state did not make (a renumbering never takes a row it has just
// made). False when none was found.
bool takeTableRow(const RoomTableState& table, ads_name row, const std::string* tableName,
                  int rowNumber, int roomNumber);

// [in a command] The row of the room generated at the table's point and inserted; false,
// with the message, when no block was generated.
bool makeTableRow(RoomTableState& table, const RoomTableBlocks& blocks, int roomNumber,
                  const ExtraParameters& parameters);

// [in a command] The total of the table made again: the old one erased, the sums over the
// table's labels generated; the old one restored when there are no labels or no block. With
// onlyWhenPresent nothing is made when there was no total.
void makeTableTotal(RoomTableState& table, const RoomTableBlocks& blocks, bool onlyWhenPresent,
                    const ExtraParameters& parameters);

// [working drawing] Per label variable 60 to 84, the sum over the labels of the model and
// table name of the values that are reals (texts count 0); false when the drawing has no
// label at all.
bool sumTableLabels(const std::string& model, const std::string& table,
                    std::array<double, kLabelVariableCount>& sums);

}  // namespace trlv
