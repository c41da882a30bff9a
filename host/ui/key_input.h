// Keys pressed in a control by the dialog driver ("> key 1078 Enter"): key names, the
// modifier state that GetKeyState reports, and the route of a key through the toolkit
// (PreTranslateMessage of the control and its parents, dialog navigation, the control's
// key and character handlers).
#pragma once

#include <string>

#include "ui/window.h"

namespace trlvhost {

struct KeyPress {
  UINT virtualKey = 0;
  UINT character = 0;  // 0 when the key types none
  bool control = false;
  bool shift = false;
};

// "Enter", "Tab", "Escape", "Delete", "Backspace", "Space", "Up", "Down", "Left", "Right",
// "Home", "End", "PageUp", "PageDown", "F1".."F12", or one character, with "Ctrl+" and
// "Shift+" before it. false for a name it does not know.
bool parseKey(const std::string& name, KeyPress* key);
// Presses the key in the control (which takes the focus first); false with the reason for a
// key name it does not know.
bool pressKeyIn(HWND control, const std::string& name, std::string* why);

}  // namespace trlvhost
