// The dialog of the room label definitions.
#include "rooms/dialogs/definitions_dialog.h"

#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "objects/dialogs/slide_dialog.h"
#include "rooms/dialogs/definition_dialog.h"

namespace trlv {

// Manages a set of label definitions through a list box of their names and a picture of the
// selected one. The handlers change the public vector and the list box together, but the two can
// differ in order, so a definition is looked up by the selected name and not by its row. Each edit
// runs on a copy that is stored only after OK with a name no other definition has. Nothing is
// written to file here; the caller saves the vector after OK.
BEGIN_MESSAGE_MAP(CDlgGestEti, CDialog)
  ON_LBN_SELCHANGE(CDlgGestEti::kNameList, &CDlgGestEti::OnSelectionChange)
  ON_LBN_DBLCLK(CDlgGestEti::kNameList, &CDlgGestEti::OnModify)
  ON_STN_CLICKED(CDlgGestEti::kPicture, &CDlgGestEti::OnPicture)
  ON_BN_CLICKED(CDlgGestEti::kAddButton, &CDlgGestEti::OnAdd)
  ON_BN_CLICKED(CDlgGestEti::kCopyButton, &CDlgGestEti::OnCopy)
  ON_BN_CLICKED(CDlgGestEti::kModifyButton, &CDlgGestEti::OnModify)
  ON_BN_CLICKED(CDlgGestEti::kRemoveButton, &CDlgGestEti::OnRemove)
END_MESSAGE_MAP()

namespace {

constexpr const char* kPicturePrefix = "IDB__";
constexpr const char* kPictureFolder = "_";
// Copying "HALL" proposes "HALL Copy"; if that name exists already, the user is asked for another
// after OK.
constexpr const char* kCopySuffix = " Copy";

}  // namespace

CDlgGestEti::~CDlgGestEti() {
  // The picture control does not free a bitmap given to it, so the dialog deletes the last one
  // itself.
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgGestEti::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kNameList, m_names);
  DDX_Control(dx, kPicture, m_picture);
}

BOOL CDlgGestEti::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const CArrayDefEti& definition : definitions) m_names.AddString(definition.name.c_str());
  // The name to start on is set before DoModal. If no entry has it, nothing is selected and no
  // picture is loaded.
  for (int row = 0; row < m_names.GetCount(); ++row) {
    CString name;
    m_names.GetText(row, name);
    if (name == m_selected) selectRow(row);
  }
  return TRUE;
}

void CDlgGestEti::selectRow(int row) {
  m_names.SetCurSel(row);
  // SetCurSel sends no selection message, so the handler is called directly to bring the name and
  // picture up to date.
  OnSelectionChange();
}

void CDlgGestEti::OnSelectionChange() {
  int row = m_names.GetCurSel();
  if (row == LB_ERR) return;
  m_names.GetText(row, m_selected);
  showPicture();
}

void CDlgGestEti::showPicture() {
  // The old bitmap is deleted only after the control has been given the new one, so it never shows
  // a deleted handle.
  HBITMAP previous = m_bitmap;
  m_bitmap = m_selected.empty() ? nullptr
                                : loadObjectBitmap(kPictureFolder, kPicturePrefix, m_selected);
  m_picture.SetBitmap(m_bitmap);
  if (previous != nullptr) DeleteObject(previous);
}

void CDlgGestEti::OnPicture() {
  if (m_names.GetCurSel() == LB_ERR) return;
  CDlgSlide slide(this);
  slide.setSlideName(m_selected);
  slide.DoModal();
}

// Repeats the dialog until it is cancelled or the name is free. The index is the definition's own
// place, so keeping its name is no clash; -1 stands for a new one.
bool CDlgGestEti::editUntilNameFree(CArrayDefEti& definition, int index) {
  for (;;) {
    CDlgDefEtichette dialog(this);
    dialog.definition = definition;
    if (dialog.DoModal() != IDOK) return false;
    // Keeps what was typed, so that after a name clash the dialog opens again with it.
    definition = dialog.definition;
    int found = definitions.findByName(definition.name);
    if (found < 0 || found == index) return true;
    (void)resMessageBox(kNameUsedString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
  }
}

void CDlgGestEti::append(const CArrayDefEti& definition) {
  definitions.push_back(definition);
  m_names.AddString(definition.name.c_str());
  // The selection stays on the entry it was on (the sorted list may have moved it), so that a
  // second Copy starts from the same definition again.
  int row = m_names.GetCurSel() == LB_ERR ? LB_ERR : m_names.FindStringExact(-1, m_selected.c_str());
  if (row != LB_ERR) selectRow(row);
}

void CDlgGestEti::OnAdd() {
  CArrayDefEti definition;
  if (editUntilNameFree(definition, -1)) append(definition);
}

void CDlgGestEti::OnCopy() {
  // m_selected may hold a name while no row is selected, so the list box is asked first.
  int index = m_names.GetCurSel() == LB_ERR ? -1 : definitions.findByName(m_selected);
  if (index < 0) return;
  CArrayDefEti definition = definitions[index];
  definition.name += kCopySuffix;
  if (editUntilNameFree(definition, -1)) append(definition);
}

void CDlgGestEti::OnModify() {
  int row = m_names.GetCurSel();
  int index = row == LB_ERR ? -1 : definitions.findByName(m_selected);
  if (index < 0) return;
  CArrayDefEti definition = definitions[index];
  if (!editUntilNameFree(definition, index)) return;
  // Compared before the entry is overwritten, as the old name is gone afterwards.
  bool renamed = definition.name != definitions[index].name;
  definitions[index] = definition;
  if (!renamed) return;
  // A list box entry cannot be renamed in place, so it is deleted and added again; AddString gives
  // the row where it landed.
  m_names.DeleteString(row);
  selectRow(m_names.AddString(definition.name.c_str()));
}

void CDlgGestEti::OnRemove() {
  int row = m_names.GetCurSel();
  if (row == LB_ERR) return;
  // Must come before the selection moves on, because selectRow changes m_selected.
  definitions.removeByName(m_selected);
  m_names.DeleteString(row);
  int count = m_names.GetCount();
  if (count == 0) {
    // Clearing the name makes showPicture take the last picture off.
    m_selected.clear();
    showPicture();
    return;
  }
  // The entry that moved up is selected, or the new last one: removing row 2 of three leaves a
  // count of 2 and selects row 1.
  selectRow(row < count ? row : count - 1);
}

}  // namespace trlv
