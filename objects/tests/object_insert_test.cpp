// The object's block reference and the groups of its extended data, as the readers of an
// object find them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "adsapi.h"
#include "objects/tests/insert_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::InsertTest;

// Each item is a code and a value: 1000 a text, 1070 an integer, 1010 a point, 1040 a real. After
// the definition, the parameter set and the object type come the fixed point's index and place,
// the placement word 2, the dimensions and the flags.
const char* const kBareParameters =
    "TRLV5$_$PARAMETRI- 1000:door 1000:Last insert parameters 1070:10 1070:1 1010:(0,0,0) "
    "1070:2 1010:(0,0,0) 1010:(0,0,0)";
// Parameter numbers and values in pairs. With nothing set by the test each number still has its
// item, holding 0 or an empty text.
const char* const kBareTypeValues =
    "TRLV5$_$PARASPEC- 1070:10005 1040:0 1070:10004 1040:0 1070:10003 1040:0 1070:10002 1040:0 "
    "1070:10001 1040:0 1070:11030 1000: 1070:11036 1000: 1070:11035 1000:";

TEST_F(InsertTest, FreePointObjectWithNothingOptional) {
  makeObject(kFreePoint);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(groups(), (std::vector<std::string>{kBareParameters, kBareTypeValues}));
}

// The list is read from its end, so 5, 7 and 9 come out as 9, 7, 5. The type letter picks the
// item: 'S' gives a text, while 'R' and 'I' both give a real, so 3.9 is not truncated.
TEST_F(InsertTest, UserValuesFollowFromTheEndOfTheList) {
  makeObject(kFreePoint);
  setUser(5, 'R', 1.5);
  setSystemValue(6, 8.0, last->parameters);  // a constant is no user value
  setUser(7, 'S', 0.0, "oak");
  setUser(9, 'I', 3.9);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(group("TRLV5$_$PARAMETRI-"),
            std::string(kBareParameters) + " 1070:9 1040:3.9 1070:7 1000:oak 1070:5 1040:1.5");
}

