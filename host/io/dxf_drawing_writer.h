// Writes a whole drawing as R2000 (AC1015) ASCII DXF text.
#pragma once

#include <string>

#include "io/io_result.h"

namespace trlvhost {

// [no object of db open for write] HEADER, CLASSES, TABLES, BLOCKS, ENTITIES and OBJECTS,
// each object's groups from its own dxfOut. Refuses (and text is then incomplete) an object
// whose class has no DXF name or whose data a DXF file cannot carry.
IoResult writeDxfDrawing(const AcDbDatabase& db, std::string& text);

}  // namespace trlvhost
