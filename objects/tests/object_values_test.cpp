// An object's values read back from what its insertion wrote, the values a replacing object
// inherits, and the numbering after an insertion.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "testing/test_tolerances.h"
#include "core/records/setup_record.h"
#include "objects/object_values.h"
#include "objects/tests/insert_fixture.h"

namespace trlv {
namespace {

// Writes an object into the drawing, reads it back into a second context and compares the two. A
// test prepares the object held in last, write() stores it, freshContext() makes an empty
// counterpart and load() fills that from the newest insert. The order matters, since load() reads
// what was written and not what last holds. The closing tests use the same objects to check what a
// replacing object inherits and how numbers advance.
class ObjectValuesTest : public test::InsertTest {
 protected:
  // A fresh context of the same definition, with the user-assigned parameters it declares.
  ObjectContextPtr freshContext(int type) {
    ObjectContextPtr fresh = createObjectContext("door");
    fresh->definitionFile = "door";
    fresh->objectType = type;
    // setUser takes no context, so the fresh one stands in for last while its two parameters are
    // declared. The second swap puts the written object back, which the tests still compare
    // against.
    std::swap(last, fresh);
    setUser(5, 'R', 0.0);
    setUser(7, 'S', 0.0, "pine");
    std::swap(last, fresh);
    return fresh;
  }
  int load(ObjectContext& context, ParamSetChoice& choice, bool sameFile = true) {
    ads_name insert;
    // -99 tells a drawing without an insert from the 1 and -1 that the tests expect of loading.
    if (!lastInsert(insert)) return -99;
    return loadValuesFromObject(context, insert, choice, sameFile);
  }
};

// A missing parameter gives -999, which no test here stores, so a check for 0 fails when the
// parameter is absent instead of passing by accident.
double valueOf(const ObjectContext& context, int number) {
  const ParameterRecord* record = findParameter(number, context.parameters);
  return record != nullptr ? record->value : -999.0;
}

// The same object goes through three scales, and a negative x scale must also come back as the
// mirrored flag.
TEST_F(ObjectValuesTest, ObjectComesBackAsItWasWritten) {
  struct Case {
    const char* what;
    std::array<double, 3> scale;
  };
  for (const Case& c : {Case{"plain", {1, 1, 1}}, Case{"mirrored", {-1, 1, 1}},
                        Case{"scale 2", {2, 2, 2}}}) {
    SCOPED_TRACE(c.what);
    makeObject(kFreePoint);
    last->parameterSetName = "Oak";
    last->rotation = 0.5;
    last->insertionPoint = {10, 20, 0};
    last->elevation = 3;
    last->alignment = 1;
    last->scale = c.scale;
    last->fixedPoints.reset();
    addPoint(last->fixedPoints, {0, 0, 0});
    // With scale 2 the point (1, 2) is therefore added as (2, 4).
    addPoint(last->fixedPoints, {1 * c.scale[0], 2 * c.scale[1], 0});  // read already scaled
    // The index counts from 1, so 2 means the second point, the one the expected place below is
    // worked out from.
    last->fixedPointIndex = 2;
    last->layerChanges = {{"B", "FRAMES"}, {"A", "WALLS"}};
    setUser(5, 'R', 1.5);
    setUser(7, 'S', 0.0, "oak");
    ASSERT_EQ(write(), 1);
    ObjectContextPtr fresh = freshContext(kFreePoint);
    ParamSetChoice choice;
    ASSERT_EQ(load(*fresh, choice), 1);
    EXPECT_EQ(choice.objectType, kFreePoint);
    EXPECT_EQ(fresh->parameterSetName, "Oak");
    EXPECT_EQ(fresh->fixedPointIndex, 2);
    EXPECT_EQ(fresh->alignment, 1);
    EXPECT_DOUBLE_EQ(fresh->rotation, 0.5);
    EXPECT_EQ(fresh->scale, c.scale);
    EXPECT_EQ(fresh->mirrored, c.scale[0] < 0);
    EXPECT_DOUBLE_EQ(fresh->elevation, 3.0);
    // The object's place is its fixed point in the drawing, at the scale it has.
    const double x = 1 * c.scale[0], y = 2 * c.scale[1];
    // The fixed point is turned by the rotation and added to the insertion point. In the plain
    // case (1, 2) turned by 0.5 gives about (-0.08, 2.23), so the place read back is about (9.92,
    // 22.23) and not the (10, 20) that was written.
    EXPECT_NEAR(fresh->insertionPoint.x, 10 + x * std::cos(0.5) - y * std::sin(0.5), trlvhost::test::kEntityRoundOff);
    EXPECT_NEAR(fresh->insertionPoint.y, 20 + x * std::sin(0.5) + y * std::cos(0.5), trlvhost::test::kEntityRoundOff);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, 5), 1.5);
    EXPECT_EQ(findParameter(7, fresh->parameters)->text, "oak");
    EXPECT_EQ(fresh->layerChanges, last->layerChanges);
  }
}

