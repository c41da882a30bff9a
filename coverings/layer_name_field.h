// The check of a layer-name field of the profile dialogs.
#pragma once

#include "uidialog.h"

namespace trlv {

// On saving, a text the host does not accept as a symbol name shows "Layer name is not
// valid" and fails the exchange, keeping the dialog open on the field.
void validateLayerField(CDataExchange* dx, int id, const CString& text);

}  // namespace trlv
