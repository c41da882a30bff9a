// A dialog that asks for a hatch pattern: the pattern's name in an edit, a "Pattern ..."
// button and a click on the preview that open the pattern picker, and the preview of the
// pattern named. The hatch settings dialogs of the 3D, floor and wall hatches derive from it.
#pragma once

#include "uiapi.h"
#include "utilities/hatch/pattern_preview.h"

namespace trlv {

class CPatternDialog : public CDialog {
 public:
  static constexpr int kPatternButton = 6;
  static constexpr int kPatternEdit = 102;
  static constexpr int kPreview = 1374;

  // Shows the preview "IDB_" + pattern of the object bitmap library, else its picture of a
  // pattern that is not available; nothing changes when neither exists.
  void showPatternBitmap();

 protected:
  explicit CPatternDialog(UINT templateId) : CDialog(templateId, nullptr) {}

  // The derived exchange calls this first: the pattern and the preview control.
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPatternLeft();
  void OnPatternButton();
  DECLARE_MESSAGE_MAP()

  CString m_pattern;

 private:
  PatternPreview m_preview;
};

}  // namespace trlv
