// The rebuilding of the objects of one application, with the 3D groups held back at small
// plot scales.
#include "options/regenerate_by_xdata.h"

#include <strings.h>

#include <algorithm>

#include "adsapi.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/object_catalogue.h"
#include "objects/object_selection.h"
#include "objects/regeneration/regenerate_object.h"

namespace trlv {
namespace {

// Selects the entities carrying one application's data and rebuilds them one by one. At large
// scale denominators the "3D*" pattern is put in the stored list of groups not generated for the
// length of the loop. The record is opened and closed around each change, so it is not held open
// during the rebuilding.
constexpr int kPlotScaleIndex = 95;  // SFATSCALA
constexpr int kNo3DFromScale = 200;
constexpr const char* k3DGroups = "3D*";

// Compares the whole text without regard to case; the asterisk is an ordinary character here, so
// "3d*" matches and "3DX" does not.
bool is3DGroups(const std::string& pattern) { return strcasecmp(pattern.c_str(), k3DGroups) == 0; }

// Adds "3D*" to the groups not generated when missing: whether it was added.
bool hold3DGroupsBack() {
  TRLV_GENGRUPPO* groups = openGroupLists();
  if (groups == nullptr) return false;
  TextList& off = groups->dontGenerate();
  const bool add = std::none_of(off.begin(), off.end(), is3DGroups);
  if (add) off.push_back(k3DGroups);
  groups->close();
  // The caller must remember this result: false means either that the user's own entry was there
  // or that the record did not open, and in both cases nothing may be removed later.
  return add;
}

void release3DGroups() {
  TRLV_GENGRUPPO* groups = openGroupLists();
  if (groups == nullptr) return;
  TextList& off = groups->dontGenerate();
  const auto entry = std::find_if(off.begin(), off.end(), is3DGroups);
  if (entry != off.end()) off.erase(entry);
  groups->close();
}

}  // namespace

void regenerateObjectsByXData(const char* application, const char* category) {
  ResbufPtr filter(acutBuildList(-3, 1001, application, 0));
  ads_name set;
  // An empty selection leaves before the group list is touched, so there is nothing to undo.
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return;
  const EntityList objects = takeSelection(set);
  int scale = 0;
  getSetupInt(kPlotScaleIndex, scale);
  // The scale is tested first, so at 199 the record is not even opened, while at 200 it is.
  const bool added = scale >= kNo3DFromScale && hold3DGroupsBack();
  const PXR_LAYERC catalogue = loadObjectCatalogue();
  for (const EntityRef& object : objects) {
    if (acedUsrBrk() != 0) break;
    regenerateParametricObject(object.name, catalogue, nullptr, DimensionsMode::X, category,
                               nullptr);
  }
  // The break key only leaves the loop, so this is reached then too. An entry the user had before
  // is kept, because added is false for it.
  if (added) release3DGroups();
}

}  // namespace trlv
