// The room label definitions the user can choose from: the "<name>.ua" files of the folder
// "tab" of the configuration folder.
#pragma once

#include <string>
#include <vector>

namespace trlv {

// [main thread] Each definition's file name up to its first ".", in name order (letter case
// ignored), each name once; empty without a configuration folder or such files.
std::vector<std::string> roomLabelDefinitions();

}  // namespace trlv
