// Filing steps that every drawing record shares.
#pragma once

#include "dbapi.h"

namespace trlv {

// The first steps of every record's filing: the object's common data, then the record's
// subclass marker (DXF) or its version (DWG). eOk to go on with the record's own fields.
Acad::ErrorStatus startDxfOut(const AcDbObject& record, AcDbDxfFiler* filer, const char* marker);
Acad::ErrorStatus startDwgOut(const AcDbObject& record, AcDbDwgFiler* filer, std::int16_t version);
// Reads the common data and requires the marker: false when the read must stop there, with
// the status to answer in es.
bool startDxfIn(AcDbObject& record, AcDbDxfFiler* filer, const char* marker,
                Acad::ErrorStatus& es);

// Reads one group; true when it has the expected code. Any other group is left for the next
// reader.
bool readExpectedGroup(AcDbDxfFiler* filer, int code, resbuf& item);

// Reads the record's version, which all versions read alike and so is never examined.
Acad::ErrorStatus skipVersion(AcDbDwgFiler* filer);

// Reads the version and a 16-bit count; a negative count counts as 0. False on a failed read.
bool readVersionAndCount(AcDbDwgFiler* filer, int& count);

}  // namespace trlv
