// The render options dialog: loaded from the drawing and the registry, the enabling rules of
// the picture and the sky sphere, the sliders, the colour buttons and the two browsers.
#include "views/pov/pov_options_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/commands/command_handlers.h"
#include "core/controls/dialog_items.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "core/registry_values.h"
#include "dbapi.h"
#include "cmcolor.h"
#include "edapi.h"
#include "views/pov/pov_includes.h"

namespace trlv {
namespace {

constexpr int kPictureOnEntry = 315;        // SETPOVTRVIMG
constexpr int kPictureFileEntry = 318;      // SETPOVFILEIMG
constexpr int kPictureDistanceEntry = 259;  // SETPOVIMGDIST
constexpr int kGroundPlaneEntry = 316;      // SETPOVPIANOORI
constexpr int kSkySphereEntry = 317;        // SETPOVSFERACEL
constexpr int kGroundElevationEntry = 260;  // SETPOVPIANOQZ
constexpr int kEditDecimals = 10;
constexpr int kExistingFile = 0;
constexpr int kChooseFolder = 4096;

// Index 0 to 3 is ambient, background, zenith, horizon. m_colours, m_swatches and the swatch ids
// in DoDataExchange use the same order, so a change here must be made there too.
constexpr const char* kColourValues[] = {"povColAmbiente", "povColSfondo", "povColZenit", "povColOrizzonte"};
// The position in this array is the number kept in the registry, from 0 for Low to 4 for the last.
// Reordering the names would change the meaning of stored settings.
constexpr const char* kQualities[] = {"Low", "Draft", "Medium", "Presentation", "Maximun"};

// The registry holds a colour as one integer, red in its lowest byte, as COLORREF packs it.
COLORREF registryColour(const char* name) {
  // Starts as black. As packed, 255 is pure red and 65280 pure green.
  int value = 0;
  readRegistryVariable(name, &value, nullptr, nullptr);
  return static_cast<COLORREF>(value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPrefPovRay, CDialog)
  ON_BN_CLICKED(CDlgPrefPovRay::kPictureCheck, &CDlgPrefPovRay::OnPicture)
  ON_BN_CLICKED(CDlgPrefPovRay::kSkyCheck, &CDlgPrefPovRay::OnSky)
  ON_BN_CLICKED(CDlgPrefPovRay::kAmbientButton, &CDlgPrefPovRay::OnAmbientColour)
  ON_BN_CLICKED(CDlgPrefPovRay::kBackgroundButton, &CDlgPrefPovRay::OnBackgroundColour)
  ON_BN_CLICKED(CDlgPrefPovRay::kZenithButton, &CDlgPrefPovRay::OnZenithColour)
  ON_BN_CLICKED(CDlgPrefPovRay::kHorizonButton, &CDlgPrefPovRay::OnHorizonColour)
  ON_BN_CLICKED(CDlgPrefPovRay::kPictureBrowse, &CDlgPrefPovRay::OnBrowsePicture)
  ON_BN_CLICKED(CDlgPrefPovRay::kSupportFolderBrowse, &CDlgPrefPovRay::OnBrowseFolder)
END_MESSAGE_MAP()

CDlgPrefPovRay::CDlgPrefPovRay(CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_sliders{{kIntensitySlider, kIntensityLabel, 0.15, "%.2f", 1.0, 0},
                {kBrightnessSlider, kBrightnessLabel, 0.2, "%.1f", 0.0, 0},
                {kGraySlider, kGrayLabel, 0.1, "%.1f", 0.0, 0}} {
  // Runs in the constructor, before any window exists, so that the first data exchange already
  // finds the stored values in the members.
  load();
}

void CDlgPrefPovRay::load() {
  // The picture, ground plane and sky sphere belong to the drawing's setup; the support folder,
  // colours, sliders, lights and quality below come from the registry.
  getSetupInt(kPictureOnEntry, m_pictureOn);
  std::string text;
  getSetupText(kPictureFileEntry, text);
  m_pictureFile = text;
  getSetupReal(kPictureDistanceEntry, m_pictureDistance);
  getSetupInt(kGroundPlaneEntry, m_groundPlane);
  getSetupInt(kSkySphereEntry, m_skySphere);
  getSetupReal(kGroundElevationEntry, m_groundElevation);
  std::string folder;
  // Of the three pointers the one given picks the kind of value: integer, real or text.
  readRegistryVariable("povDirSupporto", nullptr, nullptr, &folder);
  // Shown only: the registry takes the folder on OK.
  if (folder.empty()) installPovIncludes(&folder);
  m_supportFolder = folder;
  readRegistryVariable("povIntAmbiente", nullptr, &m_sliders[0].value, nullptr);
  for (int i = 0; i < 4; ++i) m_colours[i] = registryColour(kColourValues[i]);
  readRegistryVariable("povBrightness", nullptr, &m_sliders[1].value, nullptr);
  readRegistryVariable("povGrayHold", nullptr, &m_sliders[2].value, nullptr);
  readRegistryVariable("povSenzaLuci", &m_withoutLights, nullptr, nullptr);
  readRegistryVariable("qualitaRadiosity", &m_quality, nullptr, nullptr);
}

// Runs both ways: from the members to the controls on opening, and back again through UpdateData
// in OnOK. Colours, sliders and quality are not exchanged here; OnInitDialog sets them and OnOK
// collects them separately.
void CDlgPrefPovRay::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kDistanceEdit, m_distance);
  DDX_Control(dx, kElevationEdit, m_elevation);
  DDX_Control(dx, kQualityList, m_qualityList);
  const int swatches[] = {kAmbientSwatch, kBackgroundSwatch, kZenithSwatch, kHorizonSwatch};
  // The ids stand in the order of kColourValues.
  for (int i = 0; i < 4; ++i) DDX_Control(dx, swatches[i], m_swatches[i]);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, m_sliders[i].id, m_sliderControls[i]);
  DDX_Text(dx, kSupportFolderEdit, m_supportFolder);
  DDX_Check(dx, kPictureCheck, m_pictureOn);
  DDX_Text(dx, kPictureEdit, m_pictureFile);
  DDX_Text(dx, kDistanceEdit, m_pictureDistance);
  DDX_Check(dx, kSkyCheck, m_skySphere);
  DDX_Check(dx, kPlaneCheck, m_groundPlane);
  DDX_Text(dx, kElevationEdit, m_groundElevation);
  DDX_Check(dx, kWithoutLightsCheck, m_withoutLights);
}

BOOL CDlgPrefPovRay::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* quality : kQualities) m_qualityList.AddString(quality);
  // The list index is the stored number itself, so the list must keep the order of kQualities.
  m_qualityList.SetCurSel(m_quality);
  m_distance.setDecimals(kEditDecimals);
  // A distance cannot be negative. The elevation gets no such rule, as the ground may lie below
  // zero.
  m_distance.setRules(SignRule::NotNegative, 0);
  m_elevation.setDecimals(kEditDecimals);
  for (int i = 0; i < 4; ++i) {
    // The swatches only display a colour; the buttons beside them change it.
    m_swatches[i].setClickable(false);
    m_swatches[i].setColor(m_colours[i]);
  }
  for (int i = 0; i < 3; ++i) {
    // With steps of 0.15, 0.2 and 0.1 the ranges are 0 to 3.00 for intensity, 0 to 2.0 for
    // brightness and 0 to 1.0 for gray.
    m_sliderControls[i].SetRange(0, i == 0 ? 20 : 10);
    // The slider stands at the whole steps of the value.
    m_sliders[i].position = static_cast<int>(m_sliders[i].value / m_sliders[i].step);
    // A value between two steps is kept: 1.00 / 0.15 = 6.67 puts the slider at 6, yet the label
    // reads 1.00 and OK writes 1.00 unless the slider is moved.
    m_sliderControls[i].SetPos(m_sliders[i].position);
    showSlider(m_sliders[i]);
  }
  // Comes after the base class has set the check boxes, which the rules read. Passing false leaves
  // the stored sky setting checked even when a picture is on.
  applyRules(false);
  return TRUE;
}

