// The expression language: the rules with their consequences, the messages, the text
// functions against the host's text box, and the evaluation of a whole parameter list.
#include <gtest/gtest.h>

#include <cmath>

#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/draw/text_styles.h"
#include "objects/expressions/expressions.h"
#include "objects/expressions/pending_operator.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/tests/objects_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::printed;
using test::startTranscript;

ParameterRecord numeric(int number, double value, int kind = kConstant) {
  ParameterRecord record;
  record.number = number;
  record.kind = static_cast<std::int16_t>(kind);
  record.typeLetter = 'R';
  record.value = value;
  return record;
}

// A text parameter carries a number beside its text, so "$7" can yield the value 2 and the text
// "W" at once.
ParameterRecord textual(int number, const char* text, double value = 0.0) {
  ParameterRecord record = numeric(number, value);
  record.typeLetter = 'S';
  record.text = text;
  return record;
}

// The expression travels in the description, and value is what the parameter holds until it is
// evaluated. A test sees that old value when evaluation has not reached the parameter, stops
// before it or skips it.
ParameterRecord computed(int number, const char* expression, double value = 0.0) {
  ParameterRecord record = numeric(number, value, kComputed);
  record.description = expression;
  return record;
}

// The order of the braces matters to the tests of a whole list, since evaluation runs through the
// list in order.
ParameterList listOf(std::initializer_list<ParameterRecord> records) {
  ParameterList list;
  for (const ParameterRecord& record : records) setParameter(record, list);
  return list;
}

class ExpressionsTest : public test::ObjectsTest {
 protected:
  // Adds a text style with the width factor and oblique angle.
  void addTextStyle(const char* name, double widthFactor, double oblique) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db().getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(name);
    style->setXScale(widthFactor);
    style->setObliquingAngle(oblique);
    // After add the table owns the record, which must still be closed, as must the table, before
    // other code can open them.
    ASSERT_EQ(table->add(style), Acad::eOk);
    style->close();
    table->close();
  }

  // The x extent of the host's text box of a TEXT list.
  static double hostTextWidth(const char* text, const char* style, double height,
                              double widthFactor) {
    // The group codes are 1 the text, 7 the style, 40 the height and 41 the width factor; the last
    // 0 ends the list. The expected widths come from the same host call, so the tests hold
    // whatever font metrics the host uses.
    ResbufPtr entity(acutBuildList(1, text, 7, style, 40, height, 41, widthFactor, 0));
    ads_point low{};
    ads_point high{};
    EXPECT_EQ(acedTextBox(entity.get(), low, high), RTNORM);
    return high[0] - low[0];
  }
};

struct Case {
  const char* expression;
  int result;
  double value;
  const char* text;
  const char* message;  // the transcript of the evaluation
  // What N stands for in the expression: "N * 10 + 1" at step 3 is 31.
  int step = 0;
};

// Parameters the cases refer to.
ParameterList caseParameters() {
  // Each record serves an edge: 3 and 4 differ only in case, 7 has both a text and a value, 9 is
  // negative for the root, 10 is an empty text, and 8 is the 12 that is formatted as "12" or
  // "12.00".
  return listOf({textual(3, "WOOD"), textual(4, "wood"), numeric(5, 5), numeric(6, 6),
                 textual(7, "W", 2), numeric(8, 12), numeric(9, -4), textual(10, "")});
}

void runCases(const std::vector<Case>& cases, const ParameterList& parameters) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    startTranscript();
    // Neither start value is a result in the tables. A failure must leave -999 in place, and a
    // success with a plain number must replace "stale" by an empty text.
    double value = -999.0;
    std::string text = "stale";
    EXPECT_EQ(evaluateParameterExpression(false, 1.0, c.expression, value, text, parameters,
                                          c.step),
              c.result);
    if (c.result == 1) {
      // The tolerance is relative above 1 and absolute below it: 1e-4 for the result 100000, 1e-9
      // for 0.
      EXPECT_NEAR(value, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)));
      EXPECT_EQ(text, c.text);
    } else {
      EXPECT_EQ(value, -999.0) << "a failed evaluation leaves the value as it was";
    }
    // The whole transcript is compared, so an empty message also requires that nothing was
    // printed. Some failures are silent, such as "(=$3 $99)".
    EXPECT_EQ(printed(), c.message);
  }
}

