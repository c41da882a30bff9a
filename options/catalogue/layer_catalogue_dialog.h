// The layer catalogue dialog: the catalogue browsed by group and subgroup, its rows' layer
// names, colours, linetypes and lineweights changed, rows added and removed, the properties
// copied between the catalogue and the drawing's layers, and the file saved.
#pragma once

#include <vector>

#include "core/controls/group_tree.h"
#include "core/layers/layer_catalogue.h"
#include "options/catalogue/catalogue_rows.h"
#include "uiapi.h"

namespace trlv {

class CLayercListCtrl : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};

class CDlgLayerc : public CDialog {
 public:
  static constexpr UINT kTemplateId = 133;
  static constexpr int kTree = 1021;
  static constexpr int kList = 1001;
  static constexpr int kNameEdit = 101;
  static constexpr int kAssignButton = 4;
  static constexpr int kAddButton = 1237;
  static constexpr int kRemoveButton = 1238;
  static constexpr int kColourButton = 8;
  static constexpr int kLinetypeButton = 9;
  static constexpr int kLineweightButton = 10;
  static constexpr int kLayerToFileButton = 7;
  static constexpr int kFileToLayerButton = 6;

  explicit CDlgLayerc(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  void setCatalogue(const PXR_LAYERC& catalogue) { m_catalogue = catalogue; }
  // The rows under the selection into the list.
  void fillList();
  // The catalogue index of the n-th row under the selection; -1 when none.
  int rowRecordIndex(int n) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Saves the catalogue; a save refused keeps the dialog open with the reason shown.
  void OnOK() override;
  void OnTreeSelection(NMHDR* header, LRESULT* result);
  void OnNameChange();
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnAssign();
  void OnColour();
  void OnLinetype();
  void OnLineweight();
  void OnAdd();
  void OnRemove();
  void OnLayerToFile();
  void OnFileToLayer();
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<int> selectedListRows() const;
  // The catalogue rows of the selected list rows, header rows left out.
  std::vector<int> selectedRecords() const;
  // Each selected row's fields changed by the function, and its list row shown again.
  template <class Change>
  void changeSelected(Change change);
  void showRow(int listRow, const PX_LAYERC& row);
  CString nameText() const;
  bool onlyOneSelected(int& listRow) const;

  PXR_LAYERC m_catalogue;
  CTreeCtrl m_tree;
  CLayercListCtrl m_list;
  GroupTree m_groups;
};

}  // namespace trlv
