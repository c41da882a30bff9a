// The 2D wall options dialog.
#include "walls/drawing/wall_options_dialog.h"


#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/number_text.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "walls/drawing/wall_lines.h"
#include "walls/editing/wall_side_data.h"
#include "walls/types/recent_thicknesses.h"
#include "walls/types/wall_types.h"

namespace trlv {

namespace {

constexpr const char* kGenericWallPicture = "genmuro";
constexpr int kDecimalUnits = 2;

// The thickness as the drawing shows a decimal length: its precision, DIMZIN 1 meanwhile.
std::string thicknessText(double value) {
  ScopedIntSysVar zeros("DIMZIN", 1);
  char text[64] = "";
  // When the host refuses the conversion, the text has six decimals, as 0.300000 for 0.3.
  if (acdbRToS(value, kDecimalUnits, -1, text) != RTNORM) return std::to_string(value);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCmdMuro, CDialog)
  ON_LBN_SELCHANGE(CDlgCmdMuro::kTypeList, &CDlgCmdMuro::OnTypeChange)
  ON_CBN_KILLFOCUS(CDlgCmdMuro::kStartCombo, &CDlgCmdMuro::OnStartLeft)
  ON_BN_CLICKED(CDlgCmdMuro::kLeftButton, &CDlgCmdMuro::OnLeft)
  ON_BN_CLICKED(CDlgCmdMuro::kCentreButton, &CDlgCmdMuro::OnCentre)
  ON_BN_CLICKED(CDlgCmdMuro::kRightButton, &CDlgCmdMuro::OnRight)
END_MESSAGE_MAP()

CDlgCmdMuro::CDlgCmdMuro(CWnd* parent) : CDialog(kTemplateId, parent) {}

// The dialog owns the bitmap shown last; showPicture() deletes the earlier ones.
CDlgCmdMuro::~CDlgCmdMuro() {
  if (m_shown != nullptr) ::DeleteObject(m_shown);
}

// Must run before DoModal, because OnInitDialog fills the controls from these members. A record
// that does not open leaves its members as they were.
void CDlgCmdMuro::load() {
  getSetupInt(kWallCleanupVar, m_cleanup);
  getSetupText(kLastWallTypeVar, m_typeName);
  std::string layer;
  getSetupText(kWallLayerVar, layer);
  m_selectedLayer = layer;
  getSetupInt(kJustificationVar, m_justification);
  if (TRLV_SPESSMURI* record = openWallThicknesses()) {
    for (int i = 0; i < TRLV_SPESSMURI::kCount; ++i) m_recent[i] = thicknessText(record->thicknesses()[i]);
    record->close();
  }
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    m_wallLayers.assign(record->wallLayers().begin(), record->wallLayers().end());
    record->close();
  }
}

// Runs at the start to bind the controls and again from OnOK to read them. The lists are still
// empty the first time, so fillTypes and fillLayers make the selections later. The justification
// is not exchanged: only the buttons change it.
void CDlgCmdMuro::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTypeList, m_types);
  DDX_Control(dx, kLayerList, m_layers);
  DDX_Control(dx, kStartCombo, m_start);
  DDX_Control(dx, kEndCombo, m_end);
  DDX_Control(dx, kTypePicture, m_picture);
  DDX_Control(dx, kLeftButton, m_left);
  DDX_Control(dx, kCentreButton, m_centre);
  DDX_Control(dx, kRightButton, m_right);
  DDX_CBString(dx, kStartCombo, m_startText);
  DDX_CBString(dx, kEndCombo, m_endText);
  DDX_LBString(dx, kTypeList, m_selectedType);
  DDX_LBString(dx, kLayerList, m_selectedLayer);
  DDX_Check(dx, kCleanupCheck, m_cleanup);
}

BOOL CDlgCmdMuro::OnInitDialog() {
  // The controls are bound and the cleanup box set by the first exchange.
  CDialog::OnInitDialog();
  m_left.LoadBitmaps(154, 155);
  m_centre.LoadBitmaps(153, 156);
  m_right.LoadBitmaps(151, 157);
  fillTypes();
  for (const std::string& text : m_recent) {
    m_start.AddString(text.c_str());
    m_end.AddString(text.c_str());
  }
  m_start.SetWindowText(m_recent[0].c_str());
  m_end.SetWindowText(m_recent[0].c_str());
  // Comes after fillTypes, whose m_typeLayers it reads.
  fillLayers();
  return TRUE;
}

