// The character filter and the validation of the numeric edit control.
#include "core/controls/num_edit.h"

#include <cmath>
#include <cstdio>

#include "core/controls/invio_edit.h"
#include "core/number_text.h"

namespace trlv {

namespace {

constexpr const char* kInvalidValueMessage = "\nSpecified value is invalid";
// The text getValue reads, at most.
constexpr int kValueTextLimit = 199;

bool isDigit(UINT c) { return c >= '0' && c <= '9'; }
bool controlKeyDown() { return GetKeyState(static_cast<int>(VK_CONTROL)) < 0; }

}  // namespace

void CadvNumEdit::setRules(SignRule sign, std::int32_t zeroRule) {
  m_signRule = sign;
  m_zeroRule = zeroRule;
}

void CadvNumEdit::setLimits(double minimum, double maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
}

void CadvNumEdit::getLimitsFloat(float& minimum, float& maximum) const {
  minimum = static_cast<float>(m_minimum);
  maximum = static_cast<float>(m_maximum);
}

void CadvNumEdit::getLimits(double& minimum, double& maximum) const {
  minimum = m_minimum;
  maximum = m_maximum;
}

void CadvNumEdit::setInt(long value) {
  CString text;
  text.Format("%ld", value);
  SetWindowText(text.c_str());
}

void CadvNumEdit::setReal(double value) {
  CString text;
  text.Format("%g", value);
  SetWindowText(text.c_str());
}

double CadvNumEdit::getValue() const {
  char buffer[kValueTextLimit + 1] = {};
  GetWindowText(buffer, kValueTextLimit + 1);
  return textToReal(buffer);
}

bool CadvNumEdit::isValid(double value) const {
  if (!std::isfinite(value)) return false;
  if (value < m_minimum || value > m_maximum) return false;
  if (m_signRule == SignRule::NotNegative && value < 0.0) return false;
  if (m_signRule == SignRule::NotPositive && value > 0.0) return false;
  // Exactly 0: the rule is about the value the user wrote, not about a small one.
  return m_zeroRule == 0 || value != 0.0;
}

bool CadvNumEdit::validate(bool showMessage) {
  CString text;
  GetWindowText(text);
  bool valid = isValid(textToReal(text));
  if (!valid && showMessage) {
    // The answer is OK, the only button.
    (void)AfxMessageBox(kInvalidValueMessage, MB_OK);
  }
  return valid;
}

bool CadvNumEdit::acceptsCharacter(UINT character) const {
  if (isDigit(character) || character == VK_BACK) return true;
  if (character == '-' && m_minimum < 0.0) return true;
  if (character == '.' && m_decimals > 0) return true;
  // Ctrl keeps the editing shortcuts (paste, copy, undo) working.
  return controlKeyDown();
}

void CadvNumEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
  if (acceptsCharacter(character)) CadvEdit::OnChar(character, repeatCount, flags);
}

void CadvNumEdit::selectAllText() {
  SendMessage(EM_SETSEL, 0, -1);
  SendMessage(EM_SCROLLCARET);
}

void CadvNumEdit::OnKillFocus(CWnd* newWnd) {
  CadvEdit::OnKillFocus(newWnd);
  // Leaving the dialog, or going to Cancel, takes the value as it is.
  if (newWnd == nullptr || newWnd->GetParent() != GetParent()) return;
  if (newWnd->GetDlgCtrlID() == IDCANCEL) return;
  if (validate(true)) return;
  SetFocus();
  selectAllText();
}

BOOL CadvNumEdit::PreTranslateMessage(MSG* message) {
  bool enterOrTab = message->message == WM_KEYDOWN &&
                    (message->wParam == VK_RETURN || message->wParam == VK_TAB);
  if (!enterOrTab) return CadvEdit::PreTranslateMessage(message);
  if (!validate(true)) {
    selectAllText();
    return TRUE;
  }
  if (message->wParam == VK_RETURN) {
    moveToNextControl(*this);
    return TRUE;
  }
  return CadvEdit::PreTranslateMessage(message);
}

}  // namespace trlv
