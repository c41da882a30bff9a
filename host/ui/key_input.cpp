// Key names, modifiers and the route of a key press.
#include "ui/key_input.h"

#include <cstdlib>
#include <vector>

#include "platform/host_text.h"
#include "ui/action_player.h"

namespace trlvhost {

namespace {

// Turns a key name into codes and sends the press through a control as a message loop would.
// pressKeyIn parses the name, moves the focus, then offers the key to PreTranslateMessage, dialog
// navigation and OnKeyDown, and after that its character to PreTranslateMessage and OnChar. The
// held modifiers are one shared state that GetKeyState reads. Since a handler may destroy the
// control, it is looked up again by parent and id between these steps.
struct KeyName {
  const char* name;
  UINT virtualKey;
  UINT character;
};

// Names must be lower case here, because parseKey compares them with lowered text. A character of
// 0 means that no WM_CHAR follows.
const KeyName keyNames[] = {
    {"enter", VK_RETURN, 0},  {"tab", VK_TAB, 0},       {"escape", VK_ESCAPE, 0},
    {"esc", VK_ESCAPE, 0},    {"delete", VK_DELETE, 0}, {"backspace", VK_BACK, VK_BACK},
    {"space", VK_SPACE, ' '}, {"up", VK_UP, 0},         {"down", VK_DOWN, 0},
    {"left", VK_LEFT, 0},     {"right", VK_RIGHT, 0},   {"home", VK_HOME, 0},
    {"end", VK_END, 0},       {"pageup", VK_PRIOR, 0},  {"pagedown", VK_NEXT, 0},
    {"insert", VK_INSERT, 0},
};

struct Modifiers {
  bool control = false;
  bool shift = false;
};

Modifiers& heldModifiers() {
  static Modifiers held;
  return held;
}

// Holds the key's modifiers down while it is handled.
class HeldKeys {
 public:
  // The earlier state is kept and put back, so a key pressed from inside another key's handler
  // does not lose the outer modifiers.
  explicit HeldKeys(const KeyPress& key) : m_before(heldModifiers()) {
    heldModifiers() = Modifiers{key.control, key.shift};
  }
  ~HeldKeys() { heldModifiers() = m_before; }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  Modifiers m_before;
};

HWND dialogOf(HWND control) {
  // The search starts at the parent, so the control itself is never the answer; null when no
  // dialog is above it.
  HWND w = control->parent;
  while (w != nullptr && w->kind != ControlKind::Dialog) w = w->parent;
  return w;
}

// The dialog that handles Enter and Escape: a property page's sheet, else the dialog.
HWND commandTarget(HWND dialog) {
  if (dialog != nullptr && dialog->parent != nullptr && dialog->parent->kind == ControlKind::Dialog) {
    return dialog->parent;
  }
  return dialog;
}

int defaultButtonOf(HWND dialog) {
  if (auto* box = dynamic_cast<CDialog*>(objectOf(dialog))) return static_cast<int>(LOWORD(box->GetDefID()));
  return IDOK;
}

bool isPushButton(HWND w) {
  // Check boxes, radio buttons and group boxes share the Button kind and differ only in these
  // style bits. Enter on one of them goes to the default button instead of clicking it.
  DWORD type = w->style & BS_TYPEMASK;
  return w->kind == ControlKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// PreTranslateMessage of the control, then of each parent; true when one swallowed it.
bool preTranslated(HWND control, MSG& message) {
  // The chain is collected before any handler runs, because a handler may destroy windows whose
  // parent links the walk still needs.
  std::vector<CWnd*> chain;
  for (HWND w = control; w != nullptr; w = w->parent) {
    if (w->object != nullptr) chain.push_back(w->object);
  }
  for (CWnd* object : chain) {
    // An earlier handler took this object's window away; the key counts as swallowed so that the
    // press stops.
    if (object->m_hWnd == nullptr) return true;
    if (object->PreTranslateMessage(&message)) return true;
  }
  return false;
}

// Tab, Enter and Escape as a dialog handles them; false for other keys.
bool dialogNavigation(HWND control, const KeyPress& key) {
  HWND dialog = dialogOf(control);
  if (dialog == nullptr) return false;
  CWnd* dialogObject = objectOf(dialog);
  if (key.virtualKey == VK_TAB) {
    // Shift searches backwards. Tab is used up even when there is no other control to go to.
    CWnd* next = dialogObject->GetNextDlgTabItem(objectOf(control), key.shift ? TRUE : FALSE);
    if (next != nullptr) next->SetFocus();
    return true;
  }
  if (key.virtualKey == VK_RETURN) {
    // A focused push button takes Enter itself, ahead of the dialog's default button.
    if (isPushButton(control)) {
      userClick(control);
      return true;
    }
    HWND target = commandTarget(dialog);
    sendCommand(*objectOf(target), defaultButtonOf(target));
    return true;
  }
  if (key.virtualKey == VK_ESCAPE) {
    HWND target = commandTarget(dialog);
    sendCommand(*objectOf(target), IDCANCEL);
    return true;
  }
  return false;
}

}  // namespace

// Expects a fresh KeyPress: modifiers are only ever switched on, and they may already be set when
// the answer is false.
bool parseKey(const std::string& name, KeyPress* key) {
  std::string rest = name;
  for (;;) {
    std::string lower = lowerAscii(rest);
    // The length test leaves a bare "Ctrl+" unstripped, and it is then rejected as a name. The
    // prefixes may come in either order and any case.
    if (lower.starts_with("ctrl+") && rest.size() > 5) {
      key->control = true;
      rest = rest.substr(5);
    } else if (lower.starts_with("shift+") && rest.size() > 6) {
      key->shift = true;
      rest = rest.substr(6);
    } else {
      break;
    }
  }
  std::string lower = lowerAscii(rest);
  for (const KeyName& k : keyNames) {
    if (lower == k.name) {
      key->virtualKey = k.virtualKey;
      key->character = k.character;
      return true;
    }
  }
  // A lone "f" is too short for this and is handled as a letter below. "F12" gives VK_F1 + 11;
  // "F13" falls through and is refused for its length.
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
    int n = std::atoi(lower.c_str() + 1);
    if (n >= 1 && n <= 12) {
      key->virtualKey = VK_F1 + static_cast<UINT>(n - 1);
      return true;
    }
  }
  // Visible ASCII only; a space has to be given by its name.
  if (rest.size() != 1 || rest[0] < 0x21 || rest[0] > 0x7E) return false;
  char c = rest[0];
  char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  // Letters use their upper-case code as the virtual key: "a" gives key 0x41 and character 0x61,
  // "Ctrl+C" key 0x43 and character 3.
  key->virtualKey = (upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') ? static_cast<UINT>(upper) : static_cast<UINT>(c);
  // With Ctrl a letter types its control character, as on the platform.
  key->character = key->control && upper >= 'A' && upper <= 'Z' ? static_cast<UINT>(upper - 'A' + 1) : static_cast<UINT>(c);
  return true;
}

bool pressKeyIn(HWND control, const std::string& name, std::string* why) {
  KeyPress key;
  if (!parseKey(name, &key)) {
    *why = "unknown key " + name;
    return false;
  }
  // Saved now, because the control may no longer exist after the first handler.
  HWND parent = control->parent;
  int id = control->id;
  setFocusWindow(control);
  // A focus handler may have moved the focus elsewhere; the key is then not delivered, yet the
  // press still counts as played.
  if (focusWindow() != control) return true;
  // Lives until the function returns, so GetKeyState sees the modifiers in each handler below and
  // every return restores them.
  HeldKeys held(key);
  MSG down{control, WM_KEYDOWN, key.virtualKey, 0};
  if (preTranslated(control, down)) return true;
  control = findChild(parent, id);
  if (control == nullptr || dialogNavigation(control, key)) return true;
  control->object->OnKeyDown(key.virtualKey, 1, 0);
  control = findChild(parent, id);
  // Keys such as the arrows type nothing and end here.
  if (control == nullptr || key.character == 0) return true;
  MSG typed{control, WM_CHAR, key.character, 0};
  if (preTranslated(control, typed)) return true;
  control = findChild(parent, id);
  if (control != nullptr) control->object->OnChar(key.character, 1, 0);
  return true;
}

}  // namespace trlvhost

SHORT GetKeyState(int virtualKey) {
  const auto& held = trlvhost::heldModifiers();
  bool down = (virtualKey == static_cast<int>(VK_CONTROL) && held.control) ||
              (virtualKey == static_cast<int>(VK_SHIFT) && held.shift);
  // -128 has the sign bit set, so both a test for < 0 and one with 0x8000 see the key as down.
  return down ? static_cast<SHORT>(-128) : static_cast<SHORT>(0);
}
