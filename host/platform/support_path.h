// The host's support path and its file search.
//
// The support path is, in order: the folders added (the shell's --support), the user support
// folder (support/ inside the configuration folder), the folder of the current drawing, then
// the installed support/ folder, so that a user's own copy of a support file overrides the
// shipped one. The installed folder belongs to the installation and is never written: a file
// saved from there goes to the same place below the user support folder. Names are found without
// regard to case and may be written with '\' or '/'. A resource library "name.dll" is stood
// in for by a folder "name" of the support path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trlvhost {

// [main thread] The folders searched, in order.
std::vector<std::string> supportFolders();
// [main thread] Appends a folder after the ones added before (and before the drawing's).
void addSupportFolder(std::string folder);
// [main thread] Forgets the added folders (tests).
void clearAddedSupportFolders();
// [main thread] Stands another folder in for the tree's installed support/ (tests that need
// support files of their own); empty restores the installed one.
void setInstalledSupportFolder(std::string folder);
// [main thread] The installed support folder (TRLV_SUPPORT_DIR unless a test stands another in).
std::string installedSupportFolder();
// [main thread] support/ inside the configuration folder; it may not exist yet.
std::string userSupportFolder();
// [main thread] Where a support file at path is saved: path itself, unless it lies in or below
// the installed support folder, whose files are saved at the same place below the user support
// folder. Empty for an empty path.
std::string supportSavePath(std::string_view path);
// [main thread] The folder of the current drawing, searched after the added ones and before
// the installed one; empty for none.
void setDrawingFolder(std::string folder);

// [main thread] The full path of a file or folder: an absolute name is looked up as it is
// (each component without regard to case), a relative one in each support folder in order.
// Empty when not found.
std::optional<std::string> findSupportFile(std::string_view name);
// [any] base + relative, each component of relative matched without regard to case. Empty
// when some component does not exist.
std::optional<std::string> resolveIgnoringCase(const std::string& base, std::string_view relative);

}  // namespace trlvhost
