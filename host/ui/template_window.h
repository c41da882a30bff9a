// Windows made from dialog templates: a dialog's or property page's window with its
// controls, as the platform makes them when a dialog opens.
#pragma once

#include "platform/dialog_template.h"
#include "ui/window.h"

namespace trlvhost {

// [main thread] The window of a template, handled by object, child of parent (null: top
// level), with every control of the template (each with a default object of its kind).
// Pictures load their bitmap from the selected resources; the window frees them.
HWND windowFromTemplate(const DialogTemplate& dialog, CWnd& object, HWND parent);
// The template of id in the selected resources; null after reporting "no template" as a
// failure of the dialog script (a missing template or an unbalanced resource handle).
const DialogTemplate* templateFor(int id, const char* what);

}  // namespace trlvhost
