// Page 4 of the options sheet: room calculation and room labels, with the choice of the room
// label definition and its picture.
#pragma once

#include "options/sheet/options_page.h"
#include "options/sheet/setup_fields.h"

namespace trlv {

class CDlgPrefComputi : public COptionsPage {
 public:
  static constexpr UINT kTemplateId = 141;
  static constexpr int kRoomLabelCombo = 1083;
  static constexpr int kPicture = 1374;
  static constexpr int kMinimumOpeningEdit = 1017;
  static constexpr int kContourCheck = 1149;
  static constexpr int kContourLayerEdit = 1020;

  CDlgPrefComputi();
  ~CDlgPrefComputi() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  void OnOK() override;
  // A unit change on another page rescaled the drawing's values: they are shown again, so
  // that this page writes the rescaled ones.
  LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam) override;
  void OnRoomLabelChange();
  void OnPictureClick();
  void OnContourCheck();
  DECLARE_MESSAGE_MAP()

 private:
  void readVariables();
  void fillRoomLabels();
  void showPicture();
  void enableContourLayer();

  SetupFieldSet m_fields;
  CComboBox m_roomLabels;
  CStatic m_picture;
  CString m_roomLabel;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
