// The plot scale factors dialog.
#include "options/scale/scale_factors_dialog.h"

#include <algorithm>
#include <string>

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Edits a working copy of the scale table: the list box picks a scale, and the value fields show
// the record of that scale. The selected scale number links the two, so the fields must be stored
// under the old number before it changes. Only OK writes the copy and the selected scale to the
// drawing, then keeps the ticked steps as a mask for the caller; cancelling drops the edits.
constexpr int kPlotScaleIndex = 95;  // SFATSCALA
constexpr int kValueDecimals = 10;
constexpr int kShownDigits = 15;  // every digit a stored value holds comes back unchanged
// A denominator is filed in 16 bits, and the plot scale variable is a short.
constexpr int kLargestScale = 32767;
// Values 2 and 3 (centre-line lengths) take any number; the others must be positive.
constexpr bool kAnySign[PX_FSCALA::kValueCount] = {false, false, true, true, false,
                                                    false, false, false, false, false};

// One check box, the mask bit it stands for, and whether the select-all button ticks it.
struct StepBox {
  int control;
  int bit;
  bool inSelectAll;
};

// The bits must agree with those of the regeneration steps, which receive the mask. Select-all
// ticks every row but the walls and objects, which from an empty start gives 1279 (255 + 1024).
constexpr StepBox kStepBoxes[] = {
    {1038, 1, true},    {1048, 2, true},     {1051, 4, true},
    {1039, 8, true},    {1040, 16, true},    {1041, 32, true},
    {1042, 64, true},   {1043, 128, true},   {CDlgFScala::kWallsCheck, 256, false},
    {CDlgFScala::kObjectsCheck, 512, false}, {1053, 1024, true},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgFScala, CDialog)
ON_LBN_SELCHANGE(CDlgFScala::kScaleList, &CDlgFScala::OnSelectScale)
ON_BN_CLICKED(CDlgFScala::kAddButton, &CDlgFScala::OnAdd)
ON_BN_CLICKED(CDlgFScala::kRemoveButton, &CDlgFScala::OnRemove)
ON_BN_CLICKED(CDlgFScala::kSelectAllButton, &CDlgFScala::OnSelectAll)
END_MESSAGE_MAP()

void CDlgFScala::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kScaleList, m_list);
  DDX_Control(dx, kNewScaleEdit, m_newScale);
  // The value fields need consecutive control ids, in the order of the record's values.
  for (int k = 0; k < PX_FSCALA::kValueCount; ++k) DDX_Control(dx, kFirstValueEdit + k, m_values[k]);
}

BOOL CDlgFScala::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; the list and fields
  // cannot be used before it.
  CDialog::OnInitDialog();
  if (TRLV_FSCALA* table = openScaleTable()) {
    m_records = table->records();
    table->close();
  }
  getSetupInt(kPlotScaleIndex, m_selectedScale);
  // A zero or negative denominator is left to "Add", which ignores it without a message.
  m_newScale.setDecimals(0);
  for (int k = 0; k < PX_FSCALA::kValueCount; ++k) {
    m_values[k].setRules(kAnySign[k] ? SignRule::Any : SignRule::NotNegative, kAnySign[k] ? 0 : 1);
    m_values[k].setDecimals(kValueDecimals);
  }
  m_list.ResetContent();
  for (const PX_FSCALA& record : m_records) m_list.AddString(std::to_string(record.scale).c_str());
  selectRowOfScale();
  showValues();
  return TRUE;
}

PX_FSCALA* CDlgFScala::selectedRecord() {
  const auto found = std::find_if(m_records.begin(), m_records.end(), [this](const PX_FSCALA& r) {
    return r.scale == m_selectedScale;
  });
  return found == m_records.end() ? nullptr : &*found;
}

void CDlgFScala::selectRowOfScale() {
  // An exact search is needed because a prefix search for 50 could stop at 500. When no row
  // matches, the result is LB_ERR (-1), which clears the selection.
  m_list.SetCurSel(m_list.FindStringExact(-1, std::to_string(m_selectedScale).c_str()));
}

