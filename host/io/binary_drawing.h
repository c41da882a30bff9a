// The host's own binary drawing format (.dwg names). It is not the proprietary DWG format:
// it is the host's compact DWG filer stream of every object.
//
// Layout: the magic "TRLVDWG\n", then through the DWG filer: the format version (2), the
// string table (every string of the file once; from there on strings are given by their
// index, the shapes of DXF group lists among them), the handle seed, the handles of the
// standard objects, the header variables (name, kind, value), the number of objects and each
// object in handle order (class name, handle, the byte length of its dwgOut data, owner
// first, and those bytes, so that a reader can pass over a class it does not know), and the
// end marker "EOF". Files of version 1 (earlier releases) are refused with a message that
// says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/byte_sink.h"
#include "io/io_result.h"
#include "io/read_progress.h"
#include "io/skip_log.h"

namespace trlvhost {

// [no object of db open for write] Writes the file into sink; the objects' records go first
// to an unnamed scratch file in scratchFolder, so that the drawing is not held in memory as
// bytes. A number that is not finite is refused as the DXF writer refuses it. A failure of
// the sink leaves sink.failed() set for its owner to tell.
IoResult writeBinaryDrawing(const AcDbDatabase& db, ByteSink& sink, const std::string& scratchFolder);

// [fresh is an empty database] Refuses a file that is truncated or damaged, naming the byte
// offset; objects of classes not registered go to skipped. readUpTo, when given, is told
// from time to time how far into bytes the read has come: the bytes before are not needed
// again.
IoResult readBinaryDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped,
                           const ReadUpTo& readUpTo = {});

// True when bytes start like a file of this format.
bool looksLikeBinaryDrawing(std::string_view bytes);

}  // namespace trlvhost
