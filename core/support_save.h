// Saving support files: where a file found on the support path is saved, and the one set of
// routines every write of a support file goes through.
//
// The installed support folder belongs to the installation, is shared by every user and may
// not be writable: nothing here ever writes in or below it. A file found only there is saved
// at the same place below the user support folder, which the search finds first from then on;
// deleting that copy brings the shipped file back. Each writer refuses a path in the installed
// folder and names the file in the transcript, so that no command can forget the rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trlv {

// [main thread] Where a support file at path is saved: path itself in a user's folder, the
// same place below the user support folder for a path in the installed one.
std::string supportSavePath(const std::string& path);
// [main thread] True for a path in or below the installed support folder.
bool isInstalledSupportPath(const std::string& path);
// [main thread] The folders a folder of the user's is read from, in order: the folder itself
// and, when it lies in the user support folder, the same place in the installed one, whose
// files count where the user has no copy.
std::vector<std::string> supportReadFolders(const std::string& folder);
// [main thread] The file at path, else the first of the same name in the other read folders
// of its folder; nullopt when there is none.
std::optional<std::string> existingSupportFile(const std::string& path);

// [main thread] Saves text as the whole file found at path: nothing is written when the file
// already holds exactly text; otherwise it is written at supportSavePath(path). False when it
// could not be written (see writeSupportFile).
bool saveSupportFile(const std::string& path, const std::string& text);
// [main thread] Writes text as the whole file at path: first beside it, then moved over it, so
// that a failed write leaves the old file whole. The folders on the way are made in the user
// support folder only. False, with nothing written, for a path in the installed support folder
// (the transcript says so) or a file that cannot be written.
bool writeSupportFile(const std::string& path, const std::string& text);
// [main thread] Moves or copies a file over to (folders made as writeSupportFile makes them);
// the same refusal for a target in the installed support folder. False when it did not happen.
bool moveSupportFile(const std::string& from, const std::string& to);
bool copySupportFile(const std::string& from, const std::string& to);
// [main thread] Removes a file; the same refusal. True when the file is gone.
bool removeSupportFile(const std::string& path);
// [main thread] Makes the folder and those on the way; the same refusal. True when it exists.
bool makeSupportFolder(const std::string& folder);

}  // namespace trlv