TEST_F(ExpressionsTest, RulesValuesAndMessages) {
  // Rows whose result surprises: in "2 * -3" the minus takes the place of the pending "*", which
  // leaves 2 - 3 = -1, while the parenthesised form gives -6. In "2 * j($7)" the character code 87
  // of "W" replaces the running value instead of being multiplied. i() takes a half downwards, 2.5
  // to 2 and -2.5 to -3, but 2.6 to 3. Adding two texts joins them, so "$7 + e(0 0 $8)" has the
  // text "W12" and the value 2. h(232.9) drops the fraction, and character 232 comes out as two
  // UTF-8 bytes.
  const std::vector<Case> cases = {
      // Division by what vanishes gives 0.
      {"1 / 0", 1, 0, "", ""},
      {"1 / 0.0000001", 1, 0, "", ""},
      {"1 / 0.00001", 1, 100000, "", ""},
      // Precedence and association.
      {"2 + 3 * 4", 1, 14, "", ""},
      {"4 / 2 * 3", 1, 6, "", ""},
      {"2 - 3 - 4", 1, -5, "", ""},
      {"-3", 1, -3, "", ""},
      {"2 * -3", 1, -1, "", ""},
      {"2 * (0 - 3)", 1, -6, "", ""},
      {"(2 + 3) * 4", 1, 20, "", ""},
      // A closing parenthesis at the top level ends the expression.
      {"2 + 3) * 100", 1, 5, "", ""},
      // No sign and no exponent: the letter after a number is a function without operator.
      {"1.5e3", -1, 0, "", "\nError: missing the operator in expression"},
      {"(2 + 3", -1, 0, "", "\nError: expression unbalanced parentheses"},
      {"i(2.5", -1, 0, "", "\nError: expression unbalanced parentheses"},
      {"$5 $6", -1, 0, "", "\nError: missing the operator in expression"},
      {"2 (3)", -1, 0, "", "\nError: missing the operator in expression"},
      {"2 =$5 $5", -1, 0, "", "\nError: missing the operator in expression"},
      // A "+" or "-" operand and a character code are values like any other.
      {"-3 5", -1, 0, "", "\nError: invalid character in expression"},
      {"j($7) 2", -1, 0, "", "\nError: invalid character in expression"},
      {"2 3", -1, 0, "", "\nError: invalid character in expression"},
      {"2 N", -1, 0, "", "\nError: invalid character in expression"},
      {"$ + 1", -1, 0, "", "\nError: invalid numeric value in expression"},
      {".", -1, 0, "", "\n"},
      {"2 * x", -1, 0, "", "\n"},
      // Parameters: value and text; an absent one is 0 and empty.
      {"$5 * $6", 1, 30, "", ""},
      {"$7", 1, 2, "W", ""},
      {"$99 + 1", 1, 1, "", ""},
      {"$7 + e(0 0 $8)", 1, 2, "W12", ""},
      {"N * 10 + 1", 1, 31, "", "", 3},
      // One-letter functions.
      {"i(2.5)", 1, 2, "", ""},
      {"i(2.6)", 1, 3, "", ""},
      {"i(-2.5)", 1, -3, "", ""},
      {"l(2.7)", 1, 2, "", ""},
      {"q 3", 1, 9, "", ""},
      {"r($9)", 1, 0, "", ""},
      {"r 16", 1, 4, "", ""},
      {"a(2)", 1, 0, "", ""},
      {"a(1)", 1, std::asin(1.0), "", ""},
      {"b 1", 1, std::atan(1.0), "", ""},
      {"c 0 + s 0 + t 0", 1, 1, "", ""},
      {"2 * s($7)", 1, 2 * std::sin(2.0), "", ""},
      // Comparisons; texts without regard to case.
      {"(=$3 $4)", 1, 1, "", ""},
      {"(<$3 $4)", 1, 0, "", ""},
      {"(<$5 $6)", 1, 1, "", ""},
      {"(>$4 $7)", 1, 1, "", ""},  // "wood" after "W" although its value is less
      {"(>$5 $6)", 1, 0, "", ""},
      {"(=$5 $5) * 7", 1, 7, "", ""},
      {"(=$3 $5)", -1, 0, "", "\nImpossible to compare variable of different type"},
      {"(=$3 $99)", -1, 0, "", ""},
      // Texts and characters.
      {"e(0 2 $8)", 1, 0, "12.00", ""},
      {"e(0 0 \"Oak\")", 1, 0, "Oak", ""},
      {"e(0 0 $7)", 1, 0, "W", ""},
      {"e(0 0 5)", -1, 0, "", "\nError: invalid $ code  in expression :TEXT"},
      {"h(65)", 1, 0, "A", ""},
      {"h($8) + h(232.9)", 1, 0, "\x0c\xc3\xa8", ""},
      {"j($7)", 1, 87, "", ""},
      {"2 * j($7)", 1, 87, "", ""},
      {"j($10)", 1, 0, "", ""},
      {"j(5)", -1, 0, "", ""},
  };
  runCases(cases, caseParameters());
}