void CDlgFScala::storeValues() {
  PX_FSCALA* record = selectedRecord();
  if (record == nullptr) {
    m_records.push_back(PX_FSCALA(m_selectedScale, {}));
    // Taken after the push_back, which may move the vector's elements; earlier record pointers are
    // no longer valid then.
    record = &m_records.back();
  }
  for (int k = 0; k < PX_FSCALA::kValueCount; ++k) record->values[k] = m_values[k].getValue();
}

void CDlgFScala::showValues() {
  const PX_FSCALA* record = selectedRecord();
  for (int k = 0; k < PX_FSCALA::kValueCount; ++k) {
    if (record == nullptr) {
      m_values[k].SetWindowText("");
    } else {
      CString text;
      text.Format("%.*g", kShownDigits, record->values[k]);
      m_values[k].SetWindowText(text.c_str());
    }
  }
}

void CDlgFScala::OnSelectScale() {
  const int row = m_list.GetCurSel();
  if (row == LB_ERR) return;
  // Must come before m_selectedScale changes, or the fields of the old scale would be written into
  // the record of the new one.
  storeValues();
  CString text;
  m_list.GetText(row, text);
  m_selectedScale = std::stoi(static_cast<const char*>(text));
  showValues();
}

void CDlgFScala::OnAdd() {
  const double typed = m_newScale.getValue();
  // Written as a negated range so that NaN is refused as well. 0.9 is refused, while 32767.5
  // passes and is cut to 32767 below.
  if (!(typed >= 1.0 && typed < kLargestScale + 1.0)) return;
  const int scale = static_cast<int>(typed);
  if (std::any_of(m_records.begin(), m_records.end(),
                  [scale](const PX_FSCALA& r) { return r.scale == scale; })) {
    (void)resMessageBox(kScaleExistsString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  // Saves pending edits and makes sure the selected scale has a record, so selectedRecord() below
  // is not null. The new scale starts with a copy of those values, which is why the fields need no
  // refresh.
  storeValues();
  m_records.push_back(PX_FSCALA(scale, selectedRecord()->values));
  m_list.SetCurSel(m_list.AddString(std::to_string(scale).c_str()));
  m_selectedScale = scale;
}

void CDlgFScala::OnRemove() {
  const int row = m_list.GetCurSel();
  if (row == LB_ERR) return;
  if (m_records.size() <= 1) {
    (void)resMessageBox(kLastScaleString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  m_list.DeleteString(static_cast<UINT>(row));
  const PX_FSCALA* removed = selectedRecord();
  // The index is worked out before erasing, while the pointer is still valid; without a record it
  // is the size, which the clamp below turns into the last one.
  std::size_t index = removed == nullptr ? m_records.size() : removed - m_records.data();
  if (removed != nullptr) m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
  // Picks the record that moved into the gap, or the last one. From 50, 100, 200, removing 100
  // selects 200, and removing 200 (index 2, clamped to 1) selects 100. The size check above keeps
  // at least one record here.
  index = std::min(index, m_records.size() - 1);
  m_selectedScale = m_records[index].scale;
  showValues();
  selectRowOfScale();
}

void CDlgFScala::OnSelectAll() {
  for (const StepBox& box : kStepBoxes) {
    // Boxes left out of select-all keep their present state; they are not unticked.
    if (box.inSelectAll) CheckDlgButton(box.control, BST_CHECKED);
  }
}

int CDlgFScala::readMask() const {
  int mask = 0;
  for (const StepBox& box : kStepBoxes) {
    if (IsDlgButtonChecked(box.control) == BST_CHECKED) mask |= box.bit;
  }
  return mask;
}

void CDlgFScala::OnOK() {
  for (CadvNumEdit& edit : m_values) {
    if (!edit.validate(true)) {
      GotoDlgCtrl(&edit);
      // The first field that fails gets the focus and the dialog stays open with nothing stored.
      return;
    }
  }
  storeValues();
  TRLV_FSCALA* table = openScaleTable();
  // Without the table the dialog stays open too, and the plot scale variable is not changed.
  if (table == nullptr) return;
  table->records() = m_records;
  table->close();
  setSetupInt(kPlotScaleIndex, m_selectedScale);
  // Read while the check boxes still exist, since the caller asks for the mask after the dialog
  // has closed.
  m_updateMask = readMask();
  CDialog::OnOK();
}

}  // namespace trlv
