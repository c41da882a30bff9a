// The host's own binary drawing format (.dwg names). It is not the proprietary DWG format:
// it is the host's DWG filer stream of every object.
//
// Layout: the magic "TRLVDWG\n", then through the DWG filer: the format version, the handle
// seed, the handles of the standard objects, the header variables (name, kind, value), the
// number of objects and each object in handle order (class name, handle, and its dwgOut data,
// owner first, carried as one byte string so that a reader can pass over a class it does not
// know), and the end marker "EOF".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/io_result.h"
#include "io/skip_log.h"

namespace trlvhost {

// [no object of db open for write] The bytes of the file.
IoResult writeBinaryDrawing(const AcDbDatabase& db, std::string& bytes);

// [fresh is an empty database] Refuses a file that is truncated or damaged, naming the byte
// offset; objects of classes not registered go to skipped.
IoResult readBinaryDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped);

// True when bytes start like a file of this format.
bool looksLikeBinaryDrawing(std::string_view bytes);

}  // namespace trlvhost
