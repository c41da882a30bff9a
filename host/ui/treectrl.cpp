// CTreeCtrl: the tree view. An HTREEITEM is the address of the item's node.
#include <algorithm>

#include "ui/tree_labels.h"

#include "platform/host_text.h"
#include "ui/control_rows.h"

using trlvhost::hasWindow;
using trlvhost::TreeNode;

namespace {

// Distinct addresses for the special insertion places.
char rootMark;
// Only the addresses of these marks count. Each lies outside every heap node, so no real item can
// equal one, and none may be dereferenced as a node.
char firstMark;
char lastMark;
char sortMark;

// A plain cast with no lookup: the result may be stale or one of the marks, so it goes through
// checkedNode or contains before anything reads through it.
TreeNode* nodeOf(HTREEITEM item) { return reinterpret_cast<TreeNode*>(item); }
HTREEITEM itemOf(TreeNode* node) { return reinterpret_cast<HTREEITEM>(node); }

// Depth-first search that compares addresses and never reads through node, so a pointer to an item
// already deleted can be tested. The node passed as under does not count as its own content, and
// null is never found.
bool contains(const TreeNode& under, const TreeNode* node) {
  for (const auto& child : under.children) {
    if (child.get() == node || contains(*child, node)) return true;
  }
  return false;
}

// The node of an item of this tree, null for one that is not (reported).
TreeNode* checkedNode(HWND window, HTREEITEM item, const char* call) {
  // Null is reported just like a foreign handle, so callers that accept null must sort it out
  // before calling.
  TreeNode* node = nodeOf(item);
  if (node != nullptr && contains(window->treeRoot, node)) return node;
  trlvhost::uiProtocolError(call, "not an item of this tree");
  return nullptr;
}

// Needs a node that has a parent, which holds for inserted items but not for treeRoot.
std::size_t indexInParent(const TreeNode* node) {
  const auto& siblings = node->parent->children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; });
  return static_cast<std::size_t>(it - siblings.begin());
}

// The node itself is not counted. For a root with two children, the first having three of its own,
// the sum is (1 + 3) + (1 + 0) = 5.
unsigned countNodes(const TreeNode& node) {
  unsigned count = 0;
  for (const auto& child : node.children) count += 1 + countNodes(*child);
  return count;
}

// Either node may be null, meaning no selection on that side; its handle is then null and its
// lParam 0.
void notifySelection(HWND window, UINT code, TreeNode* oldNode, TreeNode* newNode) {
  NMTREEVIEW change{};
  change.hdr.code = code;
  change.action = TVC_UNKNOWN;
  change.itemOld.hItem = itemOf(oldNode);
  change.itemOld.lParam = oldNode != nullptr ? static_cast<LPARAM>(oldNode->data) : 0;
  change.itemNew.hItem = itemOf(newNode);
  change.itemNew.lParam = newNode != nullptr ? static_cast<LPARAM>(newNode->data) : 0;
  trlvhost::notifyParent(window, change.hdr);
}

// The text is passed by pointer, not copied, so the caller's buffer must outlive the notification.
// A null text tells the parent that the edit was cancelled.
NMTVDISPINFO labelInfo(UINT code, TreeNode* node, LPTSTR text) {
  NMTVDISPINFO info{};
  info.hdr.code = code;
  info.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
  info.item.hItem = itemOf(node);
  info.item.lParam = static_cast<LPARAM>(node->data);
  info.item.pszText = text;
  return info;
}

}  // namespace

namespace trlvhost {

bool endLabelEdit(HWND tree, const std::string* text) {
  TreeNode* node = tree->treeEditing;
  if (node == nullptr) return false;
  // Cleared before the parent is told, so a handler that calls back in here finds no edit and gets
  // false instead of ending the same one twice.
  tree->treeEditing = nullptr;
  // The handler receives a writable pointer into this copy, so characters it changes in place are
  // part of what is stored below.
  std::string edited = text != nullptr ? *text : std::string();
  NMTVDISPINFO info = labelInfo(TVN_ENDLABELEDIT, node, text != nullptr ? edited.data() : nullptr);
  // Read before the call because the handler may destroy the tree's window; the pair serves to
  // look it up again afterwards.
  HWND parent = tree->parent;
  int id = tree->id;
  LRESULT accepted = notifyParent(tree, info.hdr);
  // The parent may have deleted the item, or the whole dialog, while it handled the end.
  HWND again = findChild(parent, id);
  // The new label is kept only on a nonzero answer and when not cancelled. The contains test comes
  // before the write because node may have been freed meanwhile.
  if (accepted != 0 && text != nullptr && again != nullptr && contains(again->treeRoot, node)) node->text = edited;
  // True says that an edit was ended, even if the parent refused the text.
  return true;
}

}  // namespace trlvhost

// TVI_ROOT also stands for the hidden treeRoot node in InsertItem, DeleteItem and GetChildItem;
// the other methods treat it as a foreign item.
HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(&rootMark);
HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(&firstMark);
HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(&lastMark);
HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(&sortMark);

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(text, 0, 0, parent, after);
}