TEST_F(ObjectValuesTest, FlagsCodeGivesBackEachFlag) {
  struct Case {
    const char* what;
    bool only3D;
    double turned, textsTurned;
  };
  // The codes in the case names are sums: 4 for only3D, 2 for parameter 5001 and 1 for parameter
  // 16. Code 7 has all three on, and each of the others has a single one, so a mixed-up flag
  // shows.
  for (const Case& c : {Case{"code 7", true, 1, 1}, Case{"code 2", false, 1, 0},
                        Case{"code 4", true, 0, 0}, Case{"code 1", false, 0, 1}}) {
    SCOPED_TRACE(c.what);
    makeObject(kFreePoint);
    last->only3D = c.only3D;
    setSystemValue(5001, c.turned, last->parameters);
    setSystemValue(16, c.textsTurned, last->parameters);
    setSystemValue(11010, 5, last->parameters);
    ASSERT_EQ(write(), 1);
    ObjectContextPtr fresh = freshContext(kFreePoint);
    ParamSetChoice choice;
    ASSERT_EQ(load(*fresh, choice), 1);
    EXPECT_EQ(fresh->only3D, c.only3D);
    // A flag written as 0 must come back as no parameter at all, not as a parameter with value 0.
    EXPECT_EQ(findParameter(5001, fresh->parameters) != nullptr, c.turned == 1);
    EXPECT_EQ(findParameter(16, fresh->parameters) != nullptr, c.textsTurned == 1);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, 11010), 5.0);
  }
}

TEST_F(ObjectValuesTest, OpeningSideAndDimensionsOfDoorsAndWindows) {
  struct Case {
    const char* what;
    bool door;
    double side;  // 11108 for a door, 11109 for a window
    double choiceValue;
    int width, height;
  };
  // For a door the choice gets 1 from a stored side of 0.2 and 0 from 0.8, while a window's 0.7
  // arrives unchanged. The stored side itself must come back as written in all three cases.
  for (const Case& c : {Case{"door opening inside", true, 0.2, 1.0, 11027, 11025},
                        Case{"door opening outside", true, 0.8, 0.0, 11027, 11025},
                        Case{"window", false, 0.7, 0.7, 27, 25}}) {
    SCOPED_TRACE(c.what);
    makeObject(kStraightWallOpening);
    // Both number pairs are written for either kind; the case decides which pair is checked after
    // loading.
    for (int n : {11027, 27}) setSystemValue(n, 90, last->parameters);
    for (int n : {11025, 25}) setSystemValue(n, 210, last->parameters);
    if (c.door) setSystemValue(11008, 1, last->parameters);
    setSystemValue(c.door ? 11108 : 11109, c.side, last->parameters);
    setSystemText(11102, c.door ? "DOORS" : "WINDOWS", last->parameters);
    setSystemValue(c.door ? 11101 : 11100, 4, last->parameters);
    ASSERT_EQ(write(), 1);
    ObjectContextPtr fresh = freshContext(kStraightWallOpening);
    // freshContext declares only parameters 5 and 7, so the door's 11008 has to be added before
    // loading.
    if (c.door) setSystemValue(11008, 1, fresh->parameters);
    ParamSetChoice choice;
    ASSERT_EQ(load(*fresh, choice), 1);
    EXPECT_DOUBLE_EQ(choice.value, c.choiceValue);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, c.width), 90.0);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, c.height), 210.0);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, c.door ? 11101 : 11100), 4.0);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, c.door ? 11108 : 11109), c.side);
    EXPECT_EQ(findParameter(c.width, fresh->parameters)->important, 0);
  }
}

