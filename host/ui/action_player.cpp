// The control actions of the dialog driver.
#include "ui/action_player.h"

#include <charconv>
#include <optional>

#include "platform/host_text.h"
#include "ui/control_defaults.h"
#include "ui/control_rows.h"
#include "ui/key_input.h"
#include "ui/snapshot.h"
#include "ui/tree_labels.h"

namespace trlvhost {

namespace {

// Plays one scripted action on a dialog control by making the state changes and sending the
// notifications that a user's input would cause. playControlAction finds the control, refuses it
// when hidden or disabled, moves the focus to it for verbs other than click and key, then hands it
// to a helper picked by verb, which picks again by kind of control. False with a reason means the
// action could not be played; true also covers an action that the dialog's own handlers refused or
// cut short. Handlers run in the middle of a step and may remove the control, which is why parent
// and id are kept to look it up again.
bool takesFocus(HWND control) {
  switch (control->kind) {
    case ControlKind::Static:
    case ControlKind::Progress:
    case ControlKind::Header: return false;
    case ControlKind::Button: return (control->style & BS_TYPEMASK) != BS_GROUPBOX;
    default: return true;
  }
}

// Gives the control the focus as a click or a Tab would; false when the window losing it
// kept it (a validation refused).
bool focusControl(HWND control) {
  // A control that takes no focus, such as a static or a group box, counts as success, so the
  // action goes on and the focus stays where it was.
  if (!takesFocus(control)) return true;
  setFocusWindow(control);
  // The focus is read back instead of assumed, since the control losing it may have pulled it back
  // during the call above.
  return focusWindow() == control;
}

// Accepts a whole decimal number and nothing else: "12" and "-3" pass, while "", " 12", "12x" and
// a value too large for int give no result.
std::optional<int> toInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The row an action names: its index, or the row whose text equals its text (any case).
bool rowOf(HWND control, const DialogAction& action, int* row, std::string* why) {
  // Text wins over indexes when an action carries both. Without text there must be exactly one
  // index, so an action naming several rows is refused here.
  if (action.byText) {
    *row = findRow(control, -1, action.text, true);
    if (*row < 0) *why = "no row " + quotedText(action.text);
    return *row >= 0;
  }
  if (action.indexes.size() != 1) {
    *why = "expected one row";
    return false;
  }
  *row = action.indexes.front();
  if (!validRow(control, *row)) *why = "no row " + std::to_string(*row);
  return validRow(control, *row);
}

// Scroll messages go to the parent's handler, not to the control. Scroll bars and trackbars take
// their direction from their style, and other kinds count as vertical. The bar argument is null
// when the control's object is not a CScrollBar, and nothing is sent when the parent has no
// object.
void sendScroll(HWND control, UINT code, int position) {
  bool vertical = control->kind == ControlKind::ScrollBar ? (control->style & SBS_VERT) != 0
                  : control->kind == ControlKind::Trackbar ? (control->style & TBS_VERT) != 0
                                                            : true;
  CWnd* parent = objectOf(control->parent);
  auto* bar = dynamic_cast<CScrollBar*>(control->object);
  if (parent == nullptr) return;
  if (vertical) {
    parent->OnVScroll(code, static_cast<UINT>(position), bar);
  } else {
    parent->OnHScroll(code, static_cast<UINT>(position), bar);
  }
}

// The text holds item and width parted by one blank: "2 80" makes item 2 80 wide. "2" alone, a
// negative width, an unknown item or anything after the width is refused before the header
// changes.
bool setHeaderWidth(HWND control, const std::string& text, std::string* why) {
  std::size_t blank = text.find(' ');
  auto item = toInt(text.substr(0, blank));
  auto width = blank == std::string::npos ? std::nullopt : toInt(text.substr(blank + 1));
  if (!item || !width || !validRow(control, *item) || *width < 0) {
    *why = "expected: set ID ITEM WIDTH";
    return false;
  }
  HDITEM changed{};
  changed.mask = HDI_WIDTH;
  changed.cxy = *width;
  NMHEADER track{};
  track.hdr.code = HDN_TRACK;
  track.iItem = *item;
  track.pitem = &changed;
  HWND parent = control->parent;
  int id = control->id;
  // The width is stored before the first notification, so a handler that reads the header during
  // HDN_TRACK already finds the new value. The header is then looked up again, and HDN_ITEMCHANGED
  // is sent only if it still exists.
  control->rows[static_cast<std::size_t>(*item)].width = *width;
  notifyParent(control, track.hdr);
  if (HWND again = findChild(parent, id)) {
    track.hdr.code = HDN_ITEMCHANGED;
    notifyParent(again, track.hdr);
  }
  return true;
}

bool playSet(HWND control, const DialogAction& action, std::string* why) {
  switch (control->kind) {
    case ControlKind::Edit:
      if ((control->style & ES_READONLY) != 0) {
        *why = "the edit is read-only";
        return false;
      }
      // The new text is in place before EN_UPDATE, and EN_UPDATE comes before EN_CHANGE, so both
      // handlers read the text just typed.
      setText(control, action.text);
      notifyParent(control, EN_UPDATE);
      if (HWND again = findChild(control->parent, control->id)) notifyParent(again, EN_CHANGE);
      return true;
    case ControlKind::ComboBox:
      // A drop-down list has no edit field, so its text can only pick an existing row, and this
      // goes through the same userSelectRow call as a select action.
      if ((control->style & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
        int row = findRow(control, -1, action.text, true);
        if (row < 0) {
          *why = "no row " + quotedText(action.text);
          return false;
        }
        userSelectRow(control, row);
        return true;
      }
      setText(control, action.text);
      // Typing text that equals a row makes that row current, whatever the case of the letters;
      // otherwise the result is negative and no row is current.
      control->curSel = findRow(control, -1, action.text, true);
      notifyParent(control, CBN_EDITUPDATE);
      if (HWND again = findChild(control->parent, control->id)) notifyParent(again, CBN_EDITCHANGE);
      return true;
    case ControlKind::ScrollBar:
    case ControlKind::Trackbar:
    case ControlKind::UpDown: {
      auto pos = toInt(action.text);
      if (!pos) {
        *why = "expected a position";
        return false;
      }
      // Sliders and spins move before the handler runs. A scroll bar does not: its handler gets
      // the position as an argument and has to store it.
      if (control->kind != ControlKind::ScrollBar) control->pos = *pos;
      sendScroll(control, SB_THUMBPOSITION, *pos);
      return true;
    }
    case ControlKind::Header: return setHeaderWidth(control, action.text, why);
    default:
      *why = "cannot set the text of a " + kindWord(*control);
      return false;
  }
}

bool selectListRows(HWND control, const DialogAction& action, std::string* why) {
  bool multiple = (control->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  // One row, or a row named by text, takes the ordinary user selection even in a
  // multiple-selection list. Only an action with several indexes goes on to the code below.
  if (!multiple || action.byText || action.indexes.size() == 1) {
    int row = 0;
    if (!rowOf(control, action, &row, why)) return false;
    userSelectRow(control, row);
    return true;
  }
  // Every index is checked before any row changes, so one bad index leaves the old selection as it
  // was.
  for (int index : action.indexes) {
    if (!validRow(control, index)) {
      *why = "no row " + std::to_string(index);
      return false;
    }
  }
  // The new set replaces the old selection instead of adding to it, and the parent gets a single
  // LBN_SELCHANGE for the whole set, only when the list has LBS_NOTIFY.
  for (auto& row : control->rows) row.selected = false;
  for (int index : action.indexes) control->rows[static_cast<std::size_t>(index)].selected = true;
  control->caret = action.indexes.back();
  if ((control->style & LBS_NOTIFY) != 0) notifyParent(control, LBN_SELCHANGE);
  return true;
}

bool selectListViewRows(HWND control, const DialogAction& action, std::string* why) {
  std::vector<int> rows = action.indexes;
  if (action.byText) {
    int row = findRow(control, -1, action.text, true);
    if (row < 0) {
      *why = "no row " + quotedText(action.text);
      return false;
    }
    rows = {row};
  }
  if (rows.empty() || ((control->style & LVS_SINGLESEL) != 0 && rows.size() > 1)) {
    *why = rows.empty() ? "expected a row" : "the list takes one row";
    return false;
  }
  for (int row : rows) {
    if (!validRow(control, row)) {
      *why = "no row " + std::to_string(row);
      return false;
    }
  }
  auto* list = dynamic_cast<CListCtrl*>(control->object);
  if (list == nullptr) {
    *why = "the list view has no list object";
    return false;
  }
  // Item -1 stands for all items, so the old selection and focus are cleared first. For rows 2 and
  // 5, row 2 then becomes selected, and row 5 selected and focused.
  list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // The window handle is tested before each row because a handler reacting to a state change may
  // destroy the list; the remaining rows and the click are then left out.
  for (std::size_t i = 0; i < rows.size() && list->m_hWnd != nullptr; ++i) {
    UINT state = LVIS_SELECTED | (i + 1 == rows.size() ? LVIS_FOCUSED : 0u);
    list->SetItemState(rows[i], state, state);
  }
  if (list->m_hWnd != nullptr) defaultClick(list->m_hWnd);
  return true;
}

// Walks the tree depth first, parents before children, with one index counted down across all
// levels. With A holding B, followed by C, index 2 becomes 1 after A and 0 after B, so C is
// returned. The root is not counted, and whether a branch is expanded plays no part. By text, the
// first match in the same order wins.
TreeNode* treeNodeAt(TreeNode& node, int& index, const DialogAction& action) {
  for (auto& child : node.children) {
    bool hit = action.byText ? equalsIgnoringCase(child->text, action.text) : index == 0;
    if (hit) return child.get();
    --index;
    if (TreeNode* found = treeNodeAt(*child, index, action)) return found;
  }
  return nullptr;
}

bool selectTab(HWND control, const DialogAction& action, std::string* why) {
  int row = 0;
  if (!rowOf(control, action, &row, why)) return false;
  NMHDR changing{};
  changing.code = TCN_SELCHANGING;
  HWND parent = control->parent;
  int id = control->id;
  // A nonzero answer to TCN_SELCHANGING means the dialog keeps its page. The action still counts
  // as played, because a user's click would have been refused in the same way.
  if (notifyParent(control, changing) != 0) return true;
  HWND again = findChild(parent, id);
  if (again == nullptr) return true;
  // The selection moves between the two notifications: the TCN_SELCHANGING handler still sees the
  // old tab, and the TCN_SELCHANGE handler sees the new one.
  again->curSel = row;
  NMHDR change{};
  change.code = TCN_SELCHANGE;
  notifyParent(again, change);
  return true;
}

bool playSelect(HWND control, const DialogAction& action, std::string* why) {
  switch (control->kind) {
    case ControlKind::ListBox: return selectListRows(control, action, why);
    case ControlKind::ComboBox: {
      int row = 0;
      if (!rowOf(control, action, &row, why)) return false;
      userSelectRow(control, row);
      return true;
    }
    case ControlKind::ListView: return selectListViewRows(control, action, why);
    case ControlKind::TreeView: {
      // An action with neither index nor text picks the first item. treeNodeAt changes this local
      // copy while counting, so the action itself stays intact.
      int index = action.indexes.empty() ? 0 : action.indexes.front();
      TreeNode* node = treeNodeAt(control->treeRoot, index, action);
      auto* tree = dynamic_cast<CTreeCtrl*>(control->object);
      if (node == nullptr || tree == nullptr) {
        *why = "no such item";
        return false;
      }
      tree->SelectItem(reinterpret_cast<HTREEITEM>(node));
      return true;
    }
    case ControlKind::Tab: return selectTab(control, action, why);
    default:
      *why = "cannot select in a " + kindWord(*control);
      return false;
  }
}

bool playCheck(HWND control, const DialogAction& action, bool wanted, std::string* why) {
  if (control->kind == ControlKind::ListView) {
    auto* list = dynamic_cast<CListCtrl*>(control->object);
    if (action.indexes.size() != 1 || list == nullptr || (control->listExStyle & LVS_EX_CHECKBOXES) == 0 ||
        !validRow(control, action.indexes.front())) {
      *why = "expected a row of a list view with check boxes";
      return false;
    }
    list->SetCheck(action.indexes.front(), wanted ? TRUE : FALSE);
    return true;
  }
  std::string word = kindWord(*control);
  if (word != "check" && word != "radio") {
    *why = "not a check box or radio button";
    return false;
  }
  if (word == "radio" && !wanted) {
    *why = "a radio button is cleared by checking another of its group";
    return false;
  }
  int target = wanted ? BST_CHECKED : BST_UNCHECKED;
  // A box already in the wanted state is not clicked, so its handler does not run.
  if (control->check == target) return true;
  DWORD type = control->style & BS_TYPEMASK;
  // A three-state box reaches the wanted state in at most two clicks; the state is read
  // again after each, since the dialog's handler may set the box itself.
  int clicks = type == BS_AUTO3STATE ? 2 : 1;
  HWND parent = control->parent;
  int id = control->id;
  // A three-state box goes from unchecked to checked to indeterminate and round again, so clearing
  // a checked one takes two clicks. The loop stops early once the state is reached or the control
  // is gone.
  for (int i = 0; i < clicks; ++i) {
    HWND again = findChild(parent, id);
    if (again == nullptr || again->check == target) break;
    userClick(again);
  }
  return true;
}

// Types the label of the item being edited, else of the selected item after starting its
// edit, and presses Enter (Escape without a text).
bool playLabel(HWND control, const DialogAction& action, std::string* why) {
  auto* tree = dynamic_cast<CTreeCtrl*>(control->object);
  if (control->kind != ControlKind::TreeView || tree == nullptr) {
    *why = "not a tree view";
    return false;
  }
  if ((control->style & TVS_EDITLABELS) == 0) {
    *why = "the labels of the tree cannot be edited";
    return false;
  }
  // A label edit already under way is taken over as it is; a new one starts only when none is
  // open, and then needs a selected item.
  if (control->treeEditing == nullptr) {
    if (control->treeSelected == nullptr) {
      *why = "no item is selected";
      return false;
    }
    HWND parent = control->parent;
    int id = control->id;
    if (!tree->EditLabel(reinterpret_cast<HTREEITEM>(control->treeSelected))) return true;  // refused
    control = findChild(parent, id);
    if (control == nullptr) return true;
  }
  endLabelEdit(control, action.byText ? &action.text : nullptr);
  return true;
}

bool playScroll(HWND control, const DialogAction& action, std::string* why) {
  struct CodeWord {
    const char* word;
    UINT code;
  };
  static const CodeWord codes[] = {{"lineup", SB_LINEUP},   {"linedown", SB_LINEDOWN}, {"pageup", SB_PAGEUP},
                                   {"pagedown", SB_PAGEDOWN}, {"top", SB_TOP},         {"bottom", SB_BOTTOM}};
  if (control->kind != ControlKind::ScrollBar && control->kind != ControlKind::Trackbar &&
      control->kind != ControlKind::UpDown) {
    *why = "not a scroll bar, slider or spin";
    return false;
  }
  for (const CodeWord& c : codes) {
    if (action.text == c.word) {
      // The words send the current position along with the code and store nothing in the control;
      // moving it is left to the parent's handler.
      sendScroll(control, c.code, control->pos);
      return true;
    }
  }
  if (auto pos = toInt(action.text)) {
    sendScroll(control, SB_THUMBPOSITION, *pos);
    return true;
  }
  *why = "expected lineup, linedown, pageup, pagedown, top, bottom or a position";
  return false;
}

}  // namespace

void userClick(HWND control) {
  HWND parent = control->parent;
  int id = control->id;
  if (!focusControl(control)) return;
  // Taking the focus runs handlers that may remove the control, so it is looked up again before
  // the click reaches its object.
  HWND again = findChild(parent, id);
  if (again != nullptr && again->object != nullptr) again->object->OnLButtonDown(0, CPoint());
}

void sendCommand(CWnd& dialog, int id) {
  // The id need not belong to a control: without one the handle is null and the command still
  // reaches OnCommand, as with Escape in a dialog that has no Cancel button.
  HWND button = findChild(dialog.m_hWnd, id);
  dialog.OnCommand(MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool playControlAction(CWnd& owner, const DialogAction& action, std::string* why) {
  HWND control = findChild(owner.m_hWnd, action.control);
  if (control == nullptr) {
    *why = "no control " + std::to_string(action.control);
    return false;
  }
  if (!control->visible || !control->enabled) {
    *why = "control " + std::to_string(action.control) + (control->visible ? " is disabled" : " is hidden");
    return false;
  }
  HWND parent = control->parent;
  int id = control->id;
  if (action.verb == DialogVerb::Click) {
    // A click that names rows of a list view becomes a row selection, which ends with the click
    // itself; without rows the control as a whole is clicked.
    if (control->kind == ControlKind::ListView && !action.indexes.empty()) {
      return selectListViewRows(control, action, why);
    }
    userClick(control);
    return true;
  }
  if (action.verb == DialogVerb::Key) return pressKeyIn(control, action.text, why);
  // Every other action starts with the control taking the focus; a refusal ends it there.
  if (!focusControl(control)) return true;
  control = findChild(parent, id);
  if (control == nullptr) return true;
  switch (action.verb) {
    case DialogVerb::Set: return playSet(control, action, why);
    case DialogVerb::Select: return playSelect(control, action, why);
    case DialogVerb::Check: return playCheck(control, action, true, why);
    case DialogVerb::Uncheck: return playCheck(control, action, false, why);
    case DialogVerb::DblClick:
      if (!action.indexes.empty() || action.byText) {
        bool selected = control->kind == ControlKind::ListView ? selectListViewRows(control, action, why)
                        : control->kind == ControlKind::ListBox ? selectListRows(control, action, why)
                                                                : (*why = "rows are only in lists", false);
        if (!selected) return false;
      }
      // Selecting the rows may have closed the window, so the double click goes only to a control
      // that can still be found.
      if (HWND again = findChild(parent, id); again != nullptr && again->object != nullptr) {
        again->object->OnLButtonDblClk(0, CPoint());
      }
      return true;
    case DialogVerb::Scroll: return playScroll(control, action, why);
    case DialogVerb::Label: return playLabel(control, action, why);
    default:
      *why = "not a control action";
      return false;
  }
}

}  // namespace trlvhost
