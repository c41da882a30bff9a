// The window tree, window creation and destruction, the focus and notifications.
#include "ui/window.h"

#include <algorithm>

#include "platform/host_text.h"
#include "ui/dialog_driver.h"

namespace trlvhost {

namespace {

// Ties a kind to its class name; kindOfClassName searches the rows in order.
struct KindRow {
  ControlKind kind;
  const char* className;
};

// The platform's class names of the windows the toolkit makes.
const KindRow kindRows[] = {
    {ControlKind::Dialog, "#32770"},
    {ControlKind::Button, "BUTTON"},
    {ControlKind::Edit, "EDIT"},
    {ControlKind::Static, "STATIC"},
    {ControlKind::ListBox, "LISTBOX"},
    {ControlKind::ComboBox, "COMBOBOX"},
    {ControlKind::ScrollBar, "SCROLLBAR"},
    {ControlKind::ListView, "SysListView32"},
    {ControlKind::TreeView, "SysTreeView32"},
    {ControlKind::Tab, "SysTabControl32"},
    {ControlKind::UpDown, "msctls_updown32"},
    {ControlKind::Trackbar, "msctls_trackbar32"},
    {ControlKind::Progress, "msctls_progress32"},
    {ControlKind::Header, "SysHeader32"},
};

// Our top-level windows: dialogs, property sheets.
std::vector<std::unique_ptr<HWND__>>& topLevels() {
  // Built on first use, so it is ready no matter when the first window is made. These pointers own
  // the windows.
  static std::vector<std::unique_ptr<HWND__>> windows;
  return windows;
}

HWND& focus() {
  static HWND window = nullptr;
  return window;
}

// The list that owns the window: its parent's children, or the top-level list when it has no
// parent.
std::vector<std::unique_ptr<HWND__>>& siblingsOf(HWND window) {
  return window->parent != nullptr ? window->parent->children : topLevels();
}

// Parents hear of the destruction before their children, and nothing has been freed at that point,
// so a handler can still reach its controls.
void sendDestroy(HWND window) {
  if (window->object != nullptr) window->object->OnDestroy();
  for (auto& child : window->children) sendDestroy(child.get());
}

// Drops the focus when it lies in the window's tree.
void dropFocusIn(HWND window) {
  // Climbs from the focused window, so focus on a nested child is found as well. It is cleared
  // without calling OnKillFocus.
  for (HWND f = focus(); f != nullptr; f = f->parent) {
    if (f == window) {
      focus() = nullptr;
      return;
    }
  }
}

std::unique_ptr<HWND__> takeFromParent(HWND window) {
  auto& siblings = siblingsOf(window);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it == siblings.end()) return nullptr;
  // Ownership moves out before the entry is erased, so the window is already out of the tree when
  // its destructor runs. Null comes back if the list does not hold it.
  std::unique_ptr<HWND__> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

// Base units of a dialog font at 96 dots per inch: 6 x 13 pixels for 8 points.
constexpr int baseUnitX8pt = 6;
// Width and height scale linearly from this size; a font size of zero or less falls back to it.
constexpr int baseUnitY8pt = 13;
constexpr int defaultFontSize = 8;

}  // namespace

// Case does not matter, so "button" matches "BUTTON". On false, *kind is left as it was.
bool kindOfClassName(std::string_view className, ControlKind* kind) {
  for (const KindRow& row : kindRows) {
    if (equalsIgnoringCase(className, row.className)) {
      *kind = row.kind;
      return true;
    }
  }
  return false;
}

std::string kindWord(const HWND__& window) {
  switch (window.kind) {
    case ControlKind::Dialog: return "dialog";
    case ControlKind::Button:
      // Checks, radios and group boxes are all of class BUTTON; only the type bits of the style
      // tell them apart. Other button types count as "button".
      switch (window.style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return "check";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio";
        case BS_GROUPBOX: return "group";
        default: return "button";
      }
    case ControlKind::Edit: return "edit";
    case ControlKind::Static:
      return (window.style & SS_TYPEMASK) == SS_BITMAP ? "picture" : "text";
    case ControlKind::ListBox: return "list";
    case ControlKind::ComboBox: return "combo";
    case ControlKind::ScrollBar: return "scrollbar";
    case ControlKind::ListView: return "listview";
    case ControlKind::TreeView: return "tree";
    case ControlKind::Tab: return "tab";
    case ControlKind::UpDown: return "spin";
    case ControlKind::Trackbar: return "slider";
    case ControlKind::Progress: return "progress";
    case ControlKind::Header: return "header";
  }
  return "window";
}

std::unique_ptr<CWnd> newDefaultObject(ControlKind kind) {
  switch (kind) {
    case ControlKind::Dialog: return std::make_unique<CWnd>();
    case ControlKind::Button: return std::make_unique<CButton>();
    case ControlKind::Edit: return std::make_unique<CEdit>();
    case ControlKind::Static: return std::make_unique<CStatic>();
    case ControlKind::ListBox: return std::make_unique<CListBox>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ScrollBar: return std::make_unique<CScrollBar>();
    case ControlKind::ListView: return std::make_unique<CListCtrl>();
    case ControlKind::TreeView: return std::make_unique<CTreeCtrl>();
    case ControlKind::Tab: return std::make_unique<CTabCtrl>();
    case ControlKind::UpDown: return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Trackbar: return std::make_unique<CSliderCtrl>();
    case ControlKind::Progress: return std::make_unique<CProgressCtrl>();
    case ControlKind::Header: return std::make_unique<CHeaderCtrl>();
  }
  // Reached only by a value outside the enumeration; a plain CWnd then serves.
  return std::make_unique<CWnd>();
}

// Enabled and visible are derived from the style bits here. The window is linked both ways with
// its object before it joins the tree.
HWND createWindow(ControlKind kind, int id, DWORD style, DWORD exStyle, std::string text,
                  const CRect& rect, HWND parent, CWnd* object) {
  auto window = std::make_unique<HWND__>();
  window->kind = kind;
  window->id = id;
  window->style = style;
  window->exStyle = exStyle;
  window->text = std::move(text);
  window->rect = rect;
  window->enabled = (style & WS_DISABLED) == 0;
  window->visible = (style & WS_VISIBLE) != 0;
  window->parent = parent;
  if (parent != nullptr) {
    // The font is copied from the parent at creation, so a later change to the parent's fields
    // does not reach this window.
    window->font = parent->font;
    window->fontSize = parent->fontSize;
  }
  if (object == nullptr) {
    window->defaultObject = newDefaultObject(kind);
    object = window->defaultObject.get();
  }
  window->object = object;
  object->m_hWnd = window.get();
  // Taken before the move below empties the unique_ptr. The address stays valid while the list
  // grows, since the list holds pointers.
  HWND handle = window.get();
  (parent != nullptr ? parent->children : topLevels()).push_back(std::move(window));
  return handle;
}

void destroyWindow(HWND window) {
  sendDestroy(window);
  CWnd* object = window->object;
  discardWindow(window);
  if (object != nullptr) object->PostNcDestroy();
}

void discardWindow(HWND window) {
  // Must come before the window is taken out and freed, as it follows parent links up from the
  // focused window.
  dropFocusIn(window);
  // Leaving this scope frees the window and, through its destructor, its children.
  std::unique_ptr<HWND__> owned = takeFromParent(window);
}

// Looks at direct children only. With duplicate ids the one created first wins, because
// createWindow appends.
HWND findChild(HWND parent, int id) {
  if (parent == nullptr) return nullptr;
  for (auto& child : parent->children) {
    if (child->id == id) return child.get();
  }
  return nullptr;
}

CWnd* objectOf(HWND window) { return window != nullptr ? window->object : nullptr; }

HWND topLevelOf(HWND window) {
  while (window != nullptr && window->parent != nullptr) window = window->parent;
  return window;
}

HWND focusWindow() { return focus(); }

HWND setFocusWindow(HWND window) {
  HWND old = focus();
  // Setting the same focus again calls no handlers.
  if (old == window) return old;
  // Changed before the handlers run, so the one losing the focus already sees the new window in
  // focusWindow.
  focus() = window;
  if (old != nullptr && old->object != nullptr) old->object->OnKillFocus(objectOf(window));
  // A kill-focus handler may take the focus back; then the new window never gets it.
  if (focus() == window && window != nullptr && window->object != nullptr) {
    window->object->OnSetFocus(objectOf(old));
  }
  return old;
}

void notifyParent(HWND control, UINT code) {
  HWND parent = control->parent;
  if (parent == nullptr || parent->object == nullptr) return;
  // The id goes in the low word and the code in the high word: id 1001 with code 2 gives
  // 0x000203E9. Each part is cut to 16 bits.
  parent->object->OnCommand(MAKEWPARAM(static_cast<unsigned>(control->id), code),
                            reinterpret_cast<LPARAM>(control));
}

// The parent gets the address of the header itself. A handler may cast it to the larger structure
// that starts with it, so callers pass the hdr member of the full structure, not a copy.
LRESULT notifyParent(HWND control, NMHDR& header) {
  header.hwndFrom = control;
  header.idFrom = static_cast<std::uintptr_t>(control->id);
  HWND parent = control->parent;
  // Stays 0 when there is no parent object or the handler sets no result; callers read that as no
  // objection or no acceptance, depending on the code.
  LRESULT result = 0;
  if (parent != nullptr && parent->object != nullptr) {
    parent->object->OnNotify(static_cast<WPARAM>(control->id), reinterpret_cast<LPARAM>(&header),
                             &result);
  }
  return result;
}

void uiProtocolError(std::string_view call, std::string_view why) {
  dialogDriver().fail(std::string(call) + ": " + std::string(why));
}

int dialogUnitsToPixelsX(int units, int fontSize) {
  int size = fontSize > 0 ? fontSize : defaultFontSize;
  // Multiplies before dividing, to lose only the final fraction: 100 units at 8 points give 100 *
  // 6 * 8 / 32 = 150, at 10 points 187.
  return units * baseUnitX8pt * size / (4 * defaultFontSize);
}

int dialogUnitsToPixelsY(int units, int fontSize) {
  int size = fontSize > 0 ? fontSize : defaultFontSize;
  // A vertical unit is an eighth of the base height, a horizontal one a quarter of the width: 100
  // units at 8 points give 10400 / 64 = 162.
  return units * baseUnitY8pt * size / (8 * defaultFontSize);
}

}  // namespace trlvhost

HWND__::~HWND__() {
  // Children go first, while this window's own fields are still intact.
  children.clear();
  // Objects can outlive their window; a null m_hWnd tells their later calls that it is gone.
  if (object != nullptr) object->m_hWnd = nullptr;
  if (defaultObject) defaultObject->m_hWnd = nullptr;
  // Only the bitmap the window owns is deleted; the one in the bitmap field is left alone.
  if (ownBitmap != nullptr) DeleteObject(ownBitmap);
}
