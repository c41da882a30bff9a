// Plays the driver's control actions (set, select, check, uncheck, click, dblclick, key,
// scroll) on the controls of a window as a user would: the control first takes the focus
// (the one that loses it is told, and may refuse), then it changes and tells its parent.
#pragma once

#include <string>

#include "ui/dialog_action.h"
#include "ui/window.h"

namespace trlvhost {

// Plays a control action on the control of window (a dialog or a property page); false
// with the reason when the action cannot be played on it.
bool playControlAction(CWnd& owner, const DialogAction& action, std::string* why);
// Clicks a control as a user does: it takes the focus, then is clicked (nothing more when a
// validation kept the focus elsewhere).
void userClick(HWND control);
// Sends the command of a button id to a dialog as Enter or Escape do (no focus change).
void sendCommand(CWnd& dialog, int id);

}  // namespace trlvhost
