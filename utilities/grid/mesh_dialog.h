// "Mesh drawing": the structural grid's columns and rows with their distances, the grid
// colour, and the look, start values and ends of its tags; the floor elevation shown is the
// current one and goes to the command only.
#pragma once

#include "core/controls/color_static.h"
#include "uiapi.h"

namespace trlv {

class CDLGPREFABMAGLIA : public CDialog {
 public:
  static constexpr UINT kTemplateId = 270;
  static constexpr int kRowSpacing = 1259;
  static constexpr int kRows = 1260;
  static constexpr int kColumnSpacing = 1261;
  static constexpr int kColumns = 1262;
  static constexpr int kFloorElevation = 1263;
  static constexpr int kTextStyle = 1264;
  static constexpr int kTextHeight = 1265;
  static constexpr int kColumnPrefix = 1266;
  static constexpr int kRowPrefix = 1267;
  static constexpr int kFirstRowTag = 1268;
  static constexpr int kFirstColumnTag = 1269;
  static constexpr int kColourSwatch = 1295;
  static constexpr int kColourButton = 1296;
  static constexpr int kTagsLeft = 1310;
  static constexpr int kTagsRight = 1311;
  static constexpr int kTagsBottom = 1312;
  static constexpr int kTagsTop = 1313;

  explicit CDLGPREFABMAGLIA(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // The floor elevation of the grid; meaningful after IDOK.
  double floorElevation() const { return m_floorElevation; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()

 private:
  void OnColour();
  void store() const;

  int m_colour = 0;
  int m_columns = 0;
  int m_rows = 0;
  double m_columnSpacing = 0.0;
  double m_rowSpacing = 0.0;
  double m_floorElevation = 0.0;
  double m_textHeight = 0.0;
  int m_left = 0;
  int m_right = 0;
  int m_bottom = 0;
  int m_top = 0;
  CString m_textStyle;
  CString m_columnPrefix;
  CString m_rowPrefix;
  CString m_firstColumnTag;
  CString m_firstRowTag;
  CadvColorStatic m_swatch;
};

// [in a command] Runs the dialog modally with the module's resources: true on OK, with the
// floor elevation given.
bool askMeshSettings(double& floorElevation);

}  // namespace trlv
