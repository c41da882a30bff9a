// "Overlapping states": the overlay's hatch (made or not, pattern with its preview, scale),
// the largest wall thickness taken as a joint, and how the openings are copied.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDlgOpzSovrap : public CDialog {
 public:
  static constexpr UINT kTemplateId = 317;
  static constexpr int kMakeHatches = 1373;
  static constexpr int kPatternButton = 6;
  static constexpr int kPattern = 102;
  static constexpr int kPreview = 1374;
  static constexpr int kScale = 1026;
  static constexpr int kWallThickness = 1363;
  static constexpr int kKeepOpeningSettings = 1364;
  static constexpr int kNoOpeningDetail = 1365;

  explicit CDlgOpzSovrap(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgOpzSovrap() override;
  CDlgOpzSovrap(const CDlgOpzSovrap&) = delete;
  CDlgOpzSovrap& operator=(const CDlgOpzSovrap&) = delete;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()

 private:
  void OnMakeHatches();
  void OnPatternLeft();
  void OnPickPattern();

  void enableHatchControls();
  // Shows the preview of the pattern named in the edit; a pattern without a picture shows
  // the "not available" one, and with neither the picture stays as it was.
  void updatePatternPreview();

  CString m_pattern;
  double m_scale = 0.0;
  double m_wallThickness = 0.0;
  int m_makeHatches = 0;
  int m_keepOpeningSettings = 0;
  int m_noOpeningDetail = 0;
  CStatic m_preview;
  HBITMAP m_shown = nullptr;  // the bitmap the preview shows, owned here
};

}  // namespace trlv
