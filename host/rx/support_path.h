// The support path: the folders the host searches for support files (patterns, linetypes,
// catalogues, menus). The tree's support/ is always first, then the folders the user added,
// in the order given; the file search looks in the drawing's folder after these.
#pragma once

#include <string>
#include <vector>

namespace trlvhost {

// [main thread] The folders in search order.
const std::vector<std::string>& supportPath();
// [main thread] Appends a folder; one already on the path is not added again.
void addSupportFolder(std::string folder);
// [main thread] Replaces the whole path, the tree's support/ included: for tests that need a
// support file of their own in place of the tree's.
void setSupportPath(std::vector<std::string> path);
// [main thread] Back to the tree's support/ alone.
void resetSupportPath();

}  // namespace trlvhost
