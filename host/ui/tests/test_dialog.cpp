// The test dialog.
#include "test_dialog.h"

namespace trlvhost {

// The return value tells the list what is left to do: -1 asks for its default handling of the key,
// -2 says the key has been dealt with.
int DeletingListBox::VKeyToItem(UINT key, UINT /*caretIndex*/) {
  if (key != VK_DELETE) return -1;
  // Runs from the last row to the first because a deletion moves later rows up; counting upwards
  // would skip the row after each deleted one.
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (GetSel(i) > 0) DeleteString(static_cast<UINT>(i));
  }
  return -2;
}

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
  ON_BN_CLICKED(1011, &TestDialog::OnAdd)
  ON_CBN_SELCHANGE(1003, &TestDialog::OnComboChange)
  ON_LBN_SELCHANGE(1005, &TestDialog::OnListChange)
  ON_EN_KILLFOCUS(1001, &TestDialog::OnNameKillFocus)
  ON_NOTIFY(LVN_ITEMCHANGED, 1010, &TestDialog::OnItemChanged)
END_MESSAGE_MAP()

void TestDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1005, listBox);
  DDX_Control(dx, 1010, listView);
  DDX_Text(dx, 1001, name);
  DDX_Text(dx, 1002, count);
  // Has to follow the exchange of count directly, as it checks the value and control just
  // exchanged. Values from 0 to 99 pass.
  DDV_MinMaxInt(dx, count, 0, 99);
  DDX_CBIndex(dx, 1003, comboIndex);
  DDX_CBString(dx, 1004, editCombo);
  DDX_Check(dx, 1006, important);
  // 1007 is the first button of the group and position counts from it, so the initial 1 selects
  // the second button.
  DDX_Radio(dx, 1007, position);
}

BOOL TestDialog::OnInitDialog() {
  // The combo boxes are filled before the base class call, whose data exchange selects comboIndex
  // and needs the rows to be there.
  auto* combo = static_cast<CComboBox*>(GetDlgItem(1003));
  for (const char* set : {"Last insert parameters", "Set A", "Set B"}) combo->AddString(set);
  auto* editable = static_cast<CComboBox*>(GetDlgItem(1004));
  editable->AddString("Continuous");
  editable->AddString("Dashed");
  // The exchange in this call also attaches listBox and listView, so their rows and columns can
  // only be added afterwards.
  CDialog::OnInitDialog();
  listBox.AddString("2DWALLS");
  listBox.AddString("3DWALLS");
  listBox.AddString("PILLARS");
  listView.InsertColumn(0, "Parameters", LVCFMT_LEFT, 150);
  listView.InsertColumn(1, "Value", LVCFMT_RIGHT, 80);
  listView.InsertItem(0, "Width");
  listView.SetItemText(0, 1, "90");
  listView.InsertItem(1, "Height");
  listView.SetItemText(1, 1, "210");
  return TRUE;
}

void TestDialog::OnOK() {
  // The rows are copied out while the list box still exists. Clearing first keeps a repeated OK
  // from adding them twice.
  rows.clear();
  for (int i = 0; i < listBox.GetCount(); ++i) {
    CString text;
    listBox.GetText(i, text);
    rows.push_back(text);
  }
  CDialog::OnOK();
}

void TestDialog::OnAdd() {
  CString text;
  GetDlgItemText(1001, text);
  // -1 starts the search at the first row. A duplicate name shows a message and neither adds a row
  // nor logs an event.
  if (listBox.FindStringExact(-1, text.c_str()) >= 0) {
    AfxMessageBox("Layer already exists");
    return;
  }
  listBox.AddString(text.c_str());
  events.push_back("add " + text);
}

void TestDialog::OnComboChange() {
  events.push_back("combo " + std::to_string(static_cast<CComboBox*>(GetDlgItem(1003))->GetCurSel()));
}

void TestDialog::OnListChange() { events.push_back("list change"); }

void TestDialog::OnNameKillFocus() { events.push_back("name lost focus"); }

void TestDialog::OnItemChanged(NMHDR* header, LRESULT* /*result*/) {
  auto* change = reinterpret_cast<NMLISTVIEW*>(header);
  // The notification also comes for other state changes, such as losing the selection; those are
  // not logged.
  if ((change->uNewState & LVIS_SELECTED) != 0) events.push_back("item " + std::to_string(change->iItem) + " selected");
}

}  // namespace trlvhost
