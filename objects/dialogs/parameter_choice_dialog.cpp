// The parameter selection dialog.
#include "objects/dialogs/parameter_choice_dialog.h"

#include <strings.h>

namespace trlv {

BEGIN_MESSAGE_MAP(CDLG_APROPPAR, CDialog)
  ON_BN_CLICKED(CDLG_APROPPAR::kSelectAll, &CDLG_APROPPAR::OnSelectAll)
  ON_BN_CLICKED(CDLG_APROPPAR::kRemoveAll, &CDLG_APROPPAR::OnRemoveAll)
END_MESSAGE_MAP()

void CDLG_APROPPAR::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
}

BOOL CDLG_APROPPAR::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.ResetContent();
  if (parameters != nullptr) {
    for (const ParameterRecord& record : *parameters) m_list.AddString(record.description.c_str());
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDLG_APROPPAR::selectEvery(BOOL select) {
  for (int i = 0; i < m_list.GetCount(); ++i) m_list.SetSel(i, select);
}

void CDLG_APROPPAR::OnSelectAll() { selectEvery(TRUE); }

void CDLG_APROPPAR::OnRemoveAll() { selectEvery(FALSE); }

// The box is sorted, so an item equal to a description comes before the longer items that
// begin with it: the first item that begins with the description is its own.
void CDLG_APROPPAR::OnOK() {
  if (parameters != nullptr) {
    for (ParameterRecord& record : *parameters) {
      const std::string& description = record.description;
      for (int i = 0; i < m_list.GetCount(); ++i) {
        CString item;
        m_list.GetText(i, item);
        const char* text = static_cast<const char*>(item);
        if (strncasecmp(text, description.c_str(), description.size()) != 0) continue;
        if (m_list.GetSel(i) > 0) record.selected = 1;
        break;
      }
    }
  }
  cancelled = 0;
  CDialog::OnOK();
}

void CDLG_APROPPAR::OnCancel() {
  cancelled = 1;
  CDialog::OnCancel();
}

}  // namespace trlv
