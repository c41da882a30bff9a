// The VAR and TYPO sections: the cases of the parameter lines and of the parameter sets.
#include <gtest/gtest.h>

#include "core/records/setup_record.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/tests/objects_fixture.h"
#include "transcript.h"

namespace trlv {
namespace {

// Sections are parsed from lines held in memory, so a test needs no definition file: it makes a
// context with withText and hands it to the parsers.
class ParameterSectionsTest : public test::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    setSetupReal(5, 10.0);  // the unit factor
  }
  ObjectContextPtr withText(const std::string& text) {
    ObjectContextPtr context = createObjectContext("x");
    // The lines are put straight into the context, in the place where the parsers look for a
    // loaded definition.
    context->lines = std::make_unique<DefinitionLines>();
    context->lines->lines = splitDefinitionText(text);
    return context;
  }
};

TEST_F(ParameterSectionsTest, VarLines) {
  struct Case {
    const char* what;
    const char* text;
    // 0 is success and -1 a section that is absent, has no end or has a line without a usable
    // number. Otherwise the result is the number of the faulty parameter, such as 41 when it
    // repeats the order index 3 of parameter 40.
    int result;
    int number;  // the record checked, 0 for none
    double value;
    char type;
    int kind;
    int important;
    int orderIndex;
    const char* textValue;
  };
  // In a default such as 12A30 the digits before the letter are the order index, the letter is the
  // type and the rest is the value: 12, A and 30. A lower-case letter gives the same type as its
  // capital but sets important to 0. A # expression is worked out while parsing, whereas a $
  // expression leaves the value at 0.
  const Case cases[] = {
      {"no END_VAR", "VAR\n$40 = 5\n", -1, 40, 0, 'R', kComputed, 1, -1, ""},
      {"any E line ends VAR", "VAR\n$40 = 5\nEverything ends\n$41 = 2\n", 0, 40, 0, 'R',
       kComputed, 1, -1, ""},
      {"a computed # number is scaled", "VAR\n#40 = 5\nEND_VAR\n", 0, 40, 50, 'R', kComputed, 1,
       -1, ""},
      {"a computed $ number waits for the evaluation", "VAR\n$40 = 5;remark\nEND_VAR\n", 0, 40, 0,
       'R', kComputed, 1, -1, ""},
      {"a D default on a $ line", "VAR\n$40 =\"Width:\"D30.00\nEND_VAR\n", 0, 40, 300, 'D',
       kUserAssigned, 1, -1, ""},
      {"a D default on a # line", "VAR\n#40 =\"Width:\"D30.00\nEND_VAR\n", 0, 40, 300, 'D',
       kUserAssigned, 1, -1, ""},
      {"an order index", "VAR\n$40 =\"Width:\"12A30\nEND_VAR\n", 0, 40, 30, 'A', kUserAssigned,
       1, 12, ""},
      {"two order indexes 3", "VAR\n$40 =\"A:\"3A1\n$41 =\"B:\"3A1\nEND_VAR\n", 41, 0, 0, 0, 0, 0,
       0, ""},
      {"11034 keeps 0", "VAR\n$11034 =\"Number:\"S\"A7\"\nEND_VAR\n", 0, 11034, 0, 'S',
       kUserAssigned, 1, -1, ""},
      {"a lower-case letter", "VAR\n$40 =\"Width:\"i7\nEND_VAR\n", 0, 40, 7, 'I', kUserAssigned,
       0, -1, ""},
      {"a constant", "VAR\n$40 =\"Oak\"C\nEND_VAR\n", 0, 40, 0, 'S', kConstant, 1, -1, "Oak"},
      {"a text default", "VAR\n$40 =\"Name:\"S\"Oak\"\nEND_VAR\n", 0, 40, 0, 'S', kUserAssigned,
       1, -1, "Oak"},
      {"an unknown letter", "VAR\n$40 =\"Width:\"X7\nEND_VAR\n", 40, 0, 0, 0, 0, 0, 0, ""},
      {"one quote", "VAR\n$40 =\"Width:D7\nEND_VAR\n", 40, 0, 0, 0, 0, 0, 0, ""},
      {"no equals sign", "VAR\n$40 5\nEND_VAR\n", 40, 0, 0, 0, 0, 0, 0, ""},
      {"no number", "VAR\n$x = 5\nEND_VAR\n", -1, 0, 0, 0, 0, 0, 0, ""},
      {"a faulty parameter 0 is no success", "VAR\n$0\nEND_VAR\n", -1, 0, 0, 0, 0, 0, 0, ""},
      {"no VAR section", "TYPO\n", -1, 0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr context = withText(c.text);
    EXPECT_EQ(parseVarSection(true, *context), c.result);
    // Records read before a fault stay in the context, so a failing case can still name one to
    // check: without END_VAR the result is -1, yet parameter 40 is there.
    if (c.number == 0) continue;
    const ParameterRecord* record = findParameter(c.number, context->parameters);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->value, c.value);
    EXPECT_EQ(record->typeLetter, c.type);
    EXPECT_EQ(record->kind, c.kind);
    EXPECT_EQ(record->important, c.important);
    EXPECT_EQ(record->orderIndex, c.orderIndex);
    EXPECT_EQ(record->text, c.textValue);
  }
}

