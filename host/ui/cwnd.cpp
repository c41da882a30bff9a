// CWnd: window creation and destruction, text, state, geometry, focus, SendMessage and the
// default handlers of window messages.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host_text.h"
#include "ui/control_defaults.h"
#include "ui/control_rows.h"
#include "ui/window.h"
#include "uiapi.h"

using trlvhost::ControlKind;

namespace {

// Backs each CWnd method with the window record behind m_hWnd, reading and changing its text,
// style, rectangle and state directly. Child lookups go by control id through findChild, and input
// handlers pass to the shared control defaults unless a derived class replaces them. Commands and
// notifications take another path: OnCommand and OnNotify search the message maps with
// findHandler, from the most derived class towards the base, and invoke the first match. Methods
// check for a missing window first and return a neutral result, many after reporting a protocol
// error.
CRect screenRect(HWND window) {
  CRect r = window->rect;
  for (HWND p = window->parent; p != nullptr; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
  return r;
}

// The client area starts at the window's top left corner, since no frame or caption is taken into
// account.
CPoint clientOrigin(HWND window) {
  CRect r = screenRect(window);
  return CPoint(r.left, r.top);
}

}  // namespace

CWnd::~CWnd() {
  if (m_hWnd == nullptr) return;
  HWND window = m_hWnd;
  // The record may already point to another object, so the link is cleared only if it still leads
  // here.
  if (window->object == this) window->object = nullptr;
  // Cleared before the window is discarded, so this half-destroyed object no longer refers to it.
  m_hWnd = nullptr;
  // A default object belongs to the window record itself, so its end must not discard the window
  // in turn.
  if (window->defaultObject.get() != this) trlvhost::discardWindow(window);
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) {
  return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id) {
  ControlKind kind;
  // The null test must come first; kind is set only when the class name is recognised, and the
  // early return keeps it from being used otherwise.
  if (className == nullptr || !trlvhost::kindOfClassName(className, &kind)) {
    trlvhost::uiProtocolError("CWnd::Create", std::string("unknown window class ") +
                                                  (className != nullptr ? className : "(null)"));
    return FALSE;
  }
  if (m_hWnd != nullptr || parent == nullptr || parent->m_hWnd == nullptr) {
    trlvhost::uiProtocolError("CWnd::Create", m_hWnd != nullptr ? "the object already has a window"
                                                                : "the parent has no window");
    return FALSE;
  }
  // The id is narrowed to 16 bits and sign-extended, so 0xFFFF is stored as -1. SubclassDlgItem
  // converts its id the same way, which lets the lookup match.
  trlvhost::createWindow(kind, static_cast<int>(static_cast<short>(id)), style, exStyle,
                         windowName != nullptr ? windowName : "", CRect(rect), parent->m_hWnd, this);
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  trlvhost::destroyWindow(m_hWnd);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = parent != nullptr ? trlvhost::findChild(parent->m_hWnd, static_cast<int>(static_cast<short>(id))) : nullptr;
  if (control == nullptr) {
    trlvhost::uiProtocolError("SubclassDlgItem", "no control " + std::to_string(static_cast<int>(id)));
    return FALSE;
  }
  // Attaching the same object to the same control again succeeds without change, so this test must
  // precede the one for an existing window.
  if (control->object == this) return TRUE;
  if (m_hWnd != nullptr) {
    trlvhost::uiProtocolError("SubclassDlgItem", "the object already has a window");
    return FALSE;
  }
  // Both directions of the link are set together: the record leads to the object and the object to
  // the record.
  control->object = this;
  m_hWnd = control;
  return TRUE;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd != nullptr ? m_hWnd->id : 0; }

CWnd* CWnd::GetDlgItem(int id) const {
  return trlvhost::objectOf(trlvhost::findChild(m_hWnd, id));
}

CWnd* CWnd::GetParent() const {
  return m_hWnd != nullptr ? trlvhost::objectOf(m_hWnd->parent) : nullptr;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  if (m_hWnd == nullptr) return nullptr;
  std::vector<HWND> stops;
  int at = -1;
  for (auto& child : m_hWnd->children) {
    HWND c = child.get();
    // The position is noted before the push, so at is the index the control itself gets in stops.
    if (control != nullptr && c == control->m_hWnd) at = static_cast<int>(stops.size());
    bool isStop = c->visible && c->enabled && (c->style & WS_TABSTOP) != 0;
    // The starting control joins the list even if it is no tab stop, because its place among its
    // siblings decides what comes next.
    if (isStop || (control != nullptr && c == control->m_hWnd)) stops.push_back(c);
  }
  int count = static_cast<int>(stops.size());
  for (int k = 1; k <= count; ++k) {
    // Without a starting control the base is chosen so that the first step lands on the last stop
    // going back, or on the first going forward.
    int base = at >= 0 ? at : (previous ? 0 : -1);
    // Adding count before the second remainder keeps the index positive. With 3 stops, going back
    // from 0 gives -1, which becomes 2.
    int i = ((base + (previous ? -k : k)) % count + count) % count;
    HWND c = stops[static_cast<std::size_t>(i)];
    // Tested again because the starting control may be in the list without being a stop. If it is
    // one, the last round can return it when there is no other.
    if (c->visible && c->enabled && (c->style & WS_TABSTOP) != 0) return c->object;
  }
  return nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
  if (!trlvhost::hasWindow(this, "SetWindowText")) return;
  // Null counts as empty text, and setText also moves the caret to the end.
  trlvhost::setText(m_hWnd, text != nullptr ? text : "");
}

void CWnd::GetWindowText(CString& text) const {
  if (!trlvhost::hasWindow(this, "GetWindowText")) {
    text.Empty();
    return;
  }
  text = m_hWnd->text;
}

int CWnd::GetWindowText(LPTSTR buffer, int size) const {
  if (buffer == nullptr || size <= 0) return 0;
  bool window = trlvhost::hasWindow(this, "GetWindowText");
  // Without a window the buffer still receives an empty string, so callers do not read stale
  // contents.
  return trlvhost::copyToBuffer(window ? m_hWnd->text : std::string(), buffer, size);
}

int CWnd::GetWindowTextLength() const {
  return trlvhost::hasWindow(this, "GetWindowTextLength") ? static_cast<int>(m_hWnd->text.size()) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
  if (CWnd* item = GetDlgItem(id)) {
    item->SetWindowText(text);
  } else {
    trlvhost::uiProtocolError("SetDlgItemText", "no control " + std::to_string(id));
  }
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) {
    trlvhost::uiProtocolError("GetDlgItemText", "no control " + std::to_string(id));
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  char text[32];
  if (isSigned) {
    // The same bits are shown as signed or unsigned: 4294967295 becomes "-1" when signed. Either
    // form fits well within 32 characters.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "%u", value);
  }
  SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  // Trailing blanks would otherwise stop the conversion short of the terminator and make the
  // number invalid.
  text.Trim();
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  // The whole text has to be a number: "12a" stops at the "a" and yields 0 with translated set to
  // FALSE. A negative value counts only when isSigned is set.
  bool ok = !text.IsEmpty() && end != nullptr && *end == '\0' && (isSigned || value >= 0);
  if (translated != nullptr) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
  if (auto* button = static_cast<CButton*>(GetDlgItem(id))) {
    button->SetCheck(static_cast<int>(check));
  } else {
    trlvhost::uiProtocolError("CheckDlgButton", "no control " + std::to_string(id));
  }
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  HWND button = trlvhost::findChild(m_hWnd, id);
  return button != nullptr ? static_cast<UINT>(button->check) : 0;
}

// Sets the check state of each child whose id is in the range and sends no notification. If
// checkId lies outside the range, all of them end up unchecked.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  if (m_hWnd == nullptr) return;
  for (auto& child : m_hWnd->children) {
    if (child->id >= firstId && child->id <= lastId) child->check = child->id == checkId ? BST_CHECKED : BST_UNCHECKED;
  }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  if (m_hWnd == nullptr) return 0;
  for (auto& child : m_hWnd->children) {
    // The first match in child order is returned, not the lowest id; 0 means none is checked.
    if (child->id >= firstId && child->id <= lastId && child->check == BST_CHECKED) return child->id;
  }
  return 0;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!trlvhost::hasWindow(this, "EnableWindow")) return FALSE;
  // Taken before the change, because the result tells whether the window was disabled earlier.
  BOOL wasDisabled = m_hWnd->enabled ? FALSE : TRUE;
  bool now = enable != FALSE;
  // OnEnable runs only on a real change, so enabling an enabled window has no effect.
  if (m_hWnd->enabled != now) {
    m_hWnd->enabled = now;
    if (now) {
      // The enabled flag and WS_DISABLED say the same thing and must change together, since
      // GetStyle returns the style bits.
      m_hWnd->style &= ~WS_DISABLED;
    } else {
      m_hWnd->style |= WS_DISABLED;
      // A disabled window may not keep the focus.
      if (trlvhost::focusWindow() == m_hWnd) trlvhost::setFocusWindow(nullptr);
    }
    OnEnable(enable);
  }
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd != nullptr && m_hWnd->enabled ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int command) {
  if (!trlvhost::hasWindow(this, "ShowWindow")) return FALSE;
  BOOL wasVisible = m_hWnd->visible ? TRUE : FALSE;
  // Every command except SW_HIDE counts as showing the window.
  bool now = command != SW_HIDE;
  if (m_hWnd->visible != now) {
    m_hWnd->visible = now;
    // Keeps WS_VISIBLE in step with the visible flag.
    m_hWnd->style = now ? (m_hWnd->style | WS_VISIBLE) : (m_hWnd->style & ~WS_VISIBLE);
    // Focus is given up only when the window that holds it is the one being hidden.
    if (!now && trlvhost::focusWindow() == m_hWnd) trlvhost::setFocusWindow(nullptr);
    OnShowWindow(now ? TRUE : FALSE, 0);
  }
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd != nullptr && m_hWnd->visible ? TRUE : FALSE; }

