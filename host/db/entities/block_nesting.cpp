// Following block references through block definitions, to find a block that holds itself.
#include "db/entities/block_nesting.h"

#include <strings.h>

#include <set>

#include "db/open_protocol.h"
#include "db/symbol_lookup.h"

namespace trlvhost {
namespace {

struct CaselessLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};
using NameSet = std::set<std::string, CaselessLess>;

// The blocks an entity draws: an INSERT's block, a DIMENSION's block. The entities of other
// classes, most of a drawing, are passed over by their class, unopened.
std::vector<std::string> blocksNamedBy(AcDbObjectId id) {
  const AcDbObject* kind = peekObject(id);
  const AcRxClass* cls = kind != nullptr ? kind->isA() : nullptr;  // asked once for both
  if (cls == nullptr || (!cls->isDerivedFrom(AcDbBlockReference::desc()) && !cls->isDerivedFrom(AcDbDimension::desc()))) {
    return {};
  }
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return {};  // erased: draws nothing
  std::vector<std::string> names;
  if (const auto* insert = AcDbBlockReference::cast(entity)) names.emplace_back(insert->blockName());
  if (const auto* dim = AcDbDimension::cast(entity)) names.emplace_back(dim->dimBlockName());
  entity->close();
  return names;
}

AcDbObjectIdArray entitiesOf(AcDbObjectId block) {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectIdArray ids = record->entityIds();
  record->close();
  return ids;
}

// Each block is followed once: visited holds the names already followed.
bool reaches(const std::string& name, const AcDbObjectIdArray& entities,
             const BlockResolver& resolve, NameSet& visited) {
  for (AcDbObjectId id : entities) {
    for (const std::string& named : blocksNamedBy(id)) {
      if (named.empty()) continue;
      if (strcasecmp(named.c_str(), name.c_str()) == 0) return true;
      if (!visited.insert(named).second) continue;
      AcDbObjectId block = resolve(named);
      if (!block.isNull() && reaches(name, entitiesOf(block), resolve, visited)) return true;
    }
  }
  return false;
}

}  // namespace

bool wouldHoldItself(const std::string& name, const AcDbObjectIdArray& entities,
                     const BlockResolver& resolve) {
  NameSet visited;
  return reaches(name, entities, resolve, visited);
}

std::vector<std::string> blocksHoldingThemselves(AcDbDatabase& db) {
  const AcDbObjectId table = db.blockTableId();
  const BlockResolver inDrawing = [table](const std::string& n) { return findRecord(table, n.c_str()); };
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return {};
  const AcDbObjectIdArray ids = blocks->recordIds();
  blocks->close();
  std::vector<std::string> found;
  for (AcDbObjectId id : ids) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
    const std::string name = record->name();
    const AcDbObjectIdArray entities = record->entityIds();
    record->close();
    if (wouldHoldItself(name, entities, inDrawing)) found.push_back(name);
  }
  return found;
}

}  // namespace trlvhost
