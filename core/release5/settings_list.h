// The release-5 settings list: the items of the "TRLV5$_$SETUP-" extended data after its
// application name, copied out of the host's result buffers so that every read is checked
// against the list's length.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"

namespace trlv::release5 {

inline constexpr const char* kSettingsApplication = "TRLV5$_$SETUP-";

// One item: its group code and the value of its kind.
struct SettingsItem {
  int code = 0;
  double real = 0.0;
  std::int16_t integer = 0;
  std::string text;
  std::array<double, 3> point{0.0, 0.0, 0.0};

  bool isText() const { return code == 1000; }
  bool isReal() const { return code >= 1040 && code <= 1042; }
  bool isShort() const { return code == 1070; }
  bool isPoint() const { return code >= 1010 && code <= 1013; }
};

using SettingsList = std::vector<SettingsItem>;

// The items that follow the application's 1001 group in an entity's data, up to the next
// application or the end; empty when the data holds no such application.
SettingsList settingsFromData(const resbuf* data, const char* application);

// [working drawing] The settings list of the block reference; empty when it carries none.
SettingsList readSettingsList(const ads_name insert);

}  // namespace trlv::release5
