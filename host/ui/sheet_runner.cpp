// The property sheet runner, CPropertySheet and CPropertyPage.
#include "ui/sheet_runner.h"

#include "platform/resource_library.h"
#include "ui/action_player.h"
#include "ui/dialog_runner.h"
#include "ui/snapshot.h"
#include "ui/template_window.h"
#include "transcript.h"

namespace trlvhost {

namespace {

// The sheet's buttons, left to right, and their sizes in pixels.
struct SheetButton {
  int id;
  const char* caption;
};
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;

// A page's own caption wins over its template's, and with neither the result is empty. The tab
// labels and the lookup of a page by text both use this, so a page is found by the label it shows.
CString pageCaption(CPropertyPage& page) {
  if (!page.caption().IsEmpty()) return page.caption();
  const DialogTemplate* found = selectedResources().findDialog(static_cast<int>(page.templateId()));
  return found != nullptr ? CString(found->caption) : CString();
}

}  // namespace

bool SheetRunner::openSheet() {
  if (m_sheet.m_captionId != 0) {
    CString caption;
    caption.LoadString(m_sheet.m_captionId);
    m_sheet.m_caption = caption;
  }
  // Clears what an earlier run left behind, so the same sheet object can be opened again. With
  // m_active at -1, GetActivePage falls back to the start page.
  m_sheet.m_ending = false;
  m_sheet.m_nModalResult = 0;
  m_sheet.m_active = -1;
  m_sheet.m_shown.assign(m_sheet.m_pages.size(), false);
  HWND window = createWindow(ControlKind::Dialog, 0, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, m_sheet.m_caption,
                             CRect(0, 0, 480, 400), nullptr, &m_sheet);
  std::vector<SheetButton> buttons{{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  if ((m_sheet.m_psh.dwFlags & PSH_NOAPPLYNOW) == 0) buttons.push_back({static_cast<int>(ID_APPLY_NOW), "&Apply"});
  if ((m_sheet.m_psh.dwFlags & PSH_HASHELP) != 0) buttons.push_back({IDHELP, "Help"});
  // Each button takes 75 + 6 = 81 pixels, so three of them start at 480 - 243 = 237 and the row
  // ends 6 pixels short of the right edge.
  int x = 480 - static_cast<int>(buttons.size()) * (buttonWidth + 6);
  for (const SheetButton& b : buttons) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (b.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    createWindow(ControlKind::Button, b.id, style, 0, b.caption, CRect(x, 370, x + buttonWidth, 370 + buttonHeight), window, nullptr);
    x += buttonWidth + 6;
  }
  HWND tab = createWindow(ControlKind::Tab, sheetTabId, WS_CHILD | WS_VISIBLE, 0, "", CRect(6, 6, 474, 360), window, nullptr);
  // Tab rows are added in page order, which lets showPage use a page index directly as the tab's
  // selection.
  for (CPropertyPage* page : m_sheet.m_pages) {
    ListRow row;
    row.text = pageCaption(*page);
    tab->rows.push_back(row);
  }
  m_sheet.OnInitDialog();
  // OnInitDialog is overridable and may have destroyed the window, so the handle is tested after
  // it.
  return m_sheet.m_hWnd != nullptr;
}

bool SheetRunner::showPage(int index) {
  CPropertyPage* page = m_sheet.GetPage(index);
  if (page == nullptr) return false;
  // A page gets its window when it is first shown. Pages never visited have none, and apply and
  // cancel pass over them by way of m_shown.
  if (page->m_hWnd == nullptr) {
    const DialogTemplate* found = templateFor(static_cast<int>(page->templateId()), "CPropertySheet");
    if (found == nullptr) return false;
    page->m_sheet = &m_sheet;
    page->m_ending = false;
    windowFromTemplate(*found, *page, m_sheet.m_hWnd);
    page->m_hWnd->rect.OffsetRect(7, 28);
    m_sheet.m_shown[static_cast<std::size_t>(index)] = true;
    page->OnInitDialog();
  }
  // The page's OnInitDialog may have taken its window away, so it is tested again before use.
  if (page->m_hWnd == nullptr) return false;
  for (CPropertyPage* other : m_sheet.m_pages) {
    if (other != page && other->m_hWnd != nullptr) other->m_hWnd->visible = false;
  }
  page->m_hWnd->visible = true;
  int previous = m_sheet.m_active;
  // The index changes before OnSetActive so that a handler asking for the active page gets the new
  // one. A refusal restores only the index; the other pages are already hidden, so the caller has
  // to show one again, as activate does.
  m_sheet.m_active = index;
  if (!page->OnSetActive()) {
    m_sheet.m_active = previous;
    return false;
  }
  if (HWND tab = findChild(m_sheet.m_hWnd, sheetTabId)) tab->curSel = index;
  describeActivePage();
  return true;
}

void SheetRunner::describeActivePage() {
  CPropertyPage* page = m_sheet.GetActivePage();
  if (page == nullptr || page->m_hWnd == nullptr) return;
  transcript().write("[page " + std::to_string(page->templateId()) + " " + quotedText(page->m_hWnd->text) + "]\n" +
                     describeControls(page->m_hWnd));
}

INT_PTR SheetRunner::runModal() {
  if (m_sheet.m_pages.empty()) {
    uiProtocolError("CPropertySheet::DoModal", "the sheet has no pages");
    return -1;
  }
  if (!openSheet()) return -1;
  std::string tabs;
  for (std::size_t i = 0; i < m_sheet.m_pages.size(); ++i) {
    tabs += (i == 0 ? "" : " | ") + std::to_string(i) + " " + quotedText(pageCaption(*m_sheet.m_pages[i]));
  }
  transcript().write("[property sheet " + quotedText(m_sheet.m_hWnd->text) + ": " + tabs + "]\n");
  // Read after openSheet, so a page chosen in the sheet's OnInitDialog still counts. A start
  // outside the range, such as 5 with three pages, opens page 0.
  int start = m_sheet.m_startPage >= 0 && m_sheet.m_startPage < m_sheet.GetPageCount() ? m_sheet.m_startPage : 0;
  if (!showPage(start)) {
    m_sheet.m_nModalResult = -1;
  } else {
    // m_runner is set only while the driver runs the sheet. SetActivePage and OnCommand use it to
    // tell a running sheet from one that is merely being prepared.
    m_sheet.m_runner = this;
    dialogDriver().runModal(*this);
    m_sheet.m_runner = nullptr;
  }
  // The result is taken before the window is destroyed, so nothing run during destruction can
  // alter what the caller gets.
  INT_PTR result = m_sheet.m_nModalResult;
  if (m_sheet.m_hWnd != nullptr) destroyWindow(m_sheet.m_hWnd);
  transcript().write("[property sheet ended: " + resultName(result) + "]\n");
  return result;
}

bool SheetRunner::activate(int index) {
  if (index == m_sheet.m_active) return true;
  CPropertyPage* current = m_sheet.GetActivePage();
  // The page being left may refuse. By default OnKillActive collects its data with UpdateData, so
  // input that fails there keeps the user on the page.
  if (current != nullptr && !current->OnKillActive()) return false;
  int previous = m_sheet.m_active;
  if (showPage(index)) return true;
  // Going back is a full showing: the old page gets OnSetActive again and is described in the
  // transcript a second time.
  if (previous >= 0) showPage(previous);
  return false;
}

void SheetRunner::apply(bool close) {
  CPropertyPage* current = m_sheet.GetActivePage();
  // The active page must give up its data before any page is applied; if it refuses, nothing has
  // been applied yet.
  if (current != nullptr && !current->OnKillActive()) return;
  for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
    if (!m_sheet.m_shown[static_cast<std::size_t>(i)]) continue;
    CPropertyPage* page = m_sheet.m_pages[static_cast<std::size_t>(i)];
    if (!page->OnApply()) {
      // The page that refuses is brought to the front and the loop stops. Pages before it have
      // already been applied and are not undone.
      if (i != m_sheet.m_active) showPage(i);
      return;
    }
    page->m_modified = false;
  }
  // Reached only when every page shown has accepted, so a refusal leaves the sheet open even after
  // OK.
  if (close) end(IDOK);
}

void SheetRunner::cancel() {
  CPropertyPage* current = m_sheet.GetActivePage();
  // Only the active page can veto the cancel; after that, each page that was shown gets OnReset.
  if (current != nullptr && !current->OnQueryCancel()) return;
  for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
    if (m_sheet.m_shown[static_cast<std::size_t>(i)]) m_sheet.m_pages[static_cast<std::size_t>(i)]->OnReset();
  }
  end(IDCANCEL);
}

void SheetRunner::end(int result) {
  m_sheet.m_nModalResult = result;
  // Ending only sets the result and this flag. The window stays until runModal destroys it, so
  // handlers still running can use it.
  m_sheet.m_ending = true;
}

bool SheetRunner::sheetCommand(int id) {
  switch (id) {
    case IDOK: apply(true); return true;
    case IDCANCEL: cancel(); return true;
    case static_cast<int>(ID_APPLY_NOW): apply(false); return true;
    case IDHELP: {
      CPropertyPage* page = m_sheet.GetActivePage();
      WPARAM help = MAKEWPARAM(ID_HELP, 0);
      // Help goes to the active page first and to the sheet only if the page does not take it.
      // Naming CWnd's version bypasses the sheet's own OnCommand.
      if (page == nullptr || !page->OnCommand(help, 0)) m_sheet.CWnd::OnCommand(help, 0);
      return true;
    }
    default: return false;
  }
}

std::string SheetRunner::label() const { return "property sheet"; }

bool SheetRunner::matches(const DialogAction& action) const {
  if (!action.dialogName.empty()) return false;
  CPropertyPage* page = m_sheet.GetActivePage();
  // An action without an id fits whichever page is active; one with an id must name the active
  // page's template, since a sheet has no template of its own here.
  return !action.dialogId || (page != nullptr && *action.dialogId == static_cast<int>(page->templateId()));
}

bool SheetRunner::play(const DialogAction& action, std::string* why) {
  switch (action.verb) {
    case DialogVerb::Page: {
      int index = -1;
      for (int i = 0; i < m_sheet.GetPageCount() && action.byText; ++i) {
        // The loop does not stop at a match, so of several pages with the same caption the last is
        // chosen.
        if (pageCaption(*m_sheet.m_pages[static_cast<std::size_t>(i)]) == action.text) index = i;
      }
      if (!action.byText && action.indexes.size() == 1) index = action.indexes.front();
      if (index < 0 || index >= m_sheet.GetPageCount()) {
        *why = "no such page";
        return false;
      }
      // The action counts as played even if a page refuses the change; the page that stays active
      // shows in the transcript.
      activate(index);
      return true;
    }
    case DialogVerb::Ok:
    case DialogVerb::Cancel: {
      HWND button = findChild(m_sheet.m_hWnd, action.verb == DialogVerb::Ok ? IDOK : IDCANCEL);
      userClick(button);
      return true;
    }
    case DialogVerb::Close: cancel(); return true;
    case DialogVerb::Yes:
    case DialogVerb::No: *why = "yes and no answer a message box"; return false;
    default: break;
  }
  // The sheet's own buttons come before a page control with the same id. The tab is excluded, as
  // pages are changed with the Page verb.
  if (action.hasControl && findChild(m_sheet.m_hWnd, action.control) != nullptr &&
      action.control != sheetTabId) {
    return playControlAction(m_sheet, action, why);
  }
  CPropertyPage* page = m_sheet.GetActivePage();
  if (page == nullptr || page->m_hWnd == nullptr) {
    *why = "no page is active";
    return false;
  }
  return playControlAction(*page, action, why);
}

// Ends at once without OnQueryCancel or OnReset, so no page can hold an abandoned sheet open.
void SheetRunner::abandon() { end(IDCANCEL); }

}  // namespace trlvhost

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_captionId(captionId) {
  if (captionId != 0) m_caption.LoadString(captionId);
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
void CPropertyPage::SetModified(BOOL changed) { m_modified = changed != FALSE; }
LRESULT CPropertyPage::OnQuerySiblings(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
void CPropertyPage::CancelToClose() {}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
  if (m_sheet == nullptr) return 0;
  for (CPropertyPage* page : m_sheet->m_pages) {
    if (page == this || page->m_hWnd == nullptr) continue;
    // The first nonzero answer ends the round, so later pages are not asked. Pages without a
    // window were skipped above.
    if (LRESULT answer = page->OnQuerySiblings(wParam, lParam)) return answer;
  }
  return 0;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_captionId(captionId), m_pParentWnd(parent), m_startPage(static_cast<int>(selectPage)) {}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : m_caption(caption), m_pParentWnd(parent), m_startPage(static_cast<int>(selectPage)) {}

CPropertySheet::~CPropertySheet() {
  // The sheet does not own its pages: it only clears their pointers back to it, so pages must
  // still exist when the sheet is destroyed.
  for (CPropertyPage* page : m_pages) page->m_sheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr) return;
  page->m_sheet = this;
  m_pages.push_back(page);
  // m_shown runs parallel to m_pages, so adding or removing a page must change both.
  m_shown.push_back(false);
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
  if (page->m_hWnd != nullptr) trlvhost::destroyWindow(page->m_hWnd);
  page->m_sheet = nullptr;
  m_pages.erase(m_pages.begin() + index);
  m_shown.erase(m_shown.begin() + index);
  // Keeps the index inside the shorter list: removing page 2 of three while it is active leaves 1,
  // and removing the only page leaves -1.
  if (m_active >= GetPageCount()) m_active = GetPageCount() - 1;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_hWnd != nullptr) {
    trlvhost::uiProtocolError("CPropertySheet::DoModal", "the sheet is already open");
    return -1;
  }
  trlvhost::SheetRunner runner(*this);
  return runner.runModal();
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  // Before any page has been activated this gives the start page, which may have no window yet;
  // callers therefore test the handle as well as the pointer.
  return m_active >= 0 ? GetPage(m_active) : GetPage(m_startPage);
}

int CPropertySheet::GetActiveIndex() const { return m_active >= 0 ? m_active : m_startPage; }

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  for (int i = 0; i < GetPageCount(); ++i) {
    if (m_pages[static_cast<std::size_t>(i)] == page) return i;
  }
  return -1;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  // With no runner the choice is only remembered as the start page, and no page is asked for its
  // consent.
  if (m_runner == nullptr) {
    m_startPage = index;
    return TRUE;
  }
  return m_runner->activate(index) ? TRUE : FALSE;
}

// A page that is not in the sheet gives index -1, which the overload above turns down.
BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void CPropertySheet::SetTitle(LPCTSTR title, UINT /*style*/) {
  m_caption = title;
  if (m_hWnd != nullptr) m_hWnd->text = m_caption;
}

void CPropertySheet::EndDialog(int result) {
  m_nModalResult = result;
  m_ending = true;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Handlers found by CWnd come first, so a class that handles one of the sheet's buttons itself
  // replaces the runner's action for it.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED || m_runner == nullptr) return FALSE;
  return m_runner->sheetCommand(static_cast<int>(LOWORD(wParam))) ? TRUE : FALSE;
}
