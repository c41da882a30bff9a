// Windows from templates.
#include "ui/template_window.h"

#include <cstdlib>

#include "platform/resource_library.h"

namespace trlvhost {

namespace {

// Builds a dialog window and its controls from a parsed template. templateFor finds the template,
// and windowFromTemplate makes the frame first, since the controls need it as their parent.
// Positions and sizes go through pixels, which scales dialog units by the template's font size.
CRect pixels(int x, int y, int cx, int cy, int fontSize) {
  int left = dialogUnitsToPixelsX(x, fontSize);
  int top = dialogUnitsToPixelsY(y, fontSize);
  return CRect(left, top, left + dialogUnitsToPixelsX(cx, fontSize), top + dialogUnitsToPixelsY(cy, fontSize));
}

// A picture's text names its bitmap: a number is a resource id.
HBITMAP pictureBitmap(const std::string& name) {
  if (name.empty()) return nullptr;
  char* end = nullptr;
  long id = std::strtol(name.c_str(), &end, 10);
  // The whole name must be a number from 1 to 65535 to count as an id: "350" is an id, while "12a"
  // and "70000" are looked up as names.
  bool numeric = end != nullptr && *end == '\0' && id > 0 && id <= 0xFFFF;
  return LoadBitmap(AfxGetResourceHandle(), numeric ? MAKEINTRESOURCE(static_cast<unsigned>(id)) : name.c_str());
}

}  // namespace

HWND windowFromTemplate(const DialogTemplate& dialog, CWnd& object, HWND parent) {
  CRect frame = pixels(dialog.x, dialog.y, dialog.cx, dialog.cy, dialog.fontSize);
  DWORD style = dialog.style | WS_VISIBLE | (parent != nullptr ? WS_CHILD : 0);
  HWND window = createWindow(ControlKind::Dialog, dialog.id, style, dialog.exStyle, dialog.caption, frame, parent, &object);
  window->ownFont = std::make_unique<CFont>();
  // CreatePointFont takes tenths of a point, so size 8 is passed as 80.
  window->ownFont->CreatePointFont(dialog.fontSize * 10, dialog.fontName.c_str());
  window->font = window->ownFont.get();
  window->fontSize = dialog.fontSize;
  for (const ControlTemplate& c : dialog.controls) {
    ControlKind kind;
    // A control of an unknown class is left out without a report, so its id will not be found in
    // the window.
    if (!kindOfClassName(c.className, &kind)) continue;
    CRect rect = pixels(c.x, c.y, c.cx, c.cy, dialog.fontSize);
    bool picture = kind == ControlKind::Static && (c.style & SS_TYPEMASK) == SS_BITMAP;
    // For a picture the text names the bitmap, so it is not passed on as the window text.
    HWND control = createWindow(kind, c.id, c.style, c.exStyle, picture ? std::string() : c.text, rect, window, nullptr);
    if (picture) {
      control->bitmap = pictureBitmap(c.text);
      control->ownBitmap = control->bitmap;
    }
  }
  return window;
}

const DialogTemplate* templateFor(int id, const char* what) {
  ResourceLibrary& library = selectedResources();
  const DialogTemplate* found = library.findDialog(id);
  if (found == nullptr) {
    uiProtocolError(what, "no dialog template " + std::to_string(id) + " in " + library.name());
  }
  return found;
}

}  // namespace trlvhost