TEST_F(ObjectValuesTest, ObjectsThatDoNotFitAreRefused) {
  makeObject(kStairCutByRatio);
  ASSERT_EQ(write(), 1);
  struct Case {
    const char* what;
    const char* file;
    bool sameFile;
    int expectedType;
    int result;
  };
  // One stair is read with different demands: the file name must match, apart from its case,
  // unless sameFile is false. The two stair types stand for each other, but a free point does not
  // stand for a stair.
  for (const Case& c : {Case{"another file", "stair", true, 0, -1},
                        Case{"another file allowed", "stair", false, 0, 1},
                        Case{"the file in other case", "DOOR", true, 0, 1},
                        Case{"another type", "door", true, kFreePoint, -1},
                        Case{"the other stair type", "door", true, kStairCutByRiser, 1}}) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr fresh = freshContext(kFreePoint);
    fresh->definitionFile = c.file;
    ParamSetChoice choice;
    // The type demanded is the one in the choice, and 0 demands none: the context is a free point
    // in every case, yet the stair still loads.
    choice.objectType = c.expectedType;
    EXPECT_EQ(load(*fresh, choice, c.sameFile), c.result);
  }
  const Point3 a{0, 0, 0}, b{1, 0, 0};
  // The list takes each point as the address of its x, so Point3 must keep x, y and z next to each
  // other.
  ResbufPtr lineData(acutBuildList(RTDXF0, "LINE", 10, &a.x, 11, &b.x, 0));
  ASSERT_EQ(acdbEntMake(lineData.get()), RTNORM);
  ads_name line;
  ASSERT_EQ(acdbEntLast(line), RTNORM);
  ObjectContextPtr fresh = freshContext(kFreePoint);
  ParamSetChoice choice;
  EXPECT_EQ(loadValuesFromObject(*fresh, line, choice, false), -1);  // no object data at all
}

// A stair stores which of 11001 to 11003 is on; the kind of its rule decides which of 4 and 5
// the user gives.
TEST_F(ObjectValuesTest, StairGetsBackItsSwitchAndRule) {
  for (int type : {kStairCutByRatio, kStairCutByRiser}) {
    SCOPED_TRACE(type);
    makeObject(type);
    setSystemValue(11003, 1, last->parameters);
    ASSERT_EQ(write(), 1);
    ObjectContextPtr fresh = freshContext(type);
    // Both runs declare 4 and 5 in the same way, yet the kinds expected at the end are opposite,
    // so they must follow the stair's type.
    test::setUserParameter(fresh->parameters, 4, 'D', 0);
    setSystemValue(5, 0, fresh->parameters);
    ParamSetChoice choice;
    ASSERT_EQ(load(*fresh, choice), 1);
    // As valueOf gives -999 for a missing parameter, the two zeros show that the switches that are
    // off are present too.
    EXPECT_EQ(valueOf(*fresh, 11001), 0.0);
    EXPECT_EQ(valueOf(*fresh, 11002), 0.0);
    EXPECT_EQ(valueOf(*fresh, 11003), 1.0);
    const bool byRatio = type == kStairCutByRatio;
    EXPECT_EQ(findParameter(5, fresh->parameters)->kind, byRatio ? kConstant : kUserAssigned);
    EXPECT_EQ(findParameter(4, fresh->parameters)->kind, byRatio ? kUserAssigned : kConstant);
  }
}

