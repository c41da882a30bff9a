// Whole-file reads and writes. A write goes to a temporary file beside the target, which is
// renamed over the target only once all of it is on disk: a failed write leaves the old file
// as it was and no temporary behind. A path through symbolic links writes the file the links
// point to (its folder holds the temporary); the links stay as they are. A target that exists
// and is no regular file (a device, a pipe, a folder) is refused and left as it is.
#pragma once

#include <string>
#include <string_view>

#include "io/io_result.h"

namespace trlvhost {

IoResult writeFileAtomically(const std::string& path, std::string_view bytes);

// The whole file; eFileNotFound when it does not exist, eFileAccessErr when it cannot be read.
IoResult readWholeFile(const std::string& path, std::string& bytes);

}  // namespace trlvhost
