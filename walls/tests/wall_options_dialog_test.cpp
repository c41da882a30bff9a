// "2D Wall options" played through the dialog driver: what it shows from the drawing, what a
// justification button stores, the recent thicknesses, the type's picture and wall layer.
#include <gtest/gtest.h>

#include <array>

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "wall_types_fixture.h"
#include "walls/drawing/wall_lines.h"
#include "walls/drawing/wall_options_dialog.h"

namespace trlv::test {
namespace {

// What the options dialog leaves in the drawing.
struct StoredOptions {
  // -1 is none of the values the tests expect (cleanup is 0 or 1, justification 0 to 2), so a
  // start value that survives cannot pass for a stored one.
  int cleanup = -1;
  double start = -1;
  double end = -1;
  std::string type;
  std::string layer;
  int justification = -1;
  std::array<double, 5> recent{};
};

class WallOptionsDialogTest : public WallTypesTest {
 protected:
  // With these two files added the type list reads Generic wall, Masonry 30, Partition, and the
  // scripts pick by row number: "select 1001 2" means Partition.
  void SetUp() override {
    WallTypesTest::SetUp();
    write("masonry30.mxt", kMasonry);
    write("partition.mxt", "Partition\npartition\n4\n0\n2DPARTITIONS\n");
  }
  // Queues the whole script before the dialog opens, because the call returns only when the dialog
  // has closed; the last line therefore has to close it. The result is true after a justification
  // button and false after cancel.
  bool run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) script.line(line);
    return showWallOptionsDialog();
  }
  StoredOptions stored() {
    StoredOptions o;
    getSetupInt(kWallCleanupVar, o.cleanup);
    getSetupReal(kStartThicknessVar, o.start);
    getSetupReal(kEndThicknessVar, o.end);
    getSetupText(kLastWallTypeVar, o.type);
    getSetupText(kWallLayerVar, o.layer);
    getSetupInt(kJustificationVar, o.justification);
    TRLV_SPESSMURI* record = openWallThicknesses();
    // EXPECT and a null check instead of ASSERT, whose bare return does not compile in a function
    // that returns a value. The thicknesses are copied out before the record is closed.
    EXPECT_NE(record, nullptr);
    if (record != nullptr) {
      o.recent = record->thicknesses();
      record->close();
    }
    return o;
  }
};

TEST_F(WallOptionsDialogTest, OpensWithTheMostRecentThicknessTheTypesAndTheirLayers) {
  TRLV_LAYERMURI* layers = openWallLayers();
  ASSERT_NE(layers, nullptr);
  // 2DWALLS is also the layer of a listed type, so it must appear once, while 2DCURTAIN belongs to
  // no type and must follow the types' layers.
  layers->wallLayers() = {"2DWALLS", "2DCURTAIN"};
  layers->close();
  setSetupText(kLastWallTypeVar, "masonry");
  setSetupText(kWallLayerVar, "2DCURTAIN");
  ASSERT_FALSE(run({"> 145 cancel"}));
  std::string t = transcriptText();
  EXPECT_TRUE(shown("[dialog 145 \"2D Wall options\"]")) << t;
  EXPECT_TRUE(shown("1066 combo \"30.0000\" (5 rows)\n      0 \"30.0000\"\n      1 \"10.0000\"\n")) << t;
  EXPECT_TRUE(shown("1067 combo \"30.0000\" (5 rows)")) << t;
  EXPECT_TRUE(shown("0 \"Generic wall\"\n    * 1 \"Masonry 30\"\n      2 \"Partition\"\n"))
      << "the type found by the start of its name\n" << t;
  EXPECT_TRUE(shown("1051 list (3 rows)\n      0 \"2DWALLS\"\n      1 \"2DPARTITIONS\"\n    * 2 \"2DCURTAIN\"\n"))
      << "the types' layers first, each once\n" << t;
  EXPECT_TRUE(shown("1072 button \"Left\" bitmap 154")) << t;
  EXPECT_TRUE(shown("1073 button \"Center\" bitmap 153")) << t;
  EXPECT_TRUE(shown("1074 button \"Right\" bitmap 151")) << t;
  StoredOptions o = stored();
  EXPECT_EQ(o.type, "masonry") << "cancel changes nothing";
  EXPECT_EQ(o.layer, "2DCURTAIN");
  EXPECT_EQ(o.recent, (std::array<double, 5>{30, 10, 15, 20, 40}));
}

