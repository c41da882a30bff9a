// The extended data that follows an entity through MOVE, COPY, ROTATE, SCALE, MIRROR and
// STRETCH: world positions, displacements and directions, distances and scale factors, each by
// its own rule, while plain points and reals stay as they were.
#include <gtest/gtest.h>

#include <vector>

#include "adsapi.h"
#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

// A line carrying one list of data groups is edited by a command, and the groups are then read
// back and compared with a list worked out by hand. Group is the plain form used on both sides:
// dataOf turns a list of them into a resbuf chain for setXData, and groupsOf turns the stored
// chain back. The application name must be registered before data can be attached, which the
// fixture's SetUp does.
constexpr double kTol = 1e-9;
// The name is registered in SetUp, heads the chain in dataOf and selects the data in groupsOf, so
// all three must agree.
constexpr const char* kApp = "TRLVTEST";

// The groups of the data, in order: a point's coordinates, or a real in x.
struct Group {
  int code;
  // A real leaves y and z at 0, so expectGroups can compare three numbers whatever the code.
  double x, y, z;
};

// The first node holds the application name and is skipped. An entity without data gives an empty
// list.
std::vector<Group> groupsOf(const AcDbEntity& entity) {
  std::vector<Group> groups;
  ResbufPtr data(entity.xData(kApp));
  for (const resbuf* rb = data ? data->rbnext : nullptr; rb != nullptr; rb = rb->rbnext) {
    // Codes from 1040 up are read as reals and those below as points. That fits the codes used
    // here, but a string (1000) or an integer (1070) would be read from the wrong member.
    if (rb->restype >= 1040)
      groups.push_back({rb->restype, rb->resval.rreal, 0, 0});
    else
      groups.push_back({rb->restype, rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]});
  }
  return groups;
}

// The world position at the line's end, one far from it, then one group of each other kind.
std::vector<Group> startingGroups() {
  // The first position sits on the line's end and so inside the STRETCH window, while the second
  // lies far outside it. The direction 1013 has length 2, so a scaling by mistake would show.
  return {{1011, 10, 0, 0}, {1011, 100, 100, 0}, {1012, 1, 0, 0}, {1013, 0, 2, 0},
          {1041, 3, 0, 0},  {1042, 0.5, 0, 0},   {1010, 1, 1, 1}, {1040, 7, 0, 0}};
}

// Each group is built as a list of one node and hung on the tail, which keeps the order. The
// caller must free the chain; both callers hand it to a ResbufPtr.
resbuf* dataOf(const std::vector<Group>& groups) {
  resbuf* head = acutBuildList(1001, kApp, 0);
  resbuf* tail = head;
  for (const Group& g : groups) {
    const ads_point p = {g.x, g.y, g.z};
    // The value after the code is untyped: a code from 1040 up needs a double and a lower one a
    // point. This split must match the one in groupsOf.
    tail->rbnext = g.code >= 1040 ? acutBuildList(g.code, g.x, 0) : acutBuildList(g.code, p, 0);
    tail = tail->rbnext;
  }
  return head;
}

void expectGroups(AcDbObjectId id, const std::vector<Group>& expected) {
  withEntity<AcDbEntity>(id, [&](const AcDbEntity& entity) {
    const std::vector<Group> groups = groupsOf(entity);
    // A difference in size leaves the lambda here, before the loop could index past the shorter
    // list.
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(groups[i].code, expected[i].code);
      EXPECT_NEAR(groups[i].x, expected[i].x, kTol);
      EXPECT_NEAR(groups[i].y, expected[i].y, kTol);
      EXPECT_NEAR(groups[i].z, expected[i].z, kTol);
    }
  });
}

class EditXData : public trlvtest::CommandFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs first, since the registration needs the drawing it prepares.
    CommandFixture::SetUp();
    ASSERT_EQ(acdbRegApp(kApp), RTNORM);
  }
  // A line from 0,0 to 10,0 carrying the starting groups.
  AcDbObjectId addCarrier() {
    const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
    AcDbEntity* entity = nullptr;
    // The fatal ASSERT macros work only in functions returning void, and this one returns the id.
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    ResbufPtr data(dataOf(startingGroups()));
    EXPECT_EQ(entity->setXData(data.get()), Acad::eOk);
    // The entity is closed before any command runs, because a command cannot open it for writing
    // while it is still open here.
    entity->close();
    return id;
  }
};

