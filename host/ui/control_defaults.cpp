// The default processing of keys, characters, focus changes and clicks by window class.
#include "ui/control_defaults.h"

#include <algorithm>

namespace trlvhost {

namespace {

// Changes a control's state the way the control itself would when a key, a character, a focus
// change or a click reaches it. The default functions branch on the window's kind, update its
// text, selection, position or check state in place, and then tell the parent through notifyParent
// or, for scrolling, by calling its scroll handlers directly. Row choices in list boxes and combos
// go through userSelectRow, which stores the new selection before it notifies. Parent handlers run
// inside these calls, so state must be complete before a notification is sent.
bool isEditable(HWND window) {
  if (window->kind == ControlKind::Edit) return (window->style & ES_READONLY) == 0;
  return window->kind == ControlKind::ComboBox && (window->style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

void textChanged(HWND window) {
  notifyParent(window, window->kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE);
}

// Replaces the selection of an edit's text and leaves the caret after the new text.
void replaceSelection(HWND window, const std::string& with) {
  int size = static_cast<int>(window->text.size());
  // The two selection ends may come in either order and may lie past the end of the text, so they
  // are sorted and clamped first. With text "abcdef", ends 5 and 2 and the new text "X", positions
  // 2 to 5 are replaced, giving "abXf" with the caret at 3.
  int start = std::clamp(std::min(window->selStart, window->selEnd), 0, size);
  int end = std::clamp(std::max(window->selStart, window->selEnd), 0, size);
  window->text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
  window->selStart = window->selEnd = start + static_cast<int>(with.size());
}

bool isRadio(HWND window) {
  // Button types are numbers within the BS_TYPEMASK bits, not separate flags, so the type is
  // masked out and compared as a whole.
  DWORD type = window->style & BS_TYPEMASK;
  return window->kind == ControlKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// Moves the single selection of a list, combo or list view by a key; false for other keys.
bool stepSelection(HWND window, UINT key, int* index) {
  int count = static_cast<int>(window->rows.size());
  if (count == 0) return false;
  // A list view keeps its current row in caret, the other kinds in curSel; either may be -1 for
  // none.
  int current = window->kind == ControlKind::ListView ? window->caret : window->curSel;
  switch (key) {
    // With no current row (-1), Up and Down both give row 0. At either end the index stays where
    // it is but the result is still true, so the caller selects the same row again.
    case VK_UP: *index = std::max(0, current - 1); return true;
    case VK_DOWN: *index = std::min(count - 1, current + 1); return true;
    case VK_HOME: *index = 0; return true;
    case VK_END: *index = count - 1; return true;
    default: return false;
  }
}

void selectListViewRow(HWND window, int index) {
  auto* list = dynamic_cast<CListCtrl*>(window->object);
  if (list == nullptr) return;
  // An index of -1 addresses all rows, so the old selection and focus are cleared before the new
  // row gets both.
  list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  list->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void scrollKey(HWND window, UINT key) {
  // The vertical flag is a different style bit for scroll bars and trackbars, so the kind decides
  // which one to test.
  bool vertical = window->kind == ControlKind::ScrollBar ? (window->style & SBS_VERT) != 0
                                                          : (window->style & TBS_VERT) != 0;
  UINT code;
  switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return;
  }
  // A trackbar moves its own position before the parent hears of it, while for a scroll bar pos
  // stays as it was and only the code is passed on. In the range 0 to 10 with pos 8 and step 5,
  // Page Down aims at 13 and is clamped to 10.
  if (window->kind == ControlKind::Trackbar) {
    int delta = code == SB_LINEUP ? -1 : code == SB_LINEDOWN ? 1 : code == SB_PAGEUP ? -window->step
                : code == SB_PAGEDOWN ? window->step : 0;
    int target = code == SB_TOP ? window->rangeMin : code == SB_BOTTOM ? window->rangeMax : window->pos + delta;
    window->pos = std::clamp(target, window->rangeMin, window->rangeMax);
  }
  CWnd* parent = objectOf(window->parent);
  // Null when the object is not a CScrollBar; the parent's handler then receives a null bar.
  auto* bar = dynamic_cast<CScrollBar*>(window->object);
  if (parent == nullptr) return;
  UINT position = static_cast<UINT>(window->pos);
  if (vertical) {
    parent->OnVScroll(code, position, bar);
  } else {
    parent->OnHScroll(code, position, bar);
  }
}

void listBoxKey(HWND window, UINT key) {
  if ((window->style & LBS_WANTKEYBOARDINPUT) != 0) {
    if (auto* list = dynamic_cast<CListBox*>(window->object)) {
      HWND self = window;
      // The answer steers the key: -2 means the handler did all the work, 0 or more names the row
      // to select, and other values fall through to the normal key movement. The caret is raised
      // to at least 0 before it is passed as unsigned.
      int answer = list->VKeyToItem(key, static_cast<UINT>(std::max(0, self->caret)));
      if (answer == -2) return;
      if (answer >= 0) {
        userSelectRow(self, answer);
        return;
      }
    }
  }
  int index = 0;
  if (stepSelection(window, key, &index)) userSelectRow(window, index);
}

void listViewKey(HWND window, UINT key) {
  NMLVKEYDOWN keyDown{};
  keyDown.hdr.code = LVN_KEYDOWN;
  keyDown.wVKey = static_cast<WORD>(key);
  // Parent and id are read before the notification because the parent's handler may destroy this
  // window.
  HWND parent = window->parent;
  int id = window->id;
  notifyParent(window, keyDown.hdr);
  // The window is looked up again by id, and the selection moves only if it still exists.
  HWND self = findChild(parent, id);
  int index = 0;
  if (self != nullptr && stepSelection(self, key, &index)) selectListViewRow(self, index);
}

void editKey(HWND window, UINT key) {
  int size = static_cast<int>(window->text.size());
  switch (key) {
    case VK_DELETE:
      if (!isEditable(window)) return;
      // With nothing selected, Delete first widens the selection by the character after the caret,
      // so one replaceSelection call serves both cases. At the end of the text nothing changes and
      // no notification is sent.
      if (window->selStart == window->selEnd) {
        if (window->selEnd >= size) return;
        window->selEnd += 1;
      }
      replaceSelection(window, "");
      textChanged(window);
      return;
    case VK_HOME: window->selStart = window->selEnd = 0; return;
    case VK_END: window->selStart = window->selEnd = size; return;
    // Left and Right collapse a selection and step one further from its near edge: with 3 to 6
    // selected, Left puts the caret at 2 and Right at 7, within the limits of the text.
    case VK_LEFT: window->selStart = window->selEnd = std::max(0, std::min(window->selStart, window->selEnd) - 1); return;
    case VK_RIGHT: window->selStart = window->selEnd = std::min(size, std::max(window->selStart, window->selEnd) + 1); return;
    default: return;
  }
}

}  // namespace

void defaultChar(HWND window, UINT character) {
  if (!isEditable(window)) return;
  // Backspace must be handled before the range test below, which drops control characters. With no
  // selection it takes in the character before the caret; at position 0 it does nothing.
  if (character == VK_BACK) {
    if (window->selStart == window->selEnd) {
      if (window->selStart == 0) return;
      window->selStart -= 1;
    }
    replaceSelection(window, "");
    textChanged(window);
    return;
  }
  if (character < 0x20 || character > 0x7E) return;
  if ((window->style & ES_NUMBER) != 0 && (character < '0' || character > '9')) return;
  // A limitText of 0 means no limit. A full text still accepts a character while something is
  // selected, because replacing at least one character with one cannot make it longer.
  bool full = window->limitText > 0 && window->text.size() >= window->limitText &&
              window->selStart == window->selEnd;
  if (full) return;
  replaceSelection(window, std::string(1, static_cast<char>(character)));
  textChanged(window);
}

void defaultKeyDown(HWND window, UINT virtualKey) {
  switch (window->kind) {
    case ControlKind::Edit: editKey(window, virtualKey); return;
    case ControlKind::ListBox: listBoxKey(window, virtualKey); return;
    case ControlKind::ComboBox: {
      int index = 0;
      if (stepSelection(window, virtualKey, &index)) userSelectRow(window, index);
      if (virtualKey == VK_DELETE || virtualKey == VK_HOME || virtualKey == VK_END) editKey(window, virtualKey);
      return;
    }
    case ControlKind::ListView: listViewKey(window, virtualKey); return;
    case ControlKind::ScrollBar:
    case ControlKind::Trackbar: scrollKey(window, virtualKey); return;
    case ControlKind::Button:
      // Space takes the same path as a mouse click, so check boxes and radio buttons change state
      // here too.
      if (virtualKey == VK_SPACE) defaultClick(window);
      return;
    default: return;
  }
}

// Edits and combos report focus unconditionally, list boxes and buttons only when their notify
// style asks for it, and list and tree views send an NMHDR instead of a plain code.
void defaultFocusChange(HWND window, bool gained) {
  switch (window->kind) {
    case ControlKind::Edit: notifyParent(window, gained ? EN_SETFOCUS : EN_KILLFOCUS); return;
    case ControlKind::ComboBox: notifyParent(window, gained ? CBN_SETFOCUS : CBN_KILLFOCUS); return;
    case ControlKind::ListBox:
      if ((window->style & LBS_NOTIFY) != 0) notifyParent(window, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return;
    case ControlKind::Button:
      if ((window->style & BS_NOTIFY) != 0) notifyParent(window, gained ? BN_SETFOCUS : BN_KILLFOCUS);
      return;
    case ControlKind::ListView:
    case ControlKind::TreeView: {
      NMHDR header{};
      header.code = gained ? NM_SETFOCUS : NM_KILLFOCUS;
      notifyParent(window, header);
      return;
    }
    default: return;
  }
}

std::vector<HWND> radioGroup(HWND window) {
  std::vector<HWND> group;
  if (window->parent == nullptr) return group;
  auto& siblings = window->parent->children;
  std::size_t at = 0;
  while (at < siblings.size() && siblings[at].get() != window) ++at;
  std::size_t first = at;
  while (first > 0 && (siblings[first]->style & WS_GROUP) == 0) --first;
  for (std::size_t i = first; i < siblings.size(); ++i) {
    // The button at first may carry WS_GROUP itself as the start of the group, so only a later
    // WS_GROUP ends the walk.
    if (i > first && (siblings[i]->style & WS_GROUP) != 0) break;
    if (isRadio(siblings[i].get())) group.push_back(siblings[i].get());
  }
  return group;
}

void defaultClick(HWND window) {
  switch (window->kind) {
    case ControlKind::Button:
      switch (window->style & BS_TYPEMASK) {
        case BS_GROUPBOX: return;
        case BS_AUTOCHECKBOX: window->check = window->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
        // Cycles through the three check values: 0, 1, 2, then 0 again.
        case BS_AUTO3STATE: window->check = (window->check + 1) % 3; break;
        case BS_AUTORADIOBUTTON:
          for (HWND radio : radioGroup(window)) radio->check = radio == window ? BST_CHECKED : BST_UNCHECKED;
          break;
        default: break;
      }
      // Sent after the check state is updated, so a handler that reads the button sees the new
      // value.
      notifyParent(window, BN_CLICKED);
      return;
    case ControlKind::Static:
      if ((window->style & SS_NOTIFY) != 0) notifyParent(window, STN_CLICKED);
      return;
    case ControlKind::ListView:
    case ControlKind::TreeView: {
      NMITEMACTIVATE activate{};
      activate.hdr.code = NM_CLICK;
      // Only a list view has a current row to report; a tree view sends -1.
      activate.iItem = window->kind == ControlKind::ListView ? window->caret : -1;
      notifyParent(window, activate.hdr);
      return;
    }
    default: return;
  }
}

void userSelectRow(HWND window, int index) {
  int count = static_cast<int>(window->rows.size());
  // An index of -1 is accepted and clears the selection; anything else outside the rows is ignored
  // without a notification.
  if (index < -1 || index >= count) return;
  if (window->kind == ControlKind::ComboBox) {
    window->curSel = index;
    window->text = index >= 0 ? window->rows[static_cast<std::size_t>(index)].text : std::string();
    // The first notification may destroy the combo, so parent and id are saved and the second is
    // sent only if the window is still found.
    HWND parent = window->parent;
    int id = window->id;
    notifyParent(window, CBN_SELCHANGE);
    if (HWND self = findChild(parent, id)) notifyParent(self, CBN_SELENDOK);
    return;
  }
  if (window->kind != ControlKind::ListBox) return;
  bool multiple = (window->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  // In a multiple-selection list the chosen row becomes the only selected one and curSel stays -1;
  // in a single-selection list the row flags are all cleared and curSel alone holds the choice.
  for (int i = 0; i < count; ++i) window->rows[static_cast<std::size_t>(i)].selected = multiple && i == index;
  window->curSel = multiple ? -1 : index;
  window->caret = std::max(0, index);
  if ((window->style & LBS_NOTIFY) != 0) notifyParent(window, LBN_SELCHANGE);
}

}  // namespace trlvhost
