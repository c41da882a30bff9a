// The frame component dialog.
#include "objects/fullonly/frame_component_dialog.h"

#include "core/controls/dialog_items.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "objects/fullonly/opening_definition.h"

namespace trlv {
namespace {

constexpr int kDecimals = 10;

}  // namespace

// The members are working copies for the controls; the label itself is held by reference and stays
// unchanged until OnOK, so it must outlive the dialog.
CDIAG_INFISSI::CDIAG_INFISSI(CINFISSIETI& label, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_label(label),
      m_layer(label.layer.c_str()),
      m_thickness(label.thickness),
      m_distance(label.distance),
      m_showDims(label.showDims ? 1 : 0),
      m_showArea(label.showArea ? 1 : 0) {}

BOOL CDIAG_INFISSI::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; filling the combo or
  // setting decimals before it would act on controls without a window.
  CDialog::OnInitDialog();
  fillComboShowing(m_layers, {"3DWINDOWS", "3DWINDOWS_G", "3DDOORS", "3DDOORS_G", "3DOPENINGS", "3DOPENINGS_G",
                              kEmptyComponentLayer},
                   m_layer);
  m_thicknessEdit.setDecimals(kDecimals);
  m_distanceEdit.setDecimals(kDecimals);
  return TRUE;
}

void CDIAG_INFISSI::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerCombo, m_layers);
  DDX_Control(dx, kThicknessEdit, m_thicknessEdit);
  DDX_Control(dx, kDistanceEdit, m_distanceEdit);
  DDX_Text(dx, kThicknessEdit, m_thickness);
  DDX_Text(dx, kDistanceEdit, m_distance);
  DDX_Check(dx, kShowDimsCheck, m_showDims);
  DDX_Check(dx, kShowAreaCheck, m_showArea);
}

void CDIAG_INFISSI::OnOK() {
  // When a field fails to convert, the dialog stays open and neither the label nor the drawing
  // variables are touched.
  if (!UpdateData(TRUE)) return;
  // The layer is read directly because DoDataExchange attaches the combo but does not transfer its
  // text.
  m_layers.GetWindowText(m_layer);
  m_label.layer = keptText(m_layer.c_str());
  m_label.thickness = m_thickness;
  m_label.distance = m_distance;
  m_label.showDims = m_showDims != 0;
  m_label.showArea = m_showArea != 0;
  setSetupText(openingvar::kLabelLayer, m_label.layer);
  setSetupReal(openingvar::kThickness, m_label.thickness);
  setSetupReal(openingvar::kDistance, m_label.distance);
  setSetupInt(openingvar::kShowDims, m_showDims);
  setSetupInt(openingvar::kShowArea, m_showArea);
  // Closes directly instead of through the base OnOK, which would run the data exchange a second
  // time.
  EndDialog(IDOK);
}

bool editFrameComponent(CINFISSIETI& label) {
  CDIAG_INFISSI dialog(label);
  // Must be in place before DoModal, which loads the dialog template, and it lasts until the
  // function returns.
  ModuleResourceScope resources;
  return dialog.DoModal() == IDOK;
}

}  // namespace trlv
