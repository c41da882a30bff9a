// "Materials definition": the user's own materials (colours and image maps with a finish),
// each both a declaration of vendakUser.inc and a row of the texture list TEXTUREPOV.DEF,
// edited together and written only by OK; "Preview" renders a material's picture at once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/controls/color_static.h"
#include "core/controls/group_tree.h"
#include "core/controls/num_edit.h"
#include "uiapi.h"
#include "utilities/catalogue/dialogs/slot_pictures.h"
#include "views/fullonly/finish_sliders.h"
#include "views/pov/material_tables.h"
#include "views/pov/user_materials.h"

namespace trlv {

class DEFMATPOVRAY : public CDialog {
 public:
  static constexpr UINT kTemplateId = 343;
  static constexpr int kTree = 1021;
  static constexpr int kList = 1407;
  static constexpr int kColourRadio = 1408;
  static constexpr int kTextureRadio = 1409;
  static constexpr int kColourButton = 1411;
  static constexpr int kRgbText = 1414;
  static constexpr int kSwatch = 1425;
  static constexpr int kImageButton = 1412;
  static constexpr int kImageEdit = 1001;
  static constexpr int kScaleEdit = 1413;
  static constexpr int kNameEdit = 1416;
  static constexpr int kSaveButton = 1422;
  static constexpr int kRemoveButton = 1041;
  static constexpr int kAddButton = 1431;
  static constexpr int kPreviewButton = 1448;
  static constexpr int kPicture = 1424;

  explicit DEFMATPOVRAY(CWnd* parent = nullptr);

  // [main thread] Reads vendakUser.inc, then TEXTUREPOV.DEF; false when the first is
  // malformed (after its message) or the second is not found: the dialog is then not shown.
  bool load();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
  void OnKind();
  void OnSelectColour();
  void OnSelectImage();
  void OnTreeSelection(NMHDR* header, LRESULT* result);
  void OnListSelection();
  void OnSave();
  void OnRemove();
  void OnAdd();
  // Renders the selected user material's preview with the values shown and shows it.
  void PreviewMaterial();
  DECLARE_MESSAGE_MAP()

 private:
  // The texture row of the selected list line; null when none is selected.
  PX_TEXTUREPOV* selectedRow();
  // The user material of the row's first name; null when the row is none.
  PX_MATERIALIPOV* userMaterial(const PX_TEXTUREPOV& row);
  // Reads the kind, scale and name into the current values; false when one does not read.
  bool takeValues();
  void showValues();
  void showColour();
  // The list of the rows under the tree's selection, with that line selected (-1: none).
  void fillList(int line);
  // The values, name, buttons and picture of the selected line (defaults without one).
  void showSelection();
  void showPreview(const std::string& name);
  // The typed name differs from the selected row's description: said, and true.
  bool nameChanged(const PX_TEXTUREPOV& row);
  // A texture without an image file: said, and true.
  bool lacksImage();

  PXR_MATERIALIPOV m_materials;
  PXR_TEXTUREPOV m_textures;
  PX_MATERIALIPOV m_values;  // the values shown (its name is not used)
  int m_kind = 0;            // 0 colour, 1 texture
  CString m_name;
  GroupTree m_groups;
  std::vector<std::size_t> m_lineRows;  // the texture row of each list line
  int m_positions[5] = {0, 0, 0, 0, 0};  // where the finish sliders stand

  CTreeCtrl m_tree;
  CListBox m_list;
  CadvColorStatic m_swatch;
  CadvNumEdit m_scale;
  CStatic m_picture;
  CSliderCtrl m_sliders[5];
  HBITMAP m_defaultImage = nullptr;  // the template's, not ours to free
  OwnedBitmap m_preview;
};

// [working drawing] The command: the dialog when both lists read.
void showMaterialDefinitionDialog();

}  // namespace trlv