void CDlgPrefPovRay::showSlider(Slider& slider) {
  char label[32];
  std::snprintf(label, sizeof label, slider.format, slider.value);
  SetDlgItemText(slider.label, label);
}

// The host names no scroll bar for a slider: the slider that moved is the one whose position
// is no longer the one its value stands at.
void CDlgPrefPovRay::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  CDialog::OnHScroll(code, position, scrollBar);
  for (int i = 0; i < 3; ++i) {
    const int at = m_sliderControls[i].GetPos();
    // Skipping the sliders that did not move also protects their values between steps from being
    // rounded.
    if (at == m_sliders[i].position) continue;
    m_sliders[i].position = at;
    // Moving the intensity from position 6 to 7 gives 7 * 0.15 = 1.05. Position and value change
    // together, or the next scroll message would take this slider as moved again.
    m_sliders[i].value = at * m_sliders[i].step;
    showSlider(m_sliders[i]);
  }
}

// The picture plane fills the background of a photo camera's scene: with a picture there is
// no sky sphere and no background colour; the sky sphere has its two colours, the plain
// background its own.
void CDlgPrefPovRay::applyRules(bool pictureToggled) {
  // The buttons are asked, not m_pictureOn or m_skySphere: those members follow only at the next
  // UpdateData.
  const bool picture = IsDlgButtonChecked(kPictureCheck) == BST_CHECKED;
  // Only a click that switches the picture on clears the sky; opening the dialog does not alter
  // stored checks.
  if (pictureToggled && picture) CheckDlgButton(kSkyCheck, BST_UNCHECKED);
  // Read after the line above, so that a sky just cleared also disables its two colour buttons.
  const bool sky = IsDlgButtonChecked(kSkyCheck) == BST_CHECKED;
  for (int id : {kPictureEdit, kPictureBrowse, kDistanceEdit}) enableDlgItem(*this, id, picture);
  enableDlgItem(*this, kBackgroundButton, !sky && !picture);
  enableDlgItem(*this, kSkyCheck, !picture);
  for (int id : {kZenithButton, kHorizonButton}) enableDlgItem(*this, id, sky);
}

