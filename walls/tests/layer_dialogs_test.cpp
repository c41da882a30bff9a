// The two wall-layer dialogs on the module's templates: the editable list of wall layers and
// the wall-layer chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/controls/layer_list_dialog.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "core/records/tests/records_fixture.h"
#include "dbapi.h"
#include "platform/support_path.h"
#include "testing/ui_dialog_script.h"
#include "walls/drawing/wall_layer_chooser.h"

namespace trlv {
namespace {

// The module's resources selected, a new drawing as the working database, and a
// configuration folder of the test's own holding one wall type on the layer 2DWALLS.
class LayerDialogsTest : public trlvhost::ResourcesUiTest {
 protected:
  // The base fixture comes first because support() lies under tempFolder(). The directories are
  // made before the files, as an ofstream creates no folder and would fail silently.
  void SetUp() override {
    ResourcesUiTest::SetUp();
    m_drawing.emplace();
    std::filesystem::create_directories(support());
    writeSupportFile("trlvDconfig.cfg", "");
    writeSupportFile("brick.mxt", "Brick\nbrick\n1\n0\n2DWALLS\n");
    trlvhost::setInstalledSupportFolder(support().string());
  }
  // Undoes SetUp in reverse: the support folder setting and the working drawing go before the base
  // fixture they were built on.
  void TearDown() override {
    trlvhost::setInstalledSupportFolder("");
    m_drawing.reset();
    ResourcesUiTest::TearDown();
  }
  // Replaces the record's whole list and closes the record, so that the dialog can open it in
  // turn. The ASSERT leaves just this helper; the calling test runs on.
  void setWallLayers(std::initializer_list<const char*> names) {
    TRLV_LAYERMURI* record = openWallLayers();
    ASSERT_NE(record, nullptr);
    record->wallLayers().assign(names.begin(), names.end());
    record->close();
  }
  // Finds the text anywhere in the transcript so far, so the blanks, row numbers and line breaks
  // in an expected string are what tie it to one list.
  bool shown(const std::string& line) const { return transcriptText().find(line) != std::string::npos; }
  std::filesystem::path support() const { return tempFolder() / "support"; }
  void writeSupportFile(const char* name, const char* content) const {
    std::ofstream(support() / name, std::ios::binary) << content;
  }

