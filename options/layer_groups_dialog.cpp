// The layer group lists dialog.
#include "options/layer_groups_dialog.h"

#include <algorithm>

#include "core/records/list_records.h"

namespace trlv {
namespace {

// Shows the two stored pattern lists in list boxes, lets the user append rows typed in the edit
// fields, and writes both lists back on confirmation. The record is open only while the boxes are
// filled and again while they are stored, so in between the rows live in the list boxes alone and
// cancelling leaves the record unchanged. The regeneration button takes the same storing path and
// also raises a flag for the caller.
void fill(CListBox& list, const TextList& patterns) {
  list.ResetContent();
  for (const std::string& pattern : patterns) list.AddString(pattern.c_str());
}

// The rows in list order, each exact repeat of an earlier one left out.
TextList rowsOf(const CListBox& list) {
  TextList rows;
  for (int row = 0; row < list.GetCount(); ++row) {
    CString text;
    list.GetText(row, text);
    const std::string pattern = static_cast<const char*>(text);
    // The comparison is exact, so "A*", "B*", "A*" gives "A*", "B*", while "a*" beside "A*" stays
    // as a row of its own.
    if (std::find(rows.begin(), rows.end(), pattern) == rows.end()) rows.push_back(pattern);
  }
  return rows;
}

void addFromEdit(CEdit& edit, CListBox& list) {
  CString text;
  edit.GetWindowText(text);
  if (!text.IsEmpty()) list.AddString(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgGenGruppi, CDialog)
ON_BN_CLICKED(CDlgGenGruppi::kAddGenerate, &CDlgGenGruppi::OnAddGenerate)
ON_BN_CLICKED(CDlgGenGruppi::kAddDontGenerate, &CDlgGenGruppi::OnAddDontGenerate)
ON_BN_CLICKED(CDlgGenGruppi::kRegen, &CDlgGenGruppi::OnRegen)
END_MESSAGE_MAP()

void CDlgGenGruppi::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kGenerateList, m_generate);
  DDX_Control(dx, kDontGenerateList, m_dontGenerate);
  DDX_Control(dx, kGenerateEdit, m_generateEdit);
  DDX_Control(dx, kDontGenerateEdit, m_dontGenerateEdit);
}

BOOL CDlgGenGruppi::OnInitDialog() {
  CDialog::OnInitDialog();
  regenRequested = false;
  // Both boxes are emptied here as well, because fill() does not run when the record cannot be
  // opened.
  m_generate.ResetContent();
  m_dontGenerate.ResetContent();
  if (TRLV_GENGRUPPO* groups = openGroupLists()) {
    fill(m_generate, groups->generate());
    fill(m_dontGenerate, groups->dontGenerate());
    groups->close();
  }
  return TRUE;
}

void CDlgGenGruppi::OnAddGenerate() { addFromEdit(m_generateEdit, m_generate); }

void CDlgGenGruppi::OnAddDontGenerate() { addFromEdit(m_dontGenerateEdit, m_dontGenerate); }

void CDlgGenGruppi::OnRegen() {
  // Set before OnOK(), which stores the lists and ends the dialog.
  regenRequested = true;
  OnOK();
}

void CDlgGenGruppi::OnOK() {
  if (TRLV_GENGRUPPO* groups = openGroupLists()) {
    groups->generate() = rowsOf(m_generate);
    groups->dontGenerate() = rowsOf(m_dontGenerate);
    groups->close();
  }
  CDialog::OnOK();
}

}  // namespace trlv
