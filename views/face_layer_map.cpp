// The face-layer map (TRLVFLU.LST) and the mapping of a face's layer name.
#include "views/face_layer_map.h"

#include <strings.h>

#include <cstdio>

#include "core/layers/floor_layer_names.h"
#include "core/records/list_records.h"
#include "core/text_file.h"
#include "dbapi.h"

namespace trlv {
namespace {

constexpr const char* kFaceLayerFile = "TRLVFLU.LST";
// The 259 in the sscanf widths of loadFaceLayerMap repeats this limit, and the buffers there add
// one byte for the terminator; change them together.
constexpr std::size_t kMaxLine = 259;
constexpr const char* k3dPrefix = "TRLV3D";

bool sameText(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The text after "TRLV3D" up to the floor suffix's "$", when the name is the 3D floor layer.
bool wallLayerPart(const std::string& name, std::string& part) {
  // The elevation itself is not used; the call only tells whether the name carries a floor suffix.
  double elevation = 0.0;
  if (!layerFloorElevation(name, elevation)) return false;
  if (strncasecmp(name.c_str(), k3dPrefix, 6) != 0) return false;
  std::string rest = name.substr(6);
  part = rest.substr(0, rest.find('$'));
  return true;
}

bool isWallLayerPart(const std::string& part) {
  TRLV_LAYERMURI* walls = openWallLayers();
  if (!walls) return false;
  bool found = false;
  // The first two characters of a wall layer are left out of the comparison, and names shorter
  // than that are skipped.
  for (const std::string& layer : walls->wallLayers())
    if (layer.size() >= 2 && sameText(layer.substr(2), part)) found = true;
  walls->close();
  return found;
}

}  // namespace

void loadFaceLayerMap(std::vector<std::pair<std::string, std::string>>& map) {
  map.clear();
  std::string path;
  if (acdbHostApplicationServices()->findFile(path, kFaceLayerFile) != Acad::eOk) return;
  auto lines = readTextLines(path, kMaxLine);
  if (!lines) return;
  for (const std::string& line : *lines) {
    char layer[kMaxLine + 1] = "";
    char group[kMaxLine + 1] = "";
    // The layer runs to the first comma, the group to the first white space after it: "W1, G2 x"
    // gives "W1" and "G2".
    if (std::sscanf(line.c_str(), "%259[^,],%259s", layer, group) != 2) continue;
    // Put at the front, a later line for the same layer wins, as mapFaceLayer takes the first
    // match.
    map.insert(map.begin(), {layer, group});
  }
}

int mapFaceLayer(const std::vector<std::pair<std::string, std::string>>& map,
                 std::string& name) {
  std::string::size_type bar = name.find('|');
  // The prefix is cut from the caller's string even when no pair matches: "X|W1" comes back as
  // "W1".
  if (bar != std::string::npos) name.erase(0, bar + 1);
  for (const auto& [layer, group] : map) {
    if (sameText(layer, name)) {
      name = group;
      return 1;
    }
  }
  std::string part;
  if (!wallLayerPart(name, part)) return 1;
  return isWallLayerPart(part) ? -1 : 1;
}

}  // namespace trlv
