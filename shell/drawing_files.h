// The drawing of a shell session: made new, opened from a file, saved to a file.
#pragma once

#include <string>

namespace trlvhost::shell {

// Each reports its failure on standard error, naming the file, and returns false.
bool newDrawing();
bool openDrawing(const std::string& path);
bool saveDrawing(const std::string& path);
// What keeps the drawing from being saved to path (a folder, a missing or unwritable folder,
// a file that cannot be replaced); empty when nothing does. Checked before the script runs.
std::string saveTargetProblem(const std::string& path);
// Closes every document of the session (the modules hear the drawings unload).
void closeDrawings();

}  // namespace trlvhost::shell
