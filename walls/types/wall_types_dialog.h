// "Walls details": the wall types of the configuration folder as a tree of types, their
// build-ups per scale and the layers of each, outermost first. Everything is edited in the
// dialog's own list; OK writes every type back to its file, Cancel writes nothing.
#pragma once

#include "core/geometry/string_arrays.h"
#include "uiapi.h"
#include "walls/types/wall_types.h"

namespace trlv {

// A build-up of the scale with one layer "Wall", numbered 1: what a new build-up starts with.
CScala newBuildUp(int scale);

class CDlgStrati : public CDialog {
 public:
  static constexpr UINT kTemplateId = 129;
  static constexpr UINT kImagesBitmap = 158;
  static constexpr int kTree = 1021;
  static constexpr int kNewButton = 1002;
  static constexpr int kCopyButton = 1006;
  static constexpr int kRemoveButton = 1007;
  static constexpr int kModifyButton = 1003;
  static constexpr int kInsertAfterCheck = 1012;
  // The levels of tree items, the low half of their item data.
  static constexpr DWORD_PTR kTypeLevel = 1;
  static constexpr DWORD_PTR kScaleLevel = 2;

  explicit CDlgStrati(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNew();
  void OnCopy();
  void OnRemove();
  void OnModify();
  void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
  void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  DWORD_PTR levelOf(HTREEITEM item) const;
  HTREEITEM typeItemOf(HTREEITEM item) const;
  CMuro* typeOf(HTREEITEM item);
  CScala* buildUpOf(HTREEITEM item);
  CStrato* layerOf(HTREEITEM item);

  void insertType(const CMuro& type);
  HTREEITEM insertBuildUp(HTREEITEM typeItem, const CScala& buildUp, HTREEITEM after);
  void insertLayer(HTREEITEM buildUpItem, const CStrato& layer, HTREEITEM after);

  void newType();
  void newBuildUpItem(HTREEITEM selected);
  void newLayer(HTREEITEM selected);
  void copyType(HTREEITEM selected);
  void copyBuildUp(HTREEITEM selected);
  void removeBuildUp(HTREEITEM selected);
  void removeLayer(HTREEITEM selected);
  void renameType(HTREEITEM item, const std::string& text);
  void rescale(HTREEITEM item, const std::string& text);

  CListMuri m_types;
  std::string m_labelText;
  CTreeCtrl m_tree;
  CImageList m_images;
  StringArray m_wallLayers;
  int m_insertAfter = 0;
  bool m_editingNewItem = false;
};

}  // namespace trlv
