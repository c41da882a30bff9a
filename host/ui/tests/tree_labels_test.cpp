// Label editing in tree views as the driver's "> label" lines play it, the images of tree
// items, and the colours of colour indexes.
#include <gtest/gtest.h>

#include "templates_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// A tree of two items whose label edits the dialog logs; an edit of "Locked" is refused at
// the start, a label "Gone" deletes its item, and an empty label is refused at the end.
class LabelDialog : public CDialog {
 public:
  LabelDialog() : CDialog(300) {}
  std::vector<std::string> events;
  // Read in OnInitDialog, so it has to be set before DoModal.
  bool editNewItem = false;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // TVS_EDITLABELS is what allows labels to be edited; without it an edit would not start.
    tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_EDITLABELS, CRect(0, 100, 100, 200), this, 1021);
    HTREEITEM walls = tree.InsertItem("Walls", 0, 0);
    tree.InsertItem("Locked", 1, 1, walls);
    // Starts the edit while the dialog is still being set up. The item has no text yet, so the log
    // shows "begin " with nothing after it, and the edit waits for the next label line.
    if (editNewItem) tree.EditLabel(tree.InsertItem("", 2, 2, walls));
    return TRUE;
  }
  // A result of TRUE refuses the edit. For "Locked" the log therefore has a begin entry and no end
  // entry.
  void OnBegin(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    events.push_back("begin " + std::string(info->item.pszText));
    *result = std::string(info->item.pszText) == "Locked" ? TRUE : FALSE;
  }
  void OnEnd(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    // A null text means the edit was cancelled, as with "> label 1021" and no label. An empty text
    // is a different case: a label was given, and it is refused below.
    if (info->item.pszText == nullptr) {
      events.push_back("cancelled");
      *result = FALSE;
      return;
    }
    // Copied because the text is still needed after the item may have been deleted.
    std::string text = info->item.pszText;
    events.push_back("end " + text);
    // Deleting "Walls" takes its child "Locked" along, so OnOK finds no root and logs no item.
    if (text == "Gone") tree.DeleteItem(info->item.hItem);
    *result = text.empty() ? FALSE : TRUE;
  }
  void OnOK() override {
    // Follows the root and then the first child of each level; siblings are not visited. An item
    // added through editNewItem comes after "Locked" and so stays out of the log.
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetChildItem(item)) {
      int image = -1;
      int selected = -1;
      tree.GetItemImage(item, image, selected);
      // The two image numbers are written side by side: "item Locked 11" means image 1 and
      // selected image 1.
      events.push_back("item " + tree.GetItemText(item) + " " + std::to_string(image) + std::to_string(selected));
    }
    CDialog::OnOK();
  }
  DECLARE_MESSAGE_MAP()

 public:
  CTreeCtrl tree;
};

BEGIN_MESSAGE_MAP(LabelDialog, CDialog)
  ON_NOTIFY(TVN_BEGINLABELEDIT, 1021, &LabelDialog::OnBegin)
  ON_NOTIFY(TVN_ENDLABELEDIT, 1021, &LabelDialog::OnEnd)
END_MESSAGE_MAP()

class TreeLabelsTest : public TemplatesTest {};

TEST_F(TreeLabelsTest, ALabelLineEditsTheSelectedItemAndThePartsAnswer) {
  struct Case {
    std::vector<const char*> lines;
    std::vector<std::string> events;
  };
  // A refused or cancelled edit leaves the old text in place, so the item entries logged by OK
  // show whether a label was really taken. The rows that try to rename "Locked" end with both
  // labels unchanged.
  const Case cases[] = {
      {{"> select 1021 0", "> label 1021 Partitions"}, {"begin Walls", "end Partitions", "item Partitions 00", "item Locked 11"}},
      {{"> select 1021 0", "> label 1021 \"\""}, {"begin Walls", "end ", "item Walls 00", "item Locked 11"}},
      {{"> select 1021 0", "> label 1021"}, {"begin Walls", "cancelled", "item Walls 00", "item Locked 11"}},
      {{"> select 1021 1", "> label 1021 Open"}, {"begin Locked", "item Walls 00", "item Locked 11"}},
      {{"> select 1021 1", "> label 1021 Gone"}, {"begin Locked", "item Walls 00", "item Locked 11"}},
      {{"> select 1021 0", "> label 1021 Gone"}, {"begin Walls", "end Gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    for (const char* line : c.lines) script.line(line);
    script.line("> ok");
    LabelDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.events, c.events);
  }
}

TEST_F(TreeLabelsTest, AnEditTheDialogStartsTakesTheNextLabelLine) {
  struct Case {
    const char* line;
    const char* end;
  };
  // No select line comes first: the label line goes to the edit that the dialog has already
  // started.
  for (const Case& c : {Case{"> label 1021 100", "end 100"}, Case{"> label 1021", "cancelled"}}) {
    SCOPED_TRACE(c.line);
    script.line(c.line);
    script.line("> ok");
    LabelDialog dialog;
    dialog.editNewItem = true;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"begin ", c.end, "item Walls 00", "item Locked 11"}));
  }
}

TEST_F(TreeLabelsTest, ALabelLineNeedsATreeWithEditableLabelsAndASelection) {
  script.line("> label 1021 Partitions");
  LabelDialog dialog;
  // With no item selected the label line fails, and as no further line closes the dialog it ends
  // as cancelled.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  std::vector<std::string> failures = takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no item is selected"), std::string::npos) << failures[0];
}

TEST(ColourIndexes, EachIndexHasThePaletteColour) {
  struct Case {
    int index;
    COLORREF rgb;
  };
  // From 10 on, the tens choose the hue: 10 red, 90 green, 170 blue. The last digit chooses the
  // shade: 11 is a paler red, 12 and 18 are darker ones. 250 and 255 belong to a run of greys,
  // while 0 and 256 have no colour of their own and give black.
  const Case cases[] = {
      {1, RGB(255, 0, 0)},     {2, RGB(255, 255, 0)},   {7, RGB(255, 255, 255)},  {8, RGB(128, 128, 128)},
      {9, RGB(192, 192, 192)}, {10, RGB(255, 0, 0)},    {11, RGB(255, 127, 127)}, {12, RGB(165, 0, 0)},
      {18, RGB(38, 0, 0)},     {30, RGB(255, 127, 0)},  {90, RGB(0, 255, 0)},     {130, RGB(0, 255, 255)},
      {170, RGB(0, 0, 255)},   {210, RGB(255, 0, 255)}, {250, RGB(51, 51, 51)},   {255, RGB(255, 255, 255)},
      {0, RGB(0, 0, 0)},       {256, RGB(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(acedGetRGB(c.index), c.rgb) << c.index;
}

}  // namespace
}  // namespace trlvhost
