// The editable list of wall layers.
#include "core/controls/layer_list_dialog.h"

#include <algorithm>

namespace trlv {

void CDlgLstLayer::getLayers(StringArray& layers) const {
  layers.clear();
  for (const std::string& name : names()) {
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
  }
}

}  // namespace trlv
