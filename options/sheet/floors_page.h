// Page 0 of the options sheet: the floors of the drawing (elevation, height, state, border
// marking, associated layers) and the settings of view generation. Creating, deleting,
// copying, moving and shifting floors act on the drawing at once; heights, states, markings,
// the current floor and the view settings are written when the sheet applies.
#pragma once

#include <vector>

#include "core/controls/num_edit.h"
#include "options/sheet/floor_list.h"
#include "options/sheet/options_page.h"
#include "options/sheet/setup_fields.h"

namespace trlv {

class CDlgPrefDatiPiano : public COptionsPage {
 public:
  static constexpr UINT kTemplateId = 147;
  static constexpr int kFloorList = 1030;
  static constexpr int kHeightEdit = 1001;
  static constexpr int kVisibleCheck = 1000;
  static constexpr int kFirstMarkingRadio = 1381;  // to 1384
  static constexpr int kLastMarkingRadio = 1384;
  static constexpr int kIntersectionsCheck = 1032;
  static constexpr int kPatternEdit = 1342;
  static constexpr int kPatternButton = 1341;
  static constexpr int kPreview = 1374;
  static constexpr int kCurrentButton = 1043;
  static constexpr int kDeleteButton = 1041;
  static constexpr int kNewButton = 1042;
  static constexpr int kCopyButton = 1044;
  static constexpr int kMoveButton = 1045;
  static constexpr int kLayersButton = 107;
  static constexpr UINT kImagesBitmap = 138;

  CDlgPrefDatiPiano();
  ~CDlgPrefDatiPiano() override;

  // The apply part: heights, markings and states of the floors that have a record.
  void applyFloors();
  // The OK part: view settings, current floor, every row's record.
  void saveFloors();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void OnOK() override;
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnCurrent();
  void OnVisible();
  void OnMarking(UINT id);
  void OnHeightKillFocus();
  void OnDelete();
  void OnNew();
  void OnCopy();
  void OnMove();
  void OnLayers();
  void OnPattern();
  void OnPatternKillFocus();
  DECLARE_MESSAGE_MAP()

 private:
  void readFloors();
  void addRow(int at, const FloorRow& row);
  void setRowElevation(int row, double elevation);
  void setRowHeight(int row, double height);
  void setRowVisible(int row, bool visible);
  void setRowMarking(int row, int marking);
  int findRowText(const CString& text) const;
  int insertionRow(double elevation) const;
  std::vector<int> selectedRows() const;
  // The rows a group setting applies to: every selected one when more than one is, else
  // the focus row.
  std::vector<int> targetRows() const;
  void showFocusRow();
  void showSelection(const std::vector<int>& rows);
  void selectFocusRow();
  void focusList();
  bool askElevation(double& elevation, CString& text);
  void shiftFloorsAbove(double elevation, double delta);
  void writeRows();
  void applyVisibilityFlags();
  void showPreview();

  CImageListCtrl m_list;
  CImageList m_images;
  CadvNumEdit m_heightEdit;
  CStatic m_preview;
  SetupFieldSet m_view;
  std::vector<FloorRow> m_rows;  // in list order
  int m_focusRow = -1;
  double m_height = 0.0;
  int m_state = 0;
  int m_marking = -1;
  int m_intersections = 0;
  HBITMAP m_previewBitmap = nullptr;
};

}  // namespace trlv
