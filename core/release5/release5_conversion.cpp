// The conversion of a release-5 drawing: the outline, and how the settings reach the
// drawing's records.
#include "core/release5/release5_conversion.h"

#include <algorithm>

#include "adsapi.h"
#include "edapi.h"
#include "core/floors/floor_table.h"
#include "core/geometry/selection_helpers.h"
#include "core/records/list_records.h"
#include "core/records/setup_entry_values.h"
#include "core/records/setup_record.h"
#include "core/release5/description_sections.h"
#include "core/release5/settings_items.h"
#include "core/release5/settings_list.h"
#include "core/release5/settings_sections.h"

namespace trlv {

namespace {

using namespace release5;

constexpr int kUnitFactor = 5;  // SFTMTCM

// The block references that carry release-5 settings; false when there are none.
bool selectSettingsInserts(ads_name found) {
  ResbufPtr filter(acutBuildList(-4, "<AND", -3, 1001, kSettingsApplication, RTDXF0, "INSERT",
                                 -4, "AND>", 0));
  return acedSSGet("X", nullptr, nullptr, filter.get(), found) == RTNORM;
}

// The settings of the last reference of the set; then every reference of it is deleted and
// the set freed, so that the drawing is not converted again.
SettingsList takeSettings(const ads_name found) {
  SettingsList items;
  std::int32_t length = 0;
  ads_name last;
  if (acedSSLength(found, &length) == RTNORM && length > 0 &&
      acedSSName(found, length - 1, last) == RTNORM)
    items = readSettingsList(last);
  eraseSelected(found);
  return items;
}

double unitFactorOf(const TRLV_SETUP& setup) {
  const SetupVariable& unit = setup.entry(kUnitFactor);
  return holds(unit, SetupType::Real) ? unit.realValue : 1.0;
}

// Each scale record replaces the first of its denominator, or joins the table.
void storeScaleRecords(const std::vector<PX_FSCALA>& scales) {
  if (scales.empty()) return;
  TRLV_FSCALA* table = openScaleTable();
  if (table == nullptr) return;
  for (const PX_FSCALA& scale : scales) {
    PXR_FSCALA& records = table->records();
    auto same = std::find_if(records.begin(), records.end(),
                             [&](const PX_FSCALA& r) { return r.scale == scale.scale; });
    if (same != records.end()) {
      same->values = scale.values;
    } else {
      records.push_back(scale);
    }
  }
  table->close();
}

// A floor of exactly that elevation gets the height; otherwise a visible floor of that
// elevation and height, with no layers of its own, joins the table.
void setFloorHeight(double elevation, double height) {
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return;
  if (PX_PIANO* floor = table->findFloor(elevation)) {
    floor->height = height;
  } else {
    table->floors().push_back(PX_PIANO(elevation, height));
  }
  table->close();
}

void storeFloors(const FixedSettings& fixed, const std::vector<FloorLine>& lines) {
  if (fixed.floorElevation && fixed.floorHeight) {
    setFloorHeight(*fixed.floorElevation, *fixed.floorHeight);
  }
  for (const FloorLine& line : lines) setFloorHeight(line.elevation, line.height);
}

void addPatterns(const TextList& patterns, TextList& into) {
  for (const std::string& pattern : patterns) {
    if (!containsText(into, pattern)) into.push_back(pattern);
  }
}

void storeGroupPatterns(const SettingsSections& sections) {
  if (sections.generatedGroups.empty() && sections.otherGroups.empty()) return;
  TRLV_GENGRUPPO* groups = openGroupLists();
  if (groups == nullptr) return;
  addPatterns(sections.generatedGroups, groups->generate());
  addPatterns(sections.otherGroups, groups->dontGenerate());
  groups->close();
}

}  // namespace

void convertRelease5Drawing() {
  ads_name found;
  if (!selectSettingsInserts(found)) return;
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) {
    acedSSFree(found);
    return;
  }
  acutPrintf("\nConverting drawing from release 5 of Tralvo");
  renameOldFloorLayers(convertOldFloorLayerName);
  stripSlab3DPrefix();
  SettingsList items = takeSettings(found);
  FixedSettings fixed = storeFixedSettings(items, *setup);
  ScaleInputs scale{fixed.unitFactor.value_or(unitFactorOf(*setup)), fixed.centrelineLength};
  setup->close();
  SettingsSections sections = scanSettingsSections(items, scale);
  storeFloors(fixed, sections.floors);
  storeScaleRecords(sections.scales);
  storeGroupPatterns(sections);
  if (!fixed.complete) {
    acutPrintf("\nThe release 5 settings were incomplete: the missing ones keep their values");
  }
  if (sections.hasDescriptions() && !writeDescriptionSections(sections.descriptions)) {
    acutPrintf("\nThe description sections of release 5 could not be kept");
  }
}

}  // namespace trlv
