// The wall types dialog: labels edited in the tree rename a type, change the scale of a
// build-up or make a new one, and rename a layer's material.

#include "walls/types/wall_type_strings.h"
#include "core/number_text.h"
#include "walls/types/wall_types_dialog.h"

namespace trlv {

void CDlgStrati::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
  m_labelText = m_tree.GetItemText(info->item.hItem);
  *result = FALSE;
}

void CDlgStrati::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
  HTREEITEM item = info->item.hItem;
  // The item's text is set here, so the tree is told to keep what it has.
  *result = FALSE;
  if (info->item.pszText == nullptr) {
    if (m_editingNewItem) m_tree.DeleteItem(item);
    m_editingNewItem = false;
    return;
  }
  std::string text = info->item.pszText;
  m_tree.SetItemText(item, text.c_str());
  DWORD_PTR level = levelOf(item);
  if (level == kTypeLevel) renameType(item, text);
  if (level == kScaleLevel) rescale(item, text);
  if (level == kLayerLevel) {
    if (CStrato* layer = layerOf(item)) layer->material = text;
  }
  m_editingNewItem = false;
}

void CDlgStrati::renameType(HTREEITEM item, const std::string& text) {
  CMuro* type = m_types.findByDescription(m_labelText);
  if (text != m_labelText && m_types.findByDescription(text) != nullptr) {
    showFormattedMessage(kWallExistsString, text);
    m_tree.SetItemText(item, m_labelText.c_str());
    return;
  }
  if (type != nullptr) type->description = text;
}

void CDlgStrati::rescale(HTREEITEM item, const std::string& text) {
  CMuro* type = typeOf(item);
  if (type == nullptr) return;
  int scale = textToInt(text.c_str());
  // The tree shows the scale as the build-up keeps it.
  m_tree.SetItemText(item, std::to_string(scale).c_str());
  CScala* current = m_editingNewItem || !type->scales ? nullptr : type->scales->findScale(textToInt(m_labelText.c_str()));
  CScala* same = type->scales ? type->scales->findScale(scale) : nullptr;
  if (same != nullptr && same != current) {
    showScaleExists(scale);
    if (m_editingNewItem) {
      m_tree.DeleteItem(item);
    } else {
      m_tree.SetItemText(item, m_labelText.c_str());
    }
    return;
  }
  if (current != nullptr) {
    current->scale = scale;
    return;
  }
  if (!m_editingNewItem) return;
  if (!type->scales) type->scales = std::make_shared<CListScale>();
  const CScala& added = type->scales->append(newBuildUp(scale));
  insertLayer(item, added.layers.layers().front(), TVI_LAST);
}

}  // namespace trlv
