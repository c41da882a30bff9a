// The room form built from a label definition.
#include "rooms/dialogs/room_form_dialog.h"

#include <algorithm>
#include <cstdio>

#include "core/number_text.h"
#include "core/text_helpers.h"

namespace trlv {

// Turns a label definition into a form by hiding the template's row controls, then placing and
// showing just as many as the fields need. The layout yields the window size, from which the
// buttons and the collapsible fixed surface details are positioned. Each row remembers its field
// and its input control, and OK follows these pairs to write the texts back into the definition.
BEGIN_MESSAGE_MAP(CDlgEtichetta, CDialog)
  ON_BN_CLICKED(CDlgEtichetta::kDetailsButton, &CDlgEtichetta::OnDetails)
  ON_CONTROL_RANGE(BN_CLICKED, 1365, 1367, &CDlgEtichetta::OnFixedCheck)
END_MESSAGE_MAP()

namespace {

constexpr int kFixedDecimals = 10;

// Reduces a stored text to a check state: "2" gives 1, while "0" or a text without a number gives
// 0.
int checkedValue(const std::string& value) {
  std::string_view digits = value;
  return scanInt(digits).value_or(0) != 0 ? 1 : 0;
}

}  // namespace

void CDlgEtichetta::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (std::size_t i = 0; i < kCombos.size(); ++i) DDX_Control(dx, kCombos[i], m_combos[i]);
  DDX_Control(dx, kNonLivingCheck, m_nonLiving);
  for (std::size_t i = 0; i < kFixedEdits.size(); ++i) {
    DDX_Control(dx, kFixedEdits[i], m_fixedEdits[i]);
    DDX_Check(dx, kFixedChecks[i], fixedFlags[i]);
  }
  DDX_Check(dx, kLeaderCheck, drawLeader);
}

// Window rectangles come in screen coordinates, but moving a child control takes those of the
// dialog, hence the conversion.
CRect CDlgEtichetta::clientRect(int id) const {
  CRect rect;
  GetDlgItem(id)->GetWindowRect(rect);
  ScreenToClient(rect);
  return rect;
}

void CDlgEtichetta::move(int id, int x, int y) {
  CRect rect = clientRect(id);
  GetDlgItem(id)->MoveWindow(x, y, rect.right - rect.left, rect.bottom - rect.top);
}

int CDlgEtichetta::layOutRows(int& right) {
  // The rows start below the check box of variable 71 wherever its field stands: placed in
  // field order, a row laid out before the box was reached would lie under it.
  const bool hasCheck = std::any_of(definition.begin(), definition.end(),
                                    [](const CDefEti& f) { return f.number == kNonLivingVariable; });
  // Rows start at 35, 60, 85 with the check box and at 10, 35, 60 without it.
  int y = hasCheck ? kFirstRowBelowCheck : kMargin;
  int bottom = kMargin;
  std::size_t label = 0, edit = 0, combo = 0;
  for (std::size_t i = 0; i < definition.size(); ++i) {
    const CDefEti& field = definition[i];
    if (field.number == kNonLivingVariable) {
      move(kNonLivingCheck, kMargin, kMargin);
      SetDlgItemText(kNonLivingCheck, field.prompt.c_str());
      m_nonLiving.SetCheck(checkedValue(field.value));
      GetDlgItem(kNonLivingCheck)->ShowWindow(SW_SHOW);
      bottom = std::max(bottom, clientRect(kNonLivingCheck).bottom);
      continue;
    }
    if (label == kLabels.size()) break;
    int labelId = kLabels[label++];
    // The label is already used up here, but y has not moved, so the left-out height leaves no gap
    // between the rows.
    if (field.number == kHeightVariable && !heightFromDefinition) continue;
    bool list = field.kind == CDefEti::kList;
    if ((list ? combo : edit) == kRowCount) continue;
    // Edits and combos are counted separately, so an input's index need not equal its label's: a
    // text, a list and a text field take the first edit, the first combo and the second edit.
    int input = list ? kCombos[combo++] : kEdits[edit++];
    SetDlgItemText(labelId, field.prompt.c_str());
    move(labelId, kMargin, y + kLabelDrop);
    GetDlgItem(labelId)->ShowWindow(SW_SHOW);
    // The label must be moved before this, because the input is placed 10 pixels after the label's
    // new right edge.
    move(input, clientRect(labelId).right + kMargin, y);
    GetDlgItem(input)->ShowWindow(SW_SHOW);
    showValue(field, input);
    m_rows.push_back({i, input});
    CRect placed = clientRect(input);
    right = std::max(right, static_cast<int>(placed.right));
    bottom = std::max(bottom, static_cast<int>(placed.bottom));
    y += kRowStep;
  }
  return bottom;
}

CComboBox* CDlgEtichetta::comboOf(int input) {
  auto found = std::find(kCombos.begin(), kCombos.end(), input);
  // The position in the id table is also the index of the attached control, as the data exchange
  // pairs them that way. An edit box's id gives null, which tells showValue to set plain text.
  return found == kCombos.end() ? nullptr : &m_combos[found - kCombos.begin()];
}

