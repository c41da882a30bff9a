// Where the module saves its support files: the rule of the host's support path for writing.
//
// The installed support folder belongs to the installation, is shared by every user and may
// not be writable; a user's own copies go to the user support folder (support/ inside the
// configuration folder), which the search finds before the drawing's folder and the installed
// one.
#pragma once

#include <cstddef>

// [main thread] Where a support file at path is saved: RTNORM and, in result, path itself when
// it lies outside the installed support folder, or the same place below the user support folder
// when it lies in or below the installed one. RTERROR for an empty path or a result that does
// not fit in bufLen bytes.
int acedGetSupportSavePath(const char* path, char* result, std::size_t bufLen);
// [main thread] The installed support folder with its closing separator; RTERROR when it does
// not fit in bufLen bytes.
int acedGetInstalledSupportDir(char* result, std::size_t bufLen);
