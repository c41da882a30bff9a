// Entities copied through their DXF groups, with the records they name.
#include "cmds/insert_copy.h"

#include <strings.h>

#include <memory>

#include "cmds/edit_clone.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_lookup.h"

namespace trlvhost {
namespace {

// The object's groups as the entity API carries them, every group written.
ResbufPtr groupsOf(const AcDbObject& object) {
  // The same filer type is used here and by the reader in cloneThroughGroups, so the groups are
  // read back in the form they were written.
  ResbufDxfWriter writer(object.database(), AcDb::kBagFiler);
  writer.setComplete(true);
  if (object.dxfOut(&writer) != Acad::eOk) return nullptr;
  return writer.release();
}

// A new object of the source's class filled from its groups, for the target drawing.
AcDbObject* cloneThroughGroups(const AcDbObject& source, AcDbDatabase* target) {
  ResbufPtr groups = groupsOf(source);
  if (!groups) return nullptr;
  // The run-time class creates an empty object of the same kind; a class that cannot create one
  // gives null and so no copy.
  AcDbObject* copy = AcDbObject::cast(source.isA()->create());
  if (copy == nullptr) return nullptr;
  // The groups are read for the target drawing. The records they name should exist there by now,
  // which is why the callers make those first.
  ResbufDxfReader reader(groups.get(), target, AcDb::kBagFiler);
  if (copy->dxfIn(&reader) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

// Names that need no copying: BYLAYER, BYBLOCK and CONTINUOUS belong to a drawing from the start.
// Case is ignored, as it is for symbol names.
bool isBuiltinLinetype(const char* name) {
  return strcasecmp(name, "BYLAYER") == 0 || strcasecmp(name, "BYBLOCK") == 0 ||
         strcasecmp(name, "CONTINUOUS") == 0;
}

}  // namespace

AcDbObjectIdArray blockEntities(AcDbObjectId block) {
  AcDbObjectIdArray ids;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return ids;
  for (AcDbObjectId id : record->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  // The ids are a snapshot and the record is closed again, so copyInto can open the same record
  // for write and what it appends does not lengthen the list. A block that cannot be opened gives
  // an empty list.
  record->close();
  return ids;
}

void EntityCopier::ensureApplications(const AcDbObject& object) {
  ResbufPtr xdata(object.xData());
  for (const resbuf* rb = xdata.get(); rb != nullptr; rb = rb->rbnext) {
    // In extended data group 1001 opens the section of an application and holds its name, which
    // must be registered in the drawing that carries the data.
    if (rb->restype == 1001 && rb->resval.rstring != nullptr) {
      ensureRecord(m_source->regAppTableId(), m_target->regAppTableId(), rb->resval.rstring);
    }
  }
}

void EntityCopier::ensureRecord(AcDbObjectId sourceTable, AcDbObjectId targetTable,
                                const std::string& name) {
  if (name.empty() || !findRecord(targetTable, name.c_str()).isNull()) return;
  AcDbObjectId sourceId = findRecord(sourceTable, name.c_str());
  AcDbSymbolTableRecord* source = nullptr;
  if (acdbOpenObject(source, sourceId, AcDb::kForRead) != Acad::eOk) return;
  // A layer's linetype is made before the layer itself is cloned. For a layer WALL with linetype
  // DASHED, the inner call adds DASHED and then WALL follows.
  if (auto* layer = AcDbLayerTableRecord::cast(source)) {
    const char* linetype = recordName(layer->linetypeObjectId());
    if (linetype != nullptr && !isBuiltinLinetype(linetype)) {
      ensureRecord(m_source->linetypeTableId(), m_target->linetypeTableId(), linetype);
    }
  }
  AcDbObject* copy = cloneThroughGroups(*source, m_target);
  source->close();
  auto* record = AcDbSymbolTableRecord::cast(copy);
  AcDbSymbolTable* table = nullptr;
  // The cast gives null both when cloning failed and when the clone is not a table record;
  // deleting a null copy does nothing.
  if (record == nullptr || acdbOpenObject(table, targetTable, AcDb::kForWrite) != Acad::eOk) {
    delete copy;
    return;
  }
  if (table->add(record) == Acad::eOk) {
    // Once added, the record belongs to the database and is closed, not deleted.
    record->close();
  } else {
    delete record;  // the name cannot be added: the copy keeps the name only
  }
  table->close();
}

void EntityCopier::ensureSymbolsOf(const AcDbEntity& entity) {
  // Within one drawing the names already resolve, so nothing has to be made.
  if (sameDatabase()) return;
  ensureRecord(m_source->layerTableId(), m_target->layerTableId(), entity.layer());
  if (!isBuiltinLinetype(entity.linetype())) {
    ensureRecord(m_source->linetypeTableId(), m_target->linetypeTableId(), entity.linetype());
  }
  ensureApplications(entity);
  if (auto* text = AcDbText::cast(&entity)) {
    ensureRecord(m_source->textStyleTableId(), m_target->textStyleTableId(), text->textStyleName());
  }
  AcDbObjectId ignored;
  // The status is not looked at: a reference is copied even when its block could not be made. A
  // nested insert leads through ensureBlock back to copyInto, and so to any depth.
  if (auto* insert = AcDbBlockReference::cast(&entity)) ensureBlock(insert->blockName(), ignored);
  if (auto* dim = AcDbDimension::cast(&entity)) {
    ensureRecord(m_source->dimStyleTableId(), m_target->dimStyleTableId(), dim->dimensionStyleName());
    ensureBlock(dim->dimBlockName(), ignored);
  }
}

AcDbEntity* EntityCopier::copyOf(AcDbObjectId id) {
  AcDbEntity* source = nullptr;
  if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  // Has to run before the cloning, while the source is open to be asked for its names.
  ensureSymbolsOf(*source);
  std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(cloneThroughGroups(*source, m_target)));
  AcDbObjectIdArray subs;
  AcDbObjectId seqend;
  if (auto* complex = dynamic_cast<const ComplexEntity*>(source)) {
    subs = complex->subEntityIds();
    seqend = complex->sequenceEndId();
  }
  source->close();
  auto* parent = dynamic_cast<ComplexEntity*>(copy.get());
  // The source is closed by now and the recursion works on the collected ids. The sequence end is
  // skipped, so a polyline of three vertices has three sub-entities appended. Without a complex
  // parent there is nothing to append to.
  for (AcDbObjectId sub : subs) {
    if (sub == seqend || sub.isNull() || parent == nullptr) continue;
    AcDbEntity* subCopy = copyOf(sub);
    if (subCopy != nullptr && parent->appendSubEntity(subCopy) != Acad::eOk) delete subCopy;
  }
  return copy.release();
}

Acad::ErrorStatus EntityCopier::copyInto(const AcDbObjectIdArray& entities, AcDbObjectId targetBlock,
                                         const AcGeMatrix3d* xform, AcDbObjectIdArray* made) {
  for (AcDbObjectId id : entities) {
    AcDbEntity* copy = copyOf(id);
    if (copy == nullptr) continue;
    // A transform an entity cannot take (a shear of an arc) leaves it where it was.
    if (xform != nullptr) (void)transformCopy(*m_target, *copy, *xform);
    // Opened after copyOf and closed again for each entity, so the block is not held open while
    // copyOf adds records or nested blocks to the target.
    AcDbBlockTableRecord* block = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(block, targetBlock, AcDb::kForWrite);
    AcDbObjectId newId;
    if (es == Acad::eOk) {
      es = block->appendAcDbEntity(newId, copy);
      block->close();
    }
    if (es != Acad::eOk) {
      // A copy that was not appended still belongs to this function. Copies appended earlier stay
      // in the block and in the made list.
      delete copy;
      return es;
    }
    copy->close();
    if (made != nullptr) made->push_back(newId);
  }
  return Acad::eOk;
}

Acad::ErrorStatus EntityCopier::ensureBlock(const std::string& name, AcDbObjectId& id) {
  id = findRecord(m_target->blockTableId(), name.c_str());
  if (!id.isNull() || name.empty() || sameDatabase()) return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
  // Names stay in the set for the life of the copier, so a block that could not be made is not
  // tried a second time.
  if (!m_blocksInProgress.insert(name).second) return Acad::eKeyNotFound;
  AcDbObjectId sourceId = findRecord(m_source->blockTableId(), name.c_str());
  AcDbBlockTableRecord* source = nullptr;
  if (acdbOpenObject(source, sourceId, AcDb::kForRead) != Acad::eOk) return Acad::eKeyNotFound;
  auto* block = new AcDbBlockTableRecord();
  block->setName(name.c_str());
  block->setOrigin(source->origin());
  source->close();
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = m_target->getBlockTable(table, AcDb::kForWrite);
  if (es == Acad::eOk) {
    // The record goes into the table before its entities are copied, so a nested reference to the
    // same name finds it and the recursion ends.
    es = table->add(id, block);
    table->close();
  }
  if (es != Acad::eOk) {
    delete block;
    return es;
  }
  // Closed first, because copyInto opens this record for write.
  block->close();
  return copyInto(blockEntities(sourceId), id, nullptr);
}

}  // namespace trlvhost