// A null parent means the top level and a null after means the end. The position is worked out
// first as an index among the siblings, then the node is inserted there.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  if (!hasWindow(this, "CTreeCtrl::InsertItem")) return nullptr;
  TreeNode* under = parent == TVI_ROOT || parent == nullptr ? &m_hWnd->treeRoot
                                                            : checkedNode(m_hWnd, parent, "CTreeCtrl::InsertItem");
  if (under == nullptr) return nullptr;
  auto node = std::make_unique<TreeNode>();
  node->text = text != nullptr ? text : "";
  node->image = image;
  node->selectedImage = selectedImage;
  node->parent = under;
  auto& siblings = under->children;
  std::size_t at = siblings.size();
  if (after == TVI_FIRST) {
    at = 0;
  } else if (after == TVI_SORT) {
    // Stops at the first sibling with a greater key, ignoring ASCII case, so the siblings must
    // already be in order. "beta" put among "alpha" and "Gamma" passes "alpha" and lands at index
    // 1; an equal label goes after the existing one.
    std::string key = trlvhost::lowerAscii(node->text);
    at = 0;
    while (at < siblings.size() && trlvhost::lowerAscii(siblings[at]->text) <= key) ++at;
  } else if (after != TVI_LAST && after != nullptr) {
    // The handle is only compared, so one that is no child of this parent quietly means the end.
    // Inserting after B in A, B, C finds index 1 and gives position 2.
    TreeNode* sibling = nodeOf(after);
    auto it = std::find_if(siblings.begin(), siblings.end(), [sibling](const auto& c) { return c.get() == sibling; });
    at = it == siblings.end() ? siblings.size() : static_cast<std::size_t>(it - siblings.begin()) + 1;
  }
  // Taken before the move empties the pointer. The handle stays valid when the vector grows, as
  // only the owning pointers move, not the nodes.
  HTREEITEM item = itemOf(node.get());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
  return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!hasWindow(this, "CTreeCtrl::DeleteItem")) return FALSE;
  if (item == TVI_ROOT) return DeleteAllItems();
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::DeleteItem");
  if (node == nullptr) return FALSE;
  // Selection and edit are dropped when they lie on the item or anywhere below it, since the erase
  // frees the whole subtree and would leave them dangling. The parent gets no notification.
  if (m_hWnd->treeSelected == node || contains(*node, m_hWnd->treeSelected)) m_hWnd->treeSelected = nullptr;
  if (m_hWnd->treeEditing == node || contains(*node, m_hWnd->treeEditing)) m_hWnd->treeEditing = nullptr;
  auto& siblings = node->parent->children;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(indexInParent(node)));
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  if (!hasWindow(this, "CTreeCtrl::DeleteAllItems")) return FALSE;
  m_hWnd->treeRoot.children.clear();
  m_hWnd->treeSelected = nullptr;
  m_hWnd->treeEditing = nullptr;
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  return hasWindow(this, "CTreeCtrl::GetCount") ? countNodes(m_hWnd->treeRoot) : 0;
}

// The first top-level item; the hidden treeRoot itself is never handed out.
HTREEITEM CTreeCtrl::GetRootItem() const {
  if (!hasWindow(this, "CTreeCtrl::GetRootItem") || m_hWnd->treeRoot.children.empty()) return nullptr;
  return itemOf(m_hWnd->treeRoot.children.front().get());
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetChildItem")) return nullptr;
  TreeNode* node = item == TVI_ROOT ? &m_hWnd->treeRoot : checkedNode(m_hWnd, item, "CTreeCtrl::GetChildItem");
  return node != nullptr && !node->children.empty() ? itemOf(node->children.front().get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetNextSiblingItem")) return nullptr;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetNextSiblingItem");
  if (node == nullptr) return nullptr;
  // Null after the last sibling, which lets a caller loop until null.
  std::size_t at = indexInParent(node) + 1;
  return at < node->parent->children.size() ? itemOf(node->parent->children[at].get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetPrevSiblingItem")) return nullptr;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetPrevSiblingItem");
  if (node == nullptr) return nullptr;
  std::size_t at = indexInParent(node);
  return at > 0 ? itemOf(node->parent->children[at - 1].get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetParentItem")) return nullptr;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetParentItem");
  // A top-level item yields null, since its parent is the hidden root.
  return node != nullptr && node->parent != &m_hWnd->treeRoot ? itemOf(node->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  return hasWindow(this, "CTreeCtrl::GetSelectedItem") ? itemOf(m_hWnd->treeSelected) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::ItemHasChildren")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::ItemHasChildren");
  return node != nullptr && !node->children.empty() ? TRUE : FALSE;
}

