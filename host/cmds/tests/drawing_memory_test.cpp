// What the host remembers of a drawing between commands (the previous selection, the open
// selection sets, the pick-first set) belongs to that drawing and ends when it closes: a
// drawing opened after it never sees ids of the closed one.
#include <gtest/gtest.h>

#include "adsapi.h"
#include "ads/selection_sets.h"
#include "docapi.h"
#include "edapi.h"
#include "ed/pickfirst.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"

namespace {

// Checks that the editor's memory of selections follows the drawing it was made in. The tests run
// scripts in one drawing, open or switch to another, and then ask for the remembered state through
// both the ads calls and the commands. Commands work on the current document, so the order of
// opening, switching and closing decides which drawing a script changes. Handles kept from a
// closed drawing are used on purpose, to see that they are refused.
class DrawingMemoryOfTheEditor : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    input.emplace();
  }
  // Sets and documents are held by the host, not by the fixture, so what a test leaves open is
  // released here and does not count in the next one.
  void TearDown() override {
    trlvhost::closeAllDocuments();
    trlvhost::freeAllSelectionSets();
    input.reset();
  }
  // A line from 0,0 to 10,0 in a new current drawing.
  AcDbDatabase* drawingWithALine() {
    AcDbDatabase* db = trlvhost::openDocument()->database();
    run("LINE\n0,0\n10,0\n\n");
    return db;
  }
  trlvhost::ScriptOutcome run(std::string_view script) {
    input->script(script);
    return trlvtest::runCommands();
  }
  int liveEntities(AcDbDatabase* db) {
    AcDbBlockTableRecord* space = nullptr;
    // -1 cannot be mistaken for an empty drawing, which gives 0.
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    int live = 0;
    for (AcDbObjectId id : space->entityIds()) live += id.isErased() ? 0 : 1;
    space->close();
    return live;
  }
  // Optional so that it is built after the host is set up and ended in TearDown, not with the
  // fixture object.
  std::optional<trlvtest::EditorInput> input;
};

TEST_F(DrawingMemoryOfTheEditor, ThePreviousSelectionOfAClosedDrawingSelectsNothing) {
  AcApDocument* first = trlvhost::openDocument();
  run("LINE\n0,0\n10,0\n\nSELECT\nL\n\n");
  ASSERT_EQ(trlvhost::previousSelection().size(), 1u);
  ASSERT_EQ(trlvhost::closeDocument(first), Acad::eOk);

  AcDbDatabase* second = drawingWithALine();
  EXPECT_TRUE(trlvhost::previousSelection().empty());
  ads_name set{};
  EXPECT_EQ(acedSSGet("P", nullptr, nullptr, nullptr, set), RTERROR);
  // P must add nothing here. A leftover id could otherwise erase an entity in the wrong drawing.
  run("ERASE\nP\n\n");
  EXPECT_EQ(liveEntities(second), 1) << "the second drawing's line stays";
}

TEST_F(DrawingMemoryOfTheEditor, EachDrawingKeepsItsOwnPreviousSelection) {
  AcApDocument* first = trlvhost::openDocument();
  run("LINE\n0,0\n10,0\n\nSELECT\nL\n\n");
  AcDbDatabase* second = drawingWithALine();
  EXPECT_TRUE(trlvhost::previousSelection().empty());
  // Making the first drawing current brings its own previous selection back, so P erases its line
  // and leaves the second drawing's alone.
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  run("ERASE\nP\n\n");
  EXPECT_EQ(liveEntities(first->database()), 0);
  EXPECT_EQ(liveEntities(second), 1);
}

TEST_F(DrawingMemoryOfTheEditor, SelectionSetsEndWithTheirDrawing) {
  AcApDocument* first = trlvhost::openDocument();
  run("LINE\n0,0\n10,0\n\n");
  ads_name last{}, held{}, empty{};
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  ASSERT_EQ(acedSSGet("L", nullptr, nullptr, nullptr, held), RTNORM);
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, empty), RTNORM);
  ASSERT_EQ(acedSSSetFirst(held, nullptr), RTNORM);
  // The two are held and empty; making held the pick-first set opens no further one.
  ASSERT_EQ(trlvhost::openSelectionSetCount(), 2);
  ASSERT_EQ(trlvhost::closeDocument(first), Acad::eOk);

  drawingWithALine();
  EXPECT_EQ(trlvhost::openSelectionSetCount(), 0);
  std::int32_t length = 0;
  EXPECT_EQ(acedSSLength(held, &length), RTERROR);
  // A set without members ends too, so it must be tied to the drawing it was made in and not just
  // to its entities.
  EXPECT_EQ(acedSSLength(empty, &length), RTERROR);
  EXPECT_FALSE(trlvhost::pickfirst().has_value()) << "the pick-first set ended with its drawing";
  EXPECT_EQ(acedSSGet("_I", nullptr, nullptr, nullptr, held), RTERROR);
}

TEST_F(DrawingMemoryOfTheEditor, ASetHoldsTheEntitiesOfOneDrawing) {
  AcApDocument* first = trlvhost::openDocument();
  run("LINE\n0,0\n10,0\n\n");
  ads_name inFirst{}, set{}, empty{}, result{};
  ASSERT_EQ(acdbEntLast(inFirst), RTNORM);
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, empty), RTNORM);
  drawingWithALine();
  ads_name inSecond{};
  ASSERT_EQ(acdbEntLast(inSecond), RTNORM);
  // With no set given, a new one is made, and its first member ties it to the second drawing.
  ASSERT_EQ(acedSSAdd(inSecond, nullptr, set), RTNORM);
  EXPECT_EQ(acedSSAdd(inFirst, set, result), RTERROR) << "an entity of another drawing is refused";
  ASSERT_EQ(acedSSAdd(inFirst, empty, result), RTNORM) << "an empty set takes its first member's drawing";
  ASSERT_EQ(trlvhost::closeDocument(first), Acad::eOk);
  std::int32_t length = 0;
  // The set that took the first drawing's line ends with that drawing, although the second was
  // current when the line was added. The other set keeps its one member.
  EXPECT_EQ(acedSSLength(empty, &length), RTERROR);
  ASSERT_EQ(acedSSLength(set, &length), RTNORM);
  EXPECT_EQ(length, 1);
}

}  // namespace
