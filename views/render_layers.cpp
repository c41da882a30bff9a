// Layer lookups shared by the VRML and POV-Ray writers.
#include "views/render_layers.h"

#include <strings.h>

#include "core/geometry/working_database.h"
#include "core/layers/floor_layer_names.h"
#include "dbapi.h"
#include "dbtables.h"

namespace trlv {

// Reduces layer names to the base name the render exports compare by, and answers from the layer
// table whether a layer is frozen and which colour a base name has. Objects that were opened are
// closed again on each way out.
std::string renderLayerName(const char* layer) {
  std::string stripped;
  std::string base;
  stripXrefPrefix(layer == nullptr ? "" : layer, stripped);
  layerBaseName(stripped, base);
  return base;
}

bool layerFrozen(const AcDbEntity& entity) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) != Acad::eOk) return false;
  const bool frozen = layer->isFrozen();
  layer->close();
  return frozen;
}

bool baseLayerColour(const std::string& name, AcCmColor& colour) {
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  bool found = false;
  for (AcDbObjectId id : table->recordIds()) {
    AcDbLayerTableRecord* layer = nullptr;
    if (id.isErased() || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) continue;
    std::string base;
    layerBaseName(layer->name(), base);
    // Layers that differ only in what layerBaseName() strips share a base name, so the search
    // stops at the first match and its colour counts. The colour is taken while the record is
    // still open.
    found = strcasecmp(base.c_str(), name.c_str()) == 0;
    if (found) colour = layer->color();
    layer->close();
    if (found) break;
  }
  table->close();
  return found;
}

}  // namespace trlv
