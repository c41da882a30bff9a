// Records of the drawing's symbol tables (layers, linetypes, views, viewports) found by name
// and listed by name, whichever table holds them.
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
