// The dialog of one build-up layer.
#include "walls/model/build_up_layer_dialog.h"

#include "walls/types/wall_type_dialog.h"

namespace trlv {

// Edits one layer through private copies: the constructor reads the layer into them, the data
// exchange moves them to and from the controls, and OnOK writes them back. The layer is held by
// reference, so it must outlive the dialog.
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
  ddxWallText(dx, kMaterialEdit, m_material);
  ddxWallText(dx, kHatchEdit, m_hatch);
  DDX_Text(dx, kHatchScaleEdit, m_hatchScale);
  ddxWallText(dx, kLayerEdit, m_layerName);
  ddxWallText(dx, kThicknessEdit, m_thickness);
}

void CDlgStrato::OnOK() {
  // A field that fails its exchange keeps the dialog open with the layer untouched.
  if (!UpdateData(TRUE)) return;
  m_layer.material = m_material;
  m_layer.hatch = m_hatch;
  m_layer.hatchScale = m_hatchScale;
  m_layer.layer = m_layerName;
  m_layer.thickness = m_thickness;
  EndDialog(IDOK);
}

}  // namespace trlv
