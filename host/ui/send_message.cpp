// CWnd::SendMessage for the messages the module sends to controls by number.
#include "ui/control_rows.h"
#include "ui/window.h"

namespace {

// LB_ and CB_ messages answered through the list functions.
LRESULT listMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object's class decides which group of messages applies, so an LB_ message sent to a combo
  // box is left unanswered here.
  auto* list = dynamic_cast<CListBox*>(&wnd);
  auto* combo = dynamic_cast<CComboBox*>(&wnd);
  // Both parameters are converted before the message is known; text may be used only in the cases
  // whose lParam really is a string.
  const char* text = reinterpret_cast<const char*>(lParam);
  int index = static_cast<int>(wParam);
  if (list != nullptr) {
    switch (message) {
      case LB_ADDSTRING: return list->AddString(text);
      case LB_DELETESTRING: return list->DeleteString(static_cast<UINT>(wParam));
      case LB_RESETCONTENT: list->ResetContent(); return 0;
      // LB_SETSEL has its parameters the other way round from its neighbours: the row is in lParam
      // and the on/off flag in wParam.
      case LB_SETSEL: return list->SetSel(static_cast<int>(lParam), static_cast<BOOL>(wParam));
      case LB_SETCURSEL: return list->SetCurSel(index);
      case LB_GETSEL: return list->GetSel(index);
      case LB_GETCURSEL: return list->GetCurSel();
      case LB_GETCOUNT: return list->GetCount();
      case LB_GETSELCOUNT: return list->GetSelCount();
      case LB_FINDSTRINGEXACT: return list->FindStringExact(index, text);
      default: break;
    }
  }
  if (combo != nullptr) {
    switch (message) {
      case CB_GETCOUNT: return combo->GetCount();
      case CB_GETCURSEL: return combo->GetCurSel();
      case CB_SETCURSEL: return combo->SetCurSel(index);
      case CB_FINDSTRINGEXACT: return combo->FindStringExact(index, text);
      default: break;
    }
  }
  // Marks a message that no case took. It cannot be -1, because LB_ERR and CB_ERR are real
  // answers, such as the current selection when nothing is selected.
  return -2;
}

}  // namespace

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Private messages go to WindowProc before the window check, so an object without a window
  // receives them too.
  if (message >= WM_USER) return WindowProc(message, wParam, lParam);
  if (!trlvhost::hasWindow(this, "SendMessage")) return 0;
  switch (message) {
    case WM_NEXTDLGCTL:
      if (auto* dialog = dynamic_cast<CDialog*>(this)) {
        // A nonzero lParam means that wParam names the control to focus, passed here as a CWnd
        // pointer and not as a window handle. Otherwise wParam only gives the direction: nonzero
        // for the previous control, zero for the next.
        if (lParam != 0) {
          dialog->GotoDlgCtrl(reinterpret_cast<CWnd*>(wParam));
        } else if (wParam != 0) {
          dialog->PrevDlgCtrl();
        } else {
          dialog->NextDlgCtrl();
        }
      }
      return 0;
    case WM_SETTEXT: SetWindowText(reinterpret_cast<const char*>(lParam)); return TRUE;
    case WM_GETTEXTLENGTH: return GetWindowTextLength();
    case WM_CLOSE: OnClose(); return 0;
    case EM_SETSEL:
      if (auto* edit = dynamic_cast<CEdit*>(this)) edit->SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    case EM_SCROLLCARET: return TRUE;
    case EM_SETREADONLY:
      if (auto* edit = dynamic_cast<CEdit*>(this)) return edit->SetReadOnly(static_cast<BOOL>(wParam));
      return FALSE;
    // The check state is read and written in the record itself, whatever the object's class, and
    // setting it raises no click.
    case BM_GETCHECK: return m_hWnd->check;
    case BM_SETCHECK: m_hWnd->check = static_cast<int>(wParam); return 0;
    default: break;
  }
  LRESULT answer = listMessage(*this, message, wParam, lParam);
  if (answer != -2) return answer;
  trlvhost::uiProtocolError("SendMessage", "message " + std::to_string(message) + " is not one the host answers");
  return 0;
}
