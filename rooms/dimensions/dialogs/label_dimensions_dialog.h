// "Room label dimensions": how the dimension symbols are placed along the sides of a room
// (distance from the walls, decimals, sides split at openings or whole, functional lines
// ignored) and which of the four symbol styles is used.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDlgQi : public CDialog {
 public:
  static constexpr UINT kTemplateId = 127;
  static constexpr int kDistanceEdit = 1003;
  static constexpr int kDecimalsEdit = 1004;
  static constexpr int kOpeningsRadio = 1005;
  static constexpr int kIgnoreFunctionalCheck = 1451;
  static constexpr int kFirstStyleRadio = 1007;
  static constexpr int kFirstPicture = 1010;

  explicit CDlgQi(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // [working drawing] The variables into the fields, before the dialog shows.
  void load();
  // [working drawing] The fields into the variables, after the dialog ended with OK.
  void store() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPicture1() { choose(0); }
  void OnPicture2() { choose(1); }
  void OnPicture3() { choose(2); }
  void OnPicture4() { choose(3); }
  DECLARE_MESSAGE_MAP()

 private:
  void choose(int style);

  double m_distance = 0.0;
  int m_decimals = 0;
  int m_wholeWalls = 0;
  int m_ignoreFunctional = 0;
  int m_style = 0;
};

}  // namespace trlv
