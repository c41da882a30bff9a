// "Girders settings": the girder sizes, distances, number, layer and rotate choice from the
// drawing variables, and the 2D representation of this run. RGIRDER opens it restricted:
// what its refit cannot change is disabled.
#pragma once

#include "core/controls/num_edit.h"
#include "coverings/girders/girder_settings.h"
#include "uiapi.h"

namespace trlv {

class CDlgTravetti : public CDialog {
 public:
  static constexpr UINT kTemplateId = 265;
  static constexpr int kStartEdit = 1239;
  static constexpr int kEndEdit = 1240;
  static constexpr int kCountEdit = 1241;
  static constexpr int kDistanceEdit = 1242;
  static constexpr int kHeightEdit = 1243;
  static constexpr int kWidthEdit = 1244;
  static constexpr int kRotateCheck = 1245;
  static constexpr int kLayerEdit = 1247;
  static constexpr int k2dCheck = 1248;
  static constexpr int kRecessEdit = 1249;

  explicit CDlgTravetti(bool restricted, CWnd* parent = nullptr);

  bool with2D() const { return m_with2D != 0; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  GirderSettings m_settings;
  CString m_layer;
  int m_rotate = 0;
  int m_with2D = 0;
  bool m_restricted = false;
  CadvNumEdit m_start, m_end, m_count, m_distance, m_height, m_width, m_recess;
};

// [in a command] The dialog; false when cancelled. OK has written the settings back.
bool askGirderSettings(bool restricted, bool& with2D);

}  // namespace trlv
