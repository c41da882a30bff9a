// The floors table record: its floors, lookups and ordering.
#include "core/floors/floor_table.h"

#include <strings.h>

#include "core/layers/floor_layer_names.h"

namespace trlv {
namespace {

// Keeps the floors in a vector where the exact elevation identifies a floor and layer names
// compare without regard to case. findFloor returns a pointer into that vector, so adding,
// removing or sorting floors invalidates it. The methods that edit an open table assert write
// access before they touch the floors.
constexpr double kDefaultFloorHeight = 1.0;

bool sameName(std::string_view a, std::string_view b) {
  // Without the size test WALL would match WALLS, since only the length of a is compared.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Floors are told apart by exact elevations.
bool sameElevation(double a, double b) { return a == b; }  // exact on purpose

}  // namespace

TRLV_DEFINE_MODULE_CLASS(TRLV_PIANI, AcDbObject)

bool PX_PIANO::hasLayer(std::string_view layer) const {
  for (const std::string& name : layers) {
    if (sameName(name, layer)) return true;
  }
  return false;
}

AcDbObject* TRLV_PIANI::makeDefault() {
  auto* table = new TRLV_PIANI();
  table->m_floors = {PX_PIANO(0.0, kDefaultFloorHeight)};
  return table;
}

void TRLV_PIANI::setDefaults() {
  assertWriteEnabled();
  m_floors = {PX_PIANO(0.0, kDefaultFloorHeight)};
}

PX_PIANO* TRLV_PIANI::findFloor(double elevation) {
  for (PX_PIANO& floor : m_floors) {
    if (sameElevation(floor.elevation, elevation)) return &floor;
  }
  return nullptr;
}

const PX_PIANO* TRLV_PIANI::findFloor(double elevation) const {
  return const_cast<TRLV_PIANI*>(this)->findFloor(elevation);
}

bool TRLV_PIANI::findFloorOfLayer(std::string_view layer, double& elevation, int& count) const {
  count = 0;
  const PX_PIANO* lastVisible = nullptr;
  for (const PX_PIANO& floor : m_floors) {
    for (const std::string& name : floor.layers) {
      if (!sameName(name, layer)) continue;
      elevation = floor.elevation;
      ++count;
      if (floor.visible) lastVisible = &floor;
    }
  }
  // A layer listed by visible floor 300 and hidden floor 0 gives 300 and count 2, whatever their
  // order; with both hidden the count is -2 and the elevation that of the last one visited.
  if (lastVisible != nullptr) {
    elevation = lastVisible->elevation;
  } else {
    count = -count;
  }
  return count != 0;
}

std::optional<LayerFloor> TRLV_PIANI::floorOfLayer(std::string_view layer) const {
  LayerFloor found;
  if (findFloorOfLayer(layer, found.elevation, found.count)) return found;
  // The failed search left count at 0, so a floor found by its name alone reports listed() as
  // false.
  if (layerFloorElevation(layer, found.elevation)) return found;
  return std::nullopt;
}

void TRLV_PIANI::getFloorLayers(double elevation, StringArray& layers) const {
  const PX_PIANO* floor = findFloor(elevation);
  if (floor == nullptr) return;
  copyStringArray(floor->layers, layers);
}

void TRLV_PIANI::setFloorLayers(double elevation, const StringArray& layers) {
  assertWriteEnabled();
  PX_PIANO* floor = findFloor(elevation);
  if (floor == nullptr) return;
  copyStringArray(layers, floor->layers);
}

void TRLV_PIANI::sortFloors() {
  assertWriteEnabled();
  PXR_PIANI sorted;
  for (const PX_PIANO& floor : m_floors) {
    bool repeated = false;
    auto at = sorted.end();
    for (auto it = sorted.begin(); it != sorted.end(); ++it) {
      if (sameElevation(it->elevation, floor.elevation)) repeated = true;
      // at stops at the first lower floor, and inserting before it keeps the order descending;
      // with none lower it stays at the end. Floors 0, 300, 100 grow as 0, then 300, 0, then 300,
      // 100, 0.
      if (at == sorted.end() && it->elevation < floor.elevation) at = it;
    }
    if (!repeated) sorted.insert(at, floor);
  }
  m_floors = std::move(sorted);
}

}  // namespace trlv
