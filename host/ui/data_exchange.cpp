// Data exchange (DDX_) and validation (DDV_) between controls and members.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/host_text.h"
#include "ui/control_defaults.h"
#include "ui/control_rows.h"
#include "uiapi.h"

using trlvhost::ControlKind;

namespace {

// The platform's messages for values that cannot be read or are out of range.
constexpr const char* parseIntMessage = "Please enter an integer.";
constexpr const char* parseUIntMessage = "Please enter a positive integer.";
constexpr const char* parseRealMessage = "Please enter a number.";

// The control for a DDX_ call; null (and nothing to do) after a failure.
HWND controlFor(CDataExchange* dx, int id) {
  if (dx->failed()) return nullptr;
  return dx->PrepareCtrl(id);
}

// Succeeds only when the number takes up the whole text apart from spaces and tabs around it. Used
// for integers and, with T = double, for reals as well.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
  std::string t(trlvhost::trimmedOf(text, " \t"));
  // std::from_chars accepts a minus sign but no plus, so "+42" is cut to "42" first.
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  T value{};
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end test rejects a number with something behind it: "12 abc" parses as 12 but stops at the
  // blank. The error code covers a text with no number and one too big for T, and for an unsigned
  // T it also rejects "-5".
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

// Shows the message, then marks the exchange as failed. Callers return straight after it, so the
// member keeps its earlier value.
void failWith(CDataExchange* dx, const char* message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  dx->Fail();
}

// %g drops trailing zeros, so 2.50 is shown as "2.5". Used for field texts and for the limits in
// range messages, so both look alike. At the digit counts passed here, 6 and 15, the sign, digits
// and exponent fit well within the buffer.
std::string formatReal(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// Shared by the int, UINT and long fields. T decides which range the parser accepts, and the
// caller passes the message that suits the type.
template <class T>
void exchangeNumber(CDataExchange* dx, int id, T& value, const char* message) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (!dx->m_bSaveAndValidate) {
    trlvhost::setText(control, std::to_string(value));
    return;
  }
  // The result goes into a separate optional, so a text that cannot be read never overwrites the
  // member.
  auto parsed = parseWhole<T>(control->text);
  if (!parsed) {
    failWith(dx, message);
    return;
  }
  value = *parsed;
}

// Shared by float and double. The digits are those the type holds reliably in decimal, so a float
// of 0.1 appears as "0.1" and not as "0.100000001".
template <class T>
void exchangeReal(CDataExchange* dx, int id, T& value, int digits) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (!dx->m_bSaveAndValidate) {
    trlvhost::setText(control, formatReal(static_cast<double>(value), digits));
    return;
  }
  // "nan", "inf" and a number beyond the type's range are no numbers a field can hold.
  auto parsed = parseWhole<double>(control->text);
  // The test is made after the conversion to T: 1e300 is finite as a double but lies outside a
  // float, so it is refused for a float field and accepted for a double one.
  if (!parsed || !std::isfinite(static_cast<T>(*parsed))) {
    failWith(dx, parseRealMessage);
    return;
  }
  value = static_cast<T>(*parsed);
}

// The selected row's text of a list or drop list, empty when none.
std::string selectedText(HWND control) {
  // curSel can be -1 or stand for no existing row, so it is checked before it indexes the rows.
  return trlvhost::validRow(control, control->curSel) ? control->rows[static_cast<std::size_t>(control->curSel)].text
                                                      : std::string();
}

// Works for combo boxes with and without an edit field. `exact` is handed to the row search and
// matters only when the member is written to the control.
void exchangeComboString(CDataExchange* dx, int id, CString& value, bool exact) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  // The list type is compared after masking because the style word carries other flags too. A
  // CBS_DROPDOWNLIST has no field to type in, so its value has to come from the selected row.
  bool editable = (control->style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
  if (dx->m_bSaveAndValidate) {
    value = editable ? control->text : selectedText(control);
    return;
  }
  int row = trlvhost::findRow(control, -1, value, exact);
  // The row's own text replaces the member's in the control, so selection and shown text agree
  // even where an inexact match found a row that is written differently.
  if (row >= 0) {
    control->curSel = row;
    control->text = control->rows[static_cast<std::size_t>(row)].text;
  } else if (editable) {
    control->curSel = -1;
    control->text = value;
  }
}

// The list box counterpart of exchangeComboString. There is no edit text to keep in step, and a
// value that matches no row leaves the current selection alone.
void exchangeListString(CDataExchange* dx, int id, CString& value, bool exact) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = selectedText(control);
    return;
  }
  int row = trlvhost::findRow(control, -1, value, exact);
  if (row >= 0) control->curSel = row;
}

// Checks only while saving, so a member outside the range can still be shown in its field. It
// tests the member, which the DDX_ call before it must already have filled.
template <class T>
void checkRange(CDataExchange* dx, T value, T minVal, T maxVal, const std::string& message) {
  if (dx->failed() || !dx->m_bSaveAndValidate) return;
  // Both limits are allowed: with 1 and 10, the values 1 and 10 pass while 0 and 11 fail.
  if (value < minVal || value > maxVal) failWith(dx, message.c_str());
}

// Takes the limits as ready text so that one sentence serves integers and reals, as in "Please
// enter an integer between 1 and 10."
std::string rangeMessage(const char* what, const std::string& low, const std::string& high) {
  return std::string("Please enter ") + what + " between " + low + " and " + high + ".";
}

}  // namespace

