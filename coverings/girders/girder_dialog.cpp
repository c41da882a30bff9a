// The girder settings dialog.
#include "coverings/girders/girder_dialog.h"

#include <limits>

#include "core/geometry/resource_strings.h"
#include "coverings/editing/covering_options_dialog.h"

namespace trlv {
namespace {

// Edits a copy of the stored girder settings and writes it back only on OK. The constructor reads
// the settings, DoDataExchange moves them between fields and members, and OnOK checks them before
// writeGirderSettings. Layer and rotate pass through members of their own and join the settings
// last.
constexpr int kDecimals = 10;
constexpr double kFewestGirders = 2.0;  // the row divides by the number less one
constexpr const char* kNegativeDistances = "Distance at start and to the end must be equal or greater then zero";

}  // namespace

CDlgTravetti::CDlgTravetti(bool restricted, CWnd* parent)
    : CDialog(kTemplateId, parent), m_settings(readGirderSettings()), m_restricted(restricted) {
  m_layer = m_settings.layer.c_str();
  m_rotate = m_settings.rotate ? 1 : 0;
}

BOOL CDlgTravetti::OnInitDialog() {
  // The base call runs the first data exchange, which attaches the edit members to their controls;
  // they can be configured only after it.
  CDialog::OnInitDialog();
  for (CadvNumEdit* edit : {&m_start, &m_end, &m_distance, &m_height, &m_width, &m_recess}) {
    edit->setDecimals(kDecimals);
  }
  m_count.setLimits(kFewestGirders, std::numeric_limits<short>::max());
  if (m_restricted) {
    // Distance, recess, rotate and layer stay editable. Disabled fields still take part in the
    // exchange, so OK writes them back too.
    for (CadvNumEdit* edit : {&m_start, &m_end, &m_height, &m_width, &m_count}) edit->EnableWindow(FALSE);
  }
  return TRUE;
}

void CDlgTravetti::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kStartEdit, m_start);
  DDX_Control(dx, kEndEdit, m_end);
  DDX_Control(dx, kCountEdit, m_count);
  DDX_Control(dx, kDistanceEdit, m_distance);
  DDX_Control(dx, kHeightEdit, m_height);
  DDX_Control(dx, kWidthEdit, m_width);
  DDX_Control(dx, kRecessEdit, m_recess);
  DDX_Text(dx, kStartEdit, m_settings.start);
  DDX_Text(dx, kEndEdit, m_settings.end);
  DDX_Text(dx, kDistanceEdit, m_settings.distance);
  DDX_Text(dx, kRecessEdit, m_settings.recess);
  DDX_Text(dx, kWidthEdit, m_settings.width);
  DDX_Text(dx, kHeightEdit, m_settings.height);
  DDX_Text(dx, kCountEdit, m_settings.count);
  DDX_Check(dx, kRotateCheck, m_rotate);
  DDX_Text(dx, kLayerEdit, m_layer);
  ValidateLayerNameField(dx, m_layer);
  if (dx->failed()) return;
  DDX_Check(dx, k2dCheck, m_with2D);
}

void CDlgTravetti::OnOK() {
  // Either failure leaves the dialog open with nothing written.
  if (!m_count.validate(true) || !UpdateData(TRUE)) return;
  if (m_settings.start < 0.0 || m_settings.end < 0.0) {
    (void)AfxMessageBox(kNegativeDistances, MB_OK);  // OK is the only answer
    return;
  }
  m_settings.layer = m_layer.c_str();
  m_settings.rotate = m_rotate != 0;
  writeGirderSettings(m_settings);
  EndDialog(IDOK);
}

bool askGirderSettings(bool restricted, bool& with2D) {
  CDlgTravetti dialog(restricted);
  ModuleResourceScope resources;
  if (dialog.DoModal() != IDOK) return false;
  // Set only on OK; after a cancel the caller keeps its earlier choice.
  with2D = dialog.with2D();
  return true;
}

}  // namespace trlv
