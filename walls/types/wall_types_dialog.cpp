// The wall types dialog: opening, the tree of the list, and New, Modify, Copy and Remove.
#include "walls/types/wall_types_dialog.h"

#include <climits>

#include "core/number_text.h"
#include "core/records/list_records.h"
#include "walls/model/build_up_layer_dialog.h"
#include "walls/types/wall_type_dialog.h"

namespace trlv {

namespace {

constexpr int kImageSize = 16;
// Pixels of this magenta become transparent when the image list is created from the bitmap.
constexpr COLORREF kImageMask = RGB(255, 0, 255);
// The three image numbers are positions in the bitmap's strip of 16-pixel pictures, so they must
// change together with the bitmap.
constexpr int kTypeImage = 0;
constexpr int kScaleImage = 1;
constexpr int kLayerImage = 2;
constexpr int kNewScale = 100;
constexpr DWORD_PTR kLevelMask = 0xFFFF;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgStrati, CDialog)
  ON_BN_CLICKED(CDlgStrati::kNewButton, &CDlgStrati::OnNew)
  ON_BN_CLICKED(CDlgStrati::kCopyButton, &CDlgStrati::OnCopy)
  ON_BN_CLICKED(CDlgStrati::kRemoveButton, &CDlgStrati::OnRemove)
  ON_BN_CLICKED(CDlgStrati::kModifyButton, &CDlgStrati::OnModify)
  ON_NOTIFY(TVN_BEGINLABELEDIT, CDlgStrati::kTree, &CDlgStrati::OnBeginLabelEdit)
  ON_NOTIFY(TVN_ENDLABELEDIT, CDlgStrati::kTree, &CDlgStrati::OnEndLabelEdit)
END_MESSAGE_MAP()

namespace {

// Only the scale and the layers are carried over, each layer passing through add into a list that
// starts empty. The scale is a parameter because copyBuildUp needs a different one from the
// source's.
CScala copiedBuildUp(const CScala& source, int scale) {
  CScala copy;
  copy.scale = scale;
  // In list order, so that the copy keeps the outermost layer first.
  for (const CStrato& layer : source.layers.layers()) copy.layers.add(nullptr, layer, CListStrati::kAtEnd);
  return copy;
}

}  // namespace

CScala newBuildUp(int scale) {
  CScala buildUp;
  buildUp.scale = scale;
  CStrato layer;
  layer.material = "Wall";
  buildUp.layers.add(nullptr, layer, CListStrati::kAtEnd);
  return buildUp;
}

void CDlgStrati::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTree, m_tree);
  DDX_Check(dx, kInsertAfterCheck, m_insertAfter);
}

// The base call comes first because its data exchange attaches m_tree to the control, which the
// calls below use. The image list is a member since the tree only refers to it and does not own
// it.
BOOL CDlgStrati::OnInitDialog() {
  CDialog::OnInitDialog();
  m_images.Create(kImagesBitmap, kImageSize, 1, kImageMask);
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  m_types.loadWallTypes();
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    m_wallLayers = record->wallLayers();
    record->close();
  }
  for (const CMuro& type : m_types.types()) insertType(type);
  return TRUE;
}

void CDlgStrati::OnOK() {
  saveWallTypes(m_types);
  CDialog::OnOK();
}

DWORD_PTR CDlgStrati::levelOf(HTREEITEM item) const { return m_tree.GetItemData(item) & kLevelMask; }

HTREEITEM CDlgStrati::typeItemOf(HTREEITEM item) const {
  for (HTREEITEM up = m_tree.GetParentItem(item); up != nullptr; up = m_tree.GetParentItem(item)) item = up;
  return item;
}

// The item's text is the key into the list: there is no pointer from the tree to a type. The text
// of a type item and the description in m_types must therefore change together, or the type is no
// longer found.
CMuro* CDlgStrati::typeOf(HTREEITEM item) {
  return m_types.findByDescription(m_tree.GetItemText(typeItemOf(item)));
}

// Expects a build-up item or an item below one, because the scale is parsed back from the label.
// For a layer under "100", the parent's text gives 100 and findScale(100) picks the build-up. Null
// when the type is not found, has no list of scales or has no such scale.
CScala* CDlgStrati::buildUpOf(HTREEITEM item) {
  CMuro* type = typeOf(item);
  if (levelOf(item) == kLayerLevel) item = m_tree.GetParentItem(item);
  if (type == nullptr || !type->scales) return nullptr;
  return type->scales->findScale(textToInt(m_tree.GetItemText(item).c_str()));
}

