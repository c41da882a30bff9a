// "Stratification": one layer of a build-up, its material, hatch and hatch scale, layer and
// thickness, edited in place.
#pragma once

#include "uiapi.h"
#include "walls/types/wall_types.h"

namespace trlv {

class CDlgStrato : public CDialog {
 public:
  static constexpr UINT kTemplateId = 154;
  static constexpr int kMaterialEdit = 1022;
  static constexpr int kHatchEdit = 1027;
  static constexpr int kHatchScaleEdit = 1026;
  static constexpr int kLayerEdit = 107;
  static constexpr int kThicknessEdit = 1030;

  explicit CDlgStrato(CStrato& layer, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CStrato& m_layer;
  CString m_material;
  CString m_hatch;
  double m_hatchScale;
  CString m_layerName;
  CString m_thickness;
};

}  // namespace trlv
