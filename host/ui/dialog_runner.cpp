// The dialog runner and CDialog.
#include "ui/dialog_runner.h"

#include "ui/action_player.h"
#include "ui/snapshot.h"
#include "ui/template_window.h"
#include "transcript.h"

namespace trlvhost {

namespace {

// Gives the focus to the first control with a tab stop, as a dialog does when its
// OnInitDialog returns TRUE.
void focusFirstControl(CDialog& dialog) {
  if (CWnd* first = dialog.GetNextDlgTabItem(nullptr)) first->SetFocus();
}

}  // namespace

// Also used by press, which names a refused button this way. Any id outside the cases is written
// as a number, so EndDialog(1001) appears in the transcript as "1001".
std::string resultName(INT_PTR result) {
  switch (result) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    default: return std::to_string(result);
  }
}

// False means only that no template was found. OnInitDialog may end the dialog or destroy its
// window and the answer is still true, so a caller learns from ended() or m_hWnd whether anything
// is left to play on.
bool DialogRunner::open() {
  m_id = static_cast<int>(m_dialog->m_nIDTemplate);
  const DialogTemplate* found = templateFor(m_id, "CDialog");
  if (found == nullptr) return false;
  // Cleared before OnInitDialog runs, because OnInitDialog may call EndDialog itself; clearing
  // later would lose that result.
  m_dialog->m_ending = false;
  m_dialog->m_nModalResult = 0;
  windowFromTemplate(*found, *m_dialog, nullptr);
  // This comes before OnInitDialog so that a SetDefID call made there wins. With several
  // DEFPUSHBUTTON entries the last one counts; with none, m_defId keeps its value.
  for (const ControlTemplate& c : found->controls) {
    if (c.keyword == "DEFPUSHBUTTON") m_dialog->m_defId = static_cast<UINT>(c.id);
  }
  // The order of the tests matters: OnInitDialog runs first, and only then is it known whether the
  // window survived and the dialog is still going. When it returns FALSE the focus stays where the
  // handler put it.
  if (m_dialog->OnInitDialog() && m_dialog->m_hWnd != nullptr && !m_dialog->m_ending) focusFirstControl(*m_dialog);
  if (m_dialog->m_hWnd == nullptr) return true;
  transcript().write("[" + label() + " " + quotedText(m_dialog->m_hWnd->text) + "]\n" + describeControls(m_dialog->m_hWnd));
  return true;
}

// Returns -1 when the dialog could not be opened. Otherwise the driver plays actions until ended()
// is true, and the result is copied before the window is destroyed.
INT_PTR DialogRunner::runModal() {
  if (!open()) return -1;
  dialogDriver().runModal(*this);
  INT_PTR result = m_dialog->m_nModalResult;
  // A handler may already have destroyed the window, which also ends the loop.
  if (m_dialog->m_hWnd != nullptr) destroyWindow(m_dialog->m_hWnd);
  transcript().write("[" + label() + " ended: " + resultName(result) + "]\n");
  return result;
}

std::string DialogRunner::label() const { return "dialog " + std::to_string(m_id); }

// A runner knows its dialog only by number, so an action that gives a name never matches. An
// action with neither name nor id matches any dialog; one with id 348 matches only when m_id is
// 348.
bool DialogRunner::matches(const DialogAction& action) const {
  if (!action.dialogName.empty()) return false;
  return !action.dialogId || *action.dialogId == m_id;
}

bool DialogRunner::press(int id, std::string* why) {
  HWND button = findChild(m_dialog->m_hWnd, id);
  // A hidden button counts as a missing one: the command goes straight to the dialog, so Cancel
  // works without a Cancel button. True means the command was delivered, not that the dialog
  // ended, since OnOK may refuse.
  if (button == nullptr || !button->visible) {
    sendCommand(*m_dialog, id);
    return true;
  }
  if (!button->enabled) {
    *why = resultName(id) + " is disabled";
    return false;
  }
  userClick(button);
  return true;
}

bool DialogRunner::play(const DialogAction& action, std::string* why) {
  // m_dialog is null once detach() has been called.
  if (m_dialog == nullptr || m_dialog->m_hWnd == nullptr) {
    *why = "the dialog is closed";
    return false;
  }
  switch (action.verb) {
    case DialogVerb::Ok: return press(IDOK, why);
    case DialogVerb::Cancel: return press(IDCANCEL, why);
    // Close calls OnClose directly, so a disabled Cancel button does not stop it as it stops the
    // Cancel verb.
    case DialogVerb::Close: m_dialog->OnClose(); return true;
    case DialogVerb::Yes:
    case DialogVerb::No: *why = "yes and no answer a message box"; return false;
    case DialogVerb::Page: *why = "page is for property sheets"; return false;
    default: return playControlAction(*m_dialog, action, why);
  }
}

