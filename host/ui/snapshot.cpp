// Transcript lines of controls.
#include "ui/snapshot.h"

#include <algorithm>

#include "platform/bitmaps.h"
#include "ui/device_context.h"

namespace trlvhost {

namespace {

// Turns the visible controls of a window into transcript text. describeControls walks the direct
// children in order and gives each to describeOne, which picks a layout by control kind. Kinds
// that hold rows go on to appendRows, and a tree view goes to appendTree, so one control can yield
// several lines. Each piece ends with its own newline, so the results can simply be joined.
std::string checkMark(int check, bool radio) {
  if (radio) return check == BST_CHECKED ? "(o)" : "( )";
  return check == BST_CHECKED ? "[x]" : check == BST_INDETERMINATE ? "[?]" : "[ ]";
}

// The button type is a number in the low style bits, not a set of flags, so it is masked out and
// compared whole. BS_AUTOCHECKBOX (3) contains the bit of BS_DEFPUSHBUTTON (1) and would be marked
// as default by a plain bit test.
std::string flags(const HWND__& w) {
  std::string out;
  if (!w.enabled) out += " (disabled)";
  if (w.kind == ControlKind::Edit && (w.style & ES_READONLY) != 0) out += " (read-only)";
  if (w.kind == ControlKind::Button && (w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) out += " (default)";
  return out;
}

// What the owner paints for a row of an owner-drawn list, on the row's line.
void appendPaintedRow(const HWND__& w, int row, std::string& out) {
  const std::vector<PaintOp> ops = paintListRow(w, row);
  // The first operation brings the " paints: " lead and later ones a "; ". A row with no
  // operations leaves the line as it was.
  for (std::size_t k = 0; k < ops.size(); ++k) out += (k == 0 ? " paints: " : "; ") + describePaintOp(ops[k]);
}

void appendRows(const HWND__& w, std::string& out) {
  for (std::size_t i = 0; i < w.rows.size(); ++i) {
    const ListRow& row = w.rows[i];
    // A combo box and a single-selection list box hold one index in curSel, where -1 matches no
    // row. Multiple-selection list boxes and list views keep the mark on each row instead.
    bool selected = w.kind == ControlKind::ComboBox ? static_cast<int>(i) == w.curSel
                    : w.kind == ControlKind::ListBox && (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0
                        ? static_cast<int>(i) == w.curSel
                        : row.selected;
    out += selected ? "    * " : "      ";
    out += std::to_string(i);
    if (w.kind == ControlKind::ListView && (w.listExStyle & LVS_EX_CHECKBOXES) != 0) {
      out += " " + checkMark(row.checked ? BST_CHECKED : BST_UNCHECKED, false);
    }
    if (w.kind == ControlKind::ListView) {
      out += " | " + row.text;
      // Column 0 is the row's own text, so column c reads subItems[c - 1]. Cells never set print
      // empty: three columns and one sub-item "x" give "| text | x |  |".
      for (std::size_t c = 1; c < std::max<std::size_t>(w.columns.size(), 1); ++c) {
        out += " | " + (c <= row.subItems.size() ? row.subItems[c - 1] : std::string());
      }
      out += " |";
      if (row.image >= 0) out += " image " + std::to_string(row.image);
      appendPaintedRow(w, static_cast<int>(i), out);
    } else {
      out += " " + quotedText(row.text);
    }
    out += "\n";
  }
}

// The node passed in is not printed, only what is below it, so the call with the root starts at
// its children with depth 0. Each level adds two blanks after the mark column. The selection is
// matched by node address, so two nodes with equal text are told apart.
void appendTree(const TreeNode& node, const TreeNode* selected, int depth, std::string& out) {
  for (const auto& child : node.children) {
    out += child.get() == selected ? "    * " : "      ";
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + quotedText(child->text) + "\n";
    appendTree(*child, selected, depth + 1, out);
  }
}

std::string describeOne(const HWND__& w) {
  std::string head = "  " + std::to_string(w.id) + " " + kindWord(w);
  switch (w.kind) {
    case ControlKind::Button: {
      std::string word = kindWord(w);
      // Only check boxes and radio buttons get a state mark; kindWord decides which a button is.
      std::string mark = word == "check" || word == "radio" ? " " + checkMark(w.check, word == "radio") : "";
      std::string picture = (w.style & BS_BITMAP) != 0 ? " bitmap " + bitmapName(w.bitmap) : "";
      return head + mark + " " + quotedText(w.text) + picture + flags(w) + "\n";
    }
    case ControlKind::Static:
      // A picture has no caption to quote, so its bitmap name stands in that place.
      if ((w.style & SS_TYPEMASK) == SS_BITMAP) return head + " bitmap " + bitmapName(w.bitmap) + flags(w) + "\n";
      return head + " " + quotedText(w.text) + flags(w) + "\n";
    case ControlKind::Edit: return head + " " + quotedText(w.text) + flags(w) + "\n";
    case ControlKind::ComboBox: {
      std::string out = head + " " + quotedText(w.text) + " (" + std::to_string(w.rows.size()) + " rows)" + flags(w) + "\n";
      appendRows(w, out);
      return out;
    }
    case ControlKind::ListBox:
    case ControlKind::Tab: {
      std::string out = head + " (" + std::to_string(w.rows.size()) + " rows)" + flags(w) + "\n";
      appendRows(w, out);
      return out;
    }
    case ControlKind::ListView: {
      std::string out = head + " (" + std::to_string(w.rows.size()) + " rows)";
      if (!w.columns.empty()) {
        out += " |";
        for (const ListColumn& c : w.columns) out += " " + c.heading + " |";
      }
      out += flags(w) + "\n";
      appendRows(w, out);
      return out;
    }
    case ControlKind::Header: {
      std::string out = head + " |";
      for (const ListRow& item : w.rows) out += " " + item.text + " " + std::to_string(item.width) + " |";
      return out + flags(w) + "\n";
    }
    case ControlKind::TreeView: {
      std::string out = head + flags(w) + "\n";
      appendTree(w.treeRoot, w.treeSelected, 0, out);
      return out;
    }
    case ControlKind::ScrollBar:
    case ControlKind::UpDown:
    case ControlKind::Trackbar:
    case ControlKind::Progress:
      // Position and range on one line, such as "5 in 0..100".
      return head + " " + std::to_string(w.pos) + " in " + std::to_string(w.rangeMin) + ".." +
             std::to_string(w.rangeMax) + flags(w) + "\n";
    case ControlKind::Dialog: return head + " " + quotedText(w.text) + "\n";
  }
  return head + "\n";
}

}  // namespace

// Line breaks become the two characters \n, which keeps a value on one transcript line.
// Backslashes are escaped as well, so a typed \n, printed as \\n, still differs from a real line
// break.
std::string quotedText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string describeControls(HWND window) {
  std::string out;
  for (const auto& child : window->children) {
    // Nested dialog windows are skipped, and there is no descent into the children of a control.
    if (child->visible && child->kind != ControlKind::Dialog) out += describeOne(*child);
  }
  return out;
}

}  // namespace trlvhost
