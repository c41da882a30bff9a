// "2D Wall options": the wall type, the thicknesses at a segment's start and end, the
// justification, wall cleanup and the wall layer that the wall drawing commands use. It reads
// them from the drawing variables and the recent thicknesses and writes them back on OK; a
// justification button is its OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

class CDlgCmdMuro : public CDialog {
 public:
  static constexpr UINT kTemplateId = 145;
  static constexpr int kTypeList = 1001;
  static constexpr int kTypePicture = 1374;
  static constexpr int kStartCombo = 1066;
  static constexpr int kEndCombo = 1067;
  static constexpr int kCleanupCheck = 1068;
  static constexpr int kLayerList = 1051;
  static constexpr int kLeftButton = 1072;
  static constexpr int kCentreButton = 1073;
  static constexpr int kRightButton = 1074;

  explicit CDlgCmdMuro(CWnd* parent = nullptr);
  ~CDlgCmdMuro() override;
  CDlgCmdMuro(const CDlgCmdMuro&) = delete;
  CDlgCmdMuro& operator=(const CDlgCmdMuro&) = delete;

  // [working drawing] Takes the current options and the recent thicknesses, as texts in the
  // drawing's decimal precision; run before DoModal.
  void load();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTypeChange();
  void OnStartLeft();
  void OnLeft();
  void OnCentre();
  void OnRight();
  DECLARE_MESSAGE_MAP()

 private:
  void fillTypes();
  void fillLayers();
  void showPicture(int row);
  void selectLayer(const std::string& key);
  void justify(int justification);

  std::string m_typeName;
  std::array<std::string, 5> m_recent;
  std::vector<std::string> m_typeLayers;    // per row of the type list
  std::vector<std::string> m_typePictures;  // per row of the type list
  std::vector<std::string> m_wallLayers;    // of the drawing
  CBitmapButton m_left;
  CBitmapButton m_centre;
  CBitmapButton m_right;
  CListBox m_types;
  CListBox m_layers;
  CComboBox m_start;
  CComboBox m_end;
  CStatic m_picture;
  HBITMAP m_shown = nullptr;  // the picture shown, owned
  CString m_startText;
  CString m_endText;
  CString m_selectedType;
  CString m_selectedLayer;
  int m_cleanup = 0;
  int m_justification = 1;
};

// [in a command] Shows the dialog with the module's resources; false when it is cancelled.
bool showWallOptionsDialog();

}  // namespace trlv
