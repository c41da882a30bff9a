// Reads ASCII DXF (AC1009 to AC1032) into an empty database.
#pragma once

#include <string_view>

#include "io/io_result.h"
#include "io/read_progress.h"
#include "io/skip_log.h"

namespace trlvhost {

// [fresh is an empty database: AcDbDatabase(false)] Fills fresh from the file's bytes (UTF-8,
// or Latin-1 when not valid UTF-8). What the host does not know goes to skipped. Refuses a
// malformed file with the line at fault; fresh is then to be thrown away. readUpTo, when
// given, is told from time to time how far into bytes the read has come: the bytes before
// are not needed again (MappedFile::releaseBefore).
IoResult readDxfDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped,
                        const ReadUpTo& readUpTo = {});

}  // namespace trlvhost