// Parsing with false takes the structure from the lines but leaves values that are already in the
// list alone: 95 survives, where the default D30 would have given 300.
TEST_F(ParameterSectionsTest, WithoutDefaultsTheListsValuesStay) {
  // The minus sign in place of $ is what sets trace to 1 on parameter 40. For the computed 41 the
  // text of its expression is kept as the description.
  ObjectContextPtr context = withText("VAR\n-40 =\"Width:\"D30\n$41 = $40*2\nEND_VAR\n");
  ParameterRecord width;
  width.number = 40;
  width.value = 95.0;
  // The record has to be in the list before the section is parsed, since the parser then updates
  // it in place and it remains the first one.
  setParameter(width, context->parameters);
  EXPECT_EQ(parseVarSection(false, *context), 0);
  const ParameterRecord& first = context->parameters.front();
  EXPECT_EQ(first.number, 40);
  EXPECT_EQ(first.value, 95.0);
  EXPECT_EQ(first.trace, 1);
  EXPECT_EQ(context->parameters.back().description, "$40*2");
}

// Parameter 3 is computed, 40 and 41 are user-assigned. A complete set therefore has to give 40
// and 41 and may not give 3.
constexpr const char* kTwoParameters =
    "VAR\n$3 = 10\n$40 =\"Width:\"D30\n$41 =\"Name:\"S\"Oak\"\nEND_VAR\n";

TEST_F(ParameterSectionsTest, TypoSets) {
  struct Case {
    const char* what;
    const char* typo;
    int result;
    const char* message;
  };
  // A set is closed by the next BEGIN or by END_TYPO, and that is where a missing parameter is
  // noticed. "$40=60" reads without spaces, but a text needs a space between the equals sign and
  // its quote. A remark, an empty line or a missing END_TYPO fails without a message.
  const Case cases[] = {
      {"a complete set", "BEGIN\nSmall\n$40=60\n$41 = \"Pine\"\nEND_TYPO\n", 1, ""},
      {"an undeclared parameter", "BEGIN\nSmall\n$42 = 1\n", -1,
       "The parameter 42 is not defined in the VAR section"},
      {"a computed parameter", "BEGIN\nSmall\n$3 = 1\n", -1,
       "The parameter 3 is not an user assigned parameter"},
      {"a number that does not read", "BEGIN\nSmall\n$40 = wide\n", -1,
       "Parameter 40 is not a correct numeric value for the parameters set:Small"},
      {"a quote right after the equals sign", "BEGIN\nSmall\n$40 = 6\n$41 =\"Pine\"\n", -1,
       "Parameter 41 is not a correct text for the parameters set:Small"},
      {"a missing parameter", "BEGIN\nSmall\n$40 = 6\nBEGIN\n", -1,
       "Parameters set Small missing parameter: 41"},
      {"a remark inside", "BEGIN\nSmall\n; remark\n", -1, ""},
      {"an empty line", "BEGIN\nSmall\n\n", -1, ""},
      {"no END_TYPO", "BEGIN\nSmall\n$40 = 6\n$41 = \"Pine\"\n", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message is compared with the whole transcript, so text left from the case before would
    // make the comparison fail.
    trlvhost::transcript().clear();
    ObjectContextPtr context = withText(std::string(kTwoParameters) + "TYPO\n" + c.typo);
    // VAR has to be parsed first, because the sets are checked against the parameters it declares.
    ASSERT_EQ(parseVarSection(true, *context), 0);
    setObjectTypeFromParameters(*context);
    EXPECT_EQ(parseTypoSection(*context), c.result);
    EXPECT_EQ(transcriptText(), c.message);
  }
}

TEST_F(ParameterSectionsTest, ASetHoldsItsValues) {
  ObjectContextPtr context = withText(std::string(kTwoParameters) +
                                      "TYPO\nBEGIN\nSmall\n$40=60\n$41 = \"Pine\"\n"
                                      "BEGIN\nLarge\n$41 = \"Oak\"\n$40 = 90\nEND_TYPO\n");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  // The result is 1 for success whatever the number of sets; two are read here.
  EXPECT_EQ(parseTypoSection(*context), 1);
  ASSERT_EQ(context->parameterSets.size(), 2u);
  const ParameterSet& small = context->parameterSets.front();
  EXPECT_EQ(small.name, "Small");
  EXPECT_DOUBLE_EQ(findParameter(40, small.parameters)->value, 600.0);
  EXPECT_EQ(findParameter(41, small.parameters)->text, "Pine");
  // A set keeps the order of its own lines, not that of the VAR section: Large gives 41 before 40.
  EXPECT_EQ(context->parameterSets.back().parameters.front().number, 41);
  ObjectContextPtr none = withText(kTwoParameters);
  // A definition without a TYPO section is no error and gives 1 as well.
  EXPECT_EQ(parseTypoSection(*none), 1);
}

TEST_F(ParameterSectionsTest, AnInnerStairSetMayGiveItsRatio) {
  setSetupInt(8, 1);  // SCALADINTER: type 14, parameter 5 a constant
  // The set gives a value for parameter 5 although the setup and type 14 make it a constant. The
  // line is accepted, so the section still reads.
  ObjectContextPtr context = withText(
      "VAR\n$3 = 14\n$4 =\"Rise:\"D17\n$5 =\"Ratio:\"A1\nEND_VAR\n"
      "TYPO\nBEGIN\nSteep\n$4 = 19\n$5 = 3\nEND_TYPO\n");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  // The type must be known before the sets are read, because it decides how parameter 5 is
  // treated. It comes from "$3 = 14".
  setObjectTypeFromParameters(*context);
  EXPECT_EQ(context->objectType, 14);
  EXPECT_EQ(parseTypoSection(*context), 1);
  ASSERT_EQ(context->parameterSets.size(), 1u);
  // The ratio is read and then left out of the set, which keeps just the rise.
  EXPECT_EQ(findParameter(5, context->parameterSets.front().parameters), nullptr);
}

}  // namespace
}  // namespace trlv
