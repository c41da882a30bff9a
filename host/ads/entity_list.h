// The entity API's lists and the filers: an object's list as acdbEntGet gives it, and a
// list from the module put into the order and subclass sections its class files.
#pragma once

#include "adsapi.h"
#include "dbapi.h"

namespace trlvhost {

// The object's list: -1 and 0 first, 330 before 5, then its own groups; with apps (RTSTR
// patterns, "*" for all) -3 and the data of the matching applications. Null on failure.
// [obj open for read]
ResbufPtr objectList(const AcDbObject& obj, const resbuf* apps);
// The DXF type name of an object's class ("LINE", "INSERT").
const char* typeNameOf(const AcDbObject& obj);

// The groups of list, leaving out -1, 0, 100 and the extended data, put into the sections
// that prototype's class files (markers included), each group in the first section that
// files its code; a code the prototype does not file (an optional group) goes to the
// section the list's own marker names, else to that of the group before it. The extended
// data follow unchanged. [prototype open for read]
ResbufPtr orderedForFiling(const resbuf* list, const AcDbObject& prototype);

// The entity name of id into name (a caller's ads_name array).
void copyName(AcDbObjectId id, std::int64_t* name);

// The first group of code in list (its own groups and extended data alike); null if none.
const resbuf* findGroup(const resbuf* list, int code);

// Makes the layer named in the list's group 8 when the drawing has none of that name.
// False when the name is not a valid layer name.
bool ensureLayer(AcDbDatabase* db, const resbuf* list);

// Adds record (new, taken) under name to the table open for write; false, and the record
// deleted, when the table refuses it.
bool addNamedRecord(AcDbSymbolTable* table, AcDbSymbolTableRecord* record, const char* name);

}  // namespace trlvhost
