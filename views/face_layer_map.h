// The face-layer map of TRLVFLU.LST: layers whose faces the views treat as another layer's,
// and the layer name a face's group is looked up by.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trlv {

// "layer,group" lines of the file found on the support path, the last line read first;
// empty when there is no file. Lines that do not give both names are skipped.
void loadFaceLayerMap(std::vector<std::pair<std::string, std::string>>& map);
// The name without an external reference's prefix, replaced by its group name when the map
// pairs it with one (1); -1 when it is the 3D layer of a wall layer of the drawing's list;
// 1 otherwise.
int mapFaceLayer(const std::vector<std::pair<std::string, std::string>>& map,
                 std::string& name);

}  // namespace trlv
