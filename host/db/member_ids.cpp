// Member lists in DWG data: every id for files and copies, a length mark for undo.
#include "db/member_ids.h"

namespace trlvhost {
namespace {

Acad::ErrorStatus writeLengthMark(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeUInt32(static_cast<std::uint32_t>(ids.size()));
  filer->writeSoftPointerId(ids.empty() ? AcDbObjectId() : ids.back());
  return filer->filerStatus();
}

Acad::ErrorStatus cutToLengthMark(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  std::uint32_t length = 0;
  AcDbObjectId last;
  filer->readUInt32(&length);
  filer->readSoftPointerId(&last);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Only appends happen between a snapshot and its undo; anything else is not this list.
  bool samePrefix = length <= ids.size() && (length == 0 ? last.isNull() : ids[length - 1] == last);
  if (!samePrefix) return Acad::eFilerError;
  ids.resize(length);
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus writeMemberIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  if (filer->filerType() == AcDb::kUndoFiler) return writeLengthMark(filer, ids);
  filer->writeUInt32(static_cast<std::uint32_t>(ids.size()));
  for (AcDbObjectId id : ids) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus readMemberIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  if (filer->filerType() == AcDb::kUndoFiler) return cutToLengthMark(filer, ids);
  std::uint32_t count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  AcDbObjectIdArray read;
  for (std::uint32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbObjectId id;
    filer->readHardOwnershipId(&id);
    read.push_back(id);
  }
  if (filer->filerStatus() == Acad::eOk) ids = std::move(read);
  return filer->filerStatus();
}

}  // namespace trlvhost