TEST_F(ExpressionsTest, PendingOperatorIsValuePresentAfterEachValue) {
  PendingOperator op = PendingOperator::Divide;
  double running = 6.0;
  applyPendingOperator(op, running, 3.0);
  EXPECT_EQ(running, 2.0);
  EXPECT_EQ(op, PendingOperator::ValuePresent);
  // No operator stands between the two values now, so the 9 is ignored and the 2 stays.
  applyPendingOperator(op, running, 9.0);
  EXPECT_EQ(running, 2.0);
  op = PendingOperator::Divide;
  // A divisor counts as vanishing on the negative side too: 2 / -1.0e-7 gives 0, not -2.0e7.
  applyPendingOperator(op, running, -1.0e-7);
  EXPECT_EQ(running, 0.0);
}

TEST_F(ExpressionsTest, ScaledExpressionsTakeTheUnitFactor) {
  ParameterList list = caseParameters();
  double value = 0.0;
  std::string text;
  // The factor multiplies the finished result, (5 + 1) * 10 = 60. Scaling the parameter alone
  // would give 51.
  EXPECT_EQ(evaluateParameterExpression(true, 10.0, "$5 + 1", value, text, list, 0), 1);
  EXPECT_DOUBLE_EQ(value, 60.0);
}

TEST_F(ExpressionsTest, TextWidthIsTheHostTextBox) {
  addTextStyle("WIDE", 0.8, 0.25);
  // 11 names the style in lower case and must still find WIDE, 3 names a style that does not
  // exist, 10 is an empty style name and 12 is a height given by parameter.
  ParameterList list = listOf({numeric(8, 12), textual(11, "wide"), textual(3, "WOOD"),
                               textual(10, ""), numeric(12, 2.5)});
  const double wide = hostTextWidth("ABC", "WIDE", 2.0, 0.8);
  EXPECT_DOUBLE_EQ(wide, 4.8);  // three characters of height 2 at 0.8
  // The arguments of d are height, decimals, text and style; the decimals matter when the text is
  // a number, so 12 with 2 decimals is measured as "12.00". The width is an ordinary value under
  // precedence: 1 + 4.8 * 2 = 10.6. The end of the error message tells where reading stopped: a
  // bare 5 is reported as d() in the text's place and as TEXT in the style's place.
  const std::vector<Case> cases = {
      {"d(2 0 \"ABC\" \"WIDE\")", 1, wide, "", ""},
      {"d($12 0 \"ABC\" $11)", 1, hostTextWidth("ABC", "WIDE", 2.5, 0.8), "", ""},
      // A style the drawing lacks is STANDARD.
      {"d(2 0 $8 $3)", 1, hostTextWidth("12", "STANDARD", 2.0, 1.0), "", ""},
      {"d(2 2 $8 \"WIDE\")", 1, hostTextWidth("12.00", "WIDE", 2.0, 0.8), "", ""},
      {"1 + d(2 0 \"ABC\" \"WIDE\") * 2", 1, 1 + 2 * wide, "", ""},
      {"d(2 0 \"ABC \"WIDE\")", -1, 0, "", "\nError: invalid $ code  in expression :TEXT"},
      {"d(2 0 \"ABC", -1, 0, "", "\nError: invalid $ code  in expression :d()"},
      {"d(2 0 5 \"WIDE\")", -1, 0, "", "\nError: invalid $ code  in expression :d()"},
      {"d(2 0 \"ABC\" 5)", -1, 0, "", "\nError: invalid $ code  in expression :TEXT"},
      {"d(2 0 \"ABC\" $10)", -1, 0, "", "\nError: invalid $ code  in expression :d()"},
      {"d(2 0 \"ABC\" \"WIDE)", -1, 0, "", "\nError: invalid $ code  in expression :d()"},
  };
  runCases(cases, list);
}

