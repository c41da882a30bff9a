// Editor reactors: command notifications, CMDNAMES, pick-first, and reactors that leave
// while they are notified.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "docapi.h"

namespace {

std::string cmdNames() {
  resbuf rb{};
  EXPECT_EQ(acedGetVar("CMDNAMES", &rb), RTNORM);
  std::string s = rb.resval.rstring;
  std::free(rb.resval.rstring);
  return s;
}

class Recorder : public AcEditorReactor {
 public:
  std::vector<std::string>* log;
  std::string tag;
  AcEditorReactor* removeOnStart = nullptr;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void commandWillStart(const char* c) override {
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

}  // namespace