DWORD CWnd::GetStyle() const { return m_hWnd != nullptr ? m_hWnd->style : 0; }

DWORD CWnd::GetExStyle() const { return m_hWnd != nullptr ? m_hWnd->exStyle : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT /*flags*/) {
  if (!trlvhost::hasWindow(this, "ModifyStyle")) return FALSE;
  DWORD before = m_hWnd->style;
  // Bits are removed before others are added, so a bit named in both arguments ends up set.
  m_hWnd->style = (before & ~remove) | add;
  // Both flags are derived anew from the style, so changing WS_VISIBLE or WS_DISABLED here takes
  // effect without a call to OnShowWindow or OnEnable.
  m_hWnd->visible = (m_hWnd->style & WS_VISIBLE) != 0;
  m_hWnd->enabled = (m_hWnd->style & WS_DISABLED) == 0;
  return before != m_hWnd->style ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT /*flags*/) {
  if (!trlvhost::hasWindow(this, "ModifyStyleEx")) return FALSE;
  DWORD before = m_hWnd->exStyle;
  m_hWnd->exStyle = (before & ~remove) | add;
  return before != m_hWnd->exStyle ? TRUE : FALSE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL /*repaint*/) {
  if (!trlvhost::hasWindow(this, "MoveWindow")) return;
  // The rectangle is stored relative to the parent, as right and bottom edges rather than width
  // and height.
  m_hWnd->rect = CRect(x, y, x + width, y + height);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* /*insertAfter*/, int x, int y, int cx, int cy, UINT flags) {
  if (!trlvhost::hasWindow(this, "SetWindowPos")) return FALSE;
  CRect r = m_hWnd->rect;
  // A move keeps the size: (10, 10, 110, 60) moved to 20, 30 becomes (20, 30, 120, 80).
  if ((flags & SWP_NOMOVE) == 0) r = CRect(x, y, x + r.Width(), y + r.Height());
  // Runs after the move so that the new size is measured from the new corner.
  if ((flags & SWP_NOSIZE) == 0) r = CRect(r.left, r.top, r.left + cx, r.top + cy);
  m_hWnd->rect = r;
  if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(SW_SHOW);
  // Hiding comes last, so it wins if both flags are given.
  if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const {
  *rect = m_hWnd != nullptr ? screenRect(m_hWnd) : CRect();
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
  if (!trlvhost::hasWindow(this, "GetWindowPlacement") || placement == nullptr) return FALSE;
  *placement = WINDOWPLACEMENT{};
  placement->length = sizeof(WINDOWPLACEMENT);
  // Only shown and hidden are told apart; there is no minimised or maximised state to report.
  placement->showCmd = static_cast<UINT>(m_hWnd->visible ? SW_SHOWNORMAL : SW_HIDE);
  placement->rcNormalPosition = m_hWnd->rect;
  return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
  if (!trlvhost::hasWindow(this, "SetWindowPlacement") || placement == nullptr) return FALSE;
  // The position is set before visibility changes, so OnShowWindow sees the new rectangle.
  MoveWindow(&placement->rcNormalPosition);
  ShowWindow(placement->showCmd == static_cast<UINT>(SW_HIDE) ? SW_HIDE : SW_SHOW);
  return TRUE;
}

void CWnd::GetClientRect(LPRECT rect) const {
  *rect = m_hWnd != nullptr ? CRect(0, 0, m_hWnd->rect.Width(), m_hWnd->rect.Height()) : CRect();
}

void CWnd::ScreenToClient(LPRECT rect) const {
  if (m_hWnd == nullptr) return;
  // With a parent at 100, 50 and a child at 10, 20 the origin is 110, 70, so screen point 115, 75
  // becomes 5, 5.
  CPoint origin = clientOrigin(m_hWnd);
  static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::ScreenToClient(POINT* point) const {
  if (m_hWnd == nullptr) return;
  CPoint origin = clientOrigin(m_hWnd);
  point->x -= origin.x;
  point->y -= origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
  if (m_hWnd == nullptr) return;
  CPoint origin = clientOrigin(m_hWnd);
  static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ClientToScreen(POINT* point) const {
  if (m_hWnd == nullptr) return;
  CPoint origin = clientOrigin(m_hWnd);
  point->x += origin.x;
  point->y += origin.y;
}

// Nothing is drawn: invalidation has no effect on a headless window.
void CWnd::Invalidate(BOOL /*erase*/) {}
void CWnd::InvalidateRect(LPCRECT /*rect*/, BOOL /*erase*/) {}
void CWnd::UpdateWindow() {}

void CWnd::SetFont(CFont* font, BOOL /*redraw*/) {
  if (!trlvhost::hasWindow(this, "SetFont")) return;
  // Only the pointer is kept, so the font object must outlive its use by the window.
  m_hWnd->font = font;
  // A null font clears the pointer but leaves the last size in place.
  if (font != nullptr && font->pointSize() > 0) m_hWnd->fontSize = font->pointSize();
}

CFont* CWnd::GetFont() const { return m_hWnd != nullptr ? m_hWnd->font : nullptr; }

CWnd* CWnd::SetFocus() {
  if (!trlvhost::hasWindow(this, "SetFocus")) return nullptr;
  return trlvhost::objectOf(trlvhost::setFocusWindow(m_hWnd));
}

CWnd* CWnd::GetFocus() { return trlvhost::objectOf(trlvhost::focusWindow()); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBox(m_hWnd, text, caption, type);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  if (!trlvhost::hasWindow(this, "UpdateData")) return FALSE;
  // The exchange object carries the direction into DoDataExchange and collects any failure, which
  // decides the result.
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return dx.failed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange* /*dx*/) {}

BOOL CWnd::PreTranslateMessage(MSG* /*message*/) { return FALSE; }

// A derived handler that does not call this version suppresses the default editing; the same holds
// for keys, focus changes and clicks below.
void CWnd::OnChar(UINT character, UINT /*repeatCount*/, UINT /*flags*/) {
  if (m_hWnd != nullptr) trlvhost::defaultChar(m_hWnd, character);
}

void CWnd::OnKeyDown(UINT virtualKey, UINT /*repeatCount*/, UINT /*flags*/) {
  if (m_hWnd != nullptr) trlvhost::defaultKeyDown(m_hWnd, virtualKey);
}

void CWnd::OnSetFocus(CWnd* /*oldWnd*/) {
  if (m_hWnd != nullptr) trlvhost::defaultFocusChange(m_hWnd, true);
}

void CWnd::OnKillFocus(CWnd* /*newWnd*/) {
  if (m_hWnd != nullptr) trlvhost::defaultFocusChange(m_hWnd, false);
}

void CWnd::OnEnable(BOOL /*enable*/) {}
void CWnd::OnShowWindow(BOOL /*show*/, UINT /*status*/) {}
void CWnd::OnVScroll(UINT /*code*/, UINT /*position*/, CScrollBar* /*scrollBar*/) {}
void CWnd::OnHScroll(UINT /*code*/, UINT /*position*/, CScrollBar* /*scrollBar*/) {}

void CWnd::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {
  if (m_hWnd != nullptr) trlvhost::defaultClick(m_hWnd);
}

void CWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
  if (m_hWnd == nullptr) return;
  switch (m_hWnd->kind) {
    case ControlKind::ListBox: trlvhost::notifyParent(m_hWnd, LBN_DBLCLK); break;
    case ControlKind::ComboBox: trlvhost::notifyParent(m_hWnd, CBN_DBLCLK); break;
    case ControlKind::Button: trlvhost::notifyParent(m_hWnd, BN_DOUBLECLICKED); break;
    case ControlKind::Static:
      // Static controls stay silent unless SS_NOTIFY is set, as with single clicks.
      if ((m_hWnd->style & SS_NOTIFY) != 0) trlvhost::notifyParent(m_hWnd, STN_DBLCLK);
      break;
    case ControlKind::ListView:
    case ControlKind::TreeView: {
      NMITEMACTIVATE activate{};
      activate.hdr.code = NM_DBLCLK;
      // The row is the list view's caret; a tree view reports -1.
      activate.iItem = m_hWnd->kind == ControlKind::ListView ? m_hWnd->caret : -1;
      trlvhost::notifyParent(m_hWnd, activate.hdr);
      break;
    }
    default: break;
  }
}

void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  // The control id is sign-extended from the low word, so 0xFFFF becomes -1 and matches map
  // entries written with a negative id. The high word holds the notification code.
  UINT id = static_cast<UINT>(static_cast<int>(static_cast<short>(LOWORD(wParam))));
  const AFX_MSGMAP_ENTRY* entry = findHandler(WM_COMMAND, HIWORD(wParam), id);
  // FALSE tells the caller that no map entry handled the command.
  if (entry == nullptr) return FALSE;
  entry->invoke(this, id, nullptr, nullptr);
  return TRUE;
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* result) {
  // The LPARAM carries a pointer to the header, which must stay valid until the handler returns.
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  UINT id = static_cast<UINT>(header->idFrom);
  const AFX_MSGMAP_ENTRY* entry = findHandler(WM_NOTIFY, header->code, id);
  if (entry == nullptr) return FALSE;
  // The handler gets the header itself and the caller's result pointer, so it can read the
  // extended structure and answer through result.
  entry->invoke(this, id, header, result);
  return TRUE;
}

LRESULT CWnd::WindowProc(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  // An entry with message 0 ends the list, and the null base function ends the chain of maps;
  // findHandler relies on both.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CWnd::findHandler(UINT message, UINT code, UINT id) const {
  // Starting at the object's own map lets an entry in a derived class take precedence over one in
  // its base.
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
      // Ids are compared as signed numbers so that -1 is below 0 and not a huge value; an entry
      // covers the range from nID to nLastID, both included.
      bool inRange = static_cast<int>(id) >= static_cast<int>(e->nID) &&
                     static_cast<int>(id) <= static_cast<int>(e->nLastID);
      if (e->nMessage == message && e->nCode == code && inRange) return e;
    }
  }
  return nullptr;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName) {
  // The size arrives in tenths of a point and is cut to whole points: 85 becomes 8.
  m_pointSize = pointSizeTenths / 10;
  m_faceName = faceName != nullptr ? faceName : "";
  return TRUE;
}
