// WBLOCK's writers.
#include "cmds/wblock_write.h"

#include "cmds/insert_copy.h"
#include "db/symbol_lookup.h"
#include "ed/ads_points.h"

namespace trlvhost {
namespace {

// Builds a new drawing in memory, copies entities into its model space, sets its insertion base
// and saves it. The block writer only finds the block's origin and entities and hands them to the
// entity writer, so both share one route; the whole-drawing writer saves the source database
// itself.
WblockError save(AcDbDatabase& out, const std::string& path) {
  return out.saveAs(path.c_str()) == Acad::eOk ? WblockError::None : WblockError::WriteFailed;
}

void setInsertionBase(AcDbDatabase& out, const AcGePoint3d& base) {
  resbuf value{};
  value.restype = RT3DPOINT;
  toAds(base, value.resval.rpoint);
  out.setHeaderVar("INSBASE", value);  // a header variable of every drawing: it takes a point
}

}  // namespace

WblockError writeEntitiesToFile(AcDbDatabase& db, const AcDbObjectIdArray& entities,
                                const AcGePoint3d& base, const std::string& path) {
  if (entities.empty()) return WblockError::NothingToWrite;
  AcDbDatabase out(true);
  EntityCopier copier(db, out);
  if (copier.copyInto(entities, out.modelSpaceId(), nullptr) != Acad::eOk) return WblockError::WriteFailed;
  setInsertionBase(out, base);
  return save(out, path);
}

WblockError writeBlockToFile(AcDbDatabase& db, const std::string& block, const std::string& path) {
  AcDbObjectId id = findRecord(db.blockTableId(), block.c_str());
  AcDbBlockTableRecord* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return WblockError::NoSuchBlock;
  AcGePoint3d base = record->origin();
  // Only the origin is kept, and the record is closed before its entities are gathered and copied.
  record->close();
  AcDbObjectIdArray entities = blockEntities(id);
  if (entities.empty()) return WblockError::NothingToWrite;
  return writeEntitiesToFile(db, entities, base, path);
}

WblockError writeDrawingToFile(AcDbDatabase& db, const std::string& path) {
  // The name is read before the save and put back after it, on failure too, so the open drawing
  // keeps its own.
  std::string kept = db.filename();
  WblockError result = save(db, path);
  db.setFilename(kept);
  return result;
}

}  // namespace trlvhost
