// Picks and snaps on a small drawing: the nearest entity within PICKBOX, a missed pick and
// Enter with their ERRNO, the nested pick through a block reference, and the snap modes on
// lines, arcs, circles, polylines, 3D faces and the entities inside block references.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dbapi.h"
#include "docapi.h"
#include "ads/selection_sets.h"
#include "ed/editor_vars.h"
#include "ed/pickfirst.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;

constexpr double kTol = 1e-9;  // snapped points computed from exact input
constexpr double kPi = 3.14159265358979323846;

// A drawing as the working database: a line, an arc, a circle, a polyline, a 3D face and a
// reference of a block holding one line, each far enough from the others for PICKBOX 1.
class Drawing : public ::testing::Test {
 public:
  // Order matters here: the block must exist before the reference that names it, because makeBlock
  // fills m_block. The tests rely on these exact positions, and a new entity must stay more than
  // the pick distance away from the points they use.
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    resbuf box{};
    box.restype = RTSHORT;
    box.resval.rint = 1;
    acedSetVar("PICKBOX", &box);
    line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    arc = add(new AcDbArc(AcGePoint3d(20, 0, 0), 5, 0, kPi));
    circle = add(new AcDbCircle(AcGePoint3d(40, 0, 0), AcGeVector3d::kZAxis, 3));
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, AcGePoint2d(0, 20));
    pline->addVertexAt(1, AcGePoint2d(10, 20));
    pline->addVertexAt(2, AcGePoint2d(10, 30));
    polyline = add(pline);
    face = add(new AcDbFace(AcGePoint3d(20, 20, 1), AcGePoint3d(30, 20, 1), AcGePoint3d(30, 30, 1),
                            AcGePoint3d(20, 30, 1)));
    makeBlock();
    auto* reference = new AcDbBlockReference(AcGePoint3d(50, 20, 0), m_block);
    // The quarter turn sends the block's line from (0,0)-(4,0) to (50,20)-(50,24) in the drawing.
    reference->setRotation(kPi / 2);
    insert = add(reference);
    // Two lines crossing at (5, 45).
    add(new AcDbLine(AcGePoint3d(0, 40, 0), AcGePoint3d(10, 50, 0)));
    add(new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(10, 40, 0)));
  }
  // m_db is destroyed with the fixture, so the host must let go of it before that.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Appends to model space unless a block is given. The database owns the entity from then on, so
  // it is closed and not deleted, and callers keep the id. Closing both objects lets later code
  // open them again.
  AcDbObjectId add(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId()) {
    AcDbBlockTableRecord* space = nullptr;
    const AcDbObjectId target = block.isNull() ? m_db.modelSpaceId() : block;
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns void.
    EXPECT_EQ(acdbOpenObject(space, target, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }

  // The block "DOOR": one line from (0,0) to (4,0).
  void makeBlock() {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(m_db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName("DOOR");
    ASSERT_EQ(table->add(m_block, record), Acad::eOk);
    // The record and the table are closed first, because add opens the same record for writing
    // again.
    record->close();
    table->close();
    inner = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)), m_block);
  }

  // An entity name is a pair of numbers, and both must agree.
  static bool sameName(const ads_name a, AcDbObjectId id) {
    ads_name b{};
    acdbGetAdsName(b, id);
    return a[0] == b[0] && a[1] == b[1];
  }

  AcDbDatabase m_db;
  AcDbObjectId m_block;
  // inner lives in the block and the other ids in model space, so a pick on the reference can
  // answer insert or inner depending on the call.
  AcDbObjectId line, arc, circle, polyline, face, insert, inner;
  EditorInput input;
};

