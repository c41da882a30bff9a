// The sums of a room table's total. The header, rows and total themselves are made by the
// room calculator (rooms/room_calculator.h); the drawing holds everything that persists.
#pragma once

#include <array>
#include <string>

#include "rooms/labels/room_label_data.h"

namespace trlv {

// [working drawing] Per label variable 60 to 84, the sum over the labels of the model and
// table name of the values that are reals (texts count 0); false when the drawing has no
// label at all.
bool sumTableLabels(const std::string& model, const std::string& table,
                    std::array<double, kLabelVariableCount>& sums);

}  // namespace trlv
