// "Multiline options": the distance of the extra line from the wall face and the range of
// wall thicknesses that get one, read from the drawing variables and written back on OK.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDlgDMuri : public CDialog {
 public:
  static constexpr UINT kTemplateId = 196;
  static constexpr int kDistanceEdit = 1063;
  static constexpr int kMinimumEdit = 1064;
  static constexpr int kMaximumEdit = 1065;

  explicit CDlgDMuri(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  // [working drawing] Reads DLINEDISTE, DLINEMSPES and DLINEMASPE; run before DoModal.
  void load();
  // [working drawing] Writes the three values back; run after an OK.
  void save() const;

  double distance = 4.0;
  double minimum = 15.0;
  double maximum = 50.0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

}  // namespace trlv
