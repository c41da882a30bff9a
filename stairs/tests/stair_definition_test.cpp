// Parsing a stair definition: which curves become the sides and how they are oriented, the
// order and ends of the riser lines, the cut at the last riser, and every refusal, after
// which nothing is created or erased.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "stair_fixture.h"
#include "stairs/stair_definition.h"

namespace trlv::test {
namespace {

// The tests draw the sides in colour 1, and the first tread and the risers in colour 7. Two
// refusals below turn on this: a red circle gets the message about arcs and lines, a white arc the
// one about risers.
constexpr int kRed = 1;
constexpr int kWhite = 7;
const double kPi = std::acos(-1.0);

// Each test gets an empty selection set and fills it through the helpers below. The first tread
// goes into the selection like the other entities, and its name is also kept apart, because the
// parser takes both.
class StairDefinitionTest : public StairTest {
 protected:
  void SetUp() override {
    StairTest::SetUp();
    // With two null names acedSSAdd makes a new empty set. It stays allocated until acedSSFree, so
    // each set made here needs its own release.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, selection), RTNORM);
  }
  void TearDown() override {
    acedSSFree(selection);
    StairTest::TearDown();
  }

 public:
  // Adds the entity to the drawing and to the selection; its name in out when given.
  void add(resbuf* list, ads_name out = nullptr) {
    // The ResbufPtr takes over the list, so callers pass the result of acutBuildList and don't
    // release it. A failing ASSERT leaves only this helper, and the calling test runs on.
    ads_name name;
    ASSERT_TRUE(makeEntity(ResbufPtr(list), name));
    ASSERT_EQ(acedSSAdd(name, selection, selection), RTNORM);
    if (out != nullptr) {
      // An ads_name is an array of two integers and can't be assigned whole.
      out[0] = name[0];
      out[1] = name[1];
    }
  }
  void addLine(Point3 a, Point3 b, int colour, ads_name out = nullptr) {
    // acutBuildList is variadic and reads a point through a pointer to three doubles, so this
    // relies on x, y and z lying one after another in Point3. The closing 0 ends the list.
    add(acutBuildList(RTDXF0, "LINE", 8, "0", 62, colour, 10, &a.x, 11, &b.x, 0), out);
  }
  void addArc(Point3 centre, double radius, double start, double end, int colour) {
    // The angles are in radians and the arc runs counterclockwise from start to end.
    add(acutBuildList(RTDXF0, "ARC", 8, "0", 62, colour, 10, &centre.x, 40, radius, 50, start, 51, end, 0));
  }
  // The straight definition: sides at x 0 and 110 up to `length`, risers every 30 up to 300
  // in the order given (the first tread at 0 always first, into firstTread).
  void straightDefinition(double length, const std::vector<int>& risers, bool treadReversed = false) {
    if (treadReversed) addLine({110, 0, 0}, {0, 0, 0}, kWhite, firstTread);
    else addLine({0, 0, 0}, {110, 0, 0}, kWhite, firstTread);
    addLine({0, 0, 0}, {0, length, 0}, kRed);
    // This side runs down to the tread and the risers below run from x 110 to 0, against the first
    // tread's usual direction. The tests can then tell whether the parser turned the curves round
    // or kept them as drawn.
    addLine({110, length, 0}, {110, 0, 0}, kRed);
    for (int y : risers) addLine({110, double(y), 0}, {0, double(y), 0}, kWhite);
  }
  bool isErased(const ads_name name) {
    AcDbObjectId id;
    AcDbObject* object = nullptr;
    // The last argument also opens erased objects; without it an erased entity would fail to open
    // and its own flag could not be read. An object that can't be opened at all counts as erased.
    if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) {
      return true;
    }
    bool erased = object->isErased();
    object->close();
    return erased;
  }
  std::int32_t left() {
    std::int32_t n = 0;
    acedSSLength(selection, &n);
    return n;
  }

