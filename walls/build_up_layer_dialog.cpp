// The dialog of one build-up layer.
#include "walls/build_up_layer_dialog.h"

#include "walls/wall_type_dialog.h"

namespace trlv {

// Edits one layer through member copies: the constructor fills them from the layer, DoDataExchange
// moves them to and from the controls, and OnOK writes them back. Cancelling therefore leaves the
// layer's values as they were.
CDlgStrato::CDlgStrato(CStrato& layer, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_layer(layer),
      m_material(layer.material),
      m_hatch(layer.hatch),
      m_hatchScale(layer.hatchScale),
      m_layerName(layer.layer),
      m_thickness(layer.thickness) {}

void CDlgStrato::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kMaterialEdit, m_material);
  // Each length check must directly follow the exchange of its own control, which is the one it
  // reports on.
  DDV_MaxChars(dx, m_material, kWallTextLimit);
  DDX_Text(dx, kHatchEdit, m_hatch);
  DDV_MaxChars(dx, m_hatch, kWallTextLimit);
  DDX_Text(dx, kHatchScaleEdit, m_hatchScale);
  DDX_Text(dx, kLayerEdit, m_layerName);
  DDV_MaxChars(dx, m_layerName, kWallTextLimit);
  DDX_Text(dx, kThicknessEdit, m_thickness);
  DDV_MaxChars(dx, m_thickness, kWallTextLimit);
}

void CDlgStrato::OnOK() {
  // A failed exchange or check keeps the dialog open with nothing yet written to the layer.
  if (!UpdateData(TRUE)) return;
  m_layer.material = m_material;
  m_layer.hatch = m_hatch;
  m_layer.hatchScale = m_hatchScale;
  m_layer.layer = m_layerName;
  m_layer.thickness = m_thickness;
  EndDialog(IDOK);
}

}  // namespace trlv
