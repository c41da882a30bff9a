// The wall side data groups and the 3D names of wall layers.
#include "walls/editing/wall_side_data.h"

#include <strings.h>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"

namespace trlv {

// Reads and builds the extended data that gives a wall side its type, and derives 3D layer names
// from the wall layer list. Reading relies on group order, the description first and the flag
// right after it, and falls back to the defaults when the description is not there.
WallSideType readWallSideType(const ads_name entity) {
  WallSideType side;
  ResbufPtr data = getAppXData(entity, xdata::kWallType);
  resbuf* group = findXDataApp(data.get(), xdata::kWallType);
  if (group == nullptr) return side;
  resbuf* description = group->rbnext;
  if (description == nullptr || description->restype != 1000) return side;
  side.description = description->resval.rstring;
  resbuf* flag = description->rbnext;
  side.external = flag != nullptr && flag->restype == 1070 && flag->resval.rint == 1;
  return side;
}

resbuf* wallSideXData(const std::string& description, const double* rectangleNumber) {
  // An application name must be registered in the drawing before entities can carry its data.
  xdata::registerApplication(xdata::kWallType);
  resbuf* list = acutBuildList(-3, 1001, xdata::kWallType, 1000, description.c_str(), 0);
  if (rectangleNumber == nullptr) return list;
  xdata::registerApplication(xdata::kRectangleLine);
  resbuf* tail = list;
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  // Joined to the tail without another -3, since both groups belong to one extended data section.
  tail->rbnext = acutBuildList(1001, xdata::kRectangleLine, 1040, *rectangleNumber, 0);
  return list;
}

std::string wallLayerName3D(const StringArray& wallLayers, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= wallLayers.size()) return kDefault3dWallLayer;
  const std::string& entry = wallLayers[static_cast<std::size_t>(index)];
  // "2DWALLS" and "2dWALLS" both give "3DWALLS", while "PARTITION" gives "3DPARTITION".
  bool has2D = entry.size() >= 2 && strncasecmp(entry.c_str(), "2D", 2) == 0;
  return "3D" + (has2D ? entry.substr(2) : entry);
}

}  // namespace trlv
