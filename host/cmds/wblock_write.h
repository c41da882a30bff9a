// Writing part of a drawing to a new drawing file: a selection of entities with a base
// point, a block of the drawing (its base point), or the whole drawing. What the copies name
// (layers, linetypes, styles, blocks) goes with them.
#pragma once

#include <string>

#include "dbapi.h"

namespace trlvhost {

enum class WblockError { None, NothingToWrite, NoSuchBlock, WriteFailed };

// [db working] The entities copied into a new drawing with INSBASE at base, saved at path
// (.dxf or the binary .dwg by extension). A failed save leaves no file behind, or the old one.
WblockError writeEntitiesToFile(AcDbDatabase& db, const AcDbObjectIdArray& entities,
                                const AcGePoint3d& base, const std::string& path);
// A block's entities, its base point becoming INSBASE.
WblockError writeBlockToFile(AcDbDatabase& db, const std::string& block, const std::string& path);
// The whole drawing, its own file name kept.
WblockError writeDrawingToFile(AcDbDatabase& db, const std::string& path);

}  // namespace trlvhost
