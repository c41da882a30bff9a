// The link dialog in two open drawings: "Show attached" lights the linked entities and shows
// the line's values ("By floor" for 0 above), and the highlight comes off in the drawing it
// was lit in even when another drawing has become current meanwhile.
#include <gtest/gtest.h>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/xdata_names.h"
#include "coverings/fullonly/wall_link_dialog.h"
#include "coverings/slabs/wall_link_data.h"
#include "coverings/tests/covering_fixture.h"
#include "docapi.h"
#include "testing/editor_input.h"

namespace trlv::test {
namespace {

constexpr const char* kWallLayer = "TRLV2DWALLS$0";

// One drawing: a wall line at y = 50 linked above to a slab (both made first, so that two
// such drawings hold the same handles), the slab's handle.
std::string fillDrawing(double upperElevation, int upperRule) {
  for (const char* app : {xdata::kCovering, xdata::kWallType}) xdata::registerApplication(app);
  const ads_point origin = {0, 0, 0}, a = {0, 50, 0}, b = {100, 50, 0};
  const ads_point c = {200, 0, 0}, d = {300, 0, 0};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, kWallLayer, 10, a, 11, b, 0));
  EXPECT_EQ(acdbEntMake(line.get()), RTNORM);
  ads_name wall;
  acdbEntLast(wall);
  for (resbuf* step : {acutBuildList(RTDXF0, "BLOCK", 2, "SLAB", 10, origin, 0),
                       acutBuildList(RTDXF0, "LINE", 10, c, 11, d, 0),
                       acutBuildList(RTDXF0, "ENDBLK", 0)}) {
    ResbufPtr owned(step);
    EXPECT_EQ(acdbEntMake(owned.get()), RTNORM);
  }
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, "SLAB", 10, origin, 0));
  appendList(insert.get(), coveringXData({"FLOORSLAB", "key_nes", 20, 0, {kSquare100}}));
  EXPECT_EQ(acdbEntMake(insert.get()), RTNORM);
  ads_name slab;
  acdbEntLast(slab);
  ResbufPtr data(acdbEntGet(slab));
  std::string handle;
  for (const resbuf* n = data.get(); n != nullptr; n = n->rbnext) {
    if (n->restype == 5) handle = n->resval.rstring;
  }
  StringList handles(appendStringNode(handle.c_str(), nullptr, 0));
  EXPECT_TRUE(writeWallLink(wall, true, upperElevation, upperRule, handles.get()));
  return handle;
}

