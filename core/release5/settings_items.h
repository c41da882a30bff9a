// Items 0 to 111 of a release-5 settings list: which drawing variable each one fills.
#pragma once

#include <optional>

#include "core/records/setup_record.h"
#include "core/release5/settings_list.h"

namespace trlv::release5 {

// The items of fixed position; the sections follow them.
inline constexpr int kFixedItemCount = 112;

// What the rest of the conversion takes from the fixed items; none for an item that the list
// lacks or that is not of its type.
struct FixedSettings {
  std::optional<double> floorElevation;  // item 0
  std::optional<double> floorHeight;     // item 1
  std::optional<double> unitFactor;      // item 9
  std::optional<double> centrelineLength;  // item 48: door and window centre lines
  // False when the list is shorter than the fixed items or one of them is not of its type:
  // the variables of those items keep their values.
  bool complete = true;
};

// [open for write] Stores each fixed item into its drawing variables, as far as the list
// goes; nothing is read past its end.
FixedSettings storeFixedSettings(const SettingsList& items, TRLV_SETUP& setup);

}  // namespace trlv::release5
