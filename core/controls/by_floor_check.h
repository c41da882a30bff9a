// The "By floor" check box beside a height text, as the modeless wall dialogs couple them:
// an empty text is the floor's height.
#pragma once

#include "uiapi.h"

namespace trlv {

// [main thread] The check box was clicked: checked, the text is emptied.
void onByFloorClicked(CWnd& dialog, int checkId, int textId);
// [main thread] The text changed: the check box is checked exactly when the text is empty.
void onByFloorTextChanged(CWnd& dialog, int checkId, int textId);

}  // namespace trlv
