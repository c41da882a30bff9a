// Filing steps that every drawing record shares.
#pragma once

#include "dbapi.h"

namespace trlv {

// Reads one group; true when it has the expected code. Any other group is left for the next
// reader.
bool readExpectedGroup(AcDbDxfFiler* filer, int code, resbuf& item);

// Reads the record's version, which all versions read alike and so is never examined.
Acad::ErrorStatus skipVersion(AcDbDwgFiler* filer);

// Reads the version and a 16-bit count; a negative count counts as 0. False on a failed read.
bool readVersionAndCount(AcDbDwgFiler* filer, int& count);

}  // namespace trlv
