// The plot scale factors dialog: the drawing's scale table edited on a copy, the current plot
// scale chosen, and the regeneration steps the user ticks.
#pragma once

#include <array>

#include "core/controls/num_edit.h"
#include "core/records/scale_table.h"
#include "uiapi.h"

namespace trlv {

class CDlgFScala : public CDialog {
 public:
  static constexpr UINT kTemplateId = 136;
  static constexpr int kScaleList = 1047;
  static constexpr int kNewScaleEdit = 1046;
  static constexpr int kAddButton = 5;
  static constexpr int kRemoveButton = 1052;
  static constexpr int kSelectAllButton = 3;
  static constexpr int kFirstValueEdit = 1060;  // value k in kFirstValueEdit + k
  static constexpr int kWallsCheck = 1044;
  static constexpr int kObjectsCheck = 1045;
  static constexpr UINT kLastScaleString = 1025;
  static constexpr UINT kScaleExistsString = 1026;

  explicit CDlgFScala(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // After OK: the bits of the ticked regeneration steps.
  int getUpdateMask() const { return m_updateMask; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The edits stored, the table and the plot scale written; a value its edit refuses keeps
  // the dialog open.
  void OnOK() override;
  void OnSelectScale();
  void OnAdd();
  void OnRemove();
  void OnSelectAll();
  DECLARE_MESSAGE_MAP()

  // The ten edits into the record of the selected scale, appended when the copy lacks it.
  void storeValues();
  // The selected scale's values into the ten edits, empty without its record.
  void showValues();

 private:
  PX_FSCALA* selectedRecord();
  void selectRowOfScale();
  int readMask() const;

  PXR_FSCALA m_records;
  int m_selectedScale = 0;
  int m_updateMask = 0;
  CListBox m_list;
  CadvNumEdit m_newScale;
  std::array<CadvNumEdit, PX_FSCALA::kValueCount> m_values;
};

}  // namespace trlv
