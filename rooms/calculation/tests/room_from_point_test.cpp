// A room measured around a point: its area less deductions or fixed, the openings of its
// walls by the share of their width on its faces, the plaster rule, height and surface; the
// room written into its openings on the side they face it; no room, or an open one.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/records/setup_record.h"
#include "room_calculation_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

// Sums of areas in square centimetres built from a few exact terms.
constexpr double kTol = 1e-6;

constexpr int kMinimumOpeningIndex = 14;  // CINTOMIN
constexpr int kNotDeductedIndex = 15;     // CNONDETRAI

// One of living and nonLiving is 0 in each row. The surface is the area plus height times
// perimeter less the plaster deduction, and it takes the fixed area where one is set.
struct Expected {
  double living, nonLiving, windows, openings, ventilation, plaster, meanHeight, surface;
};

// The rows fill these members by position, so a member added or moved here shifts the values of
// every row after that place.
struct RoomCase {
  const char* name;
  std::vector<OpeningSpec> openings;
  // Field 70 holds the height as text, and field 71 with the value "2" moves the area from living
  // to non-living.
  FieldValues definition;
  double minimumOpening = 0.0;  // CINTOMIN
  double notDeducted = 0.0;     // CNONDETRAI
  bool pillar = false;          // a 30 by 30 pillar inside room A
  // These only switch the fixed values on; the values themselves are the same for all rows and are
  // set in the test body.
  bool fixedArea = false, fixedWindows = false, fixedVent = false;
  Expected expected;
};

constexpr double kArea = kRoomAArea;
// 270 times 1800 gives 486000.
constexpr double kWalls = 270.0 * kRoomAPerimeter;  // h x P at the height of 270

const RoomCase kRoomCases[] = {
    {"no openings: nothing counted, surface area + h x P", {}, {{70, "270"}}, 0, 0, false,
     false, false, false, {kArea, 0, 0, 0, 0, 0, 270, kArea + kWalls}},
    {"an opening wholly on the face counts whole", {{100, 200}}, {{70, "270"}}, 0, 0, false,
     false, false, false, {kArea, 0, 1.5, 1.5, 2.5, 1.5, 270, kArea + kWalls - 1.5}},
    {"an opening half on the face (fraction 0.5) counts half", {{380, 420}}, {{70, "270"}}, 0,
     0, false, false, false, false, {kArea, 0, 0.75, 0.75, 1.25, 0.75, 270, kArea + kWalls - 0.75}},
    {"an opening of the next room (fraction 0) adds nothing", {{600, 700}}, {{70, "270"}}, 0, 0,
     false, false, false, false, {kArea, 0, 0, 0, 0, 0, 270, kArea + kWalls}},
    {"element area 2.0 under CINTOMIN 4.0: no plaster deduction", {{100, 200, false, 1, 2.0}},
     {{70, "270"}}, 4.0, 0, false, false, false, false,
     {kArea, 0, 1.5, 2.0, 2.5, 0, 270, kArea + kWalls}},
    {"element area 5.0 over CINTOMIN, CNONDETRAI 4.0: 1.0 deducted", {{100, 200, false, 1, 5.0}},
     {{70, "270"}}, 4.0, 4.0, false, false, false, false,
     {kArea, 0, 1.5, 5.0, 2.5, 1.0, 270, kArea + kWalls - 1.0}},
    {"a pillar inside is deducted", {}, {{70, "270"}}, 0, 0, true, false, false, false,
     {kArea - 900, 0, 0, 0, 0, 0, 270, kArea - 900 + kWalls}},
    {"a fixed area holds even with deductions", {}, {{70, "270"}}, 0, 0, true, true, false,
     false, {123, 0, 0, 0, 0, 0, 270, 123 + kWalls}},
    {"a fixed area of a non-living room goes to 64", {}, {{70, "270"}, {71, "2"}}, 0, 0, true,
     true, false, false, {0, 123, 0, 0, 0, 0, 270, 123 + kWalls}},
    {"field 71 = 2: the area is non-living", {}, {{70, "270"}, {71, "2"}}, 0, 0, false, false,
     false, false, {0, kArea, 0, 0, 0, 0, 270, kArea + kWalls}},
    {"fixed window and ventilation areas replace the sums", {{100, 200}}, {{70, "270"}}, 0, 0,
     false, false, true, true, {kArea, 0, 9, 1.5, 8, 1.5, 270, kArea + kWalls - 1.5}},
    {"no field 70: h is 0 for the surface", {{100, 200}}, {}, 0, 0, false, false, false, false,
     {kArea, 0, 1.5, 1.5, 2.5, 1.5, 0, kArea - 1.5}},
};

