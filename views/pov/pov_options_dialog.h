// "POV-RAY Render options": the drawing variables and the user's registry values that the
// scene writer reads, shown when the dialog opens and written only by OK.
#pragma once

#include <string>

#include "core/controls/color_static.h"
#include "core/controls/num_edit.h"
#include "uiapi.h"

namespace trlv {

class CDlgPrefPovRay : public CDialog {
 public:
  static constexpr UINT kTemplateId = 333;
  static constexpr int kSupportFolderEdit = 1432;
  static constexpr int kSupportFolderBrowse = 1447;
  static constexpr int kAmbientButton = 1433;
  static constexpr int kAmbientSwatch = 1434;
  static constexpr int kIntensitySlider = 1436;
  static constexpr int kIntensityLabel = 1445;
  static constexpr int kPictureCheck = 1395;
  static constexpr int kPictureEdit = 1396;
  static constexpr int kPictureBrowse = 1397;
  static constexpr int kDistanceEdit = 1398;
  static constexpr int kBackgroundButton = 1437;
  static constexpr int kBackgroundSwatch = 1439;
  static constexpr int kSkyCheck = 1438;
  static constexpr int kZenithButton = 1440;
  static constexpr int kZenithSwatch = 1442;
  static constexpr int kHorizonButton = 1441;
  static constexpr int kHorizonSwatch = 1443;
  static constexpr int kPlaneCheck = 1446;
  static constexpr int kElevationEdit = 1444;
  static constexpr int kBrightnessSlider = 1448;
  static constexpr int kBrightnessLabel = 1451;
  static constexpr int kQualityList = 1458;
  static constexpr int kGraySlider = 1450;
  static constexpr int kGrayLabel = 1452;
  static constexpr int kWithoutLightsCheck = 1399;

  explicit CDlgPrefPovRay(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
  void OnPicture();
  void OnSky();
  void OnAmbientColour();
  void OnBackgroundColour();
  void OnZenithColour();
  void OnHorizonColour();
  void OnBrowsePicture();
  void OnBrowseFolder();
  DECLARE_MESSAGE_MAP()

 private:
  // A slider of the dialog: its control, label, step and the label's format.
  struct Slider {
    int id;
    int label;
    double step;
    const char* format;
    double value;
    int position;  // where the slider stands
  };
  void load();
  void applyRules(bool pictureToggled);
  void showSlider(Slider& slider);
  void chooseColour(CadvColorStatic& swatch);

  int m_pictureOn = 0;
  CString m_pictureFile;
  double m_pictureDistance = 0.0;
  int m_groundPlane = 0;
  int m_skySphere = 0;
  double m_groundElevation = 0.0;
  CString m_supportFolder;
  int m_withoutLights = 0;
  int m_quality = 2;
  COLORREF m_colours[4] = {0, 0, 0, 0};  // ambient, background, zenith, horizon
  Slider m_sliders[3];                   // intensity, brightness, gray threshold
  CadvColorStatic m_swatches[4];
  CadvNumEdit m_distance;
  CadvNumEdit m_elevation;
  CComboBox m_qualityList;
  CSliderCtrl m_sliderControls[3];
};

// [working drawing] Shows the dialog; true when closed with OK.
bool showPovOptionsDialog();

}  // namespace trlv
