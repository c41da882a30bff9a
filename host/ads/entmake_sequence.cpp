// The block definitions and complex entities that acdbEntMake builds over several calls.
#include "ads/entmake_sequence.h"

#include "ads/open_guard.h"

namespace trlvhost {
namespace {

// Appends entity to the block record open for write and closes it; false when refused (the
// entity is deleted then).
bool appendTo(AcDbBlockTableRecord* block, std::unique_ptr<AcDbEntity> entity) {
  if (block->appendAcDbEntity(entity.get()) != Acad::eOk) return false;
  AcDbEntity* added = entity.release();
  // The sub-entities a complex entity holds join the drawing with it. Adding them is
  // idempotent, so this stays right when the database comes to do it itself.
  Acad::ErrorStatus es = added->hostAddedToDatabase();
  added->close();  // in the drawing now: close ends the open, it deletes nothing
  return es == Acad::eOk;
}

}  // namespace

void EntMakeSequence::follow(AcDbDatabase* db) {
  if (db == m_db) return;
  m_db = db;
  m_block.reset();
  m_complex.reset();
}

void EntMakeSequence::beginBlock(AcDbDatabase* db, std::string name, std::int16_t flags,
                                 const AcGePoint3d& origin) {
  follow(db);
  m_complex.reset();
  m_block = std::make_unique<Block>();
  m_block->name = std::move(name);
  m_block->flags = flags;
  m_block->origin = origin;
}

int EntMakeSequence::endBlock(AcDbDatabase* db, std::string& name) {
  follow(db);
  m_complex.reset();  // an unfinished complex entity cannot join the block
  if (m_block == nullptr) return RTREJ;
  std::unique_ptr<Block> block = std::move(m_block);
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return RTREJ;
  auto* record = new AcDbBlockTableRecord();
  AcDbObjectId id;
  Acad::ErrorStatus es = record->setName(block->name.c_str());
  if (es == Acad::eOk) es = record->setOrigin(block->origin);
  if (es == Acad::eOk) es = table->add(id, record);
  table->close();
  if (es != Acad::eOk) {
    delete record;
    return RTREJ;
  }
  bool all = true;
  for (std::unique_ptr<AcDbEntity>& entity : block->entities) all = appendTo(record, std::move(entity)) && all;
  name = record->name();
  record->close();
  return all ? RTNORM : RTREJ;
}

int EntMakeSequence::place(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity) {
  follow(db);
  if (m_block != nullptr) {
    m_block->entities.push_back(std::move(entity));
    return RTNORM;
  }
  OpenGuard<AcDbBlockTableRecord> space;
  if (space.open(db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) return RTREJ;
  return appendTo(space.get(), std::move(entity)) ? RTNORM : RTREJ;
}

EntMakeSequence& entMakeSequence() {
  static EntMakeSequence sequence;
  return sequence;
}

}  // namespace trlvhost
