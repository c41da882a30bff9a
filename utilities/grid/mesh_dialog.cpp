// The structural grid's settings dialog.
#include "utilities/grid/mesh_dialog.h"

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "utilities/grid/mesh_settings.h"

namespace trlv {
namespace {

// Carries the grid settings from the drawing variables to the dialog and back. OnInitDialog reads
// the variables into the members, DoDataExchange moves members and controls both ways, and OnOK
// writes the members back through store once the distances pass. The floor elevation takes another
// way out: askMeshSettings hands it to the command and no variable is written.
constexpr int kCurrentLayerColour = 7;  // what BYLAYER would show; the dialog offers neither

// The start value as its one character; an empty text for code 0.
CString characterOf(int code) { return code > 0 ? CString(static_cast<char>(code), 1) : CString(); }

// Only the first character counts, so "12" gives 49, the code of '1'. The unsigned cast keeps
// codes above 127 positive; a negative one would come back from characterOf as an empty text.
int codeOf(const CString& text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

}  // namespace

BEGIN_MESSAGE_MAP(CDLGPREFABMAGLIA, CDialog)
  ON_BN_CLICKED(kColourButton, &CDLGPREFABMAGLIA::OnColour)
END_MESSAGE_MAP()

void CDLGPREFABMAGLIA::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kColourSwatch, m_swatch);
  DDX_Text(dx, kColumns, m_columns);
  DDX_Text(dx, kColumnSpacing, m_columnSpacing);
  DDX_Text(dx, kRows, m_rows);
  DDX_Text(dx, kRowSpacing, m_rowSpacing);
  DDX_Text(dx, kFloorElevation, m_floorElevation);
  DDX_Text(dx, kTextStyle, m_textStyle);
  DDX_Text(dx, kTextHeight, m_textHeight);
  DDX_Text(dx, kColumnPrefix, m_columnPrefix);
  DDX_Text(dx, kRowPrefix, m_rowPrefix);
  DDX_Text(dx, kFirstColumnTag, m_firstColumnTag);
  DDX_Text(dx, kFirstRowTag, m_firstRowTag);
  DDX_Check(dx, kTagsLeft, m_left);
  DDX_Check(dx, kTagsRight, m_right);
  DDX_Check(dx, kTagsBottom, m_bottom);
  DDX_Check(dx, kTagsTop, m_top);
}

BOOL CDLGPREFABMAGLIA::OnInitDialog() {
  // The members must be filled before CDialog::OnInitDialog, whose data exchange copies them into
  // the controls and attaches m_swatch. The swatch calls have to follow it, as the control has no
  // window earlier.
  m_colour = setupInt(meshvar::kColour);
  m_columns = setupInt(meshvar::kColumns);
  m_columnSpacing = setupReal(meshvar::kColumnSpacing);
  m_rows = setupInt(meshvar::kRows);
  m_rowSpacing = setupReal(meshvar::kRowSpacing);
  m_floorElevation = setupReal(meshvar::kFloorElevation);
  m_textStyle = setupText(meshvar::kTextStyle);
  m_textHeight = setupReal(meshvar::kTextHeight);
  m_columnPrefix = setupText(meshvar::kColumnPrefix);
  m_rowPrefix = setupText(meshvar::kRowPrefix);
  m_firstColumnTag = characterOf(setupInt(meshvar::kFirstColumnTag));
  m_firstRowTag = characterOf(setupInt(meshvar::kFirstRowTag));
  m_left = setupInt(meshvar::kTagsLeft);
  m_right = setupInt(meshvar::kTagsRight);
  m_bottom = setupInt(meshvar::kTagsBottom);
  m_top = setupInt(meshvar::kTagsTop);
  CDialog::OnInitDialog();
  // The swatch takes the host's colour index dialog through the button, not its own.
  m_swatch.setClickable(false);
  m_swatch.setColor(acedGetRGB(m_colour));
  return TRUE;
}

void CDLGPREFABMAGLIA::OnColour() {
  // The choice stays in m_colour until store runs, so cancelling the main dialog drops it.
  if (acedSetColorDialog(m_colour, false, kCurrentLayerColour)) m_swatch.setColor(acedGetRGB(m_colour));
}

void CDLGPREFABMAGLIA::OnOK() {
  // Text that does not convert to its number stops here with the dialog still open.
  if (!UpdateData(TRUE)) return;
  if (m_columnSpacing <= 0.0 || m_rowSpacing <= 0.0) {
    AfxMessageBox("The net wheelbase must be greater than zero", MB_OK);
    return;
  }
  store();
  EndDialog(IDOK);
}

// The overhang has no control here, so its variable keeps its value.
void CDLGPREFABMAGLIA::store() const {
  setSetupReal(meshvar::kColumnSpacing, m_columnSpacing);
  setSetupReal(meshvar::kRowSpacing, m_rowSpacing);
  setSetupInt(meshvar::kColumns, m_columns);
  setSetupInt(meshvar::kRows, m_rows);
  setSetupInt(meshvar::kColour, m_colour);
  setSetupText(meshvar::kTextStyle, m_textStyle);
  setSetupText(meshvar::kColumnPrefix, m_columnPrefix);
  setSetupText(meshvar::kRowPrefix, m_rowPrefix);
  setSetupInt(meshvar::kTagsLeft, m_left);
  setSetupInt(meshvar::kTagsRight, m_right);
  setSetupInt(meshvar::kTagsBottom, m_bottom);
  setSetupInt(meshvar::kTagsTop, m_top);
  setSetupReal(meshvar::kTextHeight, m_textHeight);
  setSetupInt(meshvar::kFirstColumnTag, codeOf(m_firstColumnTag));
  setSetupInt(meshvar::kFirstRowTag, codeOf(m_firstRowTag));
}

bool askMeshSettings(double& floorElevation) {
  // Declared before the dialog so that the module's resources are in force when the template loads
  // and until the dialog is destroyed.
  ModuleResourceScope resources;
  CDLGPREFABMAGLIA dialog;
  if (dialog.DoModal() != IDOK) return false;
  floorElevation = dialog.floorElevation();
  return true;
}

}  // namespace trlv
