// The state of a window (what the platform keeps behind an HWND): kind, id, style, text,
// position, the items of lists, check and scroll state; the window tree, the focus and the
// notifications a control sends to its parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uiapi.h"

namespace trlvhost {

enum class ControlKind {
  Dialog,
  Button,
  Edit,
  Static,
  ListBox,
  ComboBox,
  ScrollBar,
  ListView,
  TreeView,
  Tab,
  UpDown,
  Trackbar,
  Progress,
  Header,
};

// One row of a list box, combo box, list view, tab or header control.
struct ListRow {
  std::string text;
  std::vector<std::string> subItems;  // list view columns 1..n
  DWORD_PTR data = 0;
  bool selected = false;
  bool focused = false;
  bool checked = false;
  int image = -1;
  int width = 0;  // header items
  int format = 0;
};

struct ListColumn {
  std::string heading;
  int format = LVCFMT_LEFT;
  int width = 0;
};

struct TreeNode {
  std::string text;
  DWORD_PTR data = 0;
  int image = 0;
  int selectedImage = 0;
  TreeNode* parent = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children;
  bool expanded = false;
};

// The class name a window is created with ("BUTTON", "SysListView32" ...), false when
// unknown.
bool kindOfClassName(std::string_view className, ControlKind* kind);
// The word the transcript uses for a window ("button", "check", "radio", "edit" ...).
std::string kindWord(const HWND__& window);
// A new object of the toolkit class for the kind (CButton for Button ...).
std::unique_ptr<CWnd> newDefaultObject(ControlKind kind);

// [main thread] Makes a window and attaches object (null: a default object of the kind is
// made and owned by the window). A null parent makes a top-level window.
HWND createWindow(ControlKind kind, int id, DWORD style, DWORD exStyle, std::string text,
                  const CRect& rect, HWND parent, CWnd* object);
// [main thread] Sends OnDestroy to the window and its children, detaches every object,
// then frees the windows; PostNcDestroy of the window's object last.
void destroyWindow(HWND window);
// [main thread] Frees the window without calling any handler (an object being destroyed).
void discardWindow(HWND window);
// The direct child with the id; null when none.
HWND findChild(HWND parent, int id);
// The object handling the window.
CWnd* objectOf(HWND window);
// The top-level window above window (itself when top-level).
HWND topLevelOf(HWND window);

// [main thread] The focus: the window that has it, or null.
HWND focusWindow();
// Moves the focus as SetFocus does; returns the window that had it.
HWND setFocusWindow(HWND window);

// [main thread] A control's notification to its parent (WM_COMMAND with the code).
void notifyParent(HWND control, UINT code);
// [main thread] A WM_NOTIFY to the control's parent; header's hwndFrom, idFrom are filled.
LRESULT notifyParent(HWND control, NMHDR& header);

// [main thread] Reports a misuse of the toolkit by its caller (a function called on an
// object without a window, a missing control): in the transcript, and recorded by the
// dialog driver as a failure so that tests fail.
void uiProtocolError(std::string_view call, std::string_view why);

// Pixels per dialog unit for a font of the size (points); the faces do not matter.
int dialogUnitsToPixelsX(int units, int fontSize);
int dialogUnitsToPixelsY(int units, int fontSize);

}  // namespace trlvhost

struct HWND__ {
  HWND__() = default;
  ~HWND__();
  HWND__(const HWND__&) = delete;
  HWND__& operator=(const HWND__&) = delete;

  trlvhost::ControlKind kind = trlvhost::ControlKind::Static;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  CRect rect;
  bool enabled = true;
  bool visible = true;
  HWND__* parent = nullptr;
  std::vector<std::unique_ptr<HWND__>> children;
  CWnd* object = nullptr;
  std::unique_ptr<CWnd> defaultObject;
  CFont* font = nullptr;
  std::unique_ptr<CFont> ownFont;
  int fontSize = 8;

  // Buttons.
  int check = BST_UNCHECKED;
  HBITMAP bitmap = nullptr;     // buttons and pictures
  HBITMAP ownBitmap = nullptr;  // the picture its template named, freed with the window
  // Edits.
  int selStart = 0;
  int selEnd = 0;
  UINT limitText = 0;
  // Lists, combos, list views, tabs, headers.
  std::vector<trlvhost::ListRow> rows;
  std::vector<trlvhost::ListColumn> columns;
  int curSel = -1;
  int caret = 0;
  int topIndex = 0;
  int selectionMark = -1;
  DWORD listExStyle = 0;
  CImageList* imageLists[3] = {nullptr, nullptr, nullptr};
  // Scroll bars, spins, sliders, progress bars.
  int rangeMin = 0;
  int rangeMax = 100;
  int pos = 0;
  int step = 10;
  HWND__* buddy = nullptr;
  // Tree views.
  trlvhost::TreeNode treeRoot;
  trlvhost::TreeNode* treeSelected = nullptr;
  trlvhost::TreeNode* treeEditing = nullptr;  // the item whose label is being edited
};