// A missing dialog window and a missing control end the same way: a protocol error is reported and
// the exchange fails. m_failed is set directly and not through Fail(), because Fail() would focus
// the control of an earlier field.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd != nullptr ? trlvhost::findChild(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (control == nullptr) {
    trlvhost::uiProtocolError("DDX", "no control " + std::to_string(id) + " in the window");
    m_failed = true;
    return nullptr;
  }
  // Remembered for the Fail() or DDV_MaxChars call that may follow.
  m_lastControl = control;
  return control;
}

// The failed state is set first, so it holds even when there is no control to focus or no window
// object for it.
void CDataExchange::Fail() {
  m_failed = true;
  if (m_lastControl == nullptr) return;
  CWnd* control = trlvhost::objectOf(m_lastControl);
  if (control == nullptr) return;
  control->SetFocus();
  if (m_lastControl != nullptr && m_lastControl->kind == ControlKind::Edit) {
    // Selects the whole text, so that what the user types next replaces the rejected value. For
    // "123" the selection runs from 0 to 3.
    m_lastControl->selStart = 0;
    m_lastControl->selEnd = static_cast<int>(m_lastControl->text.size());
  }
}

// Attaches a member object to its control once. Later exchanges in either direction find m_hWnd
// set and do nothing.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (dx->failed() || control.m_hWnd != nullptr) return;
  // Called for its check and its error report: a missing control fails the exchange here, before
  // any subclassing is tried.
  if (dx->PrepareCtrl(id) == nullptr) return;
  control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = control->text;
  } else {
    trlvhost::setText(control, value);
    // Setting the text alone would leave the old row selected. The search is exact, so a row is
    // selected only for the value itself, and a negative result means no selection.
    if (control->kind == ControlKind::ComboBox) control->curSel = trlvhost::findRow(control, -1, value, true);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeNumber(dx, id, value, parseIntMessage); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeNumber(dx, id, value, parseUIntMessage); }
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeNumber(dx, id, value, parseIntMessage); }
void DDX_Text(CDataExchange* dx, int id, float& value) { exchangeReal(dx, id, value, FLT_DIG); }
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeReal(dx, id, value, DBL_DIG); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = control->check;
  } else {
    // Only the indeterminate value is kept as it is; any other non-zero value becomes checked. A
    // member of 5 is therefore read back as BST_CHECKED on the next save.
    control->check = value == BST_INDETERMINATE ? BST_INDETERMINATE : value != 0 ? BST_CHECKED : BST_UNCHECKED;
  }
}

// The member is the zero-based place of the checked button within its group, and `id` names the
// control from which the group is found.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  std::vector<HWND> group = trlvhost::radioGroup(control);
  if (dx->m_bSaveAndValidate) {
    // Stays -1 when no button is checked. If several are, the last one in the group decides.
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (group[i]->check == BST_CHECKED) value = static_cast<int>(i);
    }
    return;
  }
  for (std::size_t i = 0; i < group.size(); ++i) {
    // Every button is written, so the old choice is cleared as well. In a group of three, 1 checks
    // the second button only, while -1 or 3 leaves all of them unchecked.
    group[i]->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
    return;
  }
  // An index without a row becomes "no selection". The selection must be set before the text,
  // because selectedText reads curSel; for -1 it yields an empty text.
  control->curSel = trlvhost::validRow(control, index) ? index : -1;
  control->text = selectedText(control);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) { exchangeComboString(dx, id, value, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { exchangeComboString(dx, id, value, true); }

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
  } else {
    // An index that has no row clears the selection, so a later save gives -1 and not the rejected
    // index.
    control->curSel = trlvhost::validRow(control, index) ? index : -1;
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, false); }
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, true); }

void DDX_Scroll(CDataExchange* dx, int id, int& position) {
  HWND control = controlFor(dx, id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    position = control->pos;
  } else {
    control->pos = position;
  }
}

// A slider keeps its position in the same field as a scroll bar, so one exchange serves both.
void DDX_Slider(CDataExchange* dx, int id, int& position) { DDX_Scroll(dx, id, position); }

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  checkRange(dx, value, minVal, maxVal, rangeMessage("an integer", std::to_string(minVal), std::to_string(maxVal)));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
  checkRange(dx, value, minVal, maxVal, rangeMessage("an integer", std::to_string(minVal), std::to_string(maxVal)));
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal) {
  checkRange(dx, value, minVal, maxVal, rangeMessage("an integer", std::to_string(minVal), std::to_string(maxVal)));
}

// The limits are formatted with the digits DDX_Text uses for a float, so the message names them as
// the field would show them.
void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minVal, float maxVal) {
  checkRange(dx, value, minVal, maxVal, rangeMessage("a number", formatReal(minVal, FLT_DIG), formatReal(maxVal, FLT_DIG)));
}

void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minVal, double maxVal) {
  checkRange(dx, value, minVal, maxVal, rangeMessage("a number", formatReal(minVal, DBL_DIG), formatReal(maxVal, DBL_DIG)));
}

// Acts in both directions. While loading it limits what can be typed into the last prepared
// control, so it has to follow that field's DDX_Text. While saving it checks the length of the
// member.
void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars) {
  if (dx->failed()) return;
  if (!dx->m_bSaveAndValidate) {
    if (HWND control = dx->lastControl()) control->limitText = static_cast<UINT>(maxChars);
    return;
  }
  if (value.GetLength() > maxChars) {
    failWith(dx, ("Please enter no more than " + std::to_string(maxChars) + " characters.").c_str());
  }
}
