// Appending an entity to a named block definition.
#include "core/geometry/named_block.h"

#include "core/geometry/working_database.h"

namespace trlv {

bool appendToNamedBlock(std::unique_ptr<AcDbEntity> entity, const char* blockName) {
  AcDbDatabase* db = workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = table->getAt(blockName, block, AcDb::kForWrite);
  // Closed before es is looked at, so that a name not found leaves no table open.
  table->close();
  if (es != Acad::eOk) return false;
  const bool appended = block->appendAcDbEntity(entity.get()) == Acad::eOk;
  // Ownership is let go only once the block has taken the entity; after a refusal the unique_ptr
  // still holds it and deletes it.
  if (appended) entity.release()->close();
  block->close();
  return appended;
}

}  // namespace trlv
