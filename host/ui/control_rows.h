// Rows of list boxes, combo boxes and list views: insertion in order, search, checks of
// indexes; and the protocol check every control function starts with.
#pragma once

#include "ui/window.h"

namespace trlvhost {

// True when the object has a window; otherwise reports "CALL: no window".
bool hasWindow(const CWnd* control, const char* call);
// Inserts a row at index (-1: last), or in order of text (case-insensitive) when sorted;
// the index it went to.
int insertRow(HWND window, int index, std::string text, bool sorted);
// First row after start (wrapping; -1 from the first) whose text begins with text (exact:
// equals it), compared without regard to case; -1 when none.
int findRow(HWND window, int start, const std::string& text, bool exact);
bool validRow(HWND window, int index);
// Sets a window's text with the caret after it (where typed keys go).
void setText(HWND window, std::string text);
// Removes a row and fixes the selection indexes.
void eraseRow(HWND window, int index);

}  // namespace trlvhost
