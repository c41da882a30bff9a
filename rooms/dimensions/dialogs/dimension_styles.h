// The list of the drawing's dimension styles that the dimensioning dialogs offer.
#pragma once

#include "uiapi.h"

namespace trlv {

// [working drawing] Fills the combo box with the name of every record of the dimension
// style table (the box sorts them).
void fillDimensionStyles(CComboBox& styles);

// Selects the entry equal to style; when there is none the current dimension style (host
// variable DIMSTYLE) is selected and becomes style.
void selectStyleOrCurrent(CComboBox& styles, CString& style);

// A picture of an option group was clicked: the controls are read into the fields, the
// option becomes the picture's position and the fields are shown again, so that the radio
// button under the picture is selected and what was typed elsewhere stays. A field the
// dialog refuses leaves everything as it was.
void choosePictureOption(CDialog& dialog, int& option, int position);

}  // namespace trlv
