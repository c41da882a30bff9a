// The repairs after the host's own erase, stretch and rotate commands, with the module's
// reactors attached and test doubles of the walls and slab services recording each repair;
// and the unique-code test.
#include "objects/regeneration/repair_reactors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/geometry/xdata_names.h"
#include "core/layers/multi_floor.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/records/unique_code.h"
#include "objects/tests/host_fitting_fixture.h"
#include "objects/tests/transcript_marks.h"
#include "wiring/module_reactors.h"

namespace trlv {
namespace {

using Calls = std::vector<std::string>;

// The pending records as a watched command ends, before the module's reactor repairs them.
class PendingProbe : public AcEditorReactor {
 public:
  // Stores the queue length instead of checking it here, so a test can clear the list, run a
  // command and then look at the last count.
  void commandEnded(const char*) override { atEnd.push_back(pendingRepairCount()); }
  std::vector<std::size_t> atEnd;
};

// At the start of each command, tells the database reactor twice that the entity was
// modified, as the host does when a command edits an entity in several steps.
class ReportedTwice : public AcEditorReactor {
 public:
  // Runs for each command that starts while this reactor is attached. The entity is opened for
  // read only, so nothing is really changed; if either call fails nothing is open, and the early
  // return needs no close.
  void commandWillStart(const char*) override {
    AcDbObjectId id;
    AcDbObject* object = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk ||
        acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
      return;
    }
    // Two reports for one object within one command: a queue that did not look for duplicates
    // would hold two records.
    databaseReactor().objectModified(object->database(), object);
    databaseReactor().objectModified(object->database(), object);
    object->close();
  }
  ads_name entity{0, 0};
};

// The service doubles write each repair as a short string into calls, so a test compares one list
// that shows which repairs ran, for which object and in what order. The number in an opening's
// entry is the x it was drawn at.
class RepairTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    // The probe joins before the module's reactor so that it hears the end of a command first; in
    // the other order it would count a queue the repairs had already emptied.
    acedEditor->addReactor(&probe);
    acedEditor->addReactor(&editor);
    attachDatabaseReactor(&db());
    HostFittingServices& s = hostFittingServices();
    // Stands in for a real tag with a string holding the x cut to an integer: an opening at x 10
    // gets the tag "10".
    s.readOpeningTag = [](const resbuf*, const Point3& at, const char*, const ads_name) {
      return std::make_shared<const std::string>(std::to_string(static_cast<int>(at.x)));
    };
    // Makes a double that logs its own name and the tag's text, as in "healStraight 10". The cast
    // from the untyped pointer holds only because the tags come from the readOpeningTag double
    // above.
    auto record = [this](const char* what) {
      return [this, what](const void* tag) {
        calls.push_back(std::string(what) + " " + *static_cast<const std::string*>(tag));
      };
    };
    s.healStraightWall = record("healStraight");
    s.healCurvedWall = record("healCurved");
    s.healCornerWall = record("healCorner");
    s.regenWallMeshAtOpening = record("regen");
    // Logs the x of each outline point in list order, then the elevation, so a test sees the
    // direction of the outline too.
    s.healWallsAroundPillar = [this](const PointNode* outline, double elevation) {
      std::string points;
      for (; outline != nullptr; outline = outline->next)
        points += " " + std::to_string(static_cast<int>(outline->point.x));
      calls.push_back("healPillar" + points + " at " + std::to_string(static_cast<int>(elevation)));
    };
    // Answers with a three-point polygon, and sets the notch flag only when the caller passes
    // somewhere to put it. A repair that does not ask for the flag therefore logs no "notch".
    s.readHolePolygon = [](const resbuf*, bool* notch) {
      if (notch != nullptr) *notch = true;
      PointNode* polygon = nullptr;
      for (int i = 0; i < 3; ++i) appendPoint(&polygon, {double(i), 0, 0}, 0, 0, 0);
      return polygon;
    };
    s.removeSlabHole = [this](const PointNode* polygon, bool notch) {
      calls.push_back("removeSlabHole " + std::to_string(countNodes(polygon)) +
                      (notch ? " notch" : ""));
    };
    // The pillar of the first test is drawn on this layer; its suffix is the source of the
    // elevation 300 expected there.
    addLayer("TRLVPILLARS$300");
  }
  // The probe and the editor reactor are members of the fixture, so the host must let go of them
  // before they are destroyed. The database reactor leaves before the base class takes its own
  // set-up down.
  void TearDown() override {
    acedEditor->removeReactor(&editor);
    acedEditor->removeReactor(&probe);
    db().removeReactor(&databaseReactor());
    HostFittingTest::TearDown();
  }
  // A parametric object of the type at x on the layer with more extended data after its
  // parameters.
  void object(int type, double x, ads_name name, ResbufPtr more = nullptr,
              const char* layer = test::kWallLayer) {
    // The start point carries x, which later names the object in the log: the corner opening drawn
    // at 20 is logged as "healCorner 20".
    const ads_point from = {x, 0, 0}, to = {x + 1, 0, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, layer, 10, from, 11, to, -3, 1001,
                                 xdata::kParameters, 1000, "obj", 1000, "set", 1070, type, 0));
    // The extra groups go behind the last parameter, inside the same -3 section. Releasing them
    // hands them to the list, which frees the whole chain; with no extra groups the tail stays
    // null.
    resbuf* tail = list.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = more.release();
    ASSERT_TRUE(makeEntity(list, name));
  }
  // The extended data given to an entity that had none.
  static void addXdata(const ads_name name, ResbufPtr data) {
    // The host refuses extended data of an application that is not registered, so the names are
    // registered before the entity is modified.
    for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 1001) xdata::registerApplication(rb->resval.rstring);
    }
    ResbufPtr list(acdbEntGet(name));
    resbuf* tail = list.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    // acdbEntGet without an application list returns no extended data, so the -3 marker has to be
    // added before the groups can follow.
    tail->rbnext = acutBuildList(-3, 0);
    tail->rbnext->rbnext = data.release();
    ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  }
  // The smallest content a group needs here: the application name and the integers 1 and 0. The
  // last zero only ends the argument list.
  static ResbufPtr group(const char* application) {
    return ResbufPtr(acutBuildList(1001, application, 1070, 1, 1070, 0, 0));
  }
  // Erases the entities with a real host command, in the order given, so that the reactors get the
  // start, the erasures and the end as they would from a user.
  void erase(std::initializer_list<const ads_name*> names) {
    resbuf* args = nullptr;
    resbuf** tail = &args;
    // Links one node at the end of the chain. It steps over a single node, so each call must pass
    // a list of one.
    auto add = [&tail](resbuf* rb) {
      *tail = rb;
      tail = &rb->rbnext;
    };
    add(acutBuildList(RTSTR, "_ERASE", 0));
    for (const ads_name* name : names) add(acutBuildList(RTENAME, *name, 0));
    // The empty string is the Enter that closes the selection of objects.
    add(acutBuildList(RTSTR, "", 0));
    // Takes the chain before the assertion, which returns from this function on failure, so the
    // nodes are freed on both paths.
    ResbufPtr owned(args);
    ASSERT_EQ(acedCmd(args), RTNORM) << trlvtest::transcriptText();
  }
  trlvPrmtReactorED editor;
  PendingProbe probe;
};

