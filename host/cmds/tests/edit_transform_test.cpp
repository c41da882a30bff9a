// MOVE, COPY, ROTATE, SCALE, MIRROR, ERASE and OOPS on lines and arcs, with the selection
// modes they share.
#include <gtest/gtest.h>

#include "docapi.h"
#include "edapi.h"

#include <cmath>

#include "docapi.h"
#include "edapi.h"
#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

// Lines and arcs are added at simple coordinates, edited by scripted commands and compared with
// positions worked out by hand. Most checks go through expectLine, while the transcript shows the
// refusals. Several tests run more than one command on the same drawing, so a later pick point
// must fit where the earlier command left the entity. The selection tests also depend on OOPS to
// bring back what ERASE took before the next case starts.
constexpr double kTol = 1e-9;  // results of exact inputs, rounding only

// The ends are compared in order, so a line with its start and end swapped fails. Z is not
// compared.
void expectLine(AcDbObjectId id, AcGePoint3d a, AcGePoint3d b) {
  withEntity<AcDbLine>(id, [&](const AcDbLine& line) {
    EXPECT_NEAR(line.startPoint().x, a.x, kTol);
    EXPECT_NEAR(line.startPoint().y, a.y, kTol);
    EXPECT_NEAR(line.endPoint().x, b.x, kTol);
    EXPECT_NEAR(line.endPoint().y, b.y, kTol);
  });
}

class EditCommands : public trlvtest::CommandFixture {};

TEST_F(EditCommands, MoveByBaseAndSecondPoint) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  run({"MOVE", "5,0", "", "0,0", "3,4"});
  expectLine(id, {3, 4, 0}, {13, 4, 0});
}

TEST_F(EditCommands, MoveByDisplacementOrFirstPoint) {
  struct Case {
    const char* name;
    // The list does not own its strings. Brace-initialising the array of aggregates keeps them
    // alive as long as cases; a constructor that copied the list would leave it dangling.
    std::initializer_list<std::string> answers;
  };
  const Case cases[] = {
      {"Displacement keyword", {"MOVE", "1,0", "", "D", "2,3"}},
      {"Enter at the base point", {"MOVE", "1,0", "", "", "2,3"}},
      {"Enter at the second point", {"MOVE", "1,0", "", "2,3", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds a new line at the origin. The lines of earlier cases already lie at y 3, out
    // of reach of the pick at 1,0.
    const AcDbObjectId id = addLine({0, 0, 0}, {1, 0, 0});
    for (const std::string& line : c.answers) input << line;
    trlvtest::runCommands();
    expectLine(id, {2, 3, 0}, {3, 3, 0});
  }
}

TEST_F(EditCommands, CopyMultipleWithUndo) {
  addLine({0, 0, 0}, {1, 0, 0});
  // Copies go to y 5 and y 10, U takes back the one at 10, and the command goes on to y 20. That
  // leaves the source and two copies, in the order they were made.
  run({"COPY", "0,0", "", "0,0", "0,5", "0,10", "U", "0,20", ""});
  const AcDbObjectIdArray ids = entities();
  ASSERT_EQ(ids.size(), 3u);
  expectLine(ids[1], {0, 5, 0}, {1, 5, 0});
  expectLine(ids[2], {0, 20, 0}, {1, 20, 0});
}

TEST_F(EditCommands, RotateByAngleAndByReference) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  // The first turn leaves the line upright, which is why the next command picks it at 0,5 and no
  // longer at 5,0.
  run({"ROTATE", "5,0", "", "0,0", "90"});
  expectLine(id, {0, 0, 0}, {0, 10, 0});
  // From the reference 90 to the new angle 180: a further quarter turn.
  run({"_ROTATE", "0,5", "", "0,0", "_R", "90", "180"});
  expectLine(id, {0, 0, 0}, {-10, 0, 0});
}

// A real passed from code is read in the units AUNITS sets: pi/2 under radians and 90.0 under
// degrees are both a quarter turn. The two turns add up, taking the end from (10,0) to (0,10) and
// then to (-10,0).
TEST_F(EditCommands, RealAnglesFromCodeAreInTheAngleUnits) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  const ads_point base = {0, 0, 0};
  resbuf units{};
  units.restype = RTSHORT;
  units.resval.rint = 3;  // radians
  ASSERT_EQ(acedSetVar("AUNITS", &units), RTNORM);
  // The arguments are untyped pairs of a type code and a value, ended by 0. An RTREAL value must
  // be written as a double, since an integer 0 in its place would be misread.
  EXPECT_EQ(acedCommand(RTSTR, "_ROTATE", RTENAME, name, RTSTR, "", RTPOINT, base, RTSTR, "_R", RTREAL, 0.0, RTREAL,
                        M_PI / 2, 0),
            RTNORM);
  expectLine(id, {0, 0, 0}, {0, 10, 0});
  units.resval.rint = 0;  // degrees
  ASSERT_EQ(acedSetVar("AUNITS", &units), RTNORM);
  EXPECT_EQ(acedCommand(RTSTR, "_ROTATE", RTENAME, name, RTSTR, "", RTPOINT, base, RTREAL, 90.0, 0), RTNORM);
  expectLine(id, {0, 0, 0}, {-10, 0, 0});
}

TEST_F(EditCommands, RotateCopyKeepsTheSource) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  // C is answered before the angle and turns the command into a copy, so the half turn shows on
  // the second entity alone.
  run({"ROTATE", "5,0", "", "0,0", "C", "180"});
  ASSERT_EQ(entities().size(), 2u);
  expectLine(id, {0, 0, 0}, {10, 0, 0});
  expectLine(entities()[1], {0, 0, 0}, {-10, 0, 0});
}

