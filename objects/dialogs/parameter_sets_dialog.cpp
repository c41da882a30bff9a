// The parameter sets editor.
#include "objects/dialogs/parameter_sets_dialog.h"

#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "objects/dialogs/slide_dialog.h"

namespace trlv {
namespace {

enum Column { kNameColumn = 0, kValueColumn = 1, kNewValueColumn = 2 };

bool isLastInsert(const std::string& name) { return name == kLastInsertParameters; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTipologie, CDialog)
  ON_CBN_SELCHANGE(CDlgTipologie::kSetCombo, &CDlgTipologie::OnSetChanged)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgTipologie::kRows, &CDlgTipologie::OnRowChanged)
  ON_EN_CHANGE(CDlgTipologie::kNewValue, &CDlgTipologie::OnNewValueTyped)
  ON_EN_KILLFOCUS(CDlgTipologie::kNewValue, &CDlgTipologie::OnNewValueTyped)
  ON_BN_CLICKED(CDlgTipologie::kApply, &CDlgTipologie::OnApply)
  ON_BN_CLICKED(CDlgTipologie::kNew, &CDlgTipologie::OnNewSet)
  ON_BN_CLICKED(CDlgTipologie::kRemove, &CDlgTipologie::OnRemove)
  ON_BN_CLICKED(CDlgTipologie::kInsert, &CDlgTipologie::OnInsert)
  ON_STN_CLICKED(CDlgTipologie::kPicture, &CDlgTipologie::OnPicture)
END_MESSAGE_MAP()

CDlgTipologie::~CDlgTipologie() {
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgTipologie::setupFromContext(const ObjectContext& context) {
  // The combo box is filled from sets as the dialog opens, so this has to run before DoModal.
  sets = buildParameterSets(context, false);
}

// The set name and the new value sit in text members that are only as fresh as the last
// UpdateData(TRUE), so the handlers that read them call it first.
void CDlgTipologie::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kSetCombo, m_setCombo);
  DDX_Control(dx, kRows, m_rows);
  DDX_Control(dx, kNewValue, m_newValue);
  DDX_Control(dx, kParameterLabel, m_parameterLabel);
  DDX_Control(dx, kPicture, m_picture);
  DDX_Text(dx, kSetName, m_setNameText);
  DDX_Text(dx, kNewValue, m_newValueText);
}

BOOL CDlgTipologie::OnInitDialog() {
  CDialog::OnInitDialog();
  insertRequested = 0;
  const std::pair<UINT, std::pair<int, int>> columns[] = {
      {kNameColumnString, {LVCFMT_LEFT, 180}},
      {kValueColumnString, {LVCFMT_RIGHT, 70}},
      {kNewValueColumnString, {LVCFMT_RIGHT, 70}}};
  for (int i = 0; i < 3; ++i) {
    std::string title;
    loadResString(title, columns[i].first);
    m_rows.InsertColumn(i, title.c_str(), columns[i].second.first, columns[i].second.second);
  }
  m_setCombo.ResetContent();
  for (const CTipologia& set : sets) m_setCombo.AddString(set.name.c_str());
  if (m_setCombo.GetCount() > 0) {
    m_setCombo.SetCurSel(0);
    showChosenSet();
    m_bitmap = loadObjectBitmap("_", "IDB__", objectName);
    if (m_bitmap != nullptr) m_picture.SetBitmap(m_bitmap);
    UpdateData(FALSE);
  }
  return TRUE;
}

// Sets are looked up by this name and not by combo box position, so the two orders need not agree.
// The name is empty when nothing is chosen.
std::string CDlgTipologie::chosenName() const {
  const int chosen = m_setCombo.GetCurSel();
  CString name;
  if (chosen >= 0) m_setCombo.GetLBText(chosen, name);
  return static_cast<const char*>(name);
}

// The list is rebuilt from the stored set, so new values typed but not applied are dropped.
void CDlgTipologie::showChosenSet() {
  if (m_setCombo.GetCurSel() < 0) {
    UpdateData(FALSE);
    return;
  }
  const std::string name = chosenName();
  m_setNameText = name.c_str();
  m_rows.DeleteAllItems();
  const int index = sets.findByName(name);
  if (index >= 0) {
    int item = 0;
    for (const CInfoParametri& row : sets[index].parameters) {
      m_rows.InsertItem(item, row.description.c_str());
      m_rows.SetItemText(item, kValueColumn, row.formatValue(false).c_str());
      m_rows.SetItemText(item, kNewValueColumn, "");
      ++item;
    }
  }
  // Selecting the first row sends LVN_ITEMCHANGED, and OnRowChanged then fills the label and the
  // new value field. Its UpdateData(FALSE) writes the set name field too, so m_setNameText has to
  // be set before this point.
  m_rows.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  const BOOL editable = !isLastInsert(name);
  for (int id : {kNewValue, kParameterLabel, kApply, kRemove}) GetDlgItem(id)->EnableWindow(editable);
  UpdateData(FALSE);
}