// The plain line in the selection carries no parameters and must leave no entry. Each opening is
// healed first and its mesh regenerated after that.
TEST_F(RepairTest, OpeningsAndAPillarErasedAtOnceAreRepairedInReverseOrder) {
  setSetupInt(kMultiFloorOffIndex, 0);  // the pillar's floor from its layer
  ads_name window, corner, pillar, line;
  object(11, 10, window, group(xdata::kCutProfiles));
  object(18, 20, corner, group(xdata::kCutProfiles));
  const ads_point a = {1, 2, 0}, b = {3, 4, 0};
  object(17, 30, pillar, ResbufPtr(acutBuildList(1001, xdata::kPillarOutline, 1011, a, 1011, b, 0)),
         "TRLVPILLARS$300");
  this->line({0, 5, 0}, {1, 5, 0}, line);
  erase({&window, &line, &corner, &pillar});
  // The pillar was erased last and comes first. Its points were stored with x 1 and then 3, and
  // reach the heal as 3 and 1.
  EXPECT_EQ(calls, (Calls{"healPillar 3 1 at 300", "healCorner 20", "regen 20", "healStraight 10",
                          "regen 10"}));
  EXPECT_EQ(pendingRepairCount(), 0u);
}

TEST_F(RepairTest, OnlyAnEraseOfItsOwnRepairsAndTheNextOneDropsWhatWasLeft) {
  ads_name window, line;
  object(11, 10, window, group(xdata::kCutProfiles));
  this->line({0, 5, 0}, {1, 5, 0}, line);
  // The database reactor queues the erasure although no command runs, so one record waits without
  // a command end to repair it.
  ASSERT_EQ(acdbEntDel(window), RTNORM);  // erased by code, in no watched command
  EXPECT_EQ(pendingRepairCount(), 1u);
  erase({&line});
  // The message is evaluated only when the check fails, and then calls has a first entry to show.
  EXPECT_TRUE(calls.empty()) << calls.front();
  // An undone erasure queues nothing.
  ASSERT_EQ(acdbEntDel(window), RTNORM);
  // acdbEntDel toggles, so the second call restores the window. A count of 0 shows that the erase
  // command dropped the old record and that the restoring added none.
  EXPECT_EQ(pendingRepairCount(), 0u);
}