 private:
  std::optional<test::WorkingDrawing> m_drawing;
};

constexpr int kList = CDlgLstLayer::kLayerList;
constexpr int kAdd = CDlgLstLayer::kAddButton;
constexpr int kName = CDlgLstLayer::kNameEdit;

// The script must be queued before this call, since DoModal() plays it. The names are read after
// the dialog has ended, on Cancel as well as on OK.
StringArray runLayerList(const StringArray& start, INT_PTR expected) {
  CDlgLstLayer dialog;
  dialog.setLayers(start);
  EXPECT_EQ(dialog.DoModal(), expected);
  StringArray names;
  dialog.getLayers(names);
  return names;
}

TEST_F(LayerDialogsTest, LayerListShowsTheNamesSortedAndAddsNewOnes) {
  script.set(kName, "PILLARS").click(kAdd).ok();
  StringArray names = runLayerList({"WALLS", "2DWALLS"}, IDOK);
  EXPECT_TRUE(shown("[dialog 176 \"Layers for walls\"]")) << transcriptText();
  EXPECT_TRUE(shown("  1034 list (2 rows)\n      0 \"2DWALLS\"\n      1 \"WALLS\"\n")) << transcriptText();
  // PILLARS was added last but comes back between the other two, at its sorted place.
  EXPECT_EQ(names, (StringArray{"2DWALLS", "PILLARS", "WALLS"})) << "OK keeps the list order";
}

TEST_F(LayerDialogsTest, LayerListRefusesANameItHoldsInAnyCase) {
  // The first ok() answers the message box that the click brings up, the second one closes the
  // dialog itself.
  script.set(kName, "2dwalls").click(kAdd).inBox("msgbox").ok().ok();
  StringArray names = runLayerList({"2DWALLS"}, IDOK);
  EXPECT_TRUE(shown("[message box (OK): Layer already exists]")) << transcriptText();
  EXPECT_EQ(names, (StringArray{"2DWALLS"}));
}

TEST_F(LayerDialogsTest, LayerListIgnoresAnEmptyName) {
  // No name is set, so the click finds the edit field empty; it must bring up no message box,
  // which this script would not answer.
  script.click(kAdd).ok();
  StringArray names = runLayerList({"2DWALLS"}, IDOK);
  EXPECT_FALSE(shown("[message box"));
  EXPECT_EQ(names, (StringArray{"2DWALLS"}));
}

TEST_F(LayerDialogsTest, LayerListDeletesTheSelectedRows) {
  // Rows 0 and 2 are A and C. Deleting from the top by the old row numbers would take A and then
  // D, because the rows below move up.
  script.selectRows(kList, {0, 2}).key(kList, "Delete").ok();
  StringArray names = runLayerList({"A", "B", "C", "D"}, IDOK);
  EXPECT_EQ(names, (StringArray{"B", "D"}));
}

TEST_F(LayerDialogsTest, LayerListCancelKeepsTheNames) {
  script.set(kName, "PILLARS").click(kAdd).selectRows(kList, {0}).key(kList, "Delete").cancel();
  StringArray names = runLayerList({"WALLS", "2DWALLS"}, IDCANCEL);
  // The names are back in the order given to setLayers(), so neither the edits nor the sorting of
  // the list has reached them.
  EXPECT_EQ(names, (StringArray{"WALLS", "2DWALLS"}));
}

TEST_F(LayerDialogsTest, LayerListGivesBackEachExactNameOnce) {
  CDlgLstLayer dialog;
  dialog.setLayers({"WALLS", "walls", "WALLS", "2DWALLS"});
  // The old entry must disappear: getLayers() replaces what the array holds and does not append to
  // it.
  StringArray names{"left over"};
  dialog.getLayers(names);
  // Duplicates are compared with case here, unlike the names typed into the dialog, so "walls"
  // stays beside "WALLS". Without a dialog shown, the order is that of first appearance.
  EXPECT_EQ(names, (StringArray{"WALLS", "walls", "2DWALLS"}));
}

TEST_F(LayerDialogsTest, ChooserEndsWithTheSelectedLayer) {
  setWallLayers({"2DWALLS", "PILLARS", "PARTITIONS"});
  setSetupText(124, "PILLARS");
  script.select(CDlgSelezLayer::kLayerList, "PARTITIONS");
  CDlgSelezLayer chooser;
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.chosenLayer(), "PARTITIONS");
  EXPECT_TRUE(shown("[dialog 345 \"Wall layer\"]")) << transcriptText();
  // The record holds PILLARS before PARTITIONS, but the rows are sorted. 2DWALLS comes from both
  // the record and brick.mxt and is listed once.
  EXPECT_TRUE(shown("      0 \"2DWALLS\"\n      1 \"PARTITIONS\"\n    * 2 \"PILLARS\"\n"))
      << "the current wall layer is selected\n" << transcriptText();
}

TEST_F(LayerDialogsTest, ChooserIn3DListsTheThreeDLayersAndSelectsNone) {
  setWallLayers({"2DWALLS", "2dStone", "WALLS"});
  setSetupText(124, "2DWALLS");
  // Selected by row number, because the name 3DWALLS stands in two rows.
  script.select(CDlgSelezLayer::kLayerList, 1);
  CDlgSelezLayer chooser;
  chooser.setList2D(false);
  EXPECT_EQ(chooser.DoModal(), IDOK);
  // 2DWALLS and 2dStone have their prefix exchanged, in either case, and WALLS gains one. Equal
  // results are kept as separate rows, and no row has the selection mark although setup text 124
  // names a layer.
  EXPECT_TRUE(shown("  1452 list (3 rows)\n      0 \"3DStone\"\n      1 \"3DWALLS\"\n      2 \"3DWALLS\"\n"))
      << transcriptText();
  EXPECT_EQ(chooser.chosenLayer(), "3DWALLS");
}

TEST_F(LayerDialogsTest, ChooserListsTheWallLayersOfTheWallTypes) {
  // The record is given 2DWALLS alone, so a row 2DSTONE can come just from this file.
  writeSupportFile("stone.mxt", "Stone\nstone\n1\n0\n2DSTONE\n");
  setWallLayers({"2DWALLS"});
  script.select(CDlgSelezLayer::kLayerList, "2DSTONE");
  CDlgSelezLayer chooser;
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_TRUE(shown("  1452 list (2 rows)\n      0 \"2DSTONE\"\n    * 1 \"2DWALLS\"\n")) << transcriptText();
  EXPECT_EQ(chooser.chosenLayer(), "2DSTONE");
}

TEST_F(LayerDialogsTest, ChooserSaysSoWhenThereIsNoWallType) {
  std::filesystem::remove(support() / "brick.mxt");
  // The message box is answered first; the chooser still opens afterwards and has a row to select.
  script.inBox("msgbox").ok().select(CDlgSelezLayer::kLayerList, 0);
  CDlgSelezLayer chooser;
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_TRUE(shown("[message box (OK): Didn't found any MXT file]")) << transcriptText();
  EXPECT_EQ(chooser.chosenLayer(), "2DWALLS");
}

struct CloseCase {
  const char* name;
  // nullptr queues no line, so the dialog meets an empty script; that too must end as a cancel.
  const char* line;
};

TEST_F(LayerDialogsTest, ChooserClosedWithoutASelectionChoosesNothing) {
  setWallLayers({"2DWALLS", "PILLARS"});
  const CloseCase cases[] = {
      {"Escape", "> key 1452 Escape"},
      {"close box", "> close"},
      {"Enter", "> key 1452 Enter"},
      {"no action", nullptr},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.line != nullptr) script.line(c.line);
    CDlgSelezLayer chooser;
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(chooser.chosenLayer(), "");
  }
}

}  // namespace
}  // namespace trlv
