// Layer renames of parametric objects and of block definitions.
#include "utilities/properties/block_layer_change.h"

#include <strings.h>

#include <cstdlib>
#include <memory>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/working_database.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "dbapi.h"
#include "utilities/common/entity_changes.h"

namespace trlv {
namespace {

bool sameName(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

bool isText(const resbuf* node) { return node != nullptr && node->restype == 1000 && node->resval.rstring != nullptr; }

resbuf* textNode(const char* text) {
  resbuf* node = acutNewRb(1000);
  node->resval.rstring = acutNewString(text);
  return node;
}

// The pair (own, current) as two linked nodes; the caller owns them.
resbuf* pairNodes(const char* own, const char* current) {
  resbuf* first = textNode(own);
  first->rbnext = textNode(current);
  return first;
}

void replaceText(resbuf* node, const char* text) {
  std::free(node->resval.rstring);
  node->resval.rstring = acutNewString(text);
}

// Updates the application's pairs (they follow app); false when no pair has oldLayer as its
// current layer.
bool updatePair(resbuf* app, const char* oldLayer, const char* newLayer) {
  for (resbuf* before = app; isText(before->rbnext) && isText(before->rbnext->rbnext);
       before = before->rbnext->rbnext) {
    resbuf* own = before->rbnext;
    resbuf* current = own->rbnext;
    if (!sameName(current->resval.rstring, oldLayer)) continue;
    if (sameName(newLayer, own->resval.rstring)) {
      before->rbnext = current->rbnext;
      current->rbnext = nullptr;
      acutRelRb(own);
    } else {
      replaceText(current, newLayer);
    }
    return true;
  }
  return false;
}

// Moves the entity to newLayer when it is on oldLayer; a block reference is not moved but
// its definition's entities are, when descend is set.
void moveEntity(AcDbEntity* entity, const char* oldLayer, const char* newLayer, bool descend);

void moveDefinition(AcDbObjectId blockId, const char* oldLayer, const char* newLayer, bool descend) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return;
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (block->newIterator(raw, true, true) == Acad::eOk) {
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
      moveEntity(entity, oldLayer, newLayer, descend);
      entity->close();
    }
  }
  block->close();
}

void moveEntity(AcDbEntity* entity, const char* oldLayer, const char* newLayer, bool descend) {
  if (AcDbBlockReference* nested = AcDbBlockReference::cast(entity)) {
    if (descend) moveDefinition(nested->blockTableRecord(), oldLayer, newLayer, false);
    return;
  }
  // The layer was made before the walk; a refusal leaves this entity where it was.
  if (sameName(entity->layer(), oldLayer)) (void)entity->setLayer(newLayer);
}

}  // namespace

bool recordLayerChange(const ads_name object, const char* oldLayer, const char* newLayer) {
  ResbufPtr data = entityDataWithXData(object);
  if (!data) return false;
  if (resbuf* app = findXDataApp(data.get(), xdata::kLayerRenames)) {
    if (!updatePair(app, oldLayer, newLayer)) {
      resbuf* pair = pairNodes(oldLayer, newLayer);
      pair->rbnext->rbnext = app->rbnext;
      app->rbnext = pair;
    }
  } else {
    appendXDataApp(data.get(), xdata::kLayerRenames, pairNodes(oldLayer, newLayer));
  }
  return acdbEntMod(data.get()) == RTNORM;
}

void renameLayerInBlock(const ads_name reference, const char* oldLayer, std::string& newLayer,
                        const PXR_LAYERC& catalogue) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return;
  AcDbBlockReference* insert = nullptr;
  if (acdbOpenObject(insert, id, AcDb::kForRead) != Acad::eOk) return;
  const AcDbObjectId blockId = insert->blockTableRecord();
  insert->close();
  (void)makeCatalogueLayer(newLayer, catalogue, false, 0.0, false, nullptr);  // always true
  moveDefinition(blockId, oldLayer, newLayer.c_str(), true);
  // The reference shows its definition again.
  if (acdbOpenObject(insert, id, AcDb::kForWrite) != Acad::eOk) return;
  insert->assertWriteEnabled();
  insert->close();
}

}  // namespace trlv