TEST_F(RepairTest, SlabHolesOfObjectsAndStairsAreRemoved) {
  ads_name onSlab, stair, bareStair, noHole;
  object(19, 10, onSlab, group(xdata::kSlabHole));
  object(11, 40, noHole);  // an opening without its cut data
  this->line({0, 5, 0}, {1, 5, 0}, stair);
  this->line({0, 6, 0}, {1, 6, 0}, bareStair);
  // A stair is a plain line here, known by its own group instead of object parameters. Only the
  // one that also has the slab hole group should lose a hole.
  addXdata(stair, ResbufPtr(acutBuildList(1001, xdata::kStair, 1070, 1, 1001, xdata::kSlabHole,
                                          1070, 0, 0)));
  addXdata(bareStair, ResbufPtr(acutBuildList(1001, xdata::kStair, 1070, 1, 0)));
  erase({&onSlab, &stair, &bareStair, &noHole});
  // The stair's hole is no notch; the object's hole reads its notch flag.
  EXPECT_EQ(calls, (Calls{"removeSlabHole 3", "removeSlabHole 3 notch"}));
}

TEST_F(RepairTest, AStretchedDimensionIsQueuedOnceAndOnlyWhileStretching) {
  // The dimension spans x 0 to 57 with its line at y 30, wholly within the crossing window from
  // (-10, -10) to (100, 50) used below.
  const ads_point a = {0, 0, 0}, b = {57, 0, 0}, at = {0, 30, 0};
  ASSERT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, "_HOR", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, at,
                        RTSTR, "57\\H1.800000;\\S^", 0),
            RTNORM);
  ReportedTwice twice;
  // Takes the dimension while it is still the newest entity in the drawing.
  ASSERT_EQ(acdbEntLast(twice.entity), RTNORM);
  // Added after the module's reactor, so the module has already seen the command start when the
  // two reports arrive.
  acedEditor->addReactor(&twice);
  const ads_point c1 = {-10, -10, 0}, c2 = {100, 50, 0}, from = {0, 0, 0}, by = {5, 0, 0};
  // Both commands accept the same answers: a crossing selection, a base point and a second point.
  // Only the command name differs between the passes.
  for (const char* command : {"_STRETCH", "_MOVE"}) {
    probe.atEnd.clear();
    ASSERT_EQ(acedCommand(RTSTR, command, RTSTR, "_C", RT3DPOINT, c1, RT3DPOINT, c2, RTSTR, "",
                          RT3DPOINT, from, RT3DPOINT, by, 0),
              RTNORM)
        << trlvtest::transcriptText();
    // The stretch leaves one record despite the repeated reports; the move changes the same
    // dimension and leaves none.
    const std::size_t expected = std::string(command) == "_STRETCH" ? 1 : 0;
    ASSERT_FALSE(probe.atEnd.empty()) << command;
    EXPECT_EQ(probe.atEnd.back(), expected) << command;
    // The refresh of the text is no new repair.
    EXPECT_EQ(pendingRepairCount(), 0u) << command;
  }
  acedEditor->removeReactor(&twice);
}

TEST_F(RepairTest, TheUniqueCodeOfAnObjectInTheDrawing) {
  ads_name coded;
  // Only the last string, "a1", counts as the code: "A1" finds it in spite of the case, while
  // "maker", in the field before it, is not found.
  object(10, 0, coded,
         ResbufPtr(acutBuildList(1001, xdata::kScheduleClass, 1000, "obj", 1000, "FURN", 1000,
                                 "set", 1000, "maker", 1000, "a1", 0)));
  EXPECT_TRUE(checkUniqueCode("A1"));
  EXPECT_FALSE(checkUniqueCode("A2"));
  EXPECT_FALSE(checkUniqueCode("maker"));
}

}  // namespace
}  // namespace trlv
