// "Railings settings": the arcs approximation, the layer of the profiles, the block placed
// along the path with its pitch and its distance from the ends, and whether the railing goes
// to the current floor. OK stores them in the drawing variables.
#pragma once

#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

class CDLGGENRS : public CDialog {
 public:
  static constexpr UINT kTemplateId = 261;
  static constexpr int kApproximation = 1223;
  static constexpr int kLayer = 1224;
  static constexpr int kEndDistance = 1225;
  static constexpr int kPitch = 1226;
  static constexpr int kBlockCombo = 1113;
  static constexpr int kOnFloor = 1227;

  explicit CDLGGENRS(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  double approximation = 0.0;
  CString layer;
  double endDistance = 0.0;
  CString blockName;
  int onFloor = 0;
  CComboBox blocks;
  double pitch = 0.0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The drawing's block names a railing may place: not anonymous ones, "_origin", and none of
// the program's own (starting "trlv", without regard to case).
std::vector<std::string> placeableBlockNames();

// [in a command] Shows the dialog with the module's resources; false when cancelled.
bool showRailingSettings();

extern const char* const kPitchNotPositiveMessage;

}  // namespace trlv
