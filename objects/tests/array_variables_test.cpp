// The steps of an ARRAY_VARN block: variables evaluated per step in place of the object's
// parameters, and the object's own values back afterwards however the array ended.
#include <gtest/gtest.h>

#include "core/records/setup_record.h"
#include "objects/definitions/array_variables.h"
#include "objects/tests/objects_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::printed;
using test::startTranscript;

// The records depend on each other: 41 reads 40, and 42 reads 60, which the object lacks. The
// tests evaluate array variables over them and then compare with the values set here, so a
// leftover of a step shows in the replaced parameters and in those computed from them.
class ArrayVariablesTest : public test::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    setSetupReal(5, 10.0);  // the unit factor
    add(40, kUserAssigned, "Width:", 5);
    add(41, kComputed, "$40 * 2", 10);
    add(42, kComputed, "$60 + 1", 1);  // 60 exists only while the array is drawn
  }

  void add(int number, int kind, const char* description, double value) {
    ParameterRecord record;
    record.number = number;
    record.kind = static_cast<std::int16_t>(kind);
    record.typeLetter = 'R';
    record.description = description;
    record.value = value;
    setParameter(record, context.parameters);
  }

  // Variables are appended and their order counts, since a later one may read the value an earlier
  // one has at the same step. A scaled result is multiplied by the unit factor, 10 here.
  static void addVariable(ArrayVariables& variables, int number, const char* expression,
                          bool scaled = false) {
    ParameterRecord record;
    record.number = number;
    record.kind = kComputed;
    record.typeLetter = 'R';
    record.description = expression;
    record.scaled = scaled ? 1 : 0;
    variables.variables.push_back(record);
  }

  // An absent parameter gives -1, so it cannot be mistaken for the 0 that variable 40 has at step
  // 0.
  double value(int number) {
    const ParameterRecord* record = findParameter(number, context.parameters);
    return record != nullptr ? record->value : -1.0;
  }

  // The object's own values, as before the array.
  void expectRestored() {
    EXPECT_EQ(value(40), 5);
    EXPECT_EQ(value(41), 10);
    EXPECT_EQ(findParameter(60, context.parameters), nullptr);
    EXPECT_EQ(value(42), 1);
    // The array's record for 40 is a computed one, so the kind has to come back along with the
    // value.
    EXPECT_EQ(findParameter(40, context.parameters)->kind, kUserAssigned);
  }

  ObjectContext context;
};

TEST_F(ArrayVariablesTest, EachStepSeesItsNumberAndTheRestoreGivesTheOriginalsBack) {
  ArrayVariables variables;
  addVariable(variables, 40, "N * 10");
  addVariable(variables, 60, "N + $40", true);  // sees this step's 40
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(evaluateArrayVariables(variables, step, context), 1);
    EXPECT_EQ(value(40), step * 10);
    // At step 2, 40 is 20 and 60 is (2 + 20) * 10 = 220, so 42 becomes 221.
    EXPECT_EQ(value(60), (step + step * 10) * 10.0);
    EXPECT_EQ(value(41), step * 20) << "the object's computed parameters follow the step";
    EXPECT_EQ(value(42), (step + step * 10) * 10.0 + 1);
  }
  EXPECT_EQ(restoreArrayVariables(variables, context), 1);
  EXPECT_TRUE(variables.variables.empty());
  expectRestored();
  EXPECT_EQ(value(42), 1) << "the absent 60 reads 0 again";
}

// Decimals of 1000 cannot be written, so "e" fails at step 1 and not at step 0.
TEST_F(ArrayVariablesTest, AFailedStepRestoresAndFrees) {
  struct Case {
    const char* what;
    const char* variable;          // variable 60, after 40 = N * 1000
    const char* objectExpression;  // parameter 41 of the object
    const char* message;
  };
  const Case cases[] = {
      {"a variable fails", "e(0 $40 $41)", "$40 * 2",
       "\nError: invalid $ code  in expression :TEXT"
       "\nError: invalid $ code  in expression: ARRAY_VARN"},
      {"the object's parameters fail", "1", "$40 * 2 + e(0 $40 $42)",
       "\nError: invalid $ code  in expression :TEXT"
       "\nError: invalid $ code  in expression: $40 * 2 + e(0 $40 $42)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The context passes from case to case, so the second case also relies on the restore of the
    // first.
    add(41, kComputed, c.objectExpression, 10);
    ArrayVariables variables;
    addVariable(variables, 40, "N * 1000");
    addVariable(variables, 60, c.variable);
    ASSERT_EQ(evaluateArrayVariables(variables, 0, context), 1);
    EXPECT_EQ(value(40), 0);
    startTranscript();
    // The failing call itself puts the object back and empties the list: no
    // restoreArrayVariables() follows, yet the checks below must hold. The second message line
    // tells what failed, ARRAY_VARN for a variable or the expression itself for a parameter.
    EXPECT_EQ(evaluateArrayVariables(variables, 1, context), 0);
    EXPECT_EQ(printed(), c.message);
    EXPECT_TRUE(variables.variables.empty());
    expectRestored();
  }
}

TEST_F(ArrayVariablesTest, ANestedArrayGivesTheOuterStepValueBack) {
  ArrayVariables outer;
  addVariable(outer, 40, "N + 1");
  ArrayVariables inner;
  addVariable(inner, 40, "N * 100");
  ASSERT_EQ(evaluateArrayVariables(outer, 2, context), 1);
  ASSERT_EQ(evaluateArrayVariables(inner, 5, context), 1);
  EXPECT_EQ(value(40), 500);
  // Arrays are undone innermost first: this brings back the outer step's 2 + 1 = 3, with 41
  // computed anew as 6, and only the outer restore brings back 5.
  restoreArrayVariables(inner, context);
  EXPECT_EQ(value(40), 3);
  EXPECT_EQ(value(41), 6);
  restoreArrayVariables(outer, context);
  expectRestored();
}

TEST_F(ArrayVariablesTest, NoVariablesAndNoStepsChangeNothing) {
  ArrayVariables variables;
  EXPECT_EQ(evaluateArrayVariables(variables, 4, context), 1);
  addVariable(variables, 40, "N");
  // No step was evaluated, so the restore has nothing to put back; it still succeeds and leaves
  // the user's 40 in place.
  EXPECT_EQ(restoreArrayVariables(variables, context), 1);  // an array of count 0
  expectRestored();
}

}  // namespace
}  // namespace trlv
