// The quantities page.
#include "options/sheet/quantities_page.h"

#include "core/controls/dialog_items.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "objects/dialogs/slide_dialog.h"
#include "options/sheet/room_label_definitions.h"
#include "rooms/room_model_file.h"

namespace trlv {
namespace {

// Fills the page from the drawing's settings, offers the room label definitions found on disk and
// shows the picture of the chosen one. The table-driven fields go through the field set, while the
// room label is handled apart: m_roomLabel carries the choice from the combo box to the picture,
// the slide dialog and finally OnOK.
constexpr int kRoomLabelIndex = 19;
constexpr UINT kNoRoomLabelsString = 1018;
constexpr const char* kPictureFolder = "_";
constexpr const char* kPicturePrefix = "IDB__";

constexpr SetupField kFields[] = {
    {1013, 17, FieldKind::Real},
    {1014, 18, FieldKind::Real},
    {CDlgPrefComputi::kMinimumOpeningEdit, 14, FieldKind::Real, SignRule::NotNegative},
    {1018, 15, FieldKind::Real},
    {CDlgPrefComputi::kContourCheck, 130, FieldKind::Check},
    {CDlgPrefComputi::kContourLayerEdit, 131, FieldKind::Text},
    {1150, 177, FieldKind::Check},
    {1151, 176, FieldKind::Check},
    {1019, 178, FieldKind::Real},
    {1015, 16, FieldKind::Whole},
    {1016, 13, FieldKind::Real},
    {1079, 119, FieldKind::Check},
    {1081, 118, FieldKind::Text},
    {1082, 1, FieldKind::Check},
    {1084, 270, FieldKind::Check},
    {1361, 297, FieldKind::Check},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPrefComputi, COptionsPage)
  ON_CBN_SELCHANGE(CDlgPrefComputi::kRoomLabelCombo, &CDlgPrefComputi::OnRoomLabelChange)
  ON_STN_CLICKED(CDlgPrefComputi::kPicture, &CDlgPrefComputi::OnPictureClick)
  ON_BN_CLICKED(CDlgPrefComputi::kContourCheck, &CDlgPrefComputi::OnContourCheck)
END_MESSAGE_MAP()

CDlgPrefComputi::CDlgPrefComputi() : COptionsPage(kTemplateId), m_fields(kFields) {}

CDlgPrefComputi::~CDlgPrefComputi() {
  // The static control does not own the bitmap set into it, so the page deletes it.
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgPrefComputi::DoDataExchange(CDataExchange* dx) {
  COptionsPage::DoDataExchange(dx);
  DDX_Control(dx, kRoomLabelCombo, m_roomLabels);
  DDX_Control(dx, kPicture, m_picture);
  m_fields.exchange(dx);
  DDX_CBString(dx, kRoomLabelCombo, m_roomLabel);
}

void CDlgPrefComputi::readVariables() {
  m_fields.readDrawing();
  // The stored name passes through mapOldRoomModelName first, so the list is searched for the
  // mapped name.
  m_roomLabel = mapOldRoomModelName(setupText(kRoomLabelIndex)).c_str();
}

BOOL CDlgPrefComputi::OnInitDialog() {
  readVariables();
  COptionsPage::OnInitDialog();
  m_fields.applyRules();
  // The order matters: filling the list may replace m_roomLabel, and showPicture loads the bitmap
  // for that name.
  fillRoomLabels();
  showPicture();
  enableContourLayer();
  return TRUE;
}

void CDlgPrefComputi::fillRoomLabels() {
  m_roomLabels.ResetContent();
  for (const std::string& name : roomLabelDefinitions()) m_roomLabels.AddString(name.c_str());
  if (m_roomLabels.GetCount() == 0) {
    (void)resMessageBox(kNoRoomLabelsString, MB_OK | MB_ICONEXCLAMATION, 0);  // OK only
    return;
  }
  // A definition no longer in the folder gives way to the first one.
  const int found = m_roomLabels.FindStringExact(-1, m_roomLabel.c_str());
  m_roomLabels.SetCurSel(found >= 0 ? found : 0);
  // Copies the listed name back, so that after a fallback to row 0 the member and the picture
  // follow the row selected, not the name stored in the drawing.
  m_roomLabels.GetLBText(m_roomLabels.GetCurSel(), m_roomLabel);
}

void CDlgPrefComputi::showPicture() {
  if (m_roomLabel.IsEmpty()) return;
  HBITMAP bitmap = loadObjectBitmap(kPictureFolder, kPicturePrefix, static_cast<const char*>(m_roomLabel));
  // Without a bitmap for the new name the previous picture stays.
  if (bitmap == nullptr) return;
  m_picture.SetBitmap(bitmap);
  // The old bitmap goes only after the control has received the new one, so the control is not
  // left with a deleted handle.
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  m_bitmap = bitmap;
}

void CDlgPrefComputi::enableContourLayer() {
  // Asks the control itself, because the field set's value changes only at the next exchange and
  // would lag behind a click.
  enableDlgItem(*this, kContourLayerEdit, IsDlgButtonChecked(kContourCheck) == BST_CHECKED);
}

void CDlgPrefComputi::OnRoomLabelChange() {
  const int row = m_roomLabels.GetCurSel();
  if (row < 0) return;
  m_roomLabels.GetLBText(row, m_roomLabel);
  showPicture();
}

void CDlgPrefComputi::OnPictureClick() {
  CDlgSlide slide(this);
  slide.setSlideName(static_cast<const char*>(m_roomLabel));
  slide.DoModal();
}

void CDlgPrefComputi::OnContourCheck() { enableContourLayer(); }

BOOL CDlgPrefComputi::OnKillActive() {
  if (!m_fields.validate(*this, kMinimumOpeningEdit)) return FALSE;
  return COptionsPage::OnKillActive();
}

LRESULT CDlgPrefComputi::OnQuerySiblings(WPARAM, LPARAM) {
  m_fields.readDrawing();
  // The room label is not reread: the exchange puts m_roomLabel, kept current by
  // OnRoomLabelChange, back into the combo box.
  UpdateData(FALSE);
  return 0;  // every other page is asked too
}

void CDlgPrefComputi::OnOK() {
  // Fields and room label are written under a single opening of the settings. If that fails
  // nothing is written, yet the active page is still remembered.
  if (TRLV_SETUP* setup = openSetup(false)) {
    m_fields.write(*setup);
    setup->entry(kRoomLabelIndex).text = static_cast<const char*>(m_roomLabel);
    setup->close();
  }
  rememberActivePage();
}

}  // namespace trlv
