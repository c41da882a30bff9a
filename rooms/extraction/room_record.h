// One record of the room extraction: the line template of tralvo.DEX with each field
// replaced by the value of a room label, in metric units.
//
// In the template a "$" and the five characters after it are a field, read as
// "<variable>.<decimals>" ($60.02: variable 60 with two decimals; "$79.0 " variable 79, the
// blank completing the five). A "$" with fewer than five characters after it reads what
// remains, and the line ends there. Every other character is copied.
#pragma once

#include <string>
#include <string_view>

#include "rooms/labels/room_label_data.h"

namespace trlv {

inline constexpr const char* kRoomExtractionTemplate = "tralvo.DEX";
// The template has always been read with a buffer of 258 characters: at most 257 of its first
// line, the line feed included.
inline constexpr std::size_t kRoomTemplateChars = 257;
inline constexpr int kModelNameVariable = 85;

// The value of the variable in metric units: areas (60-62, 64, 65, 69) by u², lengths (63,
// 67, 70) by u, the volume (68) by u³, anything else as it is (u: drawing units to metres).
double scaleLabelValue(int variable, double value, double u);

// The template filled from the label: texts as stored (85 the model name), reals with the
// field's decimals after scaleLabelValue. False when a field does not read as two integers,
// names a variable outside 60 to 85 or one the label does not hold.
bool buildRoomRecord(std::string_view pattern, const RoomLabelData& label, double u,
                     std::string& record);

}  // namespace trlv
