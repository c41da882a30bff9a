// UNDO and U as scripts and the module drive them: a number of steps, BEgin / End groups
// through acedCommand, Mark and Back, and the undo of the commands' table changes.
#include <gtest/gtest.h>

#include <string>

#include "cmds/dim_vars.h"
#include "db/symbol_lookup.h"
#include "ed/undo_groups.h"
#include "edapi.h"
#include "testing/cmds_fixture.h"

namespace {

// Draws dimensions as countable undo steps, takes them back in several ways, and compares the
// number of entities left with what the transcript reports. Each call of dimension() is one DIM1
// command and adds one entity, so the counts show directly how many steps were undone.
class UndoCommand : public trlvtest::CommandsFixture {
 protected:
  void dimension(int y) {
    std::string script = "DIM1\n_HOR\n0," + std::to_string(y) + "\n10," + std::to_string(y) + "\n5," +
                         std::to_string(y + 5) + "\n\n";
    ASSERT_TRUE(run(script).ok()) << transcript();
  }
};

TEST_F(UndoCommand, ANumberTakesThatManyStepsBack) {
  dimension(0);
  dimension(20);
  dimension(40);
  ASSERT_EQ(entityIds().size(), 3u);
  ASSERT_TRUE(run("UNDO\n2\n").ok());
  EXPECT_EQ(entityIds().size(), 1u);
  // The transcript names each command taken back, once per step.
  EXPECT_NE(transcript().find("DIM1 DIM1"), std::string::npos) << transcript();
  // The first U removes the last dimension; the second finds nothing left and says so.
  ASSERT_TRUE(run("U\nU\n").ok());
  EXPECT_TRUE(entityIds().empty());
  EXPECT_NE(transcript().find("Everything has been undone"), std::string::npos);
}

TEST_F(UndoCommand, AGroupFromTheModuleIsOneStep) {
  dimension(0);
  ASSERT_EQ(acedCommand(RTSTR, "_UNDO", RTSTR, "_BEGIN", 0), RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, "_HOR", RTSTR, "0,20", RTSTR, "10,20", RTSTR, "5,25",
                        RTSTR, "", 0),
            RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, "_VER", RTSTR, "0,40", RTSTR, "0,60", RTSTR, "-5,50",
                        RTSTR, "", 0),
            RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, "_REDRAW", RTSTR, "_UNDO", RTSTR, "_END", 0), RTNORM);
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 1);
  ASSERT_EQ(entityIds().size(), 3u);
  ASSERT_TRUE(run("U\n").ok());
  // Both dimensions of the group go with one U, leaving the one drawn before _BEGIN: 3 - 2 = 1.
  EXPECT_EQ(entityIds().size(), 1u);
  EXPECT_NE(transcript().find("GROUP"), std::string::npos);
}

TEST_F(UndoCommand, BackReturnsToTheMarkOrAsksBeforeTakingEverything) {
  dimension(0);
  ASSERT_TRUE(run("UNDO\n_MARK\n").ok());
  dimension(20);
  dimension(40);
  ASSERT_TRUE(run("UNDO\n_BACK\n").ok());
  EXPECT_EQ(entityIds().size(), 1u);
  EXPECT_NE(transcript().find("Mark encountered"), std::string::npos);
  // The mark was used up by the first _BACK, so this one would undo everything and asks; N leaves
  // the drawing as it is.
  ASSERT_TRUE(run("UNDO\n_BACK\nN\n").ok());
  EXPECT_EQ(entityIds().size(), 1u);
  ASSERT_TRUE(run("UNDO\n_BACK\nY\n").ok());
  EXPECT_TRUE(entityIds().empty());
}

TEST_F(UndoCommand, TableAndHeaderChangesOfTheCommandsComeBack) {
  ASSERT_TRUE(run("-DIMSTYLE\n_Save\nPLAN\n").ok());
  ASSERT_FALSE(trlvhost::findRecord(db.dimStyleTableId(), "PLAN").isNull());
  ASSERT_TRUE(run("U\n").ok());
  EXPECT_TRUE(trlvhost::findRecord(db.dimStyleTableId(), "PLAN").isNull());
  // The undo must restore the current style as well as remove the record, or the drawing would
  // point to a style that is gone.
  EXPECT_STRCASEEQ(trlvhost::currentDimStyleName(db).c_str(), "STANDARD");
}

}  // namespace