void CDlgEtichetta::showValue(const CDefEti& field, int input) {
  CComboBox* box = comboOf(input);
  if (box == nullptr) {
    SetDlgItemText(input, field.value.c_str());
    return;
  }
  for (const std::string& value : field.values) box->AddString(value.c_str());
  // The list must be filled before the search. A value that is not among the choices is set as the
  // box's text instead of a selection.
  int row = box->FindStringExact(-1, field.value.c_str());
  if (row != CB_ERR) box->SetCurSel(row);
  if (row == CB_ERR) box->SetWindowText(field.value.c_str());
}

std::string CDlgEtichetta::readValue(int input) const {
  CString text;
  GetDlgItemText(input, text);
  return text;
}

void CDlgEtichetta::hideAllRows() {
  for (const auto* ids : {&kLabels, &kEdits, &kCombos})
    for (int id : *ids) GetDlgItem(id)->ShowWindow(SW_HIDE);
  GetDlgItem(kNonLivingCheck)->ShowWindow(SW_HIDE);
}

// Needs the final width, since OK and Cancel are aligned to the right edge: at width 300 with both
// buttons 75 wide, Cancel starts at 215 and OK at 130. With the last row ending at 100, the
// buttons stand at 120, the details button at 160 and the detail rows at 185, 210 and 235.
void CDlgEtichetta::placeButtons(int lastRowBottom) {
  int buttons = lastRowBottom + kButtonsBelow;
  move(kLeaderCheck, kMargin, buttons);
  CRect ok = clientRect(IDOK);
  CRect cancel = clientRect(IDCANCEL);
  move(IDOK, width - kMargin - (cancel.right - cancel.left) - kMargin - (ok.right - ok.left),
       buttons);
  move(IDCANCEL, width - kMargin - (cancel.right - cancel.left), buttons);
  m_detailsTop = lastRowBottom + kDetailsBelow;
  move(kDetailsButton, kMargin, m_detailsTop);
  for (std::size_t i = 0; i < kFixedChecks.size(); ++i) {
    int y = m_detailsTop + kRowStep * static_cast<int>(i + 1);
    move(kFixedChecks[i], kMargin, y);
    move(kFixedEdits[i], clientRect(kFixedChecks[i]).right + kMargin, y);
  }
}

void CDlgEtichetta::enableFixedEdits() {
  // The flags are read from the check boxes first; otherwise the edits would follow the state
  // before the click.
  UpdateData(TRUE);
  for (std::size_t i = 0; i < kFixedEdits.size(); ++i)
    m_fixedEdits[i].EnableWindow(fixedFlags[i] != 0);
}

void CDlgEtichetta::showDetails(bool show) {
  detailsShown = show;
  int command = show ? SW_SHOW : SW_HIDE;
  for (std::size_t i = 0; i < kFixedChecks.size(); ++i) {
    GetDlgItem(kFixedChecks[i])->ShowWindow(command);
    m_fixedEdits[i].ShowWindow(command);
  }
  SetDlgItemText(kDetailsButton, show ? "Hide details" : "Fixed surfaces details");
  CRect frame;
  GetWindowRect(frame);
  // The window keeps its corner and grows by 90 for the details. This call also gives the form its
  // first size, so width and height must be set before showDetails runs.
  MoveWindow(frame.left, frame.top, width, height + (show ? kDetailsGrowth : 0));
  if (show) enableFixedEdits();
}

BOOL CDlgEtichetta::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(definition.caption.c_str());
  // The numeric edits are attached by the base call above and cannot be set up before it.
  for (std::size_t i = 0; i < kFixedEdits.size(); ++i) {
    m_fixedEdits[i].setDecimals(kFixedDecimals);
    m_fixedEdits[i].setRules(SignRule::NotNegative, 0);
    char text[64];
    std::snprintf(text, sizeof text, "%g", fixedValues[i]);
    m_fixedEdits[i].SetWindowText(text);
  }
  hideAllRows();
  // layOutRows appends, so pairs from an earlier showing must go first.
  m_rows.clear();
  int right = 0;
  int bottom = layOutRows(right);
  width = right + kMargin;
  height = bottom + kBottomSpace;
  placeButtons(bottom);
  showDetails(false);
  return TRUE;
}

void CDlgEtichetta::OnDetails() { showDetails(!detailsShown); }

void CDlgEtichetta::OnFixedCheck(UINT) { enableFixedEdits(); }

void CDlgEtichetta::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (std::size_t i = 0; i < kFixedEdits.size(); ++i) fixedValues[i] = m_fixedEdits[i].getValue();
  for (CDefEti& field : definition) {
    // The comparison is stored as "1" or "0", the form checkedValue reads.
    if (field.number == kNonLivingVariable) field.value = std::to_string(m_nonLiving.GetCheck() != 0);
  }
  // A field without a row, such as a left-out height, keeps the value it came with.
  for (const Row& row : m_rows) definition[row.field].value = readValue(row.input);
  EndDialog(IDOK);
}

}  // namespace trlv
