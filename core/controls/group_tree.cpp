// The tree of groups and subgroups of a table's rows.
#include "core/controls/group_tree.h"

#include "core/records/group_key.h"

namespace trlv {

// Turns group keys into a two-level tree, and the tree's selection into a row filter. fill numbers
// the nodes and stores each number as its item's data; that number indexes both m_nodes and
// m_items, which must therefore grow together. followSelection reads it back to set the current
// filter.
bool GroupFilter::passes(const std::string& key) const {
  if (group.empty() && subgroup.empty()) return true;
  const auto [rowGroup, rowSubgroup] = splitGroupKey(key);
  if (rowGroup != group) return false;
  return subgroup.empty() || rowSubgroup == subgroup;
}

std::string GroupFilter::key() const { return subgroup.empty() ? group : group + "%" + subgroup; }

void GroupTree::fill(CTreeCtrl& tree, const char* rootText, const std::vector<std::string>& keys) {
  tree.DeleteAllItems();
  m_nodes.assign(1, GroupFilter{});
  m_items.assign(1, tree.InsertItem(rootText));
  tree.SetItemData(m_items.front(), 0);
  for (const std::string& key : keys) {
    const auto [group, subgroup] = splitGroupKey(key);
    // Header rows have no key: they name no node.
    if (group.empty()) continue;
    HTREEITEM groupItem = nodeItem(tree, m_items.front(), {group, ""});
    if (!subgroup.empty()) nodeItem(tree, groupItem, {group, subgroup});
  }
  tree.Expand(m_items.front(), TVE_EXPAND);
  m_filter = {};
}

HTREEITEM GroupTree::nodeItem(CTreeCtrl& tree, HTREEITEM parent, const GroupFilter& node) {
  for (std::size_t i = 0; i < m_nodes.size(); ++i) {
    // Both names are compared, so a subgroup "A" under group "1" and another under group "2" stay
    // separate nodes.
    if (m_nodes[i].group == node.group && m_nodes[i].subgroup == node.subgroup) return m_items[i];
  }
  HTREEITEM item = tree.InsertItem((node.subgroup.empty() ? node.group : node.subgroup).c_str(), parent);
  // The size before the push is the new node's index: with only the root present, the first group
  // gets 1.
  tree.SetItemData(item, m_nodes.size());
  m_nodes.push_back(node);
  m_items.push_back(item);
  return item;
}

void GroupTree::followSelection(const CTreeCtrl& tree) {
  HTREEITEM item = tree.GetSelectedItem();
  const std::size_t node = item != nullptr ? tree.GetItemData(item) : 0;
  m_filter = node < m_nodes.size() ? m_nodes[node] : GroupFilter{};
}

}  // namespace trlv
