// "Room data informations": a room's measures shown read-only, in metric units.
#pragma once

#include <array>
#include <string>

#include "uiapi.h"

namespace trlv {

// The measures of a room in drawing units (areas squared).
struct RoomInfoMeasures {
  double netArea = 0.0;
  double perimeter = 0.0;
  double openingsArea = 0.0;
  double windowsArea = 0.0;
  double ventilationArea = 0.0;
};

// The six texts in the order of the dialog's controls: the measures by u (drawing units to
// metres) with three decimals, and the ratio of floor to windows area, empty when the room
// has no windows area.
std::array<std::string, 6> roomInfoTexts(const RoomInfoMeasures& measures, double u);

class cInfoVani : public CDialog {
 public:
  static constexpr UINT kTemplateId = 221;
  static constexpr std::array<int, 6> kControls = {1155, 1156, 1157, 1158, 1161, 1159};

  explicit cInfoVani(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  void setTexts(const std::array<std::string, 6>& texts);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  std::array<CString, 6> m_texts;
};

}  // namespace trlv