TEST_F(EditXData, EachKindFollowsTheEntityByItsOwnRule) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> answers;
    // This also sets the number of entities expected after the command: two with a copy, otherwise
    // one.
    bool onCopy;  // the result is a new entity; the carrier keeps its data
    std::vector<Group> expected;
  };
  // Under the quarter turn (100,100) goes to (-100,100) and the direction (0,2) to (-2,0). The
  // factor 2 takes the distance 3 to 6 and the scale factor 0.5 to 1. The mirror line is the y
  // axis, so the direction (0,2) runs along it and does not change. The STRETCH window spans x 8
  // to 12 and y -1 to 1, so it holds (10,0) but not (100,100).
  const Case cases[] = {
      {"MOVE moves the positions only",
       {"MOVE", "5,0", "", "0,0", "3,4"},
       false,
       {{1011, 13, 4, 0}, {1011, 103, 104, 0}, {1012, 1, 0, 0}, {1013, 0, 2, 0},
        {1041, 3, 0, 0}, {1042, 0.5, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
      {"ROTATE turns positions, displacements and directions",
       {"ROTATE", "5,0", "", "0,0", "90"},
       false,
       {{1011, 0, 10, 0}, {1011, -100, 100, 0}, {1012, 0, 1, 0}, {1013, -2, 0, 0},
        {1041, 3, 0, 0}, {1042, 0.5, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
      {"SCALE scales all but the directions",
       {"SCALE", "5,0", "", "0,0", "2"},
       false,
       {{1011, 20, 0, 0}, {1011, 200, 200, 0}, {1012, 2, 0, 0}, {1013, 0, 2, 0},
        {1041, 6, 0, 0}, {1042, 1, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
      {"COPY moves the copy's positions",
       {"COPY", "5,0", "", "0,0", "0,5", ""},
       true,
       {{1011, 10, 5, 0}, {1011, 100, 105, 0}, {1012, 1, 0, 0}, {1013, 0, 2, 0},
        {1041, 3, 0, 0}, {1042, 0.5, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
      {"MIRROR mirrors the copy's positions and displacements",
       {"MIRROR", "5,0", "", "0,0", "0,10", "N"},
       true,
       {{1011, -10, 0, 0}, {1011, -100, 100, 0}, {1012, -1, 0, 0}, {1013, 0, 2, 0},
        {1041, 3, 0, 0}, {1042, 0.5, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
      {"STRETCH moves the positions inside its window",
       {"STRETCH", "C", "12,-1", "8,1", "", "0,0", "0,5"},
       false,
       {{1011, 10, 5, 0}, {1011, 100, 100, 0}, {1012, 1, 0, 0}, {1013, 0, 2, 0},
        {1041, 3, 0, 0}, {1042, 0.5, 0, 0}, {1010, 1, 1, 1}, {1040, 7, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entities of the case before are erased, so that the pick at 5,0 and the count below
    // concern this carrier alone.
    for (const AcDbObjectId& id : entities()) {
      AcDbEntity* old = nullptr;
      ASSERT_EQ(acdbOpenObject(old, id, AcDb::kForWrite), Acad::eOk);
      old->erase();
      old->close();
    }
    const AcDbObjectId carrier = addCarrier();
    run(c.answers);
    const AcDbObjectIdArray ids = entities();
    ASSERT_EQ(ids.size(), c.onCopy ? 2u : 1u);
    // The newest entity comes last: the copy where there is one, otherwise the carrier itself.
    expectGroups(ids.back(), c.expected);
    if (c.onCopy) expectGroups(carrier, startingGroups());
  }
}

TEST_F(EditXData, AnEntityWhoseDataWouldLeaveTheRangeIsLeftWhole) {
  const AcDbObjectId carrier = addCarrier();
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, carrier, AcDb::kForWrite), Acad::eOk);
  std::vector<Group> groups = startingGroups();
  // Scaled by 10 this would be 1e309, beyond the largest double of about 1.8e308. The line itself
  // could be scaled, yet both its geometry and all its groups must stay as they were.
  groups[1] = {1011, 1e308, 0, 0};
  ResbufPtr data(dataOf(groups));
  ASSERT_EQ(entity->setXData(data.get()), Acad::eOk);
  entity->close();
  run({"SCALE", "5,0", "", "0,0", "10"});
  withEntity<AcDbLine>(carrier, [](const AcDbLine& line) { EXPECT_NEAR(line.endPoint().x, 10, kTol); });
  expectGroups(carrier, groups);
  EXPECT_NE(trlvtest::transcriptText().find("1 object was left as it was"), std::string::npos);
}

}  // namespace
