// The program's help: the help file found on the support path, opened in the help viewer.
#pragma once

namespace trlv {

inline constexpr const char* kHelpFileName = "tralvo.chm";

// [main thread] Starts the help viewer on the help file without waiting; says on the
// command line when the file is not found or the viewer cannot start.
void showHelpFile();

}  // namespace trlv
