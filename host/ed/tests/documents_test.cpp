// Documents: the manager's reactors in order across opening, switching and closing, the
// drawing messages, the working database, drawing names and locks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "docapi.h"

namespace {

// The reactor and the plain function recordMessage both write here, which puts notifications and
// drawing messages in one sequence. It is set only between SetUp and TearDown, so neither may be
// called outside that span.
std::vector<std::string>* gLog = nullptr;

std::string titleOf(AcApDocument* doc) { return doc != nullptr ? doc->docTitle() : "null"; }

// When a document becomes current, its database should already be the working one. If the switch
// came later, the entry would end in "(not working)" and the comparison of the log would fail.
class DocRecorder : public AcApDocManagerReactor {
 public:
  void documentCreated(AcApDocument* doc) override { gLog->push_back("created " + titleOf(doc)); }
  void documentBecameCurrent(AcApDocument* doc) override {
    bool working = acdbHostApplicationServices()->workingDatabase() == doc->database();
    gLog->push_back("current " + titleOf(doc) + (working ? "" : " (not working)"));
  }
  void documentToBeDestroyed(AcApDocument* doc) override { gLog->push_back("destroy " + titleOf(doc)); }
};

// Only the load message is told apart; whatever else arrives is logged as an unload.
void recordMessage(AcRx::AppMsgCode message, AcApDocument* doc) {
  const char* name = message == AcRx::kLoadDwgMsg ? "load " : "unload ";
  gLog->push_back(name + titleOf(doc));
}

class Documents : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  DocRecorder reactor;
  void SetUp() override {
    gLog = &log;
    acDocManager->addReactor(&reactor);
    trlvhost::setDrawingMessageHook(&recordMessage);
  }
  void TearDown() override {
    // Closing sends notifications, so it comes first, while the reactor, the hook and gLog are
    // still in place. The reactor is a member of the fixture and must be removed before the
    // fixture is destroyed.
    trlvhost::closeAllDocuments();
    acDocManager->removeReactor(&reactor);
    trlvhost::setDrawingMessageHook(nullptr);
    trlvhost::resetSysVars();
    gLog = nullptr;
  }
};

TEST_F(Documents, ReactorNotificationsInOrderAcrossADocumentSwitch) {
  AcApDocument* a = trlvhost::openDocument(nullptr, "/plans/a.dwg");
  AcApDocument* b = trlvhost::openDocument();
  EXPECT_EQ(acDocManager->curDocument(), b);
  EXPECT_EQ(acDocManager->setCurDocument(a), Acad::eOk);
  EXPECT_EQ(acDocManager->setCurDocument(a), Acad::eOk);  // already current: no notification
  // The closed document is the current one, so the other takes its place, but only after the
  // unload message and the destroy notification have gone out.
  EXPECT_EQ(trlvhost::closeDocument(a), Acad::eOk);
  EXPECT_EQ(acDocManager->curDocument(), b);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "created a.dwg", "current a.dwg", "load a.dwg",
                     "created Drawing1.dwg", "current Drawing1.dwg", "load Drawing1.dwg",
                     "current a.dwg",
                     "unload a.dwg", "destroy a.dwg", "current Drawing1.dwg"}));
}

TEST_F(Documents, ClosingTheLastDocumentLeavesNoWorkingDatabase) {
  AcApDocument* only = trlvhost::openDocument();
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), only->database());
  EXPECT_EQ(trlvhost::closeDocument(only), Acad::eOk);
  EXPECT_EQ(acDocManager->curDocument(), nullptr);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
  // The pointer no longer stands for an open document, and closing it again is refused with an
  // error.
  EXPECT_EQ(trlvhost::closeDocument(only), Acad::eInvalidInput);
}

TEST_F(Documents, IterationVisitsEveryDocumentInOpeningOrder) {
  AcApDocument* a = trlvhost::openDocument();
  AcApDocument* b = trlvhost::openDocument();
  // The manager hands over a new iterator that the caller has to delete, which the unique_ptr
  // does.
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  std::vector<AcApDocument*> seen;
  for (; !it->done(); it->step()) seen.push_back(it->document());
  EXPECT_EQ(seen, (std::vector<AcApDocument*>{a, b}));
  EXPECT_EQ(acDocManager->documentCount(), 2);
}

TEST_F(Documents, DrawingNamesFollowTheCurrentDocument) {
  trlvhost::openDocument(nullptr, "/plans/house.dwg");
  resbuf rb{};
  ASSERT_EQ(acedGetVar("DWGNAME", &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, "house.dwg");
  // acedGetVar allocates the string for the caller. It is freed before rb is filled again, since
  // the next call overwrites the pointer.
  std::free(rb.resval.rstring);
  ASSERT_EQ(acedGetVar("DWGPREFIX", &rb), RTNORM);
  // The path is split after its last slash, so the prefix keeps the slash and prefix plus name
  // gives the full path back.
  EXPECT_STREQ(rb.resval.rstring, "/plans/");
  std::free(rb.resval.rstring);
}

TEST_F(Documents, LocksNestAndExclusiveLocksStandAlone) {
  AcApDocument* doc = trlvhost::openDocument();
  EXPECT_EQ(doc->myLockMode(), AcAp::kNotLocked);
  // Locks are counted. The write and read locks make two, the refused exclusive one adds nothing,
  // and so two unlocks succeed and the third finds none left.
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kXWrite), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
  // With no lock held, the exclusive one is granted, and it then keeps out even a read lock.
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
}

}  // namespace
