// "WRLOUT Materials": the VRML layer table's material values and the headlight switch, read
// when the dialog opens and written back only by OK.
#pragma once

#include "uiapi.h"
#include "views/vrml/vrml_layers.h"

namespace trlv {

// The rows of the table: a layer row shows its colour as a swatch and its tenths centred, a
// header row its name alone.
class CVrmlMatListCtrl : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};

class CDlgVrmlMat : public CDialog {
 public:
  static constexpr UINT kTemplateId = 319;
  static constexpr int kList = 1001;
  static constexpr int kColourButton = 8;
  static constexpr int kAmbientSlider = 1387;
  static constexpr int kShininessSlider = 1388;
  static constexpr int kTransparencySlider = 1389;
  static constexpr int kHeadlightCheck = 1391;

  explicit CDlgVrmlMat(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // Reads LAYERVRML.DEF into the table; false when the support path lacks it.
  bool loadTable() { return m_table.load(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnColour();
  DECLARE_MESSAGE_MAP()

 private:
  // The value a slider edits in a row, by the slider's place in the dialog.
  static int& sliderValue(PX_LAYERVRML& row, int slider);
  void showRow(int item);
  void showSelection();
  // Calls change on every selected row that is no header row, and shows the row again.
  template <typename Change>
  void changeSelectedLayers(Change change);

  PXR_LAYERVRML m_table;
  int m_headlight = 0;
  CVrmlMatListCtrl m_list;
  CSliderCtrl m_sliders[3];  // ambient, shininess, transparency
  int m_positions[3] = {0, 0, 0};  // where the sliders stand
};

}  // namespace trlv
