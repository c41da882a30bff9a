// Copying the release-5 settings out of an entity's extended data.
#include "core/release5/settings_list.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv::release5 {

namespace {

constexpr int kApplicationCode = 1001;

SettingsItem itemOf(const resbuf* node) {
  SettingsItem item;
  item.code = node->restype;
  if (item.isText()) {
    item.text = node->resval.rstring != nullptr ? node->resval.rstring : "";
  } else if (item.isReal()) {
    item.real = node->resval.rreal;
  } else if (item.isShort()) {
    item.integer = node->resval.rint;
  } else if (item.isPoint()) {
    item.point = {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
  }
  return item;
}

}  // namespace

SettingsList settingsFromData(const resbuf* data, const char* application) {
  SettingsList items;
  // findXDataApp does not change the list; it takes it as its other helpers do.
  const resbuf* app = findXDataApp(const_cast<resbuf*>(data), application);
  if (app == nullptr) return items;
  for (const resbuf* node = app->rbnext; node != nullptr && node->restype != kApplicationCode;
       node = node->rbnext) {
    items.push_back(itemOf(node));
  }
  return items;
}

SettingsList readSettingsList(const ads_name insert) {
  ResbufPtr data = getAppXData(insert, kSettingsApplication);
  return data ? settingsFromData(data.get(), kSettingsApplication) : SettingsList();
}

}  // namespace trlv::release5