// Null clears the selection. TVN_SELCHANGING goes out while treeSelected still holds the old item,
// TVN_SELCHANGED once it holds the new one.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  if (!hasWindow(this, "CTreeCtrl::SelectItem")) return FALSE;
  TreeNode* node = item == nullptr ? nullptr : checkedNode(m_hWnd, item, "CTreeCtrl::SelectItem");
  // Separates a foreign item, which fails, from null, which is a valid request.
  if (item != nullptr && node == nullptr) return FALSE;
  TreeNode* old = m_hWnd->treeSelected;
  // Selecting the current item again sends nothing and leaves collapsed ancestors collapsed.
  if (old == node) return TRUE;
  HWND window = m_hWnd;
  HWND parent = window->parent;
  int id = window->id;
  notifySelection(window, TVN_SELCHANGING, old, node);
  window = trlvhost::findChild(parent, id);
  if (window == nullptr) return FALSE;
  window->treeSelected = node;
  // Opens every ancestor so the item can be seen; the item's own expanded state is untouched.
  for (TreeNode* up = node != nullptr ? node->parent : nullptr; up != nullptr; up = up->parent) up->expanded = true;
  notifySelection(window, TVN_SELCHANGED, old, node);
  return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetItemText")) return CString();
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetItemText");
  // An empty result can mean an empty label as well as a rejected item.
  return node != nullptr ? CString(node->text) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  if (!hasWindow(this, "CTreeCtrl::SetItemText")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::SetItemText");
  if (node == nullptr) return FALSE;
  // Sets the label directly, with no notification; null text empties it.
  node->text = text != nullptr ? text : "";
  return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (!hasWindow(this, "CTreeCtrl::SetItemData")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::SetItemData");
  if (node == nullptr) return FALSE;
  node->data = data;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  if (!hasWindow(this, "CTreeCtrl::GetItemData")) return 0;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetItemData");
  // 0 is also the value of an item whose data was never set.
  return node != nullptr ? node->data : 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!hasWindow(this, "CTreeCtrl::Expand")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::Expand");
  if (node == nullptr) return FALSE;
  // Any code other than these two toggles the state; an item without children is accepted too.
  node->expanded = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !node->expanded;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  if (!hasWindow(this, "CTreeCtrl::GetItemImage")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::GetItemImage");
  // On failure both output arguments keep their old values.
  if (node == nullptr) return FALSE;
  image = node->image;
  selectedImage = node->selectedImage;
  return TRUE;
}

// The tree stores a bare pointer and does not free it with the window, so the caller keeps the
// list alive. Testing which first also keeps the array index in range.
CImageList* CTreeCtrl::SetImageList(CImageList* images, int which) {
  if (!hasWindow(this, "CTreeCtrl::SetImageList") || which != TVSIL_NORMAL) return nullptr;
  CImageList* old = m_hWnd->imageLists[which];
  m_hWnd->imageLists[which] = images;
  return old;
}

CImageList* CTreeCtrl::GetImageList(int which) const {
  if (!hasWindow(this, "CTreeCtrl::GetImageList") || which != TVSIL_NORMAL) return nullptr;
  return m_hWnd->imageLists[which];
}

// Ends any running edit, asks the parent with TVN_BEGINLABELEDIT, and only then records the item
// as being edited. The edit lasts until endLabelEdit or the item's deletion.
BOOL CTreeCtrl::EditLabel(HTREEITEM item) {
  if (!hasWindow(this, "CTreeCtrl::EditLabel")) return FALSE;
  TreeNode* node = checkedNode(m_hWnd, item, "CTreeCtrl::EditLabel");
  if (node == nullptr || (m_hWnd->style & TVS_EDITLABELS) == 0) return FALSE;
  // A label already being edited ends as if the focus left it: accepted unchanged.
  if (m_hWnd->treeEditing != nullptr) {
    // Passing the text rather than null makes this an accepted end and not a cancelled one; the
    // parent still gets TVN_ENDLABELEDIT.
    std::string unchanged = m_hWnd->treeEditing->text;
    trlvhost::endLabelEdit(m_hWnd, &unchanged);
    // The handler may have destroyed the window, which resets m_hWnd, or deleted the item about to
    // be edited.
    if (m_hWnd == nullptr || !contains(m_hWnd->treeRoot, node)) return FALSE;
  }
  NMTVDISPINFO info = labelInfo(TVN_BEGINLABELEDIT, node, node->text.data());
  HWND window = m_hWnd;
  HWND parent = window->parent;
  int id = window->id;
  // A nonzero answer forbids the edit. GetEditingItem still returns null while the handler runs,
  // as treeEditing is set below.
  if (trlvhost::notifyParent(window, info.hdr) != 0) return FALSE;
  window = trlvhost::findChild(parent, id);
  if (window == nullptr || !contains(window->treeRoot, node)) return FALSE;
  window->treeEditing = node;
  return TRUE;
}

// Null when no edit is running, and already null while the parent handles TVN_ENDLABELEDIT.
HTREEITEM CTreeCtrl::GetEditingItem() const {
  return hasWindow(this, "CTreeCtrl::GetEditingItem") ? itemOf(m_hWnd->treeEditing) : nullptr;
}