void CDlgPrefPovRay::OnPicture() { applyRules(true); }

// No check box has to be cleared here, because the sky box cannot be clicked while a picture is
// on.
void CDlgPrefPovRay::OnSky() { applyRules(false); }

// The swatch itself holds the new colour until OnOK reads it, so Cancel leaves the registry as it
// was. When no colour is chosen the swatch keeps its own.
void CDlgPrefPovRay::chooseColour(CadvColorStatic& swatch) {
  COLORREF colour = swatch.color();
  if (chooseTrueColour(colour)) swatch.setColor(colour);
}

void CDlgPrefPovRay::OnAmbientColour() { chooseColour(m_swatches[0]); }

void CDlgPrefPovRay::OnBackgroundColour() { chooseColour(m_swatches[1]); }

void CDlgPrefPovRay::OnZenithColour() { chooseColour(m_swatches[2]); }

void CDlgPrefPovRay::OnHorizonColour() { chooseColour(m_swatches[3]); }

void CDlgPrefPovRay::OnBrowsePicture() {
  const std::string path = browseFileName("Image file", "", "bmp;*.gif;*.png;*.jpg", kExistingFile);
  // An empty path means nothing was chosen, and the field keeps its text. The member receives the
  // new path only in OnOK.
  if (!path.empty()) SetDlgItemText(kPictureEdit, path.c_str());
}

void CDlgPrefPovRay::OnBrowseFolder() {
  const std::string path = browseFileName("POV-Ray support files directory", "", "", kChooseFolder);
  if (!path.empty()) SetDlgItemText(kSupportFolderEdit, path.c_str());
}

void CDlgPrefPovRay::OnOK() {
  // Fails when a field cannot be read, such as a distance that is no number. The dialog then stays
  // open and nothing has been written yet.
  if (!UpdateData(TRUE)) return;
  setSetupInt(kPictureOnEntry, m_pictureOn);
  setSetupText(kPictureFileEntry, m_pictureFile.c_str());
  setSetupReal(kPictureDistanceEntry, m_pictureDistance);
  setSetupInt(kGroundPlaneEntry, m_groundPlane);
  setSetupInt(kSkySphereEntry, m_skySphere);
  setSetupReal(kGroundElevationEntry, m_groundElevation);
  // A folder proposed by load for an empty setting becomes permanent here, so the next opening
  // finds it in the registry.
  writeRegistryVariable("povDirSupporto", nullptr, nullptr, m_supportFolder.c_str());
  writeRegistryVariable("povIntAmbiente", nullptr, &m_sliders[0].value, nullptr);
  for (int i = 0; i < 4; ++i) {
    // Taken from the swatches, since m_colours still holds the colours read at loading.
    const int colour = static_cast<int>(m_swatches[i].color());
    writeRegistryVariable(kColourValues[i], &colour, nullptr, nullptr);
  }
  writeRegistryVariable("povBrightness", nullptr, &m_sliders[1].value, nullptr);
  writeRegistryVariable("povGrayHold", nullptr, &m_sliders[2].value, nullptr);
  writeRegistryVariable("povSenzaLuci", &m_withoutLights, nullptr, nullptr);
  const int quality = m_qualityList.GetCurSel();
  writeRegistryVariable("qualitaRadiosity", &quality, nullptr, nullptr);
  // Closes directly, because the base OnOK would repeat the UpdateData already done above.
  EndDialog(IDOK);
}

// Each call builds a new dialog, whose constructor reads the current settings. True means that
// OnOK has written them; after Cancel the callers find the old ones.
bool showPovOptionsDialog() {
  CDlgPrefPovRay dialog;
  ModuleResourceScope resources;
  return dialog.DoModal() == IDOK;
}

void cmd_POVOPTIONS() { showPovOptionsDialog(); }

}  // namespace trlv