TEST_F(EditCommands, ScaleByFactorAndReference) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  run({"SCALE", "5,0", "", "0,0", "2"});
  expectLine(id, {0, 0, 0}, {20, 0, 0});
  // Reference 20 to new length 5 is a factor of 0.25, which takes the end from x 20 to x 5.
  run({"SCALE", "5,0", "", "0,0", "R", "20", "5"});
  expectLine(id, {0, 0, 0}, {5, 0, 0});
}

TEST_F(EditCommands, ScaleRefusesZeroAndNegativeFactors) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  // Both 0 and -1 are refused and the prompt comes back, so 3 is the factor used.
  run({"SCALE", "5,0", "", "0,0", "0", "-1", "3"});
  expectLine(id, {0, 0, 0}, {30, 0, 0});
  EXPECT_NE(trlvtest::transcriptText().find("Value must be positive and nonzero."), std::string::npos);
}

TEST_F(EditCommands, MirrorKeepsOrErasesTheSource) {
  const AcDbObjectId arc = add(new AcDbArc({5, 5, 0}, 2.0, 0.0, M_PI / 2));
  // Mirroring in the y axis turns an angle t into 180 - t, so the ends at 0 and 90 degrees land on
  // 180 and 90. The sweep is reversed as well, so the mirrored arc starts at 90 and ends at 180.
  run({"MIRROR", "5,7", "", "0,0", "0,10", "N"});
  ASSERT_EQ(entities().size(), 2u);
  withEntity<AcDbArc>(entities()[1], [](const AcDbArc& mirrored) {
    EXPECT_NEAR(mirrored.center().x, -5, kTol);
    EXPECT_NEAR(mirrored.startAngle(), M_PI / 2, kTol);
    EXPECT_NEAR(mirrored.endAngle(), M_PI, kTol);
  });
  // The pick at 5,7 is the top end of the source arc. Y replaces it with its image, so the count
  // stays at two: this image and the earlier one.
  run({"MIRROR", "5,7", "", "0,0", "10,0", "Y"});
  EXPECT_TRUE(arc.isErased());
  EXPECT_EQ(entities().size(), 2u);
}

TEST_F(EditCommands, EraseUnderEveryNameThenOops) {
  // The last name is given as UTF-8 bytes. The escape \xB6 ends where it should because s is not a
  // hexadecimal digit.
  for (const char* name : {"ERASE", "_ERASE", "DELETE", "CANCELLA", "l\xC3\xB6schen"}) {
    SCOPED_TRACE(name);
    const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
    run({name, "5,0", ""});
    EXPECT_TRUE(id.isErased());
    run({"OOPS"});
    EXPECT_FALSE(id.isErased());
    // Erasing again leaves nothing at 5,0, so the next name picks its own line alone.
    run({"ERASE", "5,0", ""});
  }
  // The first OOPS restores the line erased last in the loop, and the second finds nothing left.
  run({"OOPS", "OOPS"});
  EXPECT_NE(trlvtest::transcriptText().find("Nothing to restore."), std::string::npos);
}

TEST_F(EditCommands, SelectionModes) {
  const AcDbObjectId a = addLine({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine({0, 5, 0}, {10, 5, 0});
  const AcDbObjectId c = addLine({20, 0, 0}, {30, 0, 0});
  struct Case {
    const char* name;
    std::initializer_list<std::string> selection;
    std::vector<AcDbObjectId> erased;
  };
  // The order of the cases matters: P recalls the set of the case before it, which was everything
  // less c. L gives c because it was added last. The implied crossing from x 25 back to x 5
  // touches a and c but stays below b at y 5.
  const Case cases[] = {
      {"window holds only what lies inside", {"W", "-1,-1", "11,6"}, {a, b}},
      {"crossing takes what it touches", {"C", "5,-1", "6,1"}, {a}},
      {"implied window, left to right", {"-1,-1", "11,6"}, {a, b}},
      {"implied crossing, right to left", {"25,-1", "5,1"}, {a, c}},
      {"last", {"L"}, {c}},
      {"all, then remove one", {"ALL", "R", "25,0"}, {a, b}},
      {"previous is the last selection", {"P"}, {a, b}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    input << "ERASE";
    for (const std::string& s : k.selection) input << s;
    input << "";
    trlvtest::runCommands();
    for (AcDbObjectId id : {a, b, c}) {
      const bool expected = std::find(k.erased.begin(), k.erased.end(), id) != k.erased.end();
      EXPECT_EQ(id.isErased(), expected);
    }
    // Each case needs all three lines present again. The P case also shows that OOPS leaves the
    // previous selection as it was.
    run({"OOPS"});
  }
}

TEST_F(EditCommands, LockedLayerObjectsAreLeftOut) {
  // The layer is made and locked first, and the line is then put on it from code.
  run({"-LAYER", "M", "WALLS", "LO", "WALLS", "", ""});
  auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
  line->setLayer("WALLS");
  const AcDbObjectId id = add(line);
  run({"ERASE", "5,0", ""});
  EXPECT_FALSE(id.isErased());
  EXPECT_NE(trlvtest::transcriptText().find("1 was on a locked layer."), std::string::npos);
}

TEST_F(EditCommands, BadSelectionInputIsRefused) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  // The refused answer does not end the selection: the pick after it still counts and the line is
  // erased.
  run({"ERASE", "nonsense", "5,0", ""});
  EXPECT_TRUE(id.isErased());
  EXPECT_NE(trlvtest::transcriptText().find("*Invalid selection*"), std::string::npos);
}

}  // namespace