CStrato* CDlgStrati::layerOf(HTREEITEM item) {
  CScala* buildUp = buildUpOf(item);
  return buildUp != nullptr ? buildUp->layers.findById(static_cast<std::int32_t>(m_tree.GetItemData(item))) : nullptr;
}

void CDlgStrati::insertLayer(HTREEITEM buildUpItem, const CStrato& layer, HTREEITEM after) {
  HTREEITEM item = m_tree.InsertItem(layer.material.c_str(), kLayerImage, kLayerImage, buildUpItem, after);
  m_tree.SetItemData(item, static_cast<DWORD_PTR>(layer.id));
}

// The label must stay the plain decimal scale, since buildUpOf turns it back into a number to find
// the build-up.
HTREEITEM CDlgStrati::insertBuildUp(HTREEITEM typeItem, const CScala& buildUp, HTREEITEM after) {
  HTREEITEM item = m_tree.InsertItem(std::to_string(buildUp.scale).c_str(), kScaleImage, kScaleImage, typeItem, after);
  m_tree.SetItemData(item, kScaleLevel);
  for (const CStrato& layer : buildUp.layers.layers()) insertLayer(item, layer, TVI_LAST);
  return item;
}

// TVI_SORT keeps the types alphabetical in the tree whatever their order in m_types, so an item's
// position says nothing about the list index. A type without scales becomes an item without
// children.
void CDlgStrati::insertType(const CMuro& type) {
  HTREEITEM item = m_tree.InsertItem(type.description.c_str(), kTypeImage, kTypeImage, TVI_ROOT, TVI_SORT);
  m_tree.SetItemData(item, kTypeLevel);
  if (!type.scales) return;
  for (const CScala& buildUp : type.scales->scales()) insertBuildUp(item, buildUp, TVI_LAST);
}

void CDlgStrati::OnNew() {
  // Brings the state of the check box into m_insertAfter, which newLayer reads.
  UpdateData(TRUE);
  HTREEITEM selected = m_tree.GetSelectedItem();
  // With nothing selected, New makes a type, as it does when a type is selected.
  DWORD_PTR level = selected != nullptr ? levelOf(selected) : kTypeLevel;
  if (level == kTypeLevel) newType();
  if (level == kScaleLevel) newBuildUpItem(selected);
  if (level == kLayerLevel) newLayer(selected);
}

void CDlgStrati::newType() {
  CMuro type;
  CDlgMuro dialog(type, m_types, nullptr, m_wallLayers, this);
  if (dialog.DoModal() != IDOK) return;
  // Build-ups are added only after OK, so a cancelled dialog leaves nothing behind. The type
  // starts with a single build-up at scale 100.
  type.scales = std::make_shared<CListScale>();
  type.scales->append(newBuildUp(kNewScale));
  // The tree item is made from what append returns, because the local type has been moved from.
  insertType(m_types.append(std::move(type)));
}

void CDlgStrati::newBuildUpItem(HTREEITEM selected) {
  // The build-up is made when its label is accepted.
  HTREEITEM item = m_tree.InsertItem("", kScaleImage, kScaleImage, typeItemOf(selected), TVI_LAST);
  m_tree.SetItemData(item, kScaleLevel);
  // Set before editing starts, because rescale and OnEndLabelEdit read it to tell a new build-up
  // from a changed scale.
  m_editingNewItem = true;
  // When no edit box opens, no end of editing will follow to clean up, so the empty item and the
  // flag are undone here.
  if (!m_tree.EditLabel(item)) {
    m_tree.DeleteItem(item);
    m_editingNewItem = false;
  }
}

void CDlgStrati::newLayer(HTREEITEM selected) {
  CScala* buildUp = buildUpOf(selected);
  CStrato* position = layerOf(selected);
  // This check also covers buildUp, since layerOf gives null whenever buildUpOf does.
  if (position == nullptr) return;
  CStrato layer;
  CDlgStrato dialog(layer, this);
  if (dialog.DoModal() != IDOK) return;
  bool after = m_insertAfter != 0;
  CStrato* added = buildUp->layers.add(position, layer, after ? CListStrati::kAfter : CListStrati::kBefore);
  // The tree can only insert after a sibling, so "before" means after the previous one. With
  // layers A and B and B selected, the new item follows A; with A selected there is no previous
  // item and TVI_FIRST is used.
  HTREEITEM previous = after ? selected : m_tree.GetPrevSiblingItem(selected);
  insertLayer(m_tree.GetParentItem(selected), *added, previous != nullptr ? previous : TVI_FIRST);
}

