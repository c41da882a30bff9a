// The life of a loaded module: drawings open before the load are set up as new ones are,
// unload leaves no reactor behind and a new load attaches them again once; every LISP call
// is one undo group run with CMDECHO 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "docapi.h"
#include "ed/undo_groups.h"
#include "edapi.h"
#include "rx/module_loader.h"
#include "loaded_module_fixture.h"
#include "transcript.h"

namespace trlvtest {
namespace {

// Takes a built module through load, unload and reload and checks what the host holds at each
// stage: the reactors on each drawing's database, system variables, the transcript and the undo
// groups. Each test opens its own drawings and calls load() and unload() itself, because the order
// of those steps is what it tests. The integer variables are read by this helper, which records a
// failed read under the variable's name and lets the test go on.
int intVar(const char* name) {
  resbuf value{};
  EXPECT_EQ(acedGetVar(name, &value), RTNORM) << name;
  return value.resval.rint;
}

class ModuleLifecycleTest : public LoadedModuleFixture {
 protected:
  // Counts every reactor on the database, whoever added it. A drawing opened with no module loaded
  // is expected to have 0, so a count of 1 is the module's own.
  static std::size_t reactorsOf(AcApDocument* doc) { return doc->database()->reactors().size(); }
  // Every notification a reactor of the module would hear.
  static void notifyEverything(AcApDocument* doc) {
    trlvhost::fireCommandWillStart("LINE");
    trlvhost::fireCommandEnded("LINE");
    trlvhost::fireSysVarWillChange("TILEMODE");
    trlvhost::fireSysVarChanged("TILEMODE", true);
    trlvhost::firePickfirstModified();
    // Opening a drawing makes it current, so an earlier one has to be made current again first. A
    // failed ASSERT here leaves only this helper; the calling test continues.
    ASSERT_EQ(acDocManagerPtr()->setCurDocument(doc), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, doc->database()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    // The line must be closed before it is opened again for write below, since an object already
    // open for write cannot be opened a second time.
    line->close();
    space->close();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    entity->close();
  }

};

TEST_F(ModuleLifecycleTest, ADrawingOpenBeforeTheLoadIsSetUpAsANewOne) {
  AcApDocument* before = trlvhost::openDocument();
  // Pins the value before the load, so that the 2 read afterwards can only come from the module
  // setting up the drawing.
  ASSERT_EQ(intVar("COORDS"), 1);
  load();
  EXPECT_EQ(reactorsOf(before), 1u) << "the database reactor missed the open drawing";
  EXPECT_EQ(intVar("COORDS"), 2) << "the current drawing was not set up at the load";
  AcApDocument* after = trlvhost::openDocument();
  EXPECT_EQ(reactorsOf(after), 1u);
  // Going back to the first drawing is another occasion to attach a reactor; the count has to stay
  // 1.
  ASSERT_EQ(acDocManagerPtr()->setCurDocument(before), Acad::eOk);
  EXPECT_EQ(reactorsOf(before), 1u) << "a drawing got the database reactor twice";
}

TEST_F(ModuleLifecycleTest, DrawingsOpenBeforeTheLoadGetTheLispFunctions) {
  AcApDocument* first = trlvhost::openDocument();
  AcApDocument* second = trlvhost::openDocument();
  load();
  EXPECT_EQ(acDocManagerPtr()->curDocument(), second) << "the current drawing changed";
  for (AcApDocument* doc : {first, second}) {
    ASSERT_EQ(acDocManagerPtr()->setCurDocument(doc), Acad::eOk);
    // Without this the answer printed for the first drawing would satisfy the check for the
    // second.
    trlvhost::transcript().clear();
    input() << "(trlvgetvar \"SFTMTCM\")";
    runCommands();
    EXPECT_NE(transcriptText().find("\n1.0\n"), std::string::npos) << transcriptText();
  }
}

TEST_F(ModuleLifecycleTest, UnloadLeavesNoReactorAndANewLoadAttachesThemOnce) {
  AcApDocument* first = trlvhost::openDocument();
  load();
  // One drawing was open before the load and this one comes after it, so both ways of getting a
  // reactor are covered by the unload.
  AcApDocument* second = trlvhost::openDocument();
  // Both drawings hold the module's records now: their code must stay.
  EXPECT_FALSE(trlvhost::unloadModule("trlv2013").ok());
  EXPECT_NE(transcriptText().find("Tralvo cannot be unloaded while an open drawing holds its "
                                  "records."),
            std::string::npos);
  // A refused unload must leave the module working, with its reactor still attached.
  EXPECT_EQ(reactorsOf(first), 1u);
  ASSERT_EQ(trlvhost::closeDocument(first), Acad::eOk);
  ASSERT_EQ(trlvhost::closeDocument(second), Acad::eOk);
  unload();
  trlvhost::transcript().clear();
  // A reactor of the unloaded module left with the host would run code that is gone.
  AcApDocument* third = trlvhost::openDocument();
  EXPECT_EQ(reactorsOf(third), 0u);
  notifyEverything(third);
  EXPECT_EQ(transcriptText(), "");
  load();
  EXPECT_EQ(reactorsOf(third), 1u);
  AcApDocument* fourth = trlvhost::openDocument();
  EXPECT_EQ(reactorsOf(fourth), 1u);
  // By now the third drawing has lived through a load and the opening of a fourth; neither that
  // nor the notifications may add a second reactor to it.
  notifyEverything(third);
  EXPECT_EQ(reactorsOf(third), 1u);
}

// Records CMDECHO as each command starts.
class EchoWatch : public AcEditorReactor {
 public:
  void commandWillStart(const char* cmdStr) override { seen.emplace_back(cmdStr, intVar("CMDECHO")); }
  std::vector<std::pair<std::string, int>> seen;
};

TEST_F(ModuleLifecycleTest, EachLispCallIsOneUndoGroupWithCommandEchoOff) {
  load();
  trlvhost::openDocument();
  EchoWatch watch;
  // The editor keeps a pointer to this local object, so it has to be removed before the test ends.
  acedEditor->addReactor(&watch);
  input() << "(trlvsetvar \"SFATSCALA\" 100)";
  runCommands();
  acedEditor->removeReactor(&watch);
  // The two UNDO entries open and close the group around the REDRAW. The vectors are compared
  // whole, so an extra command, another order or a CMDECHO of 1 fails.
  const std::vector<std::pair<std::string, int>> expected = {
      {"UNDO", 0}, {"REDRAW", 0}, {"UNDO", 0}};
  EXPECT_EQ(watch.seen, expected);
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 1);
  EXPECT_EQ(trlvhost::undoGroups().depth(), 0);
  EXPECT_EQ(intVar("CMDECHO"), 1) << "CMDECHO was not restored";
  input() << "(trlvgetvar \"SFATSCALA\")";
  runCommands();
  EXPECT_NE(transcriptText().find("\n100\n"), std::string::npos) << transcriptText();
  // The count adds up over the session: a call that only reads a value makes a group too, taking
  // it from 1 to 2.
  EXPECT_EQ(trlvhost::undoGroups().closedGroups(), 2);
}

}  // namespace
}  // namespace trlvtest
