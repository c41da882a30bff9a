// The drawing's own records: one object per record class in the dictionary "TRALVO_6" under
// the named objects dictionary, keyed by the class name, opened for one operation and closed.
#pragma once

#include "dbapi.h"

namespace trlv {

inline constexpr const char* kRecordDictionaryName = "TRALVO_6";

using RecordMaker = AcDbObject* (*)();

// [working drawing] Opens the record kept under className (compared without regard to case),
// creating the dictionary and, through makeRecord, the record with its defaults when they are
// missing. A record that had to be created is open for write whatever mode asked. Null when
// the drawing cannot be opened as needed; nothing is created then. Caller closes.
AcDbObject* openDrawingRecord(const char* className, AcDb::OpenMode mode, RecordMaker makeRecord);

// The record of class T (T::makeDefault() its defaults), or null; null also while T is not
// registered.
template <class T>
T* openRecordOf(AcDb::OpenMode mode = AcDb::kForWrite) {
  // A class the host has not learnt has no record to open.
  AcRxClass* recordClass = T::desc();
  if (recordClass == nullptr) return nullptr;
  AcDbObject* object = openDrawingRecord(recordClass->name(), mode, &T::makeDefault);
  if (object == nullptr) return nullptr;
  T* record = T::cast(object);
  if (record == nullptr) object->close();
  return record;
}

}  // namespace trlv
