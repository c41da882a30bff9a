// Label editing of tree views: the end of an edit, which the driver's "> label" line plays.
#pragma once

#include <string>

#include "ui/window.h"

namespace trlvhost {

// Ends the label edit of the tree with the text typed (null: cancelled, as Escape does),
// sending TVN_ENDLABELEDIT; false when no label was being edited.
bool endLabelEdit(HWND tree, const std::string* text);

}  // namespace trlvhost
