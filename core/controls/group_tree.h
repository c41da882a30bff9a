// A tree of the groups and subgroups that the group keys of a table's rows name ("group" or
// "group%subgroup"), and the filter its selected node puts on the table's list.
#pragma once

#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

// The group and subgroup a node stands for; both empty for the root.
struct GroupFilter {
  std::string group;
  std::string subgroup;

  // True when a row of that key passes: every row (header rows too) under the root; a
  // group's rows, its subgroups' included, when no subgroup is chosen; else the rows of both.
  // Names are compared exactly.
  bool passes(const std::string& key) const;
  // The key of a row made under this node: the group, then "%" and the subgroup when one is
  // chosen.
  std::string key() const;
};

class GroupTree {
 public:
  // Fills the tree: a root of that text, under it each group, under a group each of its
  // subgroups, in order of first appearance among the keys; expanded at the root. The
  // current filter becomes the root's.
  void fill(CTreeCtrl& tree, const char* rootText, const std::vector<std::string>& keys);
  // Takes the filter of the tree's selected node (the root's when none) as the current one.
  void followSelection(const CTreeCtrl& tree);
  const GroupFilter& filter() const { return m_filter; }

 private:
  // The node's item, made under parent when the tree lacks it.
  HTREEITEM nodeItem(CTreeCtrl& tree, HTREEITEM parent, const GroupFilter& node);

  std::vector<GroupFilter> m_nodes;  // by the tree item's data; 0 is the root
  std::vector<HTREEITEM> m_items;    // the item of each node
  GroupFilter m_filter;
};

// The group keys of the rows, in order.
template <typename Row>
std::vector<std::string> groupKeysOf(const std::vector<Row>& rows) {
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const Row& row : rows) keys.push_back(row.group);
  return keys;
}

}  // namespace trlv