void CDlgTipologie::OnSetChanged() { showChosenSet(); }

void CDlgTipologie::OnRowChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0) return;
  m_parameterLabel.SetWindowText(m_rows.GetItemText(change->iItem, kNameColumn).c_str());
  m_newValueText = m_rows.GetItemText(change->iItem, kValueColumn);
  UpdateData(FALSE);
}

// The row is found by the label's text, not by the selection. The typed text waits in the new
// value column, and the set itself stays unchanged until OnApply.
void CDlgTipologie::OnNewValueTyped() {
  UpdateData(TRUE);
  CString label;
  m_parameterLabel.GetWindowText(label);
  for (int item = 0; item < m_rows.GetItemCount(); ++item) {
    if (m_rows.GetItemText(item, kNameColumn) == label) {
      m_rows.SetItemText(item, kNewValueColumn, m_newValueText.c_str());
      break;
    }
  }
}

// Reads the value column, not the new value one, in the item order showChosenSet gave the list.
// Parsing fills newValue and newText, which then become the row's own value and text.
void CDlgTipologie::readValues(CTipologia& set) {
  const int count = std::min<int>(m_rows.GetItemCount(), static_cast<int>(set.parameters.size()));
  for (int item = 0; item < count; ++item) {
    CInfoParametri& row = set.parameters[item];
    row.parseNewValue(static_cast<const char*>(m_rows.GetItemText(item, kValueColumn)));
    row.value = row.newValue;
    row.text = row.newText;
  }
}

// Typed texts move to the value column first because readValues looks only there. With 10 as the
// value and 25 typed, the column becomes 25, the set takes it, and the list shows it again as the
// set formats it, with the typed cell cleared. An empty typed cell leaves the value column as it
// was.
void CDlgTipologie::OnApply() {
  UpdateData(TRUE);
  for (int item = 0; item < m_rows.GetItemCount(); ++item) {
    const CString typed = m_rows.GetItemText(item, kNewValueColumn);
    if (!typed.IsEmpty()) m_rows.SetItemText(item, kValueColumn, typed.c_str());
  }
  const int chosen = m_setCombo.GetCurSel();
  if (chosen < 0) return;
  const std::string name = chosenName();
  if (isLastInsert(name)) {
    (void)resMessageBox(kCannotAssignString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  const int index = sets.findByName(name);
  if (index < 0) return;
  CTipologia& set = sets[index];
  readValues(set);
  for (int item = 0; item < m_rows.GetItemCount() && item < static_cast<int>(set.parameters.size());
       ++item) {
    m_rows.SetItemText(item, kValueColumn, set.parameters[item].formatValue(false).c_str());
    m_rows.SetItemText(item, kNewValueColumn, "");
  }
  const std::string newName = static_cast<const char*>(m_setNameText);
  if (newName != set.name) {
    set.name = newName;
    // A combo box entry cannot be renamed in place, so it is deleted and inserted again at the
    // same position. Deleting the chosen entry clears the selection, which is therefore set again.
    m_setCombo.DeleteString(chosen);
    m_setCombo.InsertString(chosen, newName.c_str());
    m_setCombo.SetCurSel(chosen);
  }
}

void CDlgTipologie::OnNewSet() {
  UpdateData(TRUE);
  const std::string name = static_cast<const char*>(m_setNameText);
  if (sets.findByName(name) >= 0) {
    (void)resMessageBox(kSetExistsString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  // The copy of the first set supplies the parameter rows, so at least one set must exist; the
  // values then come from the list's value column. The new set is added without being chosen.
  CTipologia set = sets.front();
  readValues(set);
  set.name = name;
  m_setCombo.AddString(name.c_str());
  sets.push_back(std::move(set));
}

void CDlgTipologie::OnRemove() {
  const int chosen = m_setCombo.GetCurSel();
  if (chosen < 0) return;
  const std::string name = chosenName();
  if (isLastInsert(name)) {
    (void)resMessageBox(kCannotRemoveString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  m_setCombo.DeleteString(chosen);
  const int index = sets.findByName(name);
  if (index >= 0) sets.erase(sets.begin() + index);
  // The entry after the removed one moves into its place and is chosen. Removing index 3 of four
  // leaves three, so min(3, 2) chooses the new last one. SetCurSel sends no CBN_SELCHANGE, so the
  // list is refreshed by a direct call.
  m_setCombo.SetCurSel(std::min(chosen, m_setCombo.GetCount() - 1));
  showChosenSet();
}

// The set name comes from the name field, not the combo box. The dialog ends with IDOK, and
// insertRequested is what makes editParameterSets pass that result on to its caller.
void CDlgTipologie::OnInsert() {
  UpdateData(TRUE);
  chosenSetName = static_cast<const char*>(m_setNameText);
  insertRequested = 1;
  CDialog::OnOK();
}

void CDlgTipologie::OnPicture() {
  CDlgSlide slide(this);
  slide.setSlideName(objectName);
  slide.DoModal();
}

}  // namespace trlv
