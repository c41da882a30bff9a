// Layer table helpers of the working drawing.
#include "core/geometry/layer_helpers.h"

#include <memory>

#include "core/geometry/quiet_command.h"
#include "core/geometry/working_database.h"

namespace trlv {
namespace {

// Works on the layer table and model space of the working database. Visibility and colour changes
// open the layer's record through openLayer, use it and close it again. The table itself is held
// open only while it is searched or listed. A missing database or layer is not reported as an
// error by the layer functions; each falls back to a default of its own.
constexpr int kMissingLayerColour = 7;
constexpr int kFirstColourIndex = 1;
constexpr int kLastColourIndex = 255;

}  // namespace

// The caller gets an open record and must close it. The table can be closed first, since the
// record stays open on its own.
AcDbLayerTableRecord* openLayer(const char* name, AcDb::OpenMode mode) {
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbLayerTableRecord* layer = nullptr;
  if (table->getAt(name, layer, mode) != Acad::eOk) layer = nullptr;
  table->close();
  return layer;
}

void getLayerNames(StringArray& names) {
  names.clear();
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbSymbolTableIterator* raw = nullptr;
  if (table->newIterator(raw) == Acad::eOk) {
    // The iterator belongs to the caller of newIterator, so the unique_ptr deletes it, and does so
    // before the table is closed.
    std::unique_ptr<AcDbSymbolTableIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbSymbolTableRecord* record = nullptr;
      if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
      names.push_back(record->name());
      record->close();
    }
  }
  table->close();
}

bool isLayerVisible(const char* name) {
  AcDbLayerTableRecord* layer = openLayer(name, AcDb::kForRead);
  // A layer that cannot be opened counts as visible.
  if (layer == nullptr) return true;
  bool visible = !layer->isFrozen() && !layer->isOff();
  layer->close();
  return visible;
}

void setLayerVisibility(const char* name, bool show, LayerSwitch mode) {
  AcDbLayerTableRecord* layer = openLayer(name, AcDb::kForWrite);
  if (layer == nullptr) return;
  // The two tests exclude rather than select, so a mode that is neither Freeze nor OnOff switches
  // both properties.
  if (mode != LayerSwitch::Freeze) layer->setIsOff(!show);
  // A refused freeze leaves the layer as it was, which is all that could be done about it.
  if (mode != LayerSwitch::OnOff) (void)layer->setIsFrozen(!show);
  layer->close();
}

int changeLayerColor(const char* name, int colour) {
  AcDbLayerTableRecord* layer = openLayer(name, AcDb::kForWrite);
  if (layer == nullptr) return kMissingLayerColour;
  int old = layer->colorIndex();
  // A colour outside 1 to 255 makes this a plain query: the present colour is returned and nothing
  // changes.
  if (colour < kFirstColourIndex || colour > kLastColourIndex) {
    layer->close();
    return old;
  }
  int next = colour;
  // Asking for the colour the layer already has moves it to the next one, so that the change is
  // visible: 3 becomes 4, and 255 wraps to 1.
  if (old == colour) next = colour == kLastColourIndex ? kFirstColourIndex : colour + 1;
  layer->setColorIndex(static_cast<std::uint16_t>(next));
  // Closed before the regeneration, so that the record is not still open for writing while the
  // drawing is redrawn.
  layer->close();
  // The new colour shows after the regeneration; a failed one changes nothing of the layer.
  (void)regenQuietly();
  return old;
}

Acad::ErrorStatus appendToModelSpace(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbBlockTableRecord* space = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
      es != Acad::eOk)
    return es;
  Acad::ErrorStatus es = space->appendAcDbEntity(id, entity);
  space->close();
  // On failure the entity is neither closed nor deleted and remains the caller's. On success the
  // database owns it and it is closed below, so the caller should go on with the id, not the
  // pointer.
  if (es != Acad::eOk) return es;
  return entity->close();
}

}  // namespace trlv
