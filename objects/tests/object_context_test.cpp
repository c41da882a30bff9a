// The object context: initial values, the object type from the parameters, the parameter
// list operations, the fixed points and the system values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/records/setup_record.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/parameters/system_parameters.h"
#include "objects/tests/objects_fixture.h"

namespace trlv {
namespace {

class ObjectContextTest : public test::ObjectsTest {
 protected:
  // The expression goes into description and value is left alone, so what a test reads back was
  // worked out from the text: "11.9" for parameter 3 ends as object type 11.
  static ParameterRecord computed(int number, const char* expression) {
    ParameterRecord fields;
    fields.number = number;
    fields.kind = kComputed;
    fields.typeLetter = 'R';
    fields.description = expression;
    return fields;
  }
  // Appends at the tail, so the order of the calls is the order of the points, the first one
  // having index 1. The context's pointer owns the first node, and the later ones hang from it
  // through next.
  static void addFixedPoint(ObjectContext& context, double x, int kind) {
    PointNode* node = newPointNode(x, 0, 0, 0, kind, 0, 0);
    if (!context.fixedPoints) {
      context.fixedPoints.reset(node);
      return;
    }
    PointNode* last = context.fixedPoints.get();
    while (last->next != nullptr) last = last->next;
    last->next = node;
  }
};

TEST_F(ObjectContextTest, TheLayerFileFollowsTheName) {
  EXPECT_EQ(createObjectContext("tcdoor")->layerFile, "TCLAYERC.DEF");
  EXPECT_EQ(createObjectContext("door")->layerFile, "LAYERC.DEF");
  ObjectContextPtr context = createObjectContext("door");
  EXPECT_EQ(context->parameterSetName, "Last insert parameters");
  EXPECT_EQ(context->definitionFile, "door");
  EXPECT_EQ(freeObjectContext(std::move(context)), nullptr);
  EXPECT_EQ(freeObjectContext(nullptr), nullptr);
}

TEST_F(ObjectContextTest, TheObjectTypeComesFromParameterThree) {
  // This has to be set before the contexts are made, because only3D is expected to be true
  // straight after creation.
  setSetupInt(134, 1);  // INS_APER_SOLO3D
  struct Case {
    const char* what;
    const char* expression;
    int type;
    bool only3D;
  };
  const Case cases[] = {
      {"a real is truncated", "11.9", 11, true},
      {"a free point clears only3D", "10", 10, false},
      {"a wall corner keeps it", "18", 18, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new context for each case, as type 10 clears only3D and the next case must start with it
    // true.
    ObjectContextPtr context = createObjectContext("x");
    EXPECT_TRUE(context->only3D);
    setParameter(computed(3, c.expression), context->parameters);
    setObjectTypeFromParameters(*context);
    EXPECT_EQ(context->objectType, c.type);
    EXPECT_EQ(context->hostKind, c.type);
    EXPECT_EQ(context->only3D, c.only3D);
  }
}

// Parameter 3 asks for type 14, but with setup integers 8 at 0 and 6 at 2 the object becomes type
// 15. Afterwards the user's parameter 4 is a constant, 11003 exists with 1 although the test never
// set it, and the elevation is the 300 of setup real 0.
TEST_F(ObjectContextTest, StairsFollowTheDrawingsStairRule) {
  setSetupInt(8, 0);  // SCALADINTER
  setSetupInt(6, 2);  // RAPSCALEPROSP
  setSetupReal(0, 300.0);
  ObjectContextPtr context = createObjectContext("stair");
  ParameterRecord riser = computed(4, "17");
  riser.kind = kUserAssigned;
  setParameter(riser, context->parameters);
  setParameter(computed(3, "14"), context->parameters);
  setParameter(computed(0, "1"), context->parameters);
  setParameter(computed(29, "1"), context->parameters);
  setObjectTypeFromParameters(*context);
  EXPECT_EQ(context->objectType, 15);
  EXPECT_EQ(context->hostKind, 15);
  EXPECT_EQ(findParameter(4, context->parameters)->kind, kConstant);
  ASSERT_NE(findParameter(11003, context->parameters), nullptr);
  EXPECT_EQ(findParameter(11003, context->parameters)->value, 1.0);
  EXPECT_TRUE(context->elevationGiven);
  EXPECT_EQ(context->elevation, 300.0);
  EXPECT_TRUE(context->repeat);
}

TEST_F(ObjectContextTest, SetParameterKeepsPlaceAndOrderIndex) {
  ParameterList list;
  setParameter(computed(40, "1"), list);
  setParameter(computed(41, "2"), list)->orderIndex = 3;
  ParameterRecord changed = computed(41, "5");
  changed.kind = kUserAssigned;
  changed.description = "Width:";
  ParameterRecord* record = setParameter(changed, list);
  // A duplicate put at the end would pass this line too. The order index 3, which changed was
  // never given, shows that the old record was updated in place.
  EXPECT_EQ(record, &list.back());
  EXPECT_EQ(record->orderIndex, 3);
  EXPECT_EQ(record->description, "Width:");
  EXPECT_EQ(record->workIndex, -1);
  // Both start with other contents so that the reset shows: the lookup of a missing number returns
  // null and still clears them.
  double value = 7.0;
  std::string text = "old";
  EXPECT_EQ(getParameterValue(99, value, text, list), nullptr);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(text, "");
  freeParameterList(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(ObjectContextTest, FixedPointRequestsAndTheNextPoint) {
  ObjectContextPtr context = createObjectContext("x");
  addFixedPoint(*context, 0, 0);
  addFixedPoint(*context, 1, 2);
  addFixedPoint(*context, 2, 0);
  addFixedPoint(*context, 3, 3);
  struct Case {
    int request;
    int result;
    int index;
  };
  // From index 3, the point at x 2, request 1 moves to the fourth point and request 2 to the
  // first, while request 7 returns 0 and leaves the index alone.
  const Case cases[] = {{0, 1, 3}, {1, 3, 4}, {2, 0, 1}, {3, 2, 3}, {7, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    context->fixedPointIndex = 3;
    Point3 point;
    EXPECT_EQ(selectFixedPoint(*context, point, c.request), c.result);
    EXPECT_EQ(context->fixedPointIndex, c.index);
  }
  // The fourth point, of kind 3, is not taken, so the step from index 3 ends at 1.
  context->fixedPointIndex = 3;
  Point3 given{2, 0, 0};
  Point3 next;
  nextFixedPoint(given, *context, next, 0);
  EXPECT_EQ(context->fixedPointIndex, 1) << "wraps to the first point";
  EXPECT_EQ(next.x, 0.0);
  // Index 9 lies past the four points, and the first point's values come back. kind starts at -1,
  // so the expected 0 must have been written by the call.
  context->fixedPointIndex = 9;
  int kind = -1;
  currentFixedPoint(*context, next, kind);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(next.x, 0.0);
}

TEST_F(ObjectContextTest, SystemValuesComeFromTheDrawing) {
  setSetupReal(5, 2.5);    // SFTMTCM
  setSetupInt(25, 32);     // SALLINTXTQ
  // 2 + 16 + 32 is 50, which parameter 10000 holds whole, while 10001 and 10004 come out as 1 and
  // 10002 and 10005 as 0.
  setSetupInt(3, 2 | 16 | 32);  // CALC_INT_SEZ
  setSetupReal(0, 120.5);  // SQPAV
  setSetupText(111, "MYDIM");
  ObjectContextPtr context = createObjectContext("x");
  loadSystemParameters(*context);
  setOpeningsTableParameters(*context, "TABLE1");
  struct Case {
    int number;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {7, 2.5, ""},      {9, 2, ""},       {11009, 3, ""},   {15, std::acos(-1.0), ""},
      {10001, 1, ""},    {10002, 0, ""},   {10004, 1, ""},   {10005, 0, ""},
      {2, 0, "MYDIM"},   {11030, 0, "0"},  {11035, 0, "120.5"}, {41, 0, "TABLE1"},
      {10000, 50, ""},   {25, 70, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const ParameterRecord* record = findParameter(c.number, context->parameters);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, kConstant);
    EXPECT_DOUBLE_EQ(record->value, c.value);
    EXPECT_EQ(record->text, c.text);
  }
  EXPECT_EQ(context->parameters.front().number, 11031) << "set in the fixed order";
}

}  // namespace
}  // namespace trlv
