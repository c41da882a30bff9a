// "Profile options": the arcs approximation, the offset to the right, the layer, the vertical
// axis and the unique block of a cornice. There is no OK button: each path button takes its
// path mode and closes the dialog as OK does.
#pragma once

#include "uiapi.h"

namespace trlv {

enum class PathMode : int { Points = 0, Perimeter = 1, Entities = 2 };

class DLG_CORNICIONI : public CDialog {
 public:
  static constexpr UINT kTemplateId = 232;
  static constexpr int kApproximation = 1186;
  static constexpr int kOffset = 1017;
  static constexpr int kLayer = 107;
  static constexpr int kVerticalAxis = 1204;
  static constexpr int kUniqueBlock = 1184;
  static constexpr int kEntitiesButton = 1185;
  static constexpr int kPointsButton = 1094;
  static constexpr int kPerimeterButton = 1156;

  explicit DLG_CORNICIONI(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  int pathMode = 0;
  double approximation = 0.0;
  int uniqueBlock = 0;
  CString layer;
  double offset = 0.0;
  int verticalAxis = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnEntities();
  void OnPoints();
  void OnPerimeter();
  DECLARE_MESSAGE_MAP()

 private:
  void closeWith(PathMode mode);
};

// [in a command] Shows the dialog with the module's resources over the five drawing
// variables and stores them back on OK; the path mode chosen, or false when cancelled.
bool showCorniceOptions(PathMode& mode);

}  // namespace trlv
