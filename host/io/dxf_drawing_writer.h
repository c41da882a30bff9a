// Writes a whole drawing as R2000 (AC1015) ASCII DXF text.
#pragma once

#include <string>

#include "io/byte_sink.h"
#include "io/io_result.h"

namespace trlvhost {

// [no object of db open for write; sink is empty] HEADER, CLASSES, TABLES, BLOCKS, ENTITIES
// and OBJECTS, each object's groups from its own dxfOut, through a buffer of a megabyte or
// so. Refuses (and the file is then incomplete) an object whose class has no DXF name or
// whose data a DXF file cannot carry.
IoResult writeDxfDrawing(const AcDbDatabase& db, ByteSink& sink);
// The same file as text.
IoResult writeDxfDrawing(const AcDbDatabase& db, std::string& text);

}  // namespace trlvhost
