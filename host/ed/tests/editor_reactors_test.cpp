// Editor reactors: command notifications, CMDNAMES, pick-first, and reactors that leave
// while they are notified.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "docapi.h"
#include "testing/cmds_fixture.h"

namespace {

// Copies the value into a std::string before freeing the buffer that acedGetVar allocated, so
// callers have nothing to release.
std::string cmdNames() {
  resbuf rb{};
  EXPECT_EQ(acedGetVar("CMDNAMES", &rb), RTNORM);
  std::string s = rb.resval.rstring;
  std::free(rb.resval.rstring);
  return s;
}

// The log is borrowed and has to outlive the recorder. When removeOnStart is set, that reactor is
// taken off the editor from inside the notification, after this recorder has written its own
// entry.
class Recorder : public AcEditorReactor {
 public:
  std::vector<std::string>* log;
  std::string tag;
  AcEditorReactor* removeOnStart = nullptr;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void commandWillStart(const char* c) override {
    // CMDNAMES is read inside the callback, so the entry shows that a command is already listed
    // when its reactors hear of the start.
    log->push_back(tag + " start " + c + " [" + cmdNames() + "]");
    if (removeOnStart != nullptr) acedEditor->removeReactor(removeOnStart);
  }
  void commandEnded(const char* c) override { log->push_back(tag + " end " + c); }
  void commandCancelled(const char* c) override { log->push_back(tag + " cancel " + c); }
  void pickfirstModified() override { log->push_back(tag + " pickfirst"); }
};

class EditorReactors : public ::testing::Test {
 protected:
  void TearDown() override {
    trlvhost::resetEditorState();
    trlvhost::resetSysVars();
  }
};

TEST_F(EditorReactors, CommandsAreNotifiedAndNamedInCmdnames) {
  std::vector<std::string> log;
  Recorder r(&log, "r");
  acedEditor->addReactor(&r);
  acedEditor->addReactor(&r);  // once only
  // The name is passed in lower case on purpose: CMDNAMES shows LINE, while the reactors receive
  // "line" just as it was given.
  trlvhost::fireCommandWillStart("line");
  trlvhost::fireCommandWillStart("ZOOM");
  EXPECT_EQ(cmdNames(), "LINE'ZOOM");
  trlvhost::fireCommandEnded("ZOOM");
  trlvhost::fireCommandCancelled("line");
  EXPECT_EQ(cmdNames(), "");
  trlvhost::firePickfirstModified();
  EXPECT_EQ(log, (std::vector<std::string>{"r start line [LINE]", "r start ZOOM [LINE'ZOOM]",
                                           "r end ZOOM", "r cancel line", "r pickfirst"}));
}

TEST_F(EditorReactors, AReactorRemovedDuringANotificationHearsNoMore) {
  std::vector<std::string> log;
  Recorder first(&log, "a"), second(&log, "b");
  // The first reactor removes the second before its turn in the same notification. The second
  // therefore logs neither the start that is under way nor the later end.
  first.removeOnStart = &second;
  acedEditor->addReactor(&first);
  acedEditor->addReactor(&second);
  trlvhost::fireCommandWillStart("ERASE");
  trlvhost::fireCommandEnded("ERASE");
  EXPECT_EQ(log, (std::vector<std::string>{"a start ERASE [ERASE]", "a end ERASE"}));
}

TEST_F(EditorReactors, TheEditorIsInTheSystemRegistry) {
  AcRxObject* entry = acrxSysRegistry()->at("AcEditor");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isKindOf(AcEditor::desc()));
}

// The using declaration makes addLine public, so that RepairAtEnd, which is not derived from the
// fixture, can call it.
class RepairUndo : public trlvtest::CommandsFixture {
 public:
  using trlvtest::CommandsFixture::addLine;
};

// A module's repair at a command's end: when ERASE ends or is cancelled, it draws a line.
class RepairAtEnd : public AcEditorReactor {
 public:
  explicit RepairAtEnd(RepairUndo& fixture) : m_fixture(fixture) {}
  void commandEnded(const char* c) override { repair(c); }
  void commandCancelled(const char* c) override { repair(c); }

 private:
  void repair(const char* c) {
    // The repair line lies at y = 50, well away from 5,0 where the test's ERASE commands pick, so
    // they do not select it.
    if (std::string(c) == "ERASE") m_fixture.addLine({0, 50, 0}, {10, 50, 0});
  }
  RepairUndo& m_fixture;
};

// What a reactor changes when a command ends is in that command's undo step: one U takes the
// command and the repair back together and leaves what came before.
TEST_F(RepairUndo, ARepairAtACommandsEndIsUndoneWithTheCommand) {
  struct Case {
    const char* name;
    const char* erase;
  };
  for (const Case& c : {Case{"ended", "ERASE\n5,0\n\n"}, Case{"cancelled", "ERASE\n5,0\n*cancel*\n"}}) {
    SCOPED_TRACE(c.name);
    // The line runs from 0,0 to 10,0, so the pick at 5,0 in the commands below falls on it.
    ASSERT_TRUE(run("LINE\n0,0\n10,0\n\n").ok()) << transcript();
    const std::vector<AcDbObjectId> before = entityIds();
    RepairAtEnd repair(*this);
    acedEditor->addReactor(&repair);
    run(c.erase);
    // Removed before the undo and the closing ERASE, which would otherwise trigger another repair
    // and leave an extra line behind.
    acedEditor->removeReactor(&repair);
    // When ERASE ends, one line goes and the repair adds one, so the count is unchanged. When it
    // is cancelled, nothing is erased and the repair makes it one more.
    EXPECT_EQ(entityIds().size(), before.size() + (std::string(c.name) == "ended" ? 0 : 1)) << transcript();
    ASSERT_TRUE(run("U\n").ok()) << transcript();
    EXPECT_EQ(entityIds(), before) << transcript();
    // Clears the line that the undo brought back, so the second case does not start with two lines
    // under the same pick point.
    ASSERT_TRUE(run("ERASE\n5,0\n\n").ok()) << transcript();
  }
}

}  // namespace
