// The tree of groups and subgroups of a table's group keys: its nodes in order of first
// appearance, a subgroup name under two groups as two nodes, and the filter and new-row key
// of the node selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/group_tree.h"
#include "testing/ui_dialog_script.h"

namespace trlv {
namespace {

constexpr int kTree = 1021;

// Header rows have no key; keys come back after other groups.
const std::vector<std::string> kKeys = {"",           "Walls", "Walls%Outer", "Roofs%Outer",
                                        "Walls%Inner", "",      "Walls%Outer", "Roofs"};

// Dialog 901 of the test data: its tree filled from the keys, following its selection.
class GroupTreeDialog : public CDialog {
 public:
  GroupTreeDialog() : CDialog(901) {}
  GroupTree groups;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kTree, m_tree); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    groups.fill(m_tree, "All layers", kKeys);
    return TRUE;
  }
  void OnSelection(NMHDR*, LRESULT* result) {
    *result = 0;
    groups.followSelection(m_tree);
  }
  DECLARE_MESSAGE_MAP()

 private:
  CTreeCtrl m_tree;
};

BEGIN_MESSAGE_MAP(GroupTreeDialog, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, kTree, &GroupTreeDialog::OnSelection)
END_MESSAGE_MAP()

class GroupTreeTest : public trlvhost::ResourcesUiTest {
 protected:
  HINSTANCE testResources() const override { return trlvhost::resourceInstanceForFolder(TRLV_TEST_DATA_DIR); }
};

TEST_F(GroupTreeTest, GroupsThenTheirSubgroupsInOrderOfFirstAppearance) {
  script.cancel();
  GroupTreeDialog dialog;
  dialog.DoModal();
  EXPECT_NE(transcriptText().find("  1021 tree\n      \"All layers\"\n        \"Walls\"\n          \"Outer\"\n"
                                  "          \"Inner\"\n        \"Roofs\"\n          \"Outer\"\n  1 button"),
            std::string::npos)
      << transcriptText();
}

TEST_F(GroupTreeTest, TheSelectedNodeFiltersTheRowsAndKeysNewOnes) {
  struct Case {
    const char* name;
    int row;  // of the tree, counted top to bottom
    const char* key;
    std::vector<std::string> passing;
    std::vector<std::string> failing;
  };
  const Case cases[] = {
      {"the root: every row, header rows too", 0, "", {"", "Walls", "Walls%Outer", "Roofs%Outer"}, {}},
      {"a group: its rows and its subgroups' rows", 1, "Walls", {"Walls", "Walls%Outer", "Walls%Inner"},
       {"", "Roofs", "Roofs%Outer", "Wall", "walls"}},
      {"a subgroup: its rows alone", 2, "Walls%Outer", {"Walls%Outer"}, {"Walls", "Walls%Inner", "Roofs%Outer"}},
      {"the same subgroup name under another group", 5, "Roofs%Outer", {"Roofs%Outer"}, {"Walls%Outer", "Roofs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.select(kTree, c.row).ok();
    GroupTreeDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const GroupFilter& filter = dialog.groups.filter();
    EXPECT_EQ(filter.key(), c.key);
    for (const std::string& key : c.passing) EXPECT_TRUE(filter.passes(key)) << key;
    for (const std::string& key : c.failing) EXPECT_FALSE(filter.passes(key)) << key;
  }
}

}  // namespace
}  // namespace trlv
