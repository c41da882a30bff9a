// The layer table as the layer commands change it: names and comma lists of names (with the
// host's wildcards) resolved to records, new layers, and one property set on many layers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// The items of a comma list, blanks around them trimmed, empty items dropped.
std::vector<std::string> splitNameList(const std::string& list);

// The layers a name list names: each plain name its layer, each wildcard item the layers it
// matches (without regard to case). Names that find nothing are reported on the command line
// ("Cannot find layer", "No matching layer(s) found.").
AcDbObjectIdArray resolveLayerList(AcDbDatabase* db, const std::string& list);

// The layer of that name; null when there is none.
AcDbObjectId findLayer(AcDbDatabase* db, const std::string& name);
// The layer of that name, made with the default properties when missing. Null (and the
// platform's message) for a name that is no valid layer name.
AcDbObjectId findOrMakeLayer(AcDbDatabase* db, const std::string& name);
std::string layerName(AcDbObjectId layer);

// Opens each layer for write and applies change; false when a layer cannot be opened.
bool changeLayers(const AcDbObjectIdArray& layers,
                  const std::function<void(AcDbLayerTableRecord&)>& change);

}  // namespace trlvhost