TEST_F(Drawing, EntSelTakesTheNearestEntityWithinThePickBox) {
  struct Case {
    const char* name;
    const char* typed;
    // A pointer to member, so the table names the field and the id is read from the fixture that
    // SetUp filled.
    AcDbObjectId Drawing::*expected;
  };
  // All the points are off their entity but within 1: (20,5.8) is 0.8 outside the arc's radius of
  // 5, and (43.5,0) is 0.5 outside the circle. The face lies at z 1 and is still picked from z 0,
  // so height does not count. A plain pick inside the reference answers the reference, not the
  // line in it.
  const Case cases[] = {
      {"on the line", "5,0.5", &Drawing::line},
      {"on the arc's top", "20,5.8", &Drawing::arc},
      {"on the circle", "43.5,0", &Drawing::circle},
      {"on a polyline segment", "10.5,25", &Drawing::polyline},
      {"on a face edge below its plane", "25,20.2", &Drawing::face},
      {"on the line inside the block reference", "50.3,22", &Drawing::insert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input << c.typed;
    ads_name picked;
    ads_point at;
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
    EXPECT_TRUE(sameName(picked, this->*c.expected));
  }
}

// What a command registered for the pick-first set received.
std::vector<AcDbObjectId>& receivedPickfirst() {
  // Static because the command below is a plain function that cannot reach the fixture.
  static std::vector<AcDbObjectId> members;
  return members;
}

void cmdTakePickfirst() {
  // Cleared before the early return, so a run without a selection reads as empty and not as the
  // set of the run before.
  receivedPickfirst().clear();
  resbuf* gset = nullptr;
  resbuf* pset = nullptr;
  acedSSGetFirst(&gset, &pset);
  if (pset == nullptr) return;
  // The members are copied out while the set is still held; pset is the caller's to release
  // afterwards.
  if (const AcDbObjectIdArray* members = trlvhost::selectionSetMembers(pset->resval.rlname))
    receivedPickfirst().assign(members->begin(), members->end());
  acutRelRb(pset);
}

// Counts the notifications that the pick-first set changed.
class PickfirstWatcher : public AcEditorReactor {
 public:
  void pickfirstModified() override { ++changes; }
  int changes = 0;
};

TEST_F(Drawing, EachClickAtTheCommandPromptTellsThoseWhoWatchTheSelection) {
  PickfirstWatcher watcher;
  acedEditor->addReactor(&watcher);
  input << "5,0.5" << "43.5,0" << "100,100";
  ASSERT_TRUE(trlvtest::runCommands().ok());
  // The watcher is a local object, so it must be taken off the editor before it goes out of scope.
  acedEditor->removeReactor(&watcher);
  EXPECT_EQ(watcher.changes, 2) << "two objects picked; a click on nothing changes nothing";
  // No command has used up the two picked objects, so they are dropped here to leave no selection
  // for later tests.
  acedSSSetFirst(nullptr, nullptr);
}

TEST_F(Drawing, PointsAtTheCommandPromptSelectObjectsForTheNextCommand) {
  // The flag lets the command receive the objects picked before it. It is typed by its local name
  // TAKE but removed at the end by its global name TRLVTAKE.
  acedRegCmds->addCommand("TEST", "TRLVTAKE", "TAKE", ACRX_CMD_USEPICKSET, &cmdTakePickfirst);
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    std::vector<AcDbObjectId Drawing::*> expected;
  };
  // In the second case (5,0) hits the line again, and the set keeps it once, at its first place.
  // The expected order is the order of picking.
  const Case cases[] = {
      {"one click", {"5,0.5", "TAKE"}, {&Drawing::line}},
      {"two clicks, the same object twice", {"5,0.5", "43.5,0", "5,0", "TAKE"},
       {&Drawing::line, &Drawing::circle}},
      {"a click on nothing", {"100,100", "TAKE"}, {}},
      {"Esc drops the selection", {"5,0.5", "*cancel*", "TAKE"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* line : c.lines) input << line;
    ASSERT_TRUE(trlvtest::runCommands().ok());
    std::vector<AcDbObjectId> expected;
    for (auto member : c.expected) expected.push_back(this->*member);
    EXPECT_EQ(receivedPickfirst(), expected);
    EXPECT_FALSE(trlvhost::pickfirst()) << "the set is dropped when the command ends";
  }
  // The cases above also clicked at (5,0.5), so the variable is reset to make sure the value
  // checked below comes from this run.
  trlvhost::setEditorPoint("LASTPOINT", AcGePoint3d(0, 0, 0));
  input << "5,0.5" << "100,100" << "TAKE";
  ASSERT_TRUE(trlvtest::runCommands().ok());
  EXPECT_EQ(trlvhost::editorPoint("LASTPOINT"), AcGePoint3d(5, 0.5, 0)) << "the click that selected is the last point, a miss leaves it";
  acedRegCmds->removeCmd("TEST", "TRLVTAKE");
}

TEST_F(Drawing, AMissSetsErrno7AndEnterItsOwnStatus) {
  // The three answers are taken in order, one by each call. A miss and Enter both return RTERROR,
  // so only ERRNO, 7 or 52, tells them apart; a cancel has a status of its own.
  input << "100,100" << "" << "*cancel*";
  ads_name picked;
  ads_point at;
  EXPECT_EQ(acedEntSel("\nSelect the wall: ", picked, at), RTERROR);
  EXPECT_EQ(trlvhost::editorInt("ERRNO"), 7);
  EXPECT_EQ(acedEntSel("\nSelect the wall: ", picked, at), RTERROR);
  EXPECT_EQ(trlvhost::editorInt("ERRNO"), 52);
  EXPECT_EQ(acedEntSel("\nSelect the wall: ", picked, at), RTCAN);
}

TEST_F(Drawing, EntSelAnswersKeywords) {
  input << "R";
  // The keywords apply to the next prompt, so this stands directly before acedEntSel. "R" is
  // enough for Replace, and acedGetInput then gives the full word.
  acedInitGet(0, "Modify Replace");
  ads_name picked;
  ads_point at;
  EXPECT_EQ(acedEntSel("\nSelect or [Modify/Replace]: ", picked, at), RTKWORD);
  char kw[32];
  acedGetInput(kw);
  EXPECT_STREQ(kw, "Replace");
}

TEST_F(Drawing, NestedPickGivesTheInnerEntityItsTransformAndContainers) {
  ads_name picked;
  ads_point at = {50, 22, 0};  // the inner line runs from (50,20) up to (50,24)
  ads_matrix xform;
  resbuf* containers = nullptr;
  // The 1 makes the call use the point passed in at, so nothing is asked and no answer needs to be
  // queued.
  ASSERT_EQ(acedNEntSelP(nullptr, picked, at, 1, xform, &containers), RTNORM);
  // The caller owns the container list; held frees it even when a check below ends the test.
  ResbufPtr held(containers);
  EXPECT_TRUE(sameName(picked, inner));
  ASSERT_NE(containers, nullptr);
  EXPECT_EQ(containers->restype, RTENAME);
  EXPECT_TRUE(sameName(containers->resval.rlname, insert));
  EXPECT_EQ(containers->rbnext, nullptr);
  // Block point (4,0) goes to (50,24): rotated a quarter turn and moved.
  const double x = xform[0][0] * 4 + xform[0][3];
  // The block point has y and z of 0, so those columns drop out. The quarter turn gives x = 0*4 +
  // 50 = 50 and y = 1*4 + 20 = 24.
  const double y = xform[1][0] * 4 + xform[1][3];
  EXPECT_NEAR(x, 50, kTol);
  EXPECT_NEAR(y, 24, kTol);
}

TEST_F(Drawing, NestedPickOfATopLevelEntityHasNoContainers) {
  ads_name picked;
  ads_point at = {5, 0.2, 0};
  ads_matrix xform;
  resbuf* containers = nullptr;
  ASSERT_EQ(acedNEntSelP(nullptr, picked, at, 1, xform, &containers), RTNORM);
  EXPECT_TRUE(sameName(picked, line));
  // With nothing around the picked entity the list stays null and the matrix changes nothing:
  // scale 1 and no shift.
  EXPECT_EQ(containers, nullptr);
  EXPECT_DOUBLE_EQ(xform[0][0], 1);
  EXPECT_DOUBLE_EQ(xform[0][3], 0);
}

TEST_F(Drawing, NestedPickOfAnOldStylePolylineGivesTheVertexStartingTheSegment) {
  // A closed 2D polyline at elevation 3 through (60,0), (70,0), (70,10), (60,10).
  add(new AcDb2dPolyline(AcDb::k2dSimplePoly, {{60, 0, 0}, {70, 0, 0}, {70, 10, 0}, {60, 10, 0}}, 3.0, true));
  struct Case {
    const char* name;
    ads_point at;
    AcGePoint3d vertex;  // where the answered VERTEX lies
  };
  // The answer is the vertex where the segment starts, not the nearest one: (64,9.8) is closer to
  // (60,10), but its segment runs from (70,10) to (60,10), so (70,10) is expected. The closing
  // segment runs from (60,10) back to (60,0).
  const Case cases[] = {
      {"the first segment", {65, 0.3, 0}, {60, 0, 3}},
      {"the third segment, walked backwards in x", {64, 9.8, 0}, {70, 10, 3}},
      {"the closing segment starts at the last vertex", {60.2, 5, 0}, {60, 10, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name picked;
    // Copied number by number, because c is const, arrays cannot be assigned and the call takes a
    // point it may write to.
    ads_point at = {c.at[0], c.at[1], c.at[2]};
    ads_matrix xform;
    ASSERT_EQ(acedNEntSelP(nullptr, picked, at, 1, xform, nullptr), RTNORM);
    ResbufPtr data(acdbEntGet(picked));
    ASSERT_TRUE(data);
    std::string type;
    AcGePoint3d where;
    for (resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
      // Group 0 carries the entity type and group 10 its position. The values are copied out of
      // the list, which data frees at the end of the case.
      if (rb->restype == 0) type = rb->resval.rstring;
      if (rb->restype == 10) where = AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    }
    EXPECT_EQ(type, "VERTEX");
    EXPECT_NEAR(where.x, c.vertex.x, kTol);
    EXPECT_NEAR(where.y, c.vertex.y, kTol);
  }
}

TEST_F(Drawing, OsnapModesOnEachKindOfEntity) {
  struct Case {
    const char* name;
    const char* mode;
    ads_point at;
    bool snaps;
    AcGePoint3d expected;
  };
  // The point only has to lie near the entity, not near the snapped point: (4,0.3) gives the
  // middle at (5,0). The face corner returns its own z of 1 although the point is at 0. In
  // "_CEN,_END" the line has no centre, so the second mode answers. A circle has no end, so that
  // case fails even with the point right on it.
  const Case cases[] = {
      {"line end", "_END", {9.5, 0.3, 0}, true, {10, 0, 0}},
      {"line middle", "_MID", {4, 0.3, 0}, true, {5, 0, 0}},
      {"nearest on the line", "_NEAR", {3, 0.4, 0}, true, {3, 0, 0}},
      {"arc end", "_END", {15.2, 0.3, 0}, true, {15, 0, 0}},
      {"arc middle", "_MID", {20.5, 5.2, 0}, true, {20, 5, 0}},
      {"arc centre", "_CEN", {20.5, 5.2, 0}, true, {20, 0, 0}},
      {"circle centre", "_CEN", {43.2, 0, 0}, true, {40, 0, 0}},
      {"nearest on the circle", "_NEAR", {43.5, 0, 0}, true, {43, 0, 0}},
      {"polyline vertex", "_END", {10.3, 20.4, 0}, true, {10, 20, 0}},
      {"polyline segment middle", "_MID", {10.4, 24, 0}, true, {10, 25, 0}},
      {"face corner keeps its height", "_END", {29.6, 29.7, 0}, true, {30, 30, 1}},
      {"line inside the block reference", "_END", {50.2, 23.6, 0}, true, {50, 24, 0}},
      {"intersection of two lines", "_INT", {5.4, 45.3, 0}, true, {5, 45, 0}},
      {"first mode of a list that snaps", "_CEN,_END", {9.5, 0.3, 0}, true, {10, 0, 0}},
      {"nothing within the aperture", "_END", {100, 100, 0}, false, {}},
      {"circle has no end", "_END", {43, 0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_point snapped;
    const int status = acedOsnap(c.at, c.mode, snapped);
    ASSERT_EQ(status, c.snaps ? RTNORM : RTERROR);
    // A failed snap gives no point to compare.
    if (!c.snaps) continue;
    EXPECT_NEAR(snapped[0], c.expected.x, kTol);
    EXPECT_NEAR(snapped[1], c.expected.y, kTol);
    EXPECT_NEAR(snapped[2], c.expected.z, kTol);
  }
}

TEST_F(Drawing, PerpendicularSnapFromTheLastPoint) {
  // The perpendicular is dropped from this point, not from the pick: from (4,-6) it meets the line
  // along y = 0 at (4,0), while (6,0.5) only chooses the line.
  trlvhost::setEditorPoint("LASTPOINT", AcGePoint3d(4, -6, 0));
  ads_point at = {6, 0.5, 0};
  ads_point snapped;
  ASSERT_EQ(acedOsnap(at, "_PER", snapped), RTNORM);
  EXPECT_NEAR(snapped[0], 4, kTol);
  EXPECT_NEAR(snapped[1], 0, kTol);
}

TEST_F(Drawing, UnknownSnapModeFails) {
  // The point lies on the line, so the failure can come only from the mode name and not from a
  // miss.
  ads_point at = {5, 0, 0};
  ads_point snapped;
  EXPECT_EQ(acedOsnap(at, "_WOBBLE", snapped), RTERROR);
}

}  // namespace
