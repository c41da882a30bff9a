// Host-internal lookups of symbol table records by name, without opening anything.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// The record id of name in the table (case-insensitive, erased records skipped); null when
// the table or the record is missing.
AcDbObjectId findRecord(AcDbObjectId tableId, const char* name);
// The record's name; null when the id names no record.
const char* recordName(AcDbObjectId recordId);

}  // namespace trlvhost