TEST_F(WallOptionsDialogTest, AJustificationButtonStoresTheOptionsAndTheEndThickness) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int justification;
    double start, end;
    std::array<double, 5> recent;
  };
  // The end thickness leads the recent list. A listed value swaps places with the first: 20 turns
  // {30, 10, 15, 20, 40} into {20, 10, 15, 30, 40}. A new value such as 25 pushes the others down
  // and drops the last, 40. Text that is no number counts as 0 and enters the list like a new
  // value.
  const Case cases[] = {
      {"left, a listed end", {"> 145 set 1067 20", "> 145 click 1072"}, 0, 30, 20, {20, 10, 15, 30, 40}},
      {"center, a new end", {"> 145 set 1066 25", "> 145 set 1067 25", "> 145 click 1073"}, 1, 25, 25,
       {25, 30, 10, 15, 20}},
      {"right, texts that are no numbers", {"> 145 set 1066 thick", "> 145 set 1067 ?", "> 145 click 1074"}, 2, 0, 0,
       {0, 30, 10, 15, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one drawing, so the list is put back for each; otherwise the second case
    // would start from the first one's {20, 10, 15, 30, 40}.
    TRLV_SPESSMURI* record = openWallThicknesses();
    ASSERT_NE(record, nullptr);
    record->thicknesses() = {30, 10, 15, 20, 40};
    record->close();
    std::vector<std::string> lines = {"> 145 select 1001 2", "> 145 uncheck 1068"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    ASSERT_TRUE(run(lines)) << transcriptText();
    StoredOptions o = stored();
    EXPECT_EQ(o.justification, c.justification);
    EXPECT_EQ(o.start, c.start);
    EXPECT_EQ(o.end, c.end);
    EXPECT_EQ(o.recent, c.recent);
    EXPECT_EQ(o.type, "Partition");
    EXPECT_EQ(o.layer, "2DPARTITIONS") << "the type's wall layer is selected with it";
    EXPECT_EQ(o.cleanup, 0);
  }
}

TEST_F(WallOptionsDialogTest, LeavingTheStartThicknessGivesItToTheEnd) {
  // The script does not touch the end field 1067, so the 12.5 stored for it can only have come
  // from the start field.
  ASSERT_TRUE(run({"> 145 set 1066 12.5", "> 145 check 1068", "> 145 click 1073"})) << transcriptText();
  StoredOptions o = stored();
  EXPECT_EQ(o.start, 12.5);
  EXPECT_EQ(o.end, 12.5);
  EXPECT_EQ(o.cleanup, 1);
}

// The dialog that keeps the picture it showed when it closed.
class WatchedOptionsDialog : public CDlgCmdMuro {
 public:
  HBITMAP picture = nullptr;

 protected:
  // Reads the picture before the base class ends the dialog, since the control no longer exists
  // once DoModal has returned.
  void OnOK() override {
    if (CWnd* control = GetDlgItem(kTypePicture)) picture = static_cast<CStatic*>(control)->GetBitmap();
    CDlgCmdMuro::OnOK();
  }
};

TEST_F(WallOptionsDialogTest, ATypeWithoutPictureLeavesTheLastPictureShown) {
  std::filesystem::copy_file(std::filesystem::path(TRLV_TEST_DATA_DIR) / "../../../support/trlvObjBmp/IDB_GENMURO.bmp",
                             support() / "partition.bmp");
  setSetupText(kLastWallTypeVar, "Masonry 30");
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool pictureShown;
  };
  // The last case ends on Masonry 30, which has no bitmap, yet expects a picture: the one loaded
  // for Partition stays in the control.
  const Case cases[] = {
      {"a type without picture", {"> 145 click 1073"}, false},
      {"a picture found on the support path", {"> 145 select 1001 2", "> 145 click 1073"}, true},
      {"then a type without one", {"> 145 select 1001 2", "> 145 select 1001 1", "> 145 click 1073"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& line : c.lines) script.line(line);
    // A new dialog for each case starts with a null picture, so nothing shown in an earlier case
    // can count.
    WatchedOptionsDialog dialog;
    dialog.load();
    ModuleResourceScope resources;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.picture != nullptr, c.pictureShown);
  }
}

}  // namespace
}  // namespace trlv::test
