// Small services on the controls of a dialog, found by their ids.
#pragma once

#include "uiapi.h"

namespace trlv {

// Enables or disables the dialog's control of that id; a template without it is passed over.
void enableDlgItem(CWnd& dialog, int id, bool on);

}  // namespace trlv
