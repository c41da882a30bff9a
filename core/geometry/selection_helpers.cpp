// Selections by type and layer through acedSSGet with filter lists.
#include "core/geometry/selection_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/line_index.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "core/records/list_records.h"

namespace trlv {
namespace {

bool selectAll(const resbuf* filter, ads_name selection) {
  return acedSSGet("X", nullptr, nullptr, filter, selection) == RTNORM;
}

std::vector<std::string> wallLayerNames() {
  TRLV_LAYERMURI* record = openWallLayers();
  if (record == nullptr) return {};
  std::vector<std::string> names = record->wallLayers();
  record->close();
  return names;
}

// Adds every entity of the set from to the set into.
void addAll(const ads_name from, ads_name into) {
  std::int32_t length = 0;
  if (acedSSLength(from, &length) != RTNORM) return;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    // Names of a live set always add; a failure would leave the entity out, nothing worse.
    if (acedSSName(from, i, entity) == RTNORM) (void)acedSSAdd(entity, into, into);
  }
}

}  // namespace

bool selectAllOfType(const char* type, bool print, ads_name selection) {
  ResbufPtr filter(acutBuildList(RTDXF0, type, 0));
  if (selectAll(filter.get(), selection)) return true;
  if (print) acutPrintf("\nDon't exist %s in this drawing", type);
  return false;
}

bool selectOnLayer(const char* type, const char* layer, bool print, ads_name selection,
                   bool excludeRectangleLines) {
  std::string typeCopy = type;
  std::string layerCopy = layer;
  ResbufPtr filter(excludeRectangleLines
                       ? acutBuildList(-4, "<and", RTDXF0, typeCopy.c_str(), 8, layerCopy.c_str(),
                                       -4, "<not", -3, 1001, xdata::kRectangleLine, -4, "not>",
                                       -4, "and>", 0)
                       : acutBuildList(-4, "<and", RTDXF0, typeCopy.c_str(), 8, layerCopy.c_str(),
                                       -4, "and>", 0));
  if (selectAll(filter.get(), selection)) return true;
  if (print) acutPrintf("\nDon't exist %s on layer %s", type, layer);
  return false;
}

std::vector<std::string> floorWallLayers(double elevation) {
  std::vector<std::string> layers = wallLayerNames();
  for (std::string& layer : layers) floorLayerName(layer, elevation);
  return layers;
}

bool selectOnWallLayers(const char* type, ads_name selection, double elevation, bool print) {
  if (acedSSAdd(nullptr, nullptr, selection) != RTNORM) return false;
  for (const std::string& layer : floorWallLayers(elevation)) {
    ads_name found;
    if (!selectOnLayer(type, escapeWildcards(layer).c_str(), false, found, false)) continue;
    addAll(found, selection);
    // The set was just made; freeing it cannot fail.
    (void)acedSSFree(found);
  }
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) == RTNORM && length > 0) return true;
  (void)acedSSFree(selection);  // the empty set made above
  if (print) acutPrintf("\nThere are no %s entities on the walls layers", type);
  return false;
}

namespace {

// A new set of the entities, in order; false, and no set, when there is none.
bool selectIds(const std::vector<AcDbObjectId>& ids, ads_name selection) {
  if (ids.empty() || acedSSAdd(nullptr, nullptr, selection) != RTNORM) return false;
  for (AcDbObjectId id : ids) {
    ads_name entity;
    // The index holds only ids of the drawing: each has a name, and adds to a live set.
    if (acdbGetAdsName(entity, id) == Acad::eOk) (void)acedSSAdd(entity, selection, selection);
  }
  return true;
}

}  // namespace

bool selectWallLinesNear(const PlanBox& box, ads_name selection, double elevation) {
  std::vector<AcDbObjectId> ids;
  for (const IndexedLine& line : linesInBoxOnLayers(box, floorWallLayers(elevation))) ids.push_back(line.id);
  return selectIds(ids, selection);
}

bool selectCarryingNear(const char* app, const PlanBox& box, ads_name selection) {
  return selectIds(insertsCarryingInBox(app, box), selection);
}

bool selectWallLinesAt(const std::vector<Point3>& points, ads_name selection, double elevation) {
  // A point whose distances to a segment's ends exceed its length by at most the tolerance
  // lies in an ellipse round it, at most sqrt(tol (L + tol) / 2) from the segment: the box of
  // the points grown by that, for the longest line there is, meets every line that can hold
  // one. The relative part covers the rounding of points computed on a line.
  constexpr double kRoundingShare = 1e-9;
  const double tol = drawingTolerance;
  const double reach = tol + std::sqrt(tol * (longestIndexedLine() + tol) / 2.0);
  PlanBox box;
  for (const Point3& p : points) {
    const double margin = reach + kRoundingShare * std::max({1.0, std::fabs(p.x), std::fabs(p.y)});
    box.add({p.x - margin, p.y - margin, 0.0});
    box.add({p.x + margin, p.y + margin, 0.0});
  }
  return !box.empty && selectWallLinesNear(box, selection, elevation);
}

void eraseOnLayer(const char* type, const char* layer) {
  ads_name selection;
  if (!selectOnLayer(type, layer, false, selection, false)) return;
  eraseSelected(selection);
}

void eraseSelected(const ads_name selection) {
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) == RTNORM) {
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      // An entity the host refuses to erase stays; the others go all the same.
      if (acedSSName(selection, i, entity) == RTNORM) (void)acdbEntDel(entity);
    }
  }
  (void)acedSSFree(selection);  // the caller's set, done with
}

std::string escapeWildcards(std::string_view text) {
  constexpr std::string_view kWildcardCharacters = "#@.*?~[]-,`";
  std::string pattern;
  pattern.reserve(text.size() * 2);
  for (char c : text) {
    if (kWildcardCharacters.find(c) != std::string_view::npos) pattern += '`';
    pattern += c;
  }
  return pattern;
}

}  // namespace trlv