  ads_name selection = {0, 0};
  ads_name firstTread = {0, 0};
};

TEST_F(StairDefinitionTest, RisersInAnyOrderComeOutSortedFromSideAToSideB) {
  straightDefinition(300, {90, 30, 300, 60});
  CSCALA model;
  ASSERT_TRUE(ParseStairDefinition(model, selection, firstTread));
  ASSERT_EQ(model.treads.size(), 5u);
  // The first tread at 0 counts as a riser line too, so four risers give five elements.
  const double ys[] = {0, 30, 60, 90, 300};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    expectPoint(model.treads[i].P1, 0, ys[i]);
    expectPoint(model.treads[i].P2, 110, ys[i]);
  }
  EXPECT_EQ(left(), 0) << "every entity used leaves the selection";
  expectPoint(model.sideB[0].Q1, 110, 0);  // the side drawn downwards is walked from the tread
}

TEST_F(StairDefinitionTest, AFirstSideTurningClockwiseReversesTheFirstTread) {
  // The tread runs from x 110 to 0 and the side at its start climbs along +y, which is a clockwise
  // turn. The expected model is the one the tread drawn from 0 to 110 gives.
  straightDefinition(300, {30, 60}, true);
  CSCALA model;
  ASSERT_TRUE(ParseStairDefinition(model, selection, firstTread));
  expectPoint(model.treads[0].P1, 0, 0);
  expectPoint(model.treads[0].P2, 110, 0);
  ASSERT_EQ(model.sideA.size(), 1u);
  expectPoint(model.sideA[0].Q1, 0, 0);
  expectPoint(model.sideB[0].Q1, 110, 0);
}

TEST_F(StairDefinitionTest, ASideLongerThanTheLastRiserIsCutThere) {
  straightDefinition(400, {30, 60});
  CSCALA model;
  ASSERT_TRUE(ParseStairDefinition(model, selection, firstTread));
  // Q2 is the end away from the first tread. For side B, drawn from y 400 down to 0, that is the
  // end it was drawn from.
  expectPoint(model.sideA[0].Q2, 0, 60);
  expectPoint(model.sideB[0].Q2, 110, 60);
}

TEST_F(StairDefinitionTest, ASideOfTwoPiecesIsChainedFromTheTread) {
  addLine({0, 0, 0}, {110, 0, 0}, kWhite, firstTread);
  addLine({0, 150, 0}, {0, 300, 0}, kRed);  // the second piece first
  addLine({0, 0, 0}, {0, 150, 0}, kRed);
  addLine({110, 0, 0}, {110, 300, 0}, kRed);
  // The last riser at 200 falls in the second piece, which is cut from 150-300 to 150-200, while
  // the first piece stays whole.
  addLine({0, 200, 0}, {110, 200, 0}, kWhite);
  CSCALA model;
  ASSERT_TRUE(ParseStairDefinition(model, selection, firstTread));
  ASSERT_EQ(model.sideA.size(), 2u);
  expectPoint(model.sideA[1].Q1, 0, 150);
  expectPoint(model.sideA[1].Q2, 0, 200);
}

TEST_F(StairDefinitionTest, AnArcSideTouchingWithItsEndIsWalkedFromThatEnd) {
  // A quarter turn about (200, 0): the outer side ends at (0, 0), the inner at (100, 0).
  addLine({0, 0, 0}, {100, 0, 0}, kWhite, firstTread);
  // The arc starts at (200, 200) and ends at (0, 0), so only its end touches the tread.
  addArc({200, 0, 0}, 200, kPi / 2, kPi, kRed);
  addArc({200, 0, 0}, 100, kPi / 2, kPi, kRed);
  // Walked from the tread at 180 degrees, the riser at 150 comes first and the one at 120 last,
  // against the order they are added in. They are also drawn from the inner side to the outer,
  // while the tread runs from outer to inner.
  for (double degrees : {120.0, 150.0}) {
    double a = degrees * kPi / 180;
    addLine({200 + 100 * std::cos(a), 100 * std::sin(a), 0}, {200 + 200 * std::cos(a), 200 * std::sin(a), 0}, kWhite);
  }
  CSCALA model;
  model.chordLength = 10;
  ASSERT_TRUE(ParseStairDefinition(model, selection, firstTread));
  ASSERT_EQ(model.treads.size(), 3u);
  ASSERT_EQ(model.sideA.size(), 1u);
  EXPECT_EQ(model.sideA[0].kind, 1);
  expectPoint(model.sideA[0].Q1, 0, 0);
  expectPoint(model.sideA[0].approximation.front().start, 0, 0);
  // Cut at the last riser (120 degrees): the arc now starts there.
  EXPECT_NEAR(model.sideA[0].P2.y, 120 * kPi / 180, 1e-3);
  // In an arc element P2 is no point: y holds the start angle and z the end angle. The cut moves
  // the start from 90 to 120 degrees and leaves the end at the tread.
  EXPECT_NEAR(model.sideA[0].P2.z, kPi, 1e-9);
  const StairDefinitionElement& last = model.treads.back();
  // A chord of length 10 lies at most 10 * 10 / (8 * 200) = 0.06 inside the outer arc and 0.125
  // inside the inner one, so 0.5 leaves room for both.
  EXPECT_NEAR(std::hypot(last.P1.x - 200, last.P1.y), 200, 0.5) << "on the outer side's chords";
  EXPECT_NEAR(std::hypot(last.P2.x - 200, last.P2.y), 100, 0.5);
}

