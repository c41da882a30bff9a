// "Plan dimensions": the layer, style, angle and openings options of the plan dimensions and
// which lines a fence crosses; "&Intersection" and "&Faces" both confirm and tell the command
// how to gather its points.
#pragma once

#include "rooms/dimensions/dialogs/dimension_line_dialog.h"

namespace trlv {

class CDlgQe : public CDimensionLineDialog {
 public:
  static constexpr UINT kTemplateId = 110;
  static constexpr int kIntersectionButton = 3;
  static constexpr int kFacesButton = 4;
  static constexpr int kWallLinesRadio = 1011;
  static constexpr int kFirstPicture = 1013;
  static constexpr int kLastPicture = 1018;
  static constexpr int kIntersectionMode = 0;
  static constexpr int kFacesMode = 1;

  explicit CDlgQe(CWnd* parent = nullptr);

  void load() override;
  void store() const override;
  // After the dialog ended with OK: kIntersectionMode or kFacesMode.
  int pointsMode() const { return m_pointsMode; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnIntersection();
  void OnFaces();
  DECLARE_MESSAGE_MAP()

 private:
  void confirm(int mode);

  int m_lines = 0;
  int m_pointsMode = kIntersectionMode;
};

}  // namespace trlv