bool highlighted(const std::string& handle) {
  ads_name entity;
  AcDbObjectId id;
  AcDbEntity* object = nullptr;
  if (acdbHandEnt(handle.c_str(), entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk ||
      acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
    return false;
  }
  const bool lit = object->isHighlighted();
  object->close();
  return lit;
}

// The drawings are the documents the test opens; each becomes the working drawing.
class WallLinkDialogTest : public ModuleDrawingTest {
 protected:
  void TearDown() override {
    closeWallLinkDialog();
    trlvhost::closeAllDocuments();
    ModuleDrawingTest::TearDown();
  }
  // Opens the dialog and plays the lines between commands.
  static void play(trlvtest::EditorInput& input, std::initializer_list<const char*> lines) {
    for (const char* line : lines) input << line;
    input.expectToRunDry();  // the last "Command:" finds nothing after the picks
    trlvtest::runCommands();
  }
  static CString text(int id) {
    CString value;
    wallLinkDialog->GetDlgItemText(id, value);
    return value;
  }
  static bool checked(int id) { return wallLinkDialog->IsDlgButtonChecked(id) == BST_CHECKED; }
};

TEST_F(WallLinkDialogTest, ShowAttachedLightsTheSlabsAndShowsTheValues) {
  struct Case {
    const char* name;
    double elevation;
    int rule;
    const char* upperText;
    bool byFloor;
  };
  for (const Case& c :
       {Case{"by floor", 0.0, 0, "", true}, Case{"at 250.5", 250.5, 1, "250.5", false}}) {
    SCOPED_TRACE(c.name);
    trlvhost::openDocument();
    const std::string slab = fillDrawing(c.elevation, c.rule);
    trlvtest::EditorInput input;
    cmd_DDWLINK();
    ASSERT_NE(wallLinkDialog, nullptr);
    play(input, {"> click 1355", "50,50"});
    EXPECT_TRUE(highlighted(slab));
    EXPECT_EQ(text(1357), c.upperText);
    EXPECT_EQ(checked(1228), c.byFloor);
    EXPECT_EQ(checked(1356), c.rule != 0);
    cmd_DDWLINK();
    EXPECT_NE(trlvtest::transcriptText().find("Command already activated"), std::string::npos);
    play(input, {"> click 1229"});
    EXPECT_EQ(wallLinkDialog, nullptr);
    EXPECT_FALSE(highlighted(slab));
    trlvhost::closeAllDocuments();
  }
}

// Below, 0 is an ordinary value and is shown; a handle that names nothing any more leaves the
// others lit and is reported; a line without the group and an entity that is no wall line are
// answered as such.
TEST_F(WallLinkDialogTest, ShowAttachedBelowAndWhatItReports) {
  trlvhost::openDocument();
  const std::string slab = fillDrawing(0.0, 0);
  ads_name wall;
  ASSERT_EQ(acdbEntNext(nullptr, wall), RTNORM);  // the wall line, made first
  StringList linked(appendStringNode(slab.c_str(), appendStringNode("FFFF", nullptr, 0), 0));
  ASSERT_TRUE(writeWallLink(wall, false, 0.0, 1, linked.get()));
  const ads_point a = {0, 80, 0}, b = {100, 80, 0}, c = {0, 20, 0}, d = {100, 20, 0};
  for (resbuf* line : {acutBuildList(RTDXF0, "LINE", 8, kWallLayer, 10, a, 11, b, 0),
                       acutBuildList(RTDXF0, "LINE", 8, "0", 10, c, 11, d, 0)}) {
    ResbufPtr owned(line);
    ASSERT_EQ(acdbEntMake(owned.get()), RTNORM);
  }
  trlvtest::EditorInput input;
  cmd_DDWLINK();
  play(input, {"> click 1360", "50,50"});
  EXPECT_TRUE(highlighted(slab));
  EXPECT_EQ(text(1362), "0");
  EXPECT_TRUE(checked(1361));
  const std::string& shown = trlvtest::transcriptText();
  EXPECT_NE(shown.find("One or more stairs or slabs attached to the line are been deleted"),
            std::string::npos)
      << shown;
  play(input, {"> click 1355", "50,20", "50,80"});
  EXPECT_FALSE(highlighted(slab)) << "the next action takes the highlight off";
  EXPECT_NE(shown.find("The selected entity is neither a line neither an arc representing a wall"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("The selected line doesn't have attachments"), std::string::npos) << shown;
  EXPECT_TRUE(checked(1228));
}

// The lit list belongs to its drawing: after a switch of document the next action takes the
// highlight off there, and the entity of the same handle in the current drawing stays as it is.
TEST_F(WallLinkDialogTest, TheHighlightComesOffInTheDrawingItWasLitIn) {
  AcApDocument* first = trlvhost::openDocument();
  const std::string slab = fillDrawing(0.0, 0);
  trlvtest::EditorInput input;
  cmd_DDWLINK();
  play(input, {"> click 1355", "50,50"});
  ASSERT_TRUE(highlighted(slab));
  AcApDocument* second = trlvhost::openDocument();  // current now
  ASSERT_EQ(fillDrawing(0.0, 0), slab);              // the same handle in the other drawing
  ads_name entity;
  ASSERT_EQ(acdbHandEnt(slab.c_str(), entity), RTNORM);
  highlightEntity(entity, false);
  play(input, {"> click 1229"});
  EXPECT_TRUE(highlighted(slab)) << "the current drawing's entity is not touched";
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  EXPECT_FALSE(highlighted(slab)) << "the lit entity of the first drawing is unlit";
  (void)second;
}

}  // namespace
}  // namespace trlv::test
