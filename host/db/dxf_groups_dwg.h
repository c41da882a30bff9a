// DXF groups carried by a DWG filer: the default DWG filing of host classes (their DXF
// groups, typed) and the extended data of every object.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// How a DXF group of an object id is filed: as a pointer or an ownership reference, hard or
// soft, by its code's range (a soft pointer outside the ranges).
enum class IdKind { SoftPointer, HardPointer, SoftOwnership, HardOwnership };
IdKind idKindOf(int code);

// The list's shape (its codes, as one string: a filer sharing strings writes each shape of
// list once), then the values typed by their codes (ids as pointer or ownership references
// by their code's range).
Acad::ErrorStatus writeGroupsToDwg(AcDbDwgFiler* filer, const resbuf* list);
// The groups written by writeGroupsToDwg, as a new list; on failure what was read so far.
Acad::ErrorStatus readGroupsFromDwg(AcDbDwgFiler* filer, ResbufPtr& list);

// Filers that restore an object as it was (a file being read, an undo) set its owner from
// the data; the entity API's lists cannot move an object to another owner.
bool restoresOwner(AcDb::FilerType type);

// The object's dxfOutFields written to the DWG filer, and read back into dxfInFields.
Acad::ErrorStatus dwgOutThroughDxf(const AcDbObject& object, AcDbDwgFiler* filer);
Acad::ErrorStatus dwgInThroughDxf(AcDbObject& object, AcDbDwgFiler* filer);

}  // namespace trlvhost
