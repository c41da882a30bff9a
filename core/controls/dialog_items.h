// Small services on the controls of a dialog, found by their ids.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

// Enables or disables the dialog's control of that id; a template without it is passed over.
void enableDlgItem(CWnd& dialog, int id, bool on);

// Fills an editable combo box with the items and shows the text: its row selected when it is
// listed (exactly, without regard to case), typed in the edit part otherwise.
void fillComboShowing(CComboBox& combo, std::initializer_list<const char*> items, const std::string& text);

// Adds the text as the list's row unless the list holds it already (exactly, without regard to
// case); then the message box of the string existsString says so instead.
void addUnlistedRow(CListBox& list, const CString& text, UINT existsString);

// The selected items of a list view, in order.
std::vector<int> selectedListItems(const CListCtrl& list);

// [main thread] The path chosen in the host's file dialog (acedGetFileD with the title, default,
// extensions and flags); empty when none was chosen.
std::string browseFileName(const char* title, const std::string& defaultName, const char* extensions, int flags);

// [main thread] The host's true-colour dialog (its true-colour tab only) opened on the colour;
// true with the colour chosen on OK, false (the colour as it was) on Cancel.
bool chooseTrueColour(COLORREF& colour);

}  // namespace trlv