TEST_F(ExpressionsTest, TextStyleLookups) {
  addTextStyle("SLANT", 0.7, 0.2);
  // The name is matched without regard to case. A missing style gives the neutral values, width
  // factor 1 and oblique 0, and not an error.
  EXPECT_DOUBLE_EQ(getTextStyleWidth("slant"), 0.7);
  EXPECT_DOUBLE_EQ(getTextStyleOblique("SLANT"), 0.2);
  EXPECT_DOUBLE_EQ(getTextStyleWidth("MISSING"), 1.0);
  EXPECT_DOUBLE_EQ(getTextStyleOblique("MISSING"), 0.0);
}

TEST_F(ExpressionsTest, ComputedParametersInListOrder) {
  // 40 is computed while 41 still holds 1, so it becomes 8 + 1 = 9, and only then does 41 become
  // 100. 42 can read 7 and 8 from further down because those are constants and already hold their
  // values.
  ParameterList list = listOf({
      computed(25, "7", 3),         // reserved: keeps what the file or the system gave
      computed(20, "2 * 4"),        // the one reserved number that is evaluated
      computed(40, "$20 + $41"),    // 41 is further down: its old value
      computed(41, "100", 1),
      computed(42, "$7 + e(0 0 $8)"),
      textual(7, "W", 2), numeric(8, 12),
      computed(43, "9", 5),         // skipped
  });
  // Only the number in the skip list counts: 43 keeps its 5 and takes neither the 9 of its
  // expression nor the 0 given here.
  ParameterList skip = listOf({numeric(43, 0)});
  EXPECT_EQ(evaluateComputedParameters(list, 1.0, &skip), 1);
  auto value = [&](int number) { return findParameter(number, list)->value; };
  EXPECT_EQ(value(25), 3);
  EXPECT_EQ(value(20), 8);
  EXPECT_EQ(value(40), 9);
  EXPECT_EQ(value(41), 100);
  EXPECT_EQ(value(43), 5);
  const ParameterRecord* text = findParameter(42, list);
  // The record was made with the letter R. A result with text turns it into S, while 41, whose
  // result is a plain number, stays R.
  EXPECT_EQ(text->typeLetter, 'S');
  EXPECT_EQ(text->text, "W12");
  EXPECT_EQ(text->value, 2);
  EXPECT_EQ(findParameter(41, list)->typeLetter, 'R');
}