// The list rows, m_typeLayers and m_typePictures run in parallel, with the generic type at row 0.
// A new type must be added to all three in the same order, and the list must keep the order of
// adding.
void CDlgCmdMuro::fillTypes() {
  CListMuri types;
  types.loadWallTypes();
  m_types.AddString(kGenericWallType);
  m_typeLayers = {kDefaultTypeWallLayer};
  m_typePictures = {kGenericWallPicture};
  for (const CMuro& type : types.types()) {
    m_types.AddString(type.description.c_str());
    m_typeLayers.push_back(type.wallLayer);
    m_typePictures.push_back(type.storedFileName);
  }
  types.removeAll();
  int row = m_types.FindString(-1, m_typeName.c_str());
  // A last type that is no longer listed falls back to the generic one. SetCurSel sends no
  // selection message, so the picture is shown by hand below and the layer saved last is not
  // replaced by the type's own.
  m_types.SetCurSel(row >= 0 ? row : 0);
  showPicture(m_types.GetCurSel());
}

void CDlgCmdMuro::fillLayers() {
  // Skips the generic type's layer at index 0; that entry exists because fillTypes always puts it
  // there.
  std::vector<std::string> keys(m_typeLayers.begin() + 1, m_typeLayers.end());
  keys.insert(keys.end(), m_wallLayers.begin(), m_wallLayers.end());
  for (const std::string& key : keys) {
    if (m_layers.FindString(-1, key.c_str()) == LB_ERR) m_layers.AddString(key.c_str());
  }
  selectLayer(m_selectedLayer);
}

void CDlgCmdMuro::selectLayer(const std::string& key) {
  int row = m_layers.FindString(-1, key.c_str());
  m_layers.SetCurSel(row >= 0 ? row : 0);
}

void CDlgCmdMuro::showPicture(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= m_typePictures.size()) return;
  HBITMAP picture = loadObjectBitmap("", "IDB_", m_typePictures[static_cast<std::size_t>(row)]);
  if (picture == nullptr) return;  // a type without picture leaves the last one shown
  // The control gets the new bitmap before the old one is deleted, so it never holds a deleted
  // handle.
  m_picture.SetBitmap(picture);
  if (m_shown != nullptr) ::DeleteObject(m_shown);
  m_shown = picture;
}

// Selecting a type also proposes its layer; the user can still select another one afterwards.
void CDlgCmdMuro::OnTypeChange() {
  int row = m_types.GetCurSel();
  showPicture(row);
  if (row >= 0 && static_cast<std::size_t>(row) < m_typeLayers.size()) {
    selectLayer(m_typeLayers[static_cast<std::size_t>(row)]);
  }
}

// The end thickness follows the start each time the start box is left, so a different end
// thickness has to be entered after it.
void CDlgCmdMuro::OnStartLeft() {
  CString text;
  m_start.GetWindowText(text);
  m_end.SetWindowText(text.c_str());
}

void CDlgCmdMuro::OnLeft() { justify(0); }
void CDlgCmdMuro::OnCentre() { justify(1); }
void CDlgCmdMuro::OnRight() { justify(2); }

// The three buttons also close the dialog. The value is set first because OnOK stores it; closing
// by Enter keeps the justification loaded at the start.
void CDlgCmdMuro::justify(int justification) {
  m_justification = justification;
  OnOK();
}

void CDlgCmdMuro::OnOK() {
  // A failed exchange keeps the dialog open with nothing stored.
  if (!UpdateData(TRUE)) return;
  // A text that does not read as a number is a thickness of 0, as the field's reader gives.
  double start = finiteRealOr(m_startText, 0.0);
  double end = finiteRealOr(m_endText, 0.0);
  setSetupInt(kWallCleanupVar, m_cleanup);
  setSetupReal(kStartThicknessVar, start);
  setSetupReal(kEndThicknessVar, end);
  setSetupText(kLastWallTypeVar, m_selectedType);
  setSetupText(kWallLayerVar, m_selectedLayer);
  setSetupInt(kJustificationVar, m_justification);
  if (TRLV_SPESSMURI* record = openWallThicknesses()) {
    // Only the end thickness enters the recent list, which fills both boxes the next time.
    PushRecentThickness(*record, end);
    record->close();
  }
  EndDialog(IDOK);
}

// The resource scope must outlive DoModal, which loads the template and pictures. True means the
// choices are already in the drawing variables; a cancel stores none of them.
bool showWallOptionsDialog() {
  CDlgCmdMuro dialog;
  dialog.load();
  ModuleResourceScope resources;
  return dialog.DoModal() == IDOK;
}

}  // namespace trlv
