// The default processing of the window classes: what a control does itself with a key, a
// character, the focus or a click before (or instead of) the handlers of the module.
#pragma once

#include "ui/window.h"

namespace trlvhost {

// WM_CHAR: an edit or an editable combo inserts the character at its selection (backspace
// deletes before it) and tells its parent EN_CHANGE / CBN_EDITCHANGE.
void defaultChar(HWND window, UINT character);
// WM_KEYDOWN: Delete in an edit; arrows, Home, End in lists, combos and list views (which
// change the selection and notify); keys of a list box with LBS_WANTKEYBOARDINPUT go to its
// VKeyToItem first.
void defaultKeyDown(HWND window, UINT virtualKey);
// WM_SETFOCUS / WM_KILLFOCUS: the SETFOCUS / KILLFOCUS notification of the kind.
void defaultFocusChange(HWND window, bool gained);
// A click: push buttons notify BN_CLICKED; automatic check boxes and three-state buttons
// advance their state, automatic radio buttons check themselves and clear the others of
// their group, then notify; a picture with SS_NOTIFY notifies STN_CLICKED.
void defaultClick(HWND window);
// The radio buttons of the group of window (WS_GROUP to the next WS_GROUP), in order.
std::vector<HWND> radioGroup(HWND window);
// Sets a list box's or combo's selection as the user does and notifies the change.
void userSelectRow(HWND window, int index);

}  // namespace trlvhost