class RoomFromPointTest : public RoomCalculationTest,
                          public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomFromPointTest, MeasuresTheRoom) {
  const RoomCase& c = GetParam();
  twoRooms();
  // Walls and openings must be in the drawing before measure, which builds its model anew from
  // what is drawn.
  for (const OpeningSpec& o : c.openings) scheduledOpening(o);
  if (c.pillar) {
    ads_name p;
    pillar(square(100, 100, 130, 130), p);
  }
  // Both settings are written for every row, zeros included, so that no row depends on a default.
  setSetupReal(kMinimumOpeningIndex, c.minimumOpening);
  setSetupReal(kNotDeductedIndex, c.notDeducted);
  CCALCVANI calculator;
  calculator.definition = fields(c.definition);
  // The definition has to be filled before this call, and both come before the measuring, as in
  // the other tests that give fields.
  calculator.takeEnteredValues();
  calculator.fixedArea = c.fixedArea;
  // The fixed values 123, 9 and 8 are set even when their flags are off, so the rows without flags
  // also prove that an unused fixed value stays out of the results.
  calculator.fixedAreaValue = 123;
  calculator.fixedWindowArea = c.fixedWindows;
  calculator.fixedWindowValue = 9;
  calculator.fixedVentArea = c.fixedVent;
  calculator.fixedVentValue = 8;
  // A failed measure ends the test here, because the sums below would mean nothing; the transcript
  // shows what was reported.
  ASSERT_TRUE(measure(calculator, kInRoomA)) << transcriptText();
  const Expected& e = c.expected;
  EXPECT_NEAR(calculator.netAreaLiving, e.living, kTol);
  EXPECT_NEAR(calculator.netAreaNonLiving, e.nonLiving, kTol);
  EXPECT_NEAR(calculator.windowsArea, e.windows, kTol);
  EXPECT_NEAR(calculator.openingsArea, e.openings, kTol);
  EXPECT_NEAR(calculator.ventilationArea, e.ventilation, kTol);
  EXPECT_NEAR(calculator.plasterDeduction, e.plaster, kTol);
  EXPECT_NEAR(calculator.meanHeight, e.meanHeight, kTol);
  EXPECT_NEAR(calculator.surface, e.surface, kTol);
  // 400 + 500 + 400 + 500 = 1800 in every row: neither openings nor the pillar change the
  // perimeter, and with no functional line the wall perimeter equals it.
  EXPECT_NEAR(calculator.perimeter, kRoomAPerimeter, kTol);
  EXPECT_NEAR(calculator.wallPerimeter, kRoomAPerimeter, kTol);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomFromPointTest, ::testing::ValuesIn(kRoomCases),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                           // Test names may hold only letters, digits and underscores, so spaces
                           // and punctuation are dropped. Two cases that differ only in those
                           // would get the same name, which the framework rejects.
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p) {
                             // The cast is needed because isalnum has no defined result for a
                             // negative char.
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

// The room's number and use go to the side of each opening that faces it; the copied text
// and number to every opening of the room; an opening of the next room keeps its fields.
TEST_F(RoomCalculationTest, TheOpeningsReceiveTheRoomOnTheSideFacingIt) {
  twoRooms();
  ads_name sideA, sideB, next;
  scheduledOpening({100, 200}, sideA);
  // The third value turns the jambs round, so that they start on the far face at y -30 and room A
  // faces side B.
  scheduledOpening({250, 350, true}, sideB);
  scheduledOpening({600, 700}, next);
  CCALCVANI calculator;
  // Field 78 supplies the number and field 75 the use written to the facing side; 76 and 80 matter
  // only because the next two lines choose them for copying.
  calculator.definition = fields({{70, "270"}, {75, "KITCHEN"}, {78, "7"}, {76, "north"}, {80, "2.5"}});
  calculator.copyTextField = 76;
  calculator.copyNumberField = 80;
  calculator.takeEnteredValues();
  ASSERT_TRUE(measure(calculator, kInRoomA)) << transcriptText();
  // The side turned away from the room keeps its code 0 and empty text.
  EXPECT_EQ(roomFields(sideA), "north 2.5 | 7 KITCHEN | 0 ");
  EXPECT_EQ(roomFields(sideB), "north 2.5 | 0  | 7 KITCHEN");
  // "old" and 1 are the values scheduledOpening wrote, so this opening was not touched.
  EXPECT_EQ(roomFields(next), "old 1 | 0  | 0 ");
}

// Field 76 has a value here but no copy field points to it, so the opening keeps "old" and 1 while
// the number and use still reach its side.
TEST_F(RoomCalculationTest, CopyFieldsThatAreNotConfiguredCopyNothing) {
  twoRooms();
  ads_name opening;
  scheduledOpening({100, 200}, opening);
  CCALCVANI calculator;
  // The expectation below holds only while no field is configured for copying, so the test stops
  // at once if that premise fails.
  ASSERT_EQ(calculator.copyTextField, -1) << "no trlvDconfig.cfg keys";
  calculator.definition = fields({{75, "HALL"}, {78, "3"}, {76, "north"}});
  calculator.takeEnteredValues();
  ASSERT_TRUE(measure(calculator, kInRoomA));
  EXPECT_EQ(roomFields(opening), "old 1 | 3 HALL | 0 ");
}

TEST_F(RoomCalculationTest, NoRoomAroundThePointOrAnOpenOneIsReported) {
  // Three walls leave the west side open, which lets one drawing serve both cases: a point far
  // outside, and one between the walls.
  wallLine({0, 0, 0}, {400, 0, 0});
  wallLine({400, 0, 0}, {400, 500, 0});
  wallLine({400, 500, 0}, {0, 500, 0});
  struct Case {
    const char* name;
    Point3 at;
    const char* message;
  } cases[] = {
      {"no face around the point", {900, 900, 0}, "The specified point is not inside a closed room"},
      {"the west wall is missing", {200, 250, 0}, "The selected contour is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript is emptied so that the search below sees only the messages of this case.
    trlvhost::transcript().clear();
    CCALCVANI calculator;
    EXPECT_FALSE(measure(calculator, c.at));
    EXPECT_NE(transcriptText().find(c.message), std::string::npos) << "[" << transcriptText() << "]";
    EXPECT_EQ(calculator.netAreaLiving, 0.0);  // exact: nothing was measured
  }
}

// A functional line closes a room; its length is no wall.
TEST_F(RoomCalculationTest, AFunctionalLineIsNoWallOfThePerimeter) {
  wallLine({0, 0, 0}, {400, 0, 0});
  wallLine({400, 0, 0}, {400, 500, 0});
  wallLine({400, 500, 0}, {0, 500, 0});
  wallLine({0, 500, 0}, {0, 0, 0});
  Groups g;
  // The line runs at x 250 from the south wall to the north one and is told from a wall by its
  // layer.
  g.text(RTDXF0, "LINE").text(8, "TRLV2DFUNL$0").point(10, {250, 0, 0}).point(11, {250, 500, 0});
  ads_name f;
  // Without the line the point would lie in the full 400 by 500 room, so the test stops if it was
  // not created.
  ASSERT_TRUE(makeEntity(g.take(), f));
  CCALCVANI calculator;
  ASSERT_TRUE(measure(calculator, {100, 250, 0}));
  EXPECT_NEAR(calculator.netAreaLiving, 250.0 * 500.0, kTol);
  // 250 + 500 + 250 + 500 = 1500 counts the functional line; taking its 500 off leaves the 1000 of
  // wall below.
  EXPECT_NEAR(calculator.perimeter, 1500.0, kTol);
  EXPECT_NEAR(calculator.wallPerimeter, 1000.0, kTol);
}

}  // namespace
}  // namespace trlv::test