// The dialogs work on a copy, so Cancel leaves the list as it was. A build-up has nothing to
// modify here; its scale changes through its label.
void CDlgStrati::OnModify() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr) return;
  if (levelOf(selected) == kTypeLevel) {
    CMuro* type = typeOf(selected);
    if (type == nullptr) return;
    CMuro edited = *type;
    CDlgMuro dialog(edited, m_types, type, m_wallLayers, this);
    if (dialog.DoModal() != IDOK) return;
    // The text is set before edited is moved from, and must match the new description for typeOf
    // to find the type again.
    m_tree.SetItemText(selected, edited.description.c_str());
    *type = std::move(edited);
  } else if (levelOf(selected) == kLayerLevel) {
    CStrato* layer = layerOf(selected);
    if (layer == nullptr) return;
    CStrato edited = *layer;
    CDlgStrato dialog(edited, this);
    if (dialog.DoModal() != IDOK) return;
    m_tree.SetItemText(selected, edited.material.c_str());
    *layer = std::move(edited);
  }
}

void CDlgStrati::OnCopy() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr) return;
  if (levelOf(selected) == kTypeLevel) copyType(selected);
  if (levelOf(selected) == kScaleLevel) copyBuildUp(selected);
}

void CDlgStrati::copyType(HTREEITEM selected) {
  const CMuro* source = typeOf(selected);
  if (source == nullptr) return;
  CMuro copy = *source;
  copy.description += " Copy";
  // The scales are held by a shared pointer, so without this the copy and its source would edit
  // the same build-ups. They are duplicated one by one after OK.
  copy.scales.reset();
  CDlgMuro dialog(copy, m_types, nullptr, m_wallLayers, this);
  if (dialog.DoModal() != IDOK) return;
  source = typeOf(selected);
  if (source != nullptr && source->scales) {
    copy.scales = std::make_shared<CListScale>();
    for (const CScala& buildUp : source->scales->scales()) copy.scales->append(copiedBuildUp(buildUp, buildUp.scale));
  }
  insertType(m_types.append(std::move(copy)));
}

void CDlgStrati::copyBuildUp(HTREEITEM selected) {
  CMuro* type = typeOf(selected);
  CScala* source = buildUpOf(selected);
  if (type == nullptr || source == nullptr) return;
  // The next scale above that the type has no build-up of, so that each scale stays found.
  int scale = source->scale;
  do {
    // Stops before the increment could overflow. Otherwise a source at 100 in a type that also has
    // 101 is copied to 102.
    if (scale == INT_MAX) return;
    ++scale;
  } while (type->scales->findScale(scale) != nullptr);
  const CScala& copy = type->scales->append(copiedBuildUp(*source, scale));
  insertBuildUp(typeItemOf(selected), copy, TVI_SORT);
}

void CDlgStrati::OnRemove() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr) return;
  DWORD_PTR level = levelOf(selected);
  if (level == kTypeLevel) {
    m_types.removeAt(typeOf(selected));
    m_tree.DeleteItem(selected);
  }
  if (level == kScaleLevel) removeBuildUp(selected);
  if (level == kLayerLevel) removeLayer(selected);
}

// Removing the last build-up removes its type as well, and deleting the type's item takes its
// children with it.
void CDlgStrati::removeBuildUp(HTREEITEM selected) {
  CMuro* type = typeOf(selected);
  CScala* buildUp = buildUpOf(selected);
  if (type == nullptr || buildUp == nullptr) return;
  type->scales->removeAt(buildUp);
  if (!type->scales->empty()) {
    m_tree.DeleteItem(selected);
    return;
  }
  HTREEITEM typeItem = typeItemOf(selected);
  type->scales.reset();
  m_types.removeAt(type);
  m_tree.DeleteItem(typeItem);
}

void CDlgStrati::removeLayer(HTREEITEM selected) {
  CMuro* type = typeOf(selected);
  CScala* buildUp = buildUpOf(selected);
  CStrato* layer = layerOf(selected);
  // A layer is found only through its type and build-up, so this one check covers all three
  // pointers.
  if (layer == nullptr) return;
  buildUp->layers.removeAt(layer);
  if (!buildUp->layers.empty()) {
    m_tree.DeleteItem(selected);
    return;
  }
  // A build-up left without layers goes too. Its item is deleted instead of the layer's, which
  // disappears with it.
  HTREEITEM buildUpItem = m_tree.GetParentItem(selected);
  type->scales->removeAt(buildUp);
  m_tree.DeleteItem(buildUpItem);
}

}  // namespace trlv