TEST_F(ExpressionsTest, TraceLinesIncludeUserAssignedParameters) {
  ParameterRecord width = numeric(45, 30, kUserAssigned);
  width.description = "Width:";
  width.typeLetter = 'D';
  width.trace = 1;
  ParameterRecord name = computed(46, "e(0 1 $45)");
  name.trace = 1;
  ParameterRecord scaled = computed(47, "$45 / 2");
  // With the factor 10 this gives 30 / 2 * 10 = 150. The user-assigned 45 is not multiplied during
  // evaluation and stays 30.
  scaled.scaled = 1;
  ParameterList list = listOf({width, name, scaled});
  startTranscript();
  EXPECT_EQ(evaluateComputedParameters(list, 10.0, nullptr), 1);
  // A trace line holds the number, the description, the value and the text. 45 has no text, so its
  // line ends after the last "= "; 46 is a text with the value 0; 47 has no trace flag and prints
  // nothing.
  EXPECT_EQ(printed(),
            "\n-45=Width: = 30.000000 = \n-46=e(0 1 $45) = 0.000000 = 30.0");
  EXPECT_EQ(findParameter(47, list)->value, 150);
}

TEST_F(ExpressionsTest, AFailureStopsTheListAndKeepsLaterValues) {
  ParameterList list = listOf({computed(40, "1 + 1"), computed(41, "(2"), computed(42, "5", 7)});
  startTranscript();
  EXPECT_EQ(evaluateComputedParameters(list, 1.0, nullptr), -1);
  // Two messages come from one failure: the evaluator names the cause, then the list evaluation
  // adds the expression that failed.
  EXPECT_EQ(printed(),
            "\nError: expression unbalanced parentheses"
            "\nError: invalid $ code  in expression: (2");
  EXPECT_EQ(findParameter(40, list)->value, 2);
  EXPECT_EQ(findParameter(41, list)->value, 0);
  // 42 follows the failing 41 and is never reached, so it holds 7 and not 5. What was computed
  // before the failure, the 2 of parameter 40, is not undone.
  EXPECT_EQ(findParameter(42, list)->value, 7);
}

// A definition file's VAR section read and evaluated as the engine does: the unit factor of
// the drawing, a user-assigned parameter traced, a scaled and a text-valued computed one.
TEST_F(ExpressionsTest, AVarSectionEvaluatedWithTheDrawingsUnitFactor) {
  // Must be set before the section is parsed, because the D value 30 is stored already multiplied,
  // as 300.
  setSetupReal(setupvar::kUnitFactor, 10.0);
  // The sign before the number chooses the treatment: "-" is traced, "#" is scaled by the unit
  // factor, and "$" is neither. The text after the semicolon is not part of the expression.
  library.write("shelf.txt",
                "VAR\n"
                "-40 =\"Width:\"D30\n"
                "#41 = $40 / 20 + 1;the board count\n"
                "-42 = e(0 1 $41) + e(0 0 \" boards\")\n"
                "$43 = (<$41 $40) * i($41 / 4)\n"
                "END_VAR\n");
  ObjectContextPtr context = loaded("shelf");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  startTranscript();
  ASSERT_EQ(evaluateComputedParameters(context->parameters,
                                       setupNumber(setupvar::kUnitFactor), nullptr),
            1);
  auto value = [&](int number) { return findParameter(number, context->parameters)->value; };
  EXPECT_EQ(value(40), 300);
  EXPECT_EQ(value(41), 160);  // (300 / 20 + 1) in drawing units times 10
  // The comparison 160 < 300 gives 1, and i(160 / 4) is 40. The line starts with "$", so the
  // product is not multiplied by 10.
  EXPECT_EQ(value(43), 40);
  EXPECT_EQ(findParameter(42, context->parameters)->text, "160.0 boards");
  EXPECT_EQ(printed(),
            "\n-40=Width: = 300.000000 = "
            "\n-42=e(0 1 $41) + e(0 0 \" boards\") = 0.000000 = 160.0 boards");
}

}  // namespace
}  // namespace trlv
