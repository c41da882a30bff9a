// Making catalogue layers and setting up the layers that entities created.
#include "core/layers/catalogue_layer.h"

#include <strings.h>

#include <cstring>
#include <optional>

#include "core/geometry/quiet_command.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/working_database.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

constexpr int kViewModeIndex = 123;  // VXDSTATE
constexpr int kViewMode2dOnly = '2';
constexpr int kViewMode3dOnly = '3';
constexpr int kDefaultColour = 7;
constexpr int kFirstColourIndex = 1;
constexpr int kLastColourIndex = 255;

bool beginsWithNoCase(const std::string& name, const char* prefix) {
  return strncasecmp(name.c_str(), prefix, std::strlen(prefix)) == 0;
}

// True when the current display mode hides the layer's representation in model space.
bool hiddenByViewMode(const std::string& name) {
  if (swapIntSysVar("TILEMODE", -1) == 0) return false;
  int mode = 0;
  if (!getSetupInt(kViewModeIndex, mode)) return false;
  if (mode == kViewMode2dOnly) return beginsWithNoCase(name, "3D") || beginsWithNoCase(name, "TRLV3D");
  if (mode == kViewMode3dOnly) return beginsWithNoCase(name, "2D") || beginsWithNoCase(name, "TRLV2D");
  return false;
}

bool layerExists(AcDbDatabase* db, const std::string& name) {
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  bool found = table->has(name.c_str());
  table->close();
  return found;
}

std::optional<AcDbObjectId> findLinetype(AcDbDatabase* db, const std::string& name) {
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return std::nullopt;
  AcDbObjectId id;
  Acad::ErrorStatus es = table->getAt(name.c_str(), id);
  table->close();
  if (es != Acad::eOk) return std::nullopt;
  return id;
}

// [layer open for write] The record's colour, lineweight and off state. A colour that is no
// layer colour and a lineweight the host does not have leave the layer's own.
void applyProperties(AcDbLayerTableRecord* layer, const LayerRecord& record) {
  if (record.colour >= kFirstColourIndex && record.colour <= kLastColourIndex)
    layer->setColorIndex(static_cast<std::uint16_t>(record.colour));
  if (record.lineweight >= 0)
    (void)layer->setLineWeight(static_cast<AcDb::LineWeight>(record.lineweight));
  layer->setIsOff(record.off);
}

// The description of the layer a key makes, before the drawing is looked at.
LayerRecord catalogueRecord(std::string& key, const PXR_LAYERC& catalogue) {
  LayerRecord record;
  if (const PX_LAYERC* row = catalogue.findKey(key)) {
    // A row without a layer name or linetype names the layer after its key, drawn continuous.
    if (!row->layer.empty()) key = row->layer;
    if (!row->linetype.empty()) record.linetype = row->linetype;
    record.lineweight = row->lineweight;
    record.colour = row->colour;
  }
  return record;
}

// Adds the layer of the record to the layer table.
void createLayer(AcDbDatabase* db, const LayerRecord& record) {
  auto* layer = new AcDbLayerTableRecord();
  if (layer->setName(record.name.c_str()) != Acad::eOk) {
    delete layer;
    acutPrintf("\nThe layer name %s is not valid: the layer was not made.",
                 record.name.c_str());
    return;
  }
  std::optional<AcDbObjectId> linetype = loadedLinetype(db, record.linetype);
  if (!linetype) {
    acutPrintf("\nThe linetype %s could not be loaded: layer %s is drawn %s.",
                 record.linetype.c_str(), record.name.c_str(), kContinuousLinetype);
    linetype = findLinetype(db, kContinuousLinetype);
  }
  if (linetype) layer->setLinetypeObjectId(*linetype);
  if (record.colour < kFirstColourIndex || record.colour > kLastColourIndex)
    layer->setColorIndex(kDefaultColour);
  applyProperties(layer, record);
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk || table->add(layer) != Acad::eOk) {
    if (table != nullptr) table->close();
    delete layer;
    acutPrintf("\nThe layer %s could not be made.", record.name.c_str());
    return;
  }
  layer->close();
  table->close();
}

// Sets up one existing layer; false when it is missing or its linetype cannot be loaded.
bool setUpLayer(AcDbDatabase* db, const LayerRecord& record) {
  std::optional<AcDbObjectId> linetype = loadedLinetype(db, record.linetype);
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbLayerTableRecord* layer = nullptr;
  Acad::ErrorStatus es = table->getAt(record.name.c_str(), layer, AcDb::kForWrite);
  table->close();
  if (es != Acad::eOk) return false;
  if (!linetype) {
    layer->close();
    return false;
  }
  layer->setLinetypeObjectId(*linetype);
  applyProperties(layer, record);
  layer->close();
  return true;
}

}  // namespace

std::optional<AcDbObjectId> loadedLinetype(AcDbDatabase* db, const std::string& name) {
  if (std::optional<AcDbObjectId> id = findLinetype(db, name)) return id;
  if (db->loadLineTypeFile(name.c_str(), kLinetypeFile) != Acad::eOk) return std::nullopt;
  return findLinetype(db, name);
}

bool makeCatalogueLayer(std::string& key, const PXR_LAYERC& catalogue, bool floorLayer,
                        double elevation, bool viewMode, LayerRecord* record) {
  LayerRecord made = catalogueRecord(key, catalogue);
  if (floorLayer) floorLayerName(key, elevation);
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return true;
  if (layerExists(db, key)) {
    if (record != nullptr) record->isNew = false;
    return true;
  }
  made.name = key;
  made.off = viewMode && hiddenByViewMode(key);
  made.isNew = true;
  if (record != nullptr) {
    *record = made;
    return true;
  }
  createLayer(db, made);
  return true;
}

void setupLayers(const LayerRecordList& records) {
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return;
  bool anySet = false;
  for (const LayerRecord& record : records) anySet = setUpLayer(db, record) || anySet;
  // The new properties show after the regeneration; a failed one leaves them all the same.
  if (anySet) (void)regenQuietly();
}

}  // namespace trlv
