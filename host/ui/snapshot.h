// What the transcript shows of a window as it opens: its controls with their values, one a
// line, in template order (hidden controls are left out). Format: README.md.
#pragma once

#include <string>

#include "ui/window.h"

namespace trlvhost {

// The lines of the visible controls of a window, each indented by two blanks.
std::string describeControls(HWND window);
// A text quoted for the transcript (newlines and quotes escaped).
std::string quotedText(const std::string& text);

}  // namespace trlvhost
