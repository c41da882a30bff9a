// Stair blocks copied for a stair left on its old floor or moved on its own.
#include "core/floors/stair_blocks.h"

#include <strings.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/floors/entity_copy.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/working_database.h"
#include "core/geometry/xdata_names.h"
#include "dbapi.h"
#include "edapi.h"

namespace trlv {
namespace {

using Parts = std::vector<std::array<std::int64_t, 2>>;

constexpr std::size_t kBlockNameSize = 256;
// Of the stair's block only its first entities make the duplicate left on the old floor.
constexpr std::size_t kStairBlockEntitiesCopied = 2;
constexpr std::size_t kWholeBlock = std::numeric_limits<std::size_t>::max();

bool isSubEntity(const ads_name entity) {
  ResbufPtr data(acdbEntGet(entity));
  resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
  if (type == nullptr || type->resval.rstring == nullptr) return false;
  for (const char* sub : {"VERTEX", "ATTRIB", "SEQEND"}) {
    if (strcasecmp(type->resval.rstring, sub) == 0) return true;
  }
  return false;
}

// The name of the stair's block (group 2 of its data); empty when it is no stair.
std::string stairBlockName(const ads_name stair) {
  ResbufPtr data = getAppXData(stair, xdata::kStair);
  resbuf* name = data ? findGroup(data.get(), 2) : nullptr;
  return name != nullptr && name->resval.rstring != nullptr ? name->resval.rstring : "";
}

// The block's main entities in order, at most limit of them.
Parts blockEntities(const resbuf* block, std::size_t limit) {
  Parts parts;
  const resbuf* first = findGroup(const_cast<resbuf*>(block), -2);
  if (first == nullptr) return parts;
  ads_name part = {first->resval.rlname[0], first->resval.rlname[1]};
  do {
    if (!isSubEntity(part)) parts.push_back({part[0], part[1]});
  } while (parts.size() < limit && acdbEntNext(part, part) == RTNORM);
  return parts;
}

// Makes an anonymous block of copies of the parts with the base point; newName receives the
// name the host gave it. False when a part, or the block, was refused.
bool makeAnonymousBlock(const Parts& parts, const ads_point base, char (&newName)[kBlockNameSize]) {
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, 65, 2, "*U", 10, base, 0));
  bool made = acdbEntMake(header.get()) == RTNORM;
  for (const auto& part : parts) {
    ads_name source = {part[0], part[1]};
    ads_name ignored;
    made = duplicateEntity(source, ignored) && made;
  }
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  made = acdbEntMake(end.get()) == RTNORM && made;
  return made && acedGetInput(newName, kBlockNameSize) == RTNORM;
}

// Whether a block reference other than the stair uses the block, in any space or block.
bool isSharedBlock(const ads_name stair, const std::string& name) {
  AcDbDatabase* db = workingDatabase();
  AcDbObjectId stairId;
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || acdbGetObjectId(stairId, stair) != Acad::eOk ||
      db->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
    return false;
  AcDbObjectId block;
  AcDbSymbolTableIterator* raw = nullptr;
  Acad::ErrorStatus es = table->getAt(name.c_str(), block);
  if (es == Acad::eOk) es = table->newIterator(raw);
  std::unique_ptr<AcDbSymbolTableIterator> owners(raw);
  table->close();
  if (es != Acad::eOk) return false;
  bool used = false;
  for (; !used && !owners->done(); owners->step()) {
    AcDbBlockTableRecord* owner = nullptr;
    if (owners->getRecord(owner, AcDb::kForRead) != Acad::eOk) continue;
    for (AcDbObjectId id : owner->entityIds()) {
      AcDbBlockReference* other = nullptr;
      if (id == stairId || id.isErased() || acdbOpenObject(other, id, AcDb::kForRead) != Acad::eOk)
        continue;
      used = other->blockTableRecord() == block;
      other->close();
      if (used) break;
    }
    owner->close();
  }
  return used;
}

}  // namespace

bool rebuildModeScaleBlock(const ads_name entity) {
  std::string name = stairBlockName(entity);
  if (name.empty()) return false;
  ResbufPtr block(acdbTblSearch("BLOCK", name.c_str(), 0));
  Parts parts = block ? blockEntities(block.get(), kStairBlockEntitiesCopied) : Parts{};
  ads_point origin = {0.0, 0.0, 0.0};
  char newName[kBlockNameSize] = {};
  if (!makeAnonymousBlock(parts, origin, newName)) return false;
  ResbufPtr reference = copyableEntityData(entity);
  if (!reference) return false;
  reference.reset(replaceGroup(reference.release(), 2, newName));
  ads_name copy;
  return duplicateEntity(entity, copy, std::move(reference));
}

bool giveStairItsOwnBlock(const ads_name stair) {
  std::string name = stairBlockName(stair);
  ResbufPtr block(name.empty() ? nullptr : acdbTblSearch("BLOCK", name.c_str(), 0));
  if (!block) return false;
  if (!isSharedBlock(stair, name)) return true;
  resbuf* base = findGroup(block.get(), 10);
  ads_point origin = {0.0, 0.0, 0.0};
  char newName[kBlockNameSize] = {};
  if (!makeAnonymousBlock(blockEntities(block.get(), kWholeBlock),
                          base != nullptr ? base->resval.rpoint : origin, newName))
    return false;
  ResbufPtr data(acdbEntGet(stair));
  if (!data) return false;
  data.reset(replaceGroup(data.release(), 2, newName));
  return acdbEntMod(data.get()) == RTNORM;
}

}  // namespace trlv