TEST_F(ObjectValuesTest, HandrailIsReadFromItsValues) {
  makeObject(kStairSideHandrail);
  HandrailData rail;
  rail.values = {1, 2, 3, 4, 5, 6, 7};
  last->handrails.push_back(rail);
  last->rotation = 0.25;
  last->insertionPoint = {4, 5, 0};
  ASSERT_EQ(write(), 1);
  ObjectContextPtr fresh = freshContext(kStairSideHandrail);
  ParamSetChoice choice;
  ASSERT_EQ(load(*fresh, choice), 1);
  ASSERT_EQ(fresh->handrails.size(), 1u);
  const HandrailData& read = fresh->handrails.front();
  // Two values do not come back as written: the fifth is 1 instead of 5, and the seventh is the
  // object's rotation, 0.25, instead of 7.
  EXPECT_EQ(read.values, (std::array<double, 7>{1, 2, 3, 4, 1, 6, 0.25}));
  EXPECT_EQ(read.points[0].x, 4.0);
  EXPECT_EQ(read.points[0].y, 5.0);
}

TEST_F(ObjectValuesTest, DoorReplacingAWindowDoesNotTakeItsNumber) {
  makeObject(kStraightWallOpening);
  setSystemText(11102, "WINDOWS", last->parameters);
  setSystemValue(11100, 7, last->parameters);
  setSystemValue(25, 140, last->parameters);
  last->rotation = std::numbers::pi / 2;
  ASSERT_EQ(write(), 1);
  ads_name window;
  // The window is looked up once, because neither case writes a new object and both replace the
  // same one.
  ASSERT_TRUE(lastInsert(window));
  struct Case {
    const char* what;
    const char* kind;
    int number;
    bool copied;
  };
  for (const Case& c : {Case{"door", "DOORS", 11101, false}, Case{"window", "WINDOWS", 11100, true}}) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr fresh = freshContext(kStraightWallOpening);
    setSystemText(11102, c.kind, fresh->parameters);
    inheritReplacedValues(*fresh, *last, window);
    EXPECT_EQ(findParameter(11100, fresh->parameters) != nullptr, c.copied);
    // The window's 7 must not turn up under the door's number 11101 either.
    EXPECT_EQ(findParameter(11101, fresh->parameters), nullptr);
    EXPECT_EQ(findParameter(25, fresh->parameters) != nullptr, c.copied);
    // The rotation passes to either kind, unlike the number and parameter 25, which only a window
    // takes over.
    EXPECT_DOUBLE_EQ(fresh->rotation, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(valueOf(*fresh, 16), 1.0);
  }
}

TEST_F(ObjectValuesTest, NumberingTakesTheNextLetterOrNumber) {
  makeObject(kProgressiveLabel);
  // The setup value holds the letter's character code: 65 is A, so advancing must leave 66 there
  // and B in the parameter.
  setSetupInt(235, 65);
  setSystemText(11034, "A", last->parameters);
  advanceObjectNumbering(*last, true);
  EXPECT_EQ(findParameter(11034, last->parameters)->text, "B");
  int variable = 0;
  ASSERT_TRUE(getSetupInt(235, variable));
  EXPECT_EQ(variable, 66);

  // The same label now holds a number, counted in setup value 201 instead of 235, and 9 becomes
  // 10.
  setSetupInt(201, 9);
  setSystemValue(11034, 9, last->parameters);
  advanceObjectNumbering(*last, true);
  EXPECT_DOUBLE_EQ(valueOf(*last, 11034), 10.0);

  // With false as the second argument the category in 11102 picks the counter, whatever its case:
  // windows go from 3 to 4 in 11100, doors from 20 to 21 in 11101.
  setSetupInt(117, 3);
  setSetupInt(116, 20);
  setSystemText(11102, "windows", last->parameters);
  advanceObjectNumbering(*last, false);
  EXPECT_DOUBLE_EQ(valueOf(*last, 11100), 4.0);
  setSystemText(11102, "DOORS", last->parameters);
  advanceObjectNumbering(*last, false);
  EXPECT_DOUBLE_EQ(valueOf(*last, 11101), 21.0);
}

}  // namespace
}  // namespace trlv
