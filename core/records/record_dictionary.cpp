// Open-or-create of the drawing's own records.
#include "core/records/record_dictionary.h"

#include <strings.h>

#include <memory>

namespace trlv {
namespace {

// The id of TRALVO_6, created in the named objects dictionary when missing. Null when the
// named objects dictionary cannot be opened (or, in read mode, upgraded) for the creation.
AcDbObjectId recordDictionaryId(AcDbDatabase* db, AcDb::OpenMode mode) {
  AcDbDictionary* named = nullptr;
  if (db->getNamedObjectsDictionary(named, mode) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (named->getAt(kRecordDictionaryName, id) != Acad::eOk) {
    if (mode == AcDb::kForRead && named->upgradeOpen() != Acad::eOk) {
      named->close();
      return AcDbObjectId::kNull;
    }
    auto* created = new AcDbDictionary();
    if (named->setAt(kRecordDictionaryName, created, id) == Acad::eOk) {
      created->close();
    } else {
      delete created;
      id = AcDbObjectId::kNull;
    }
  }
  named->close();
  return id;
}

// The first entry of the dictionary whose key equals className without regard to case.
AcDbObjectId findRecord(AcDbObjectId dictionaryId, const char* className) {
  AcDbDictionary* dictionary = nullptr;
  if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  AcDbObjectId found;
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  for (; !it->done(); it->next()) {
    if (strcasecmp(it->name(), className) == 0) {
      found = it->objectId();
      break;
    }
  }
  dictionary->close();
  return found;
}

AcDbObject* addRecord(AcDbObjectId dictionaryId, const char* className, RecordMaker makeRecord) {
  AcDbDictionary* dictionary = nullptr;
  if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite) != Acad::eOk) return nullptr;
  AcDbObject* record = makeRecord();
  AcDbObjectId id;
  if (dictionary->setAt(className, record, id) != Acad::eOk) {
    delete record;
    record = nullptr;
  }
  dictionary->close();
  return record;
}

}  // namespace

AcDbObject* openDrawingRecord(const char* className, AcDb::OpenMode mode, RecordMaker makeRecord) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return nullptr;
  AcDbObjectId dictionaryId = recordDictionaryId(db, mode);
  if (dictionaryId.isNull()) return nullptr;
  AcDbObjectId recordId = findRecord(dictionaryId, className);
  if (!recordId.isNull()) {
    AcDbObject* record = nullptr;
    return acdbOpenObject(record, recordId, mode) == Acad::eOk ? record : nullptr;
  }
  return addRecord(dictionaryId, className, makeRecord);
}

}  // namespace trlv
