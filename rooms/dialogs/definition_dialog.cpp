// The dialog of one room label definition.
#include "rooms/dialogs/definition_dialog.h"

#include <array>

#include "core/geometry/resource_strings.h"
#include "rooms/dialogs/field_definition_dialog.h"
#include "rooms/dialogs/room_form_dialog.h"

namespace trlv {

// Edits one label definition held in the public member, which the caller fills before DoModal and
// reads after OK. Add, modify and remove change that member and the list control together, so a
// row number is also the index of its field. The name and caption live in the edit controls and
// reach the definition on OK, the caption on preview too. Cancel does not undo field changes, so
// the caller has to work on a copy.
BEGIN_MESSAGE_MAP(CDlgDefEtichette, CDialog)
  ON_BN_CLICKED(CDlgDefEtichette::kAddButton, &CDlgDefEtichette::OnAdd)
  ON_BN_CLICKED(CDlgDefEtichette::kRemoveButton, &CDlgDefEtichette::OnRemove)
  ON_BN_CLICKED(CDlgDefEtichette::kModifyButton, &CDlgDefEtichette::OnModify)
  ON_BN_CLICKED(CDlgDefEtichette::kPreviewButton, &CDlgDefEtichette::OnPreview)
  ON_NOTIFY(NM_DBLCLK, CDlgDefEtichette::kFieldList, &CDlgDefEtichette::OnDoubleClick)
END_MESSAGE_MAP()

namespace {

// The heading strings are numbered on from kFirstColumnString, one for each width, so a new column
// needs both a width here and the next string.
constexpr std::array<int, 3> kColumnWidths{60, 180, 40};

}  // namespace

void CDlgDefEtichette::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kFieldList, m_fields);
  DDX_Text(dx, kNameEdit, m_name);
  DDX_Text(dx, kCaptionEdit, m_caption);
}

// An existing row only has its texts replaced; a new one must be inserted first, since SetItemText
// needs a row to write to.
void CDlgDefEtichette::showRow(int row, const CDefEti& field, bool insert) {
  if (insert) m_fields.InsertItem(row, field.token.c_str());
  m_fields.SetItemText(row, 0, field.token.c_str());
  m_fields.SetItemText(row, 1, field.prompt.c_str());
  m_fields.SetItemText(row, 2, field.kind == CDefEti::kList ? "Yes" : "No");
}

BOOL CDlgDefEtichette::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_fields to its control; the list cannot be
  // filled before that.
  CDialog::OnInitDialog();
  for (std::size_t column = 0; column < kColumnWidths.size(); ++column) {
    std::string heading;
    loadResString(heading, kFirstColumnString + static_cast<UINT>(column));
    m_fields.InsertColumn(static_cast<int>(column), heading.c_str(), LVCFMT_LEFT,
                          kColumnWidths[column]);
  }
  for (std::size_t i = 0; i < definition.size(); ++i)
    showRow(static_cast<int>(i), definition[i], true);
  m_name = definition.name;
  m_caption = definition.caption;
  // Sends the name and caption just set to the edit controls.
  UpdateData(FALSE);
  return TRUE;
}

// The index lets a field being modified keep its own token; -1 matches no position, so a new field
// is checked against all.
bool CDlgDefEtichette::tokenUsed(const std::string& token, int index) const {
  for (std::size_t i = 0; i < definition.size(); ++i) {
    if (static_cast<int>(i) != index && definition[i].token == token) return true;
  }
  return false;
}

// Works on the dialog's own members and writes to the field only after OK, so Cancel leaves it as
// it was.
bool CDlgDefEtichette::editField(CDefEti& field) {
  CDlgRecordEti dialog(this);
  dialog.token = field.token;
  dialog.prompt = field.prompt;
  dialog.isList = field.kind == CDefEti::kList ? 1 : 0;
  dialog.values = field.values;
  if (dialog.DoModal() != IDOK) return false;
  field.setToken(dialog.token);
  field.prompt = dialog.prompt;
  field.kind = dialog.isList != 0 ? CDefEti::kList : CDefEti::kFreeText;
  // A field that stops being a list keeps its old values.
  if (dialog.isList != 0) field.values = dialog.values;
  return true;
}

int CDlgDefEtichette::selectedRow() const { return m_fields.GetNextItem(-1, LVNI_SELECTED); }

void CDlgDefEtichette::OnAdd() {
  CDefEti field;
  if (!editField(field)) return;
  // A token already in use drops the new field with all that was typed; the user has to press Add
  // again.
  if (tokenUsed(field.token, -1)) {
    (void)resMessageBox(kVariableUsedString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  definition.push_back(field);
  showRow(static_cast<int>(definition.size()) - 1, field, true);
}

void CDlgDefEtichette::OnModify() {
  int row = selectedRow();
  if (row < 0 || row >= static_cast<int>(definition.size())) return;
  // The edit is made on a copy, so a refused token leaves both the definition and the row
  // unchanged.
  CDefEti field = definition[row];
  if (!editField(field)) return;
  if (tokenUsed(field.token, row)) {
    (void)resMessageBox(kVariableUsedString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  definition[row] = field;
  showRow(row, field, false);
}

void CDlgDefEtichette::OnDoubleClick(NMHDR*, LRESULT* result) {
  OnModify();
  *result = 0;
}

void CDlgDefEtichette::OnRemove() {
  int row = selectedRow();
  // With nothing selected the row is -1 and there is nothing to remove.
  if (row < 0 || row >= static_cast<int>(definition.size())) return;
  m_fields.DeleteItem(row);
  definition.erase(definition.begin() + row);
}

void CDlgDefEtichette::OnPreview() {
  UpdateData(TRUE);
  definition.caption = m_caption;
  CDlgEtichetta form(this);
  form.definition = definition;
  form.DoModal();
  // The values are taken back whichever button closed the form, so the next preview starts from
  // them. This relies on the form keeping the number and order of the fields.
  for (std::size_t i = 0; i < definition.size(); ++i) definition[i].value = form.definition[i].value;
}

void CDlgDefEtichette::OnOK() {
  if (!UpdateData(TRUE)) return;
  definition.name = m_name;
  definition.caption = m_caption;
  EndDialog(IDOK);
}

}  // namespace trlv
