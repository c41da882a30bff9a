// The parameters a room gives the label, row, header or total being generated: constants of
// type R or S, the definition's fields by number, the floor height for a missing 70.
#include <gtest/gtest.h>

#include <string>

#include "core/floors/floor_table.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "room_calculation_fixture.h"

namespace trlv::test {
namespace {

// Checks the numbered parameters that setLabelParameters writes into a calculator's object
// context. No room is measured: the measured helper plants the results directly in the calculator,
// parametersOf gives it a new context and runs the method, and each test looks the parameters up
// by number. The cases cover a full definition, one without a height, and a calculator with no
// context.
constexpr double kTol = 1e-9;

class LabelParametersTest : public RoomCalculationTest {
 protected:
  // The calculator's parameters set into a fresh context.
  const ParameterList& parametersOf(CCALCVANI& calculator) {
    // The returned list belongs to this context, so it is valid only while the calculator lives
    // and until the next call replaces the context.
    calculator.context = std::make_unique<ObjectContext>();
    calculator.setLabelParameters();
    return calculator.context->parameters;
  }
  // Returns the calculator it was given, so that a test can set one more member in the same
  // statement.
  static CCALCVANI& measured(CCALCVANI& c) {
    c.tablePoint = {12.5, -40, 0};
    c.headerParameter40 = 3;
    c.leaderFlag = 1;
    c.decimals = 3;
    c.tableName = "FLOOR 1";
    c.netAreaLiving = 200000;
    c.windowsArea = 1.5;
    c.openingsArea = 2.5;
    c.perimeter = 1800;
    c.ventilationArea = 3.5;
    c.wallPerimeter = 1600;
    c.surface = 686000;
    c.fixedWindowArea = true;
    c.fixedVentArea = true;
    return c;
  }
};

TEST_F(LabelParametersTest, EveryParameterIsAConstantOfTheTable) {
  setSetupReal(13, 0.01);
  setSetupText(113, "TITLES");
  setSetupText(114, "VALUES");
  CCALCVANI calculator;
  // Field 79 carries a text although the table name is set too: the expected 79 is "FLOOR 1", so
  // the table name wins. Field 81 is not numeric and is expected as 0.
  measured(calculator).definition =
      fields({{70, "270"}, {71, "1"}, {75, "KITCHEN"}, {78, "7"}, {79, "from the field"}, {83, "x"},
              {81, "not a number"}});
  const ParameterList& list = parametersOf(calculator);
  // Fields absent from the definition, such as 72 to 74, are expected as 0 rather than missing. 68
  // is the net area times the height, 200000 * 270 = 54000000.
  struct Real {
    int number;
    double value;
  } reals[] = {{55, 12.5}, {56, -40},     {40, 3},    {19, 1},       {45, 3},    {46, 0},
               {47, 0.01}, {48, getScaleValue(4)},   {70, 270},     {71, 1},    {72, 0},
               {73, 0},    {74, 0},       {78, 7},    {80, 0},       {81, 0},    {60, 200000},
               {61, 1.5},  {62, 2.5},     {63, 1800}, {64, 0},       {65, 3.5},  {66, 6},
               {67, 1600}, {68, 200000 * 270.0},      {69, 686000}};
  for (const Real& r : reals) {
    SCOPED_TRACE(r.number);
    const ParameterRecord* p = findParameter(r.number, list);
    // Stops the test before a missing parameter is dereferenced.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->typeLetter, 'R');
    EXPECT_EQ(p->kind, kConstant);
    EXPECT_EQ(p->important, 0);
    EXPECT_NEAR(p->value, r.value, kTol);
  }
  // Text fields the definition lacks must still be present, as empty strings.
  struct Text {
    int number;
    const char* text;
  } texts[] = {{49, "TITLES"}, {50, "VALUES"}, {75, "KITCHEN"}, {76, ""}, {77, ""},
               {79, "FLOOR 1"}, {82, ""},       {83, "x"},       {84, ""}};
  for (const Text& t : texts) {
    SCOPED_TRACE(t.number);
    const ParameterRecord* p = findParameter(t.number, list);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->typeLetter, 'S');
    EXPECT_EQ(p->important, 0);
    EXPECT_EQ(p->text, t.text);
  }
}

TEST_F(LabelParametersTest, WithoutField70TheHeightIsTheFloorsAndTheVolumeFollowsIt) {
  CCALCVANI calculator;
  // The non-living area is set beside the living one to show that the volume takes both: 200000 +
  // 1000 = 201000.
  measured(calculator).netAreaNonLiving = 1000;
  const ParameterList& list = parametersOf(calculator);
  const double floorHeight = getFloorHeight(0.0);
  // With a floor height of 0 the two comparisons below would also pass for parameters left at 0.
  ASSERT_GT(floorHeight, 0.0);
  EXPECT_NEAR(findParameter(70, list)->value, floorHeight, kTol);
  EXPECT_NEAR(findParameter(68, list)->value, 201000 * floorHeight, kTol);
  EXPECT_EQ(findParameter(66, list)->value, 6.0);  // exact: the flags 2 + 4
}

TEST_F(LabelParametersTest, NothingIsSetWithoutAContext) {
  CCALCVANI calculator;
  // The call must neither fail on the empty context nor create one.
  calculator.setLabelParameters();
  EXPECT_FALSE(calculator.context);
}

}  // namespace
}  // namespace trlv::test