// The reason from press is dropped. With OK disabled, or with UpdateData failing in OnOK, the
// dialog is still open afterwards.
void DialogRunner::accept() {
  std::string why;
  if (m_dialog != nullptr && m_dialog->m_hWnd != nullptr) press(IDOK, &why);
}

// The null test must come first, because a detached runner has no dialog to ask.
bool DialogRunner::ended() const { return m_dialog == nullptr || m_dialog->m_ending || m_dialog->m_hWnd == nullptr; }

void DialogRunner::modelessActionEnded() {
  if (m_dialog == nullptr || !m_dialog->m_modeless || m_dialog->m_hWnd == nullptr) return;
  if (m_dialog->SendMessage(WM_ACAD_KEEPFOCUS) == 0) {
    acedGetAcadFrame()->SetFocus();
    return;
  }
  // When the focus is already in this dialog it is left alone, so the control that has it does not
  // lose it.
  if (topLevelOf(focusWindow()) != m_dialog->m_hWnd) m_dialog->SetFocus();
}

// Sets the fields without OnCancel or EndDialog; a modal window is destroyed later, by runModal.
void DialogRunner::abandon() {
  if (m_dialog == nullptr) return;
  m_dialog->m_nModalResult = IDCANCEL;
  m_dialog->m_ending = true;
}

}  // namespace trlvhost

// m_runner is set only by Create. Detaching comes first because the driver may keep a closed
// runner for a while, and that runner must no longer reach this object.
CDialog::~CDialog() {
  if (m_runner != nullptr) {
    m_runner->detach();
    trlvhost::dialogDriver().closeModeless(m_runner);
    m_runner = nullptr;
  }
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd != nullptr) {
    trlvhost::uiProtocolError("CDialog::DoModal", "the dialog is already open");
    return -1;
  }
  m_modeless = false;
  trlvhost::DialogRunner runner(*this);
  return runner.runModal();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd != nullptr) {
    trlvhost::uiProtocolError("CDialog::Create", "the dialog is already open");
    return FALSE;
  }
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  m_modeless = true;
  auto runner = std::make_unique<trlvhost::DialogRunner>(*this);
  if (!runner->open()) return FALSE;
  // The plain pointer is taken before the move; from then on the driver owns the runner and
  // m_runner only refers to it.
  m_runner = runner.get();
  trlvhost::dialogDriver().openModeless(std::move(runner));
  return TRUE;
}

BOOL CDialog::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  if (m_runner != nullptr) {
    trlvhost::transcript().write("[" + m_runner->label() + " closed]\n");
    m_runner->detach();
    trlvhost::dialogDriver().closeModeless(m_runner);
    // Cleared so that the destructor does not close the same runner again.
    m_runner = nullptr;
  }
  // The last thing done here: PostNcDestroy may delete this dialog.
  return CWnd::DestroyWindow();
}

// Only marks the end: a modal window exists until runModal destroys it, so the calling handler can
// still use its controls. A modeless one is hidden and stays until DestroyWindow.
void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_ending = true;
  if (m_modeless && m_hWnd != nullptr) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// When UpdateData rejects a value, the dialog stays open and no result is set.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

void CDialog::NextDlgCtrl() const {
  if (CWnd* next = GetNextDlgTabItem(GetFocus(), FALSE)) next->SetFocus();
}

void CDialog::PrevDlgCtrl() const {
  if (CWnd* previous = GetNextDlgTabItem(GetFocus(), TRUE)) previous->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control != nullptr) control->SetFocus();
}

void CDialog::SetDefID(UINT id) { m_defId = id; }

// The id is in the low word, so callers take LOWORD: id 1 gives 0x534B0001.
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(MAKEWPARAM(m_defId, 0x534B)); }

// Converts the rectangle in place; before the window exists a font size of 8 is assumed.
void CDialog::MapDialogRect(LPRECT rect) const {
  int size = m_hWnd != nullptr ? m_hWnd->fontSize : 8;
  rect->left = trlvhost::dialogUnitsToPixelsX(rect->left, size);
  rect->right = trlvhost::dialogUnitsToPixelsX(rect->right, size);
  rect->top = trlvhost::dialogUnitsToPixelsY(rect->top, size);
  rect->bottom = trlvhost::dialogUnitsToPixelsY(rect->bottom, size);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The base class goes first, so OnOK and OnCancel run only for a click that it did not handle.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (static_cast<int>(LOWORD(wParam))) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
  }
}
