// The sums of a room table's total, a header's values taken into a calculator, and every
// label made again. The header, rows and total themselves are made by the room calculator
// (rooms/room_calculator.h); the drawing holds everything that persists.
#pragma once

#include <array>
#include <string>

#include "rooms/labels/room_label_data.h"
#include "rooms/room_calculator.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {

// [working drawing] Per label variable 60 to 84, the sum over the labels of the model and
// table name of the values that are reals (texts count 0); false when the drawing has no
// label at all.
bool sumTableLabels(const std::string& model, const std::string& table,
                    std::array<double, kLabelVariableCount>& sums);

// The header's model, table name, place and layer into the calculator.
void takeTableHeader(CCALCVANI& c, const RoomTableHeader& header);

// [in a command] Every label of the drawing whose floor can be read made again on its floor;
// with newTableName, only the labels of oldTableName, renamed.
void rebuildLabels(const std::string* newTableName, const std::string* oldTableName);

}  // namespace trlv
