// What a drawing gets as it becomes current: the tolerance from its unit factor, the host's
// COORDS and UCSORTHO unless NOCONF_TRALVO, the editor reactor once, and the 3D wall settings
// dialog closed.
#include <gtest/gtest.h>

#include "core/geometry/tolerance.h"
#include "core/records/record_dictionary.h"
#include "core/records/setup_record.h"
#include "lifecycle_fixture.h"
#include "walls/drawing/ddwall_dialog.h"

namespace trlv::test {
namespace {

// Prepares setup values or host variables, makes a drawing current, and compares what changed.
// Most tests call documentBecameCurrent on a temporary reactor, so that step runs alone; the
// reactor test goes through createReactors and a real document switch instead. The results are
// read from shared state: the global tolerances, the host's variables, the databases' reactor
// lists and ddWallDialog. The two constants are indexes into the drawing's setup record.
constexpr int kUnitFactor = 5;
constexpr int kNoConfig = 94;

bool drawingHoldsRecordDictionary(AcDbDatabase* db) {
  AcDbDictionary* named = nullptr;
  // A dictionary that cannot be opened counts as holding nothing. One that was opened must be
  // closed before returning, or it stays open for read.
  if (acdbOpenObject(named, db->namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk)
    return false;
  const bool held = named->has(kRecordDictionaryName);
  named->close();
  return held;
}

TEST_F(LifecycleTest, TheToleranceFollowsTheUnitFactor) {
  struct Case {
    const char* name;
    double unitFactor;  // 0: the drawing has no records yet
    double tolerance;
  };
  // The tolerance is 0.001 times the unit factor, so 0.01 gives 0.00001. The case without records
  // must come first, because making the drawing current creates them and they stay for the later
  // cases.
  const Case cases[] = {
      {"a drawing without records gets them with the defaults", 0.0, 0.001},
      {"centimetres", 1.0, 0.001},
      {"metres", 0.01, 0.00001},
  };
  const double hostTolerance = AcGeContext::gTol.equalPoint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that a value left by the case before cannot pass for a new one.
    drawingTolerance = 0.0;
    if (c.unitFactor > 0.0) {
      setSetupReal(kUnitFactor, c.unitFactor);
    } else {
      ASSERT_FALSE(drawingHoldsRecordDictionary(doc()->database()));
    }
    TRLVDocReactor().documentBecameCurrent(doc());
    EXPECT_TRUE(drawingHoldsRecordDictionary(doc()->database()));
    EXPECT_DOUBLE_EQ(drawingTolerance, c.tolerance);
    EXPECT_DOUBLE_EQ(drawingGeTol.equalPoint(), c.tolerance);
    EXPECT_DOUBLE_EQ(drawingGeTol.equalVector(), c.tolerance);
    EXPECT_EQ(AcGeContext::gTol.equalPoint(), hostTolerance) << "the host's tolerance changed";
  }
}

TEST_F(LifecycleTest, NoConfTralvoLeavesCoordsAndUcsOrthoAlone) {
  struct Case {
    const char* name;
    int noConfig;
    int coords;
    int ucsOrtho;
  };
  const Case cases[] = {
      {"configured", 0, 2, 0},
      {"NOCONF_TRALVO set", 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(kNoConfig, c.noConfig);
    // The starting values 0 and 1 differ from the configured 2 and 0, so a variable that was left
    // alone can be told from one that was written.
    ASSERT_EQ(trlvhost::setSysVarInternal("COORDS", 0), RTNORM);
    ASSERT_EQ(trlvhost::setSysVarInternal("UCSORTHO", 1), RTNORM);
    TRLVDocReactor().documentBecameCurrent(doc());
    EXPECT_EQ(intVar("COORDS"), c.coords);
    EXPECT_EQ(intVar("UCSORTHO"), c.ucsOrtho);
  }
}

TEST_F(LifecycleTest, TheEditorReactorIsMadeOnceAndTheDatabaseReactorJoinsOnce) {
  createReactors();
  trlvPrmtReactorED* first = editorReactor();
  ASSERT_NE(first, nullptr) << "the current drawing was not set up when the reactors came";
  AcApDocument* other = trlvhost::openDocument();
  ASSERT_EQ(acDocManagerPtr()->setCurDocument(doc()), Acad::eOk);
  EXPECT_EQ(editorReactor(), first);
  // A second call must not add the database reactor again, hence exactly one entry per drawing
  // below.
  createReactors();
  for (AcApDocument* d : {doc(), other}) {
    ASSERT_EQ(d->database()->reactors().size(), 1u);
    EXPECT_EQ(d->database()->reactors().front(), &databaseReactor());
  }
  deleteReactors();
  EXPECT_EQ(editorReactor(), nullptr);
  EXPECT_EQ(docReactor(), nullptr);
  for (AcApDocument* d : {doc(), other}) EXPECT_TRUE(d->database()->reactors().empty());
}

TEST_F(LifecycleTest, TheWallSettingsDialogClosesWhenADocumentBecomesCurrent) {
  CDlgDDMuro dialog;
  ads_name set;
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
  dialog.holdSelection(set);
  // The dialog lives on this test's stack, so the global pointer has to be null again before the
  // test returns.
  ddWallDialog = &dialog;
  TRLVDocReactor().documentBecameCurrent(doc());
  EXPECT_EQ(ddWallDialog, nullptr);
  std::int32_t length = 0;
  // RTERROR here means the set's name is no longer valid, so closing the dialog released the set
  // it held.
  EXPECT_EQ(acedSSLength(set, &length), RTERROR) << "the dialog's selection set was not freed";
}

}  // namespace
}  // namespace trlv::test
