// "Handrail for stairs": the kind and position of the handrail and its sizes, read from and
// written back to the handrail settings.
#pragma once

#include "core/controls/num_edit.h"
#include "stairs/handrail_data.h"
#include "uiapi.h"

namespace trlv {

class CDLG_CORRIMANO : public CDialog {
 public:
  static constexpr UINT kTemplateId = 238;
  enum Control : int {
    kSolidRadio = 1192, kOnlyHandrailRadio = 1193, kElementsRadio = 1194,
    kOutsideRadio = 1188, kInsideRadio = 1189, kThickness = 1030, kRadius = 1035, kSides = 1036,
    kDistance = 1037, kWidth = 1195, kHeight = 1031, kMaxTread = 1034,
  };

  explicit CDLG_CORRIMANO(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  void setSettings(CScalaCorriData* settings) { m_settings = settings; }
  bool accepted() const { return m_ok; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnKind();
  DECLARE_MESSAGE_MAP()

 private:
  void enableByKind();

  CScalaCorriData* m_settings = nullptr;
  bool m_ok = false;
  int m_kind = 0, m_position = 0, m_sides = 0;
  double m_thickness = 0, m_radius = 0, m_distance = 0, m_width = 0, m_height = 0, m_maxTread = 0;
  CadvNumEdit m_distanceEdit;
};

// [in a command] Runs the dialog on the settings with the module's resources; true on OK.
bool runHandrailDialog(CScalaCorriData& settings);

}  // namespace trlv