TEST_F(StairDefinitionTest, RefusedDefinitionsSayWhyAndChangeNothing) {
  struct Case {
    const char* name;
    // A lambda without captures converts to this plain pointer, so the fixture comes in as an
    // argument. The members it uses have to be public: a test's class derives from the fixture and
    // can't reach protected members through a reference to the base.
    void (*build)(StairDefinitionTest&);
    const char* message;
  };
  const Case cases[] = {
      {"a red circle",
       [](StairDefinitionTest& t) {
         t.straightDefinition(300, {30, 60});
         Point3 c{50, 50, 0};
         // The radius must be written as a double, since a variadic call would pass a plain 5 as
         // an int.
         t.add(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 62, kRed, 10, &c.x, 40, 5.0, 0));
       },
       "\nYou can select only arcs and lines to define the stair model"},
      {"one side only",
       [](StairDefinitionTest& t) {
         t.addLine({0, 0, 0}, {110, 0, 0}, kWhite, t.firstTread);
         t.addLine({0, 0, 0}, {0, 300, 0}, kRed);
         t.addLine({0, 30, 0}, {110, 30, 0}, kWhite);
       },
       "\nCannot recognize the two sides of the stair"},
      {"an arc among the risers",
       [](StairDefinitionTest& t) {
         t.straightDefinition(300, {30});
         t.addArc({55, 100, 0}, 20, 0, kPi, kWhite);
       },
       "\nYou can represent stair risers only with lines entities"},
      {"a riser line beside the stair",
       [](StairDefinitionTest& t) {
         t.straightDefinition(300, {30});
         // Even prolonged, this line meets x 110 at y 10 but x 0 at y -100, below the start of
         // that side.
         t.addLine({500, 400, 0}, {600, 500, 0}, kWhite);
       },
       "\nA riser line does not cross both sides of the stair"},
      // Its prolongation crosses both sides: the line itself reaches neither.
      {"a riser line beside the stair across its treads' direction",
       [](StairDefinitionTest& t) {
         t.straightDefinition(300, {30});
         t.addLine({200, 150, 0}, {300, 150, 0}, kWhite);
       },
       "\nA riser line does not cross both sides of the stair"},
      {"the first tread alone", [](StairDefinitionTest& t) { t.straightDefinition(300, {}); },
       "\nThe stair must have at least two rises"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript grows over the cases and two of them expect the same message, so the search
    // starts where this case began.
    std::size_t from = transcriptText().size();
    acedSSFree(selection);
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, selection), RTNORM);
    c.build(*this);
    ads_name before;
    // Taken after the build, so that the case's own entities don't count as created.
    ASSERT_EQ(acdbEntLast(before), RTNORM);
    BuildStairFromSelection(selection, firstTread);
    // The + 1 skips the message's leading line break.
    EXPECT_NE(transcriptText().find(c.message + 1, from), std::string::npos) << transcriptText();
    ads_name after;
    ASSERT_EQ(acdbEntLast(after), RTNORM);
    EXPECT_EQ(after[0], before[0]) << "nothing created";
    EXPECT_FALSE(isErased(firstTread)) << "the first tread is not erased";
  }
}

}  // namespace
}  // namespace trlv::test
