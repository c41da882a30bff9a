// Records of the drawing's symbol tables (layers, linetypes, views, viewports, blocks, dimension
// styles) found, added and listed by name, whichever table holds them.
#pragma once

#include <string>

#include "dbapi.h"

namespace trlvhost {

// The database's opener of one table (AcDbDatabase::getLayerTable, getViewTable, ...).
template <class Table>
using TableOpener = Acad::ErrorStatus (AcDbDatabase::*)(Table*&, AcDb::OpenMode);

// The id of the record of that name, through the table opened for read (unlike findRecord,
// which reads the table without opening it); null when there is none or the table cannot be
// opened.
template <class Table>
AcDbObjectId findRecordInTable(AcDbDatabase* db, TableOpener<Table> open, const char* name) {
  Table* table = nullptr;
  AcDbObjectId id;
  if ((db->*open)(table, AcDb::kForRead) != Acad::eOk) return id;
  if (table->getAt(name, id) != Acad::eOk) id = AcDbObjectId::kNull;
  table->close();
  return id;
}

// Adds a new record of that name to the table, opened for write and closed again. On success
// record is the new record, open for write (the caller closes it), and id is its id; on
// failure nothing is added, record is null and the status says why.
template <class Table, class Record>
Acad::ErrorStatus addRecord(AcDbDatabase& db, TableOpener<Table> open, const char* name,
                            Record*& record, AcDbObjectId& id) {
  record = nullptr;
  Table* table = nullptr;
  Acad::ErrorStatus es = (db.*open)(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  record = new Record();
  es = record->setName(name);
  if (es == Acad::eOk) es = table->add(id, record);
  table->close();
  if (es != Acad::eOk) {
    delete record;
    record = nullptr;
  }
  return es;
}

// Writes heading, then the name of each record not erased, a line each.
void listRecordNames(const char* heading, const AcDbObjectIdArray& ids);

// The listing above for a whole table; nothing when the table cannot be opened.
template <class Table>
void listTableNames(AcDbDatabase* db, TableOpener<Table> open, const char* heading) {
  Table* table = nullptr;
  if ((db->*open)(table, AcDb::kForRead) != Acad::eOk) return;
  const AcDbObjectIdArray ids = table->recordIds();
  table->close();
  listRecordNames(heading, ids);
}

}  // namespace trlvhost