// The items after the placement word: the dimensions and the flags points.
TEST_F(InsertTest, DimensionsAndFlagsPointsByType) {
  struct Case {
    const char* what;
    int type;
    std::vector<std::pair<int, double>> values;
    const char* points;
  };
  // One set of values is shared so that each row shows which of them its type reads: a door takes
  // 11027 and 11025, a window 27 and 25, and the third number is parameter 8 in a straight wall
  // but 13 in a curved one.
  const std::vector<std::pair<int, double>> opening = {
      {11027, 90}, {11025, 210}, {27, 120}, {25, 140}, {8, 30}, {13, 25}, {30, 4},
      {11002, 1.5}, {11003, 0.25}};
  auto with = [&opening](std::vector<std::pair<int, double>> more) {
    more.insert(more.begin(), opening.begin(), opening.end());
    return more;
  };
  const Case cases[] = {
      {"door in a straight wall", 11, with({{11008, 1}}), "1010:(90,210,30) 1010:(0,0,0)"},
      {"window in a straight wall", 11, opening, "1010:(120,140,30) 1010:(0,0,0)"},
      {"door in a curved wall", 12, with({{11008, 1}}), "1010:(90,210,25) 1010:(0,0,0)"},
      {"stair", 14, opening, "1010:(2,0,0) 1010:(0,0,0)"},
      {"corner", 18, opening, "1010:(120,140,0) 1010:(0,0,0)"},
      {"on a slab", 48, opening, "1010:(4,0,0) 1010:(0,0,0)"},
      {"free point", 10, opening, "1010:(0,0,0) 1010:(0,0,0)"},
      {"turned, texts turned, flags", 10, {{5001, 1}, {16, 1}, {11011, 7}, {11010, 5}},
       "1010:(0,0,0) 1010:(3,7,5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeObject(c.type);
    for (auto [number, value] : c.values) setSystemValue(number, value, last->parameters);
    ASSERT_EQ(write(), 1);
    const std::string parameters = group("TRLV5$_$PARAMETRI-");
    EXPECT_NE(parameters.find(std::string("1070:2 ") + c.points), std::string::npos) << parameters;
  }
  // The x of the flags point is a sum: parameters 5001 and 16 give 3 in the last row, and only3D
  // gives 4 here. only3D is a field of the context and not a parameter, so it does not fit the
  // table.
  makeObject(kFreePoint);
  last->only3D = true;
  ASSERT_EQ(write(), 1);
  EXPECT_NE(group("TRLV5$_$PARAMETRI-").find("1010:(4,0,0)"), std::string::npos);
}

// Types 19 and 48 store parameter 31 truncated, 3.9 as 3, and a free point stores 0. The vertices
// are written from the end of the list, so the one added last comes first.
TEST_F(InsertTest, HolePolygonStartsWithTheSlabValueOfItsType) {
  for (auto [type, head] : {std::pair{10, "1070:0"}, {19, "1070:3"}, {48, "1070:3"}}) {
    SCOPED_TRACE(type);
    makeObject(type);
    setSystemValue(31, 3.9, last->parameters);
    addPoint(last->holePolygon, {0, 2, 0}, -2);  // the section put its first vertex last
    addPoint(last->holePolygon, {1, 0, 0}, 1);
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(groups().front(), std::string("TRLV5$_$POLIGFALDA- ") + head +
                                    " 1070:1 1011:(1,0,0) 1070:-2 1011:(0,2,0)");
  }
}

// Points go to the drawing under the world placement, elevation included; handrail points
// under the plan placement keep their own z.
TEST_F(InsertTest, QuarterTurnedObjectPlacesItsPoints) {
  // The quarter turn takes (1,0,0) to (0,1,0), and insertion point and elevation bring it to
  // (10,1,3). The rail point (0,1,60) becomes (9,0,60), with no 3 added to its z.
  makeObject(kStairSideHandrail);
  last->rotation = std::numbers::pi / 2;
  last->insertionPoint = {10, 0, 0};
  last->elevation = 3;
  addPoint(last->holePolygon, {1, 0, 0}, 1);
  HandrailData rail;
  // Distinct values make the order visible: the sixth is written before the fourth and fifth, and
  // the seventh appears only in the second group, after the first point.
  rail.values = {1, 2, 3, 4, 5, 6, 7};
  rail.points = {Point3{1, 0, 50}, Point3{0, 1, 60}, Point3{2, 0, 0}, Point3{0, 0, 9}};
  last->handrails.push_back(rail);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(group("TRLV5$_$POLIGFALDA-"), "TRLV5$_$POLIGFALDA- 1070:0 1070:1 1011:(10,1,3)");
  EXPECT_EQ(group("TRLV5$_$DATICMANO-"),
            "TRLV5$_$DATICMANO- 1040:1 1040:2 1040:3 1040:6 1040:4 1040:5");
  EXPECT_EQ(group("TRLV5$_$DATICMANOSCALA-"),
            "TRLV5$_$DATICMANOSCALA- 1002:{ 1040:1 1040:2 1040:3 1040:6 1040:4 1040:5 "
            "1011:(10,1,50) 1040:7 1011:(9,0,60) 1011:(10,2,0) 1011:(10,0,9) 1002:}");
}

// The 140 is the sum of parameters 40 and 41, 80 + 60, and the 999 of parameter 8 must not appear.
// For windows the integer comes from 11100, 12.7 cut to 12, and not from 11101.
TEST_F(InsertTest, CornerOpeningStoresBothLegsInItsSchedule) {
  makeObject(kWallCorner);
  setSystemValue(40, 80, last->parameters);
  setSystemValue(41, 60, last->parameters);
  setSystemValue(8, 999, last->parameters);
  setSystemText(11102, "windows", last->parameters);
  setSystemValue(11100, 12.7, last->parameters);
  setSystemValue(11101, 5, last->parameters);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(group("TRLV6$_$ABINFISSI_OBJ-"),
            "TRLV6$_$ABINFISSI_OBJ- 1000:door 1000:FINESTRE 1000:Last insert parameters 1000: "
            "1000: 1040:0 1000: 1070:12 1040:140 1040:0 1040:0 1070:0 1040:0 1040:0 1040:0 "
            "1070:0 1000: 1070:0 1000: 1000: 1040:0 1070:12 1040:0");
}

// A kind other than the ones that get translated, as "windows" becomes FINESTRE, goes out
// unchanged. Its two integers come from 11101 and 11107.
TEST_F(InsertTest, OpeningKindOfItsOwnIsStoredAsItIs) {
  makeObject(kStraightWallOpening);
  setSystemText(11102, "SKYLIGHTS", last->parameters);
  setSystemValue(11100, 3, last->parameters);
  setSystemValue(11101, 4, last->parameters);
  setSystemValue(11107, 8, last->parameters);
  ASSERT_EQ(write(), 1);
  const std::string schedule = group("TRLV6$_$ABINFISSI_OBJ-");
  EXPECT_EQ(schedule.rfind("TRLV6$_$ABINFISSI_OBJ- 1000:door 1000:SKYLIGHTS ", 0), 0u)
      << schedule;
  EXPECT_NE(schedule.find("1000: 1070:4 1040:0"), std::string::npos) << schedule;
  EXPECT_NE(schedule.find("1040:0 1070:8 1040:0"), std::string::npos) << schedule;
}

// Which groups an object carries, by its type and what its sections left.
TEST_F(InsertTest, GroupsFollowTheirConditionsInOrder) {
  struct Case {
    const char* what;
    int type;
    std::function<void(ObjectContext&)> setUp;
    std::vector<std::string> names;
  };
  // Each row lists its groups in the order they are written. These two are in every row but the
  // block-only one, which has no parameter group.
  const std::string params = "TRLV5$_$PARAMETRI-", spec = "TRLV5$_$PARASPEC-";
  const Case cases[] = {
      {"block only", kBlockOnly, [](ObjectContext&) {}, {spec}},
      {"pillar with its outline", kPillar,
       [this](ObjectContext& c) { addPoint(c.cut2D1, {1, 1, 0}); },
       {params, spec, "TRLV5$_$PILASTROSTR-"}},
      {"pillar without an outline", kPillar, [](ObjectContext&) {}, {params, spec}},
      {"outline of another type", kFreePoint,
       [this](ObjectContext& c) { addPoint(c.cut2D1, {1, 1, 0}); }, {params, spec}},
      {"handrail records of a stair", kStairCutByRatio,
       [](ObjectContext& c) { c.handrails.emplace_back(); },
       {params, spec, "TRLV5$_$DATICMANOSCALA-"}},
      {"corner handrail", kStairCornerHandrail,
       [](ObjectContext& c) { c.handrails.emplace_back(); },
       {params, spec, "TRLV5$_$DATICMANO-", "TRLV5$_$DATICMANOSCALA-"}},
      {"separator", kSeparator, [](ObjectContext&) {}, {params, spec, "TRLV6$_$SEPARATORE-"}},
      {"openings table", kOpeningsTableHeader, [](ObjectContext&) {},
       {params, spec, "TRLV6$_$ABINFISSI_TAB-"}},
      {"curved wall opening", kCurvedWall, [](ObjectContext&) {},
       {params, spec, "TRLV5$_$TAG3DISTR-", "TRLV6$_$ABINFISSI_OBJ-"}},
      {"every list of a free object", kFreePoint,
       [this](ObjectContext& c) {
         // The lines below fill the lists behind the optional groups. The hole polygon's group is
         // the only one expected ahead of the parameters.
         addPoint(c.holePolygon, {1, 0, 0}, 1);
         c.layerChanges.emplace_back("A", "WALLS");
         c.structurePlanes.emplace_back();
         addPoint(c.structurePlanes.back().outline, {0, 0, 0});
         addPoint(c.islandPoints, {0, 0, 0});
         c.components.push_back({"C", "a", "b"});
         addPoint(c.deductionPolygon, {0, 0, 0});
         setSystemText(11097, "FURNITURE", c.parameters);
       },
       {"TRLV5$_$POLIGFALDA-", params, spec, "TRLV11CAD$_$CAMBIOLAYER-",
        "TRLV7$_$INFOSCALEST3D-", "TRLV5$_$ISOLTRATT-", "TRLV5$_$TERNACOMP-",
        "TRLV7$_$DETCOMPSCALE-", "TRLV6$_$ABGENERICI_OBJ-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeObject(c.type);
    // Has to follow makeObject, because it fills the object that call has just put in last.
    c.setUp(*last);
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(applications(), c.names);
  }
}

TEST_F(InsertTest, SeparatorAndTableHeaderValues) {
  makeObject(kSeparator);
  last->insertionPoint = {1, 2, 0};
  last->elevation = 5;
  // The second point lies the length in parameter 40 away at the angle in 30: 4 at a quarter turn
  // leads from (1,2,5) to (1,6,5).
  setSystemValue(30, std::numbers::pi / 2, last->parameters);
  setSystemValue(40, 4, last->parameters);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(group("TRLV6$_$SEPARATORE-"), "TRLV6$_$SEPARATORE- 1011:(1,2,5) 1011:(1,6,5)");
  makeObject(kOpeningsTableHeader);
  setSystemText(41, "Doors", last->parameters);
  setSystemText(79, "T1", last->parameters);
  setSystemValue(40, -2.8, last->parameters);
  ASSERT_EQ(write(), 1);
  EXPECT_EQ(group("TRLV6$_$ABINFISSI_TAB-"),
            "TRLV6$_$ABINFISSI_TAB- 1000:Doors 1000:T1 1070:-2");
}

// A 16-bit item holds what a real parameter gives, truncated and kept within its range.
TEST_F(InsertTest, IntegerItemsStayWithinSixteenBits) {
  // The range ends at 32767 and -32768. Converting a NaN or a real outside the integer type's
  // range is undefined in C++, so the value has to be limited before it is converted.
  for (auto [value, item] : {std::pair{-2.8, "1070:-2"}, {1e9, "1070:32767"}, {-1e9, "1070:-32768"},
                             {std::nan(""), "1070:0"}}) {
    SCOPED_TRACE(value);
    makeObject(kOpeningsTableHeader);
    setSystemValue(40, value, last->parameters);
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(group("TRLV6$_$ABINFISSI_TAB-"), std::string("TRLV6$_$ABINFISSI_TAB- 1000: 1000: ") + item);
  }
}

// The fixed point is stored in the definition's coordinates, whatever the object's scale.
TEST_F(InsertTest, FixedPointIsStoredBeforeTheScale) {
  // The context holds its fixed points scaled, (6,8,5) at scale 2 and (-3,-4,5) at -1, and
  // dividing by the scale gives (3,4,5) each time.
  for (double s : {1.0, -1.0, 2.0}) {
    SCOPED_TRACE(s);
    makeObject(kFreePoint);
    last->scale = {s, s, 1.0};
    // Empties the list first, so that index 2 means the second point added below.
    last->fixedPoints.reset();
    addPoint(last->fixedPoints, Point3{0, 0, 0});
    addPoint(last->fixedPoints, Point3{3 * s, 4 * s, 5});
    last->fixedPointIndex = 2;
    ASSERT_EQ(write(), 1);
    EXPECT_NE(group("TRLV5$_$PARAMETRI-").find("1070:2 1010:(3,4,5) 1070:2"), std::string::npos)
        << group("TRLV5$_$PARAMETRI-");
  }
}

// The result is -1, against 1 for a reference that was made. The block gets an attribute
// definition so that there is something that could wrongly follow the refused reference.
TEST_F(InsertTest, RefusedReferenceMakesNothingElse) {
  makeObject(kFreePoint, "ATTDEF\nA\n(0 0 0) (\"STANDARD\") (2) (0) (0) (\"v\") (0) (\"TAG\") "
                         "(\"Prompt\")\n");
  // Changed only after makeObject, so that the reference names a block the drawing does not have.
  last->blockName = "NOSUCHBLOCK";
  ads_name before{0, 0};
  acdbEntLast(before);
  test::startTranscript();
  EXPECT_EQ(write(), -1);
  EXPECT_NE(test::printed().find("\nThe object's block reference could not be made in the drawing"),
            std::string::npos);
  ads_name after{0, 0};
  acdbEntLast(after);
  // The same last entity before and after means that nothing was appended to the drawing.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_TRUE(groups().empty());
}

}  // namespace
}  // namespace trlv
