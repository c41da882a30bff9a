// Layers made from the layer catalogue: the layer of a key (on a floor when asked), made at
// once or described in a LayerRecord to be set up after its entities exist.
//
// A layer that exists is never changed here. A new layer gets the catalogue row's colour,
// linetype and lineweight (colour 7, Continuous and the default lineweight for a key the
// catalogue lacks) and, in model space, starts off when the display mode hides its
// representation: a 3D layer in 2D mode, a 2D layer in 3D mode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/layers/layer_catalogue.h"
#include "dbapi.h"

namespace trlv {

inline constexpr const char* kLinetypeFile = "acadiso.lin";

// A layer to be set up once the entities made on it have created it.
struct LayerRecord {
  std::string name;  // the final layer name
  std::string linetype = kContinuousLinetype;
  int lineweight = kDefaultLineweight;  // the catalogue value, hundredths of a millimetre
  int colour = 7;
  bool off = false;
  bool isNew = false;  // the layer did not exist: setupLayers must set it up
};

using LayerRecordList = std::vector<LayerRecord>;

// [working drawing] key: in, a catalogue key or a plain layer name; out, the layer name (the
// catalogue's name for the key, made the floor layer of the elevation when floorLayer is set
// and the multi-floor switch is on). viewMode: a new layer may start off as described above.
// With a record the layer is not made: the record gets isNew false when the layer exists,
// else every field and isNew true. Without one a missing layer is added to the layer table
// (a name the table refuses is reported and nothing is made; a linetype that cannot be
// loaded from acadiso.lin is reported and Continuous taken). Always true.
bool makeCatalogueLayer(std::string& key, const PXR_LAYERC& catalogue, bool floorLayer,
                        double elevation, bool viewMode, LayerRecord* record);

// [in a command] Gives each listed layer its record's linetype (loaded from acadiso.lin when
// the drawing lacks it), colour, lineweight and off state, in list order. A missing layer,
// or one whose linetype cannot be loaded, is skipped and keeps its properties. Regenerates
// quietly when at least one layer was set.
void setupLayers(const LayerRecordList& records);

// The drawing's linetype of that name, loaded from acadiso.lin when the drawing lacks it;
// nullopt when it cannot be loaded.
std::optional<AcDbObjectId> loadedLinetype(AcDbDatabase* db, const std::string& name);

}  // namespace trlv
