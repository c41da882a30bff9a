// "Attach material for rendering (POV-Ray)": the drawing's material table edited layer by
// layer with the textures of TEXTUREPOV.DEF, browsed by group and subgroup. The drawing
// changes only on OK; Export and Import act on LAYERPOV.DEF at once.
#pragma once

#include <string>
#include <vector>

#include "core/controls/group_tree.h"
#include "core/controls/num_edit.h"
#include "core/records/pov_materials.h"
#include "uiapi.h"
#include "utilities/catalogue/dialogs/slot_pictures.h"
#include "views/pov/material_tables.h"

namespace trlv {

// The layer rows: a header row shows its title alone, a layer row its material and scale too.
class CPovRayListCtrl : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};

class CDlgPovRayMat : public CDialog {
 public:
  static constexpr UINT kTemplateId = 318;
  static constexpr int kLayerList = 1385;
  static constexpr int kLayerTree = 1021;
  static constexpr int kMaterialTree = 1403;
  static constexpr int kMaterialList = 1002;
  static constexpr int kPreview = 1358;
  static constexpr int kScaleEdit = 1386;
  static constexpr int kNameEdit = 1404;
  static constexpr int kAttachButton = 5;
  static constexpr int kAddButton = 1405;
  static constexpr int kRemoveButton = 1406;
  static constexpr int kExportButton = 1460;
  static constexpr int kImportButton = 1461;

  explicit CDlgPovRayMat(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // [working drawing] The dialog's table becomes a copy of the drawing's; false when the
  // drawing's table cannot be opened.
  bool loadLayerTable();
  // Reads TEXTUREPOV.DEF; false when the support path lacks it.
  bool loadTextures() { return m_textures.load(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Writes the table into the drawing.
  void OnOK() override;
  void OnLayerTreeSelection(NMHDR* header, LRESULT* result);
  void OnMaterialTreeSelection(NMHDR* header, LRESULT* result);
  void OnLayerListClick(NMHDR* header, LRESULT* result);
  void OnMaterialSelection();
  void OnNameChange();
  void OnScaleLeft();
  void OnAttach();
  void OnAdd();
  void OnRemove();
  void OnExport();
  void OnImport();
  DECLARE_MESSAGE_MAP()

 private:
  void fillLayerList();
  void fillMaterialList();
  void showLayerLine(int line, const PX_LAYERPOV& row);
  // The row index of a line of a list, counting the rows that pass its filter; -1 when none.
  int layerRowOfLine(int line) const;
  int textureRowOfLine(int line) const;
  // True for the index of a row that is no header row.
  bool isLayerRow(int row) const;
  // The selected texture row; null when none or a header row is selected.
  const PX_TEXTUREPOV* selectedTexture() const;
  // The row of the only selected line, reported with "Select just one row" unless exactly
  // one line is selected; -1 then.
  int onlySelectedRow() const;
  // Calls change with the line and row of every selected line that is no header row.
  template <typename Change>
  void changeSelectedLayers(Change change);
  // The texture's preview, else the image the picture had at opening.
  void showPreview(const std::string& texture);
  void showSelectedLayerPreview();
  CString typedName() const;

  PXR_LAYERPOV m_table;
  PXR_TEXTUREPOV m_textures;
  std::string m_supportFolder;  // the include folder, for the previews
  CPovRayListCtrl m_layerList;
  CTreeCtrl m_layerTree;
  CTreeCtrl m_materialTree;
  CListBox m_materialList;
  CStatic m_preview;
  CadvNumEdit m_scale;
  GroupTree m_layerGroups;
  GroupTree m_materialGroups;
  HBITMAP m_defaultImage = nullptr;  // the picture's own
  OwnedBitmap m_shownPreview;
};

}  // namespace trlv
