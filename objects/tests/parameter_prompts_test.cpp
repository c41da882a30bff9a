// The user-assigned parameters asked at the command line: each type's answers, the sets, and
// the values of a picked object.
#include <gtest/gtest.h>

#include "objects/parameters/parameter_prompts.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/tests/insert_fixture.h"
#include "testing/editor_input.h"

namespace trlv {
namespace {

// Each value in the set Small differs from its default in the VAR section (10 against 30, 1
// against 2, Pine against Oak, 0 against 1), so a check can tell which of the two a value came
// from. Only 40 and 42 end their descriptions with a colon, which gives the prompts both forms to
// handle.
constexpr const char* kDefinition =
    "VAR\n$40 =\"Width:\"D30\n$41 =\"Angle\"R2\n$42 =\"Name:\"S\"Oak\"\n$43 =\"Open\"B1\n"
    "END_VAR\nTYPO\nBEGIN\nSmall\n$40 = 10\n$41 = 1\n$42 = \"Pine\"\n$43 = 0\nEND_TYPO\n";

class ParameterPromptsTest : public test::InsertTest {
 protected:
  // Writes door.txt afresh at each call, so a value written back by one case can't become the
  // default of the next. The checks are EXPECT because an ASSERT needs a function that returns
  // void; a failed parse is therefore reported, but the test still goes on with the context.
  ObjectContextPtr definition() {
    path = library.write("door.txt", kDefinition);
    ObjectContextPtr context = loaded("door");
    EXPECT_EQ(parseVarSection(true, *context), 0);
    EXPECT_EQ(parseTypoSection(*context), 1);
    context->definitionFile = "door";
    return context;
  }
  std::string path;
};

// Gives an empty string when the file can't be opened, so the caller's search fails and shows it.
// Binary mode keeps the line ends as stored, and c is an int so that EOF stays distinct from a
// byte of 255.
std::string fileText(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string text;
  for (int c; file != nullptr && (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  if (file != nullptr) std::fclose(file);
  return text;
}

// One parameter asked, as each type takes its answers.
TEST_F(ParameterPromptsTest, EachTypeTakesItsAnswers) {
  struct Case {
    const char* what;
    int number;
    std::vector<std::string> answers;
    // 1 when the value is settled, 2 when the answer stops the asking, negative on a cancel. The
    // negative code depends on the type: -1 at a distance, -3 at a real, -2 at a Boolean.
    int result;
    double value;
    std::string text;
    std::string printed;   // found in the transcript
    // Searched for with a line end added, so D45 would not be satisfied by D450.
    std::string varLine;   // the parameter's line in the file afterwards
  };
  // The dx and dz rows take the difference along one axis, not the length between the points: 4 -
  // 1 = 3 and 8 - 1 = 7. Both end with 2, and the new value stays in the record while the file
  // keeps D30.
  const Case cases[] = {
      {"a distance, the colon dropped", 40, {"45"}, 1, 45, "", "Width<30>:",
       "$40 =\"Width:\"D45"},
      {"Enter keeps a distance", 40, {""}, 1, 30, "", "", "$40 =\"Width:\"D30"},
      {"'.' stops at a distance", 40, {"."}, 2, 30, "", "", "$40 =\"Width:\"D30"},
      {"dx of two points", 40, {"dx", "1,1", "4,5"}, 2, 3, "", "\nSpecify next point:",
       "$40 =\"Width:\"D30"},
      {"dz of two points", 40, {"dz", "0,0,1", "0,0,8"}, 2, 7, "", "", "$40 =\"Width:\"D30"},
      {"cancel at a distance", 40, {"*cancel*"}, -1, 30, "", "", "$40 =\"Width:\"D30"},
      {"'.' keeps a real", 41, {"."}, 1, 2, "", "Angle<2>:", "$41 =\"Angle\"R2"},
      {"a real that does not read", 41, {"wide", "5"}, 1, 5, "", "\nSpecified value is invalid",
       "$41 =\"Angle\"R5"},
      {"'?' asks again", 41, {"?", "6"}, 1, 6, "", "", "$41 =\"Angle\"R6"},
      {"cancel at a real", 41, {"*cancel*"}, -3, 2, "", "", "$41 =\"Angle\"R2"},
      {"Enter at a text stores it empty", 42, {""}, 1, 0, "", "Name<Oak>:",
       "$42 =\"Name:\"S\"\""},
      {"'.' keeps a text", 42, {"."}, 1, 0, "Oak", "", "$42 =\"Name:\"S\"Oak\""},
      {"a text with blanks", 42, {"Red oak"}, 1, 0, "Red oak", "", "$42 =\"Name:\"S\"Red oak\""},
      {"a Boolean of 2 asks again", 43, {"2", "0"}, 1, 0, "",
       "\nBoolean values can be only 0 or 1", "$43 =\"Open\"B0"},
      {"'.' stops at a Boolean", 43, {"."}, 2, 1, "", "Open<1>:", "$43 =\"Open\"B1"},
      {"cancel at a Boolean", 43, {"*cancel*"}, -2, 1, "", "", "$43 =\"Open\"B1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trlvtest::EditorInput input;
    for (const std::string& answer : c.answers) input << answer;
    ObjectContextPtr context = definition();
    // Points into the context's own list, so it must not be used after the context is handed to
    // freeObjectContext below.
    ParameterRecord* parameter = findParameter(c.number, context->parameters);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(askParameterAtPrompt(*parameter, *context), c.result);
    EXPECT_DOUBLE_EQ(parameter->value, c.value);
    if (parameter->typeLetter == 'S') {
      EXPECT_EQ(parameter->text, c.text);
    }
    EXPECT_NE(trlvtest::transcriptText().find(c.printed), std::string::npos)
        << trlvtest::transcriptText();
    // The colon goes from the description in memory only: the lines expected in the file still
    // have it. back() needs a description that isn't empty, which holds for the four parameters of
    // the definition.
    EXPECT_EQ(parameter->description.back() == ':', false);
    // The context has to be freed before the file is read, since the check is on what the file
    // holds once the context is gone.
    freeObjectContext(std::move(context));
    EXPECT_NE(fileText(path).find(c.varLine + "\n"), std::string::npos) << fileText(path);
  }
}

// The elevation of 300 is taken off a Z coordinate only: 1200 - 300 = 900, while the X of 7 comes
// back unchanged. The filter letter is given once in lower and once in upper case, and both are
// accepted.
TEST_F(ParameterPromptsTest, HeightFilterIsMeasuredFromTheElevation) {
  trlvtest::EditorInput input;
  input << ".z" << "5,5,1200" << ".X" << "7,8,9";
  ObjectContextPtr context = definition();
  double value = 0.0;
  EXPECT_EQ(inputRealWithFilters("\nAngle:", 300, value), RTNORM);
  EXPECT_DOUBLE_EQ(value, 900.0);
  EXPECT_NE(trlvtest::transcriptText().find(
                "\nSpecify the point from which to filter the Z coordinate:"),
            std::string::npos);
  EXPECT_EQ(inputRealWithFilters("\nAngle:", 300, value), RTNORM);
  EXPECT_DOUBLE_EQ(value, 7.0);
}

// Enter, then each user-assigned parameter in list order until one stops the asking.
TEST_F(ParameterPromptsTest, AskingRunsUntilAParameterStopsIt) {
  struct Case {
    const char* what;
    // The first answer goes to the question for the set; the rest go to 40, 41, 42 and 43 in turn.
    std::vector<std::string> answers;
    int result;
    // The text of 42 has no place here, so the answer Elm is used up but its value isn't compared.
    std::vector<double> values;  // 40, 41, 43
    std::string setName;
  };
  // A '.' ends the asking at the distance, where a single prompt gives 2, but not at the real,
  // where it gives 1: there 41 keeps its 2 and the name and the Boolean are still asked. A set
  // given by name brings its values with no further questions; it is found whatever the case, and
  // the name is kept as typed.
  const Case cases[] = {
      {"each answered", {"", "40", "3", "Elm", "0"}, 1, {40, 3, 0}, "Last insert parameters"},
      {"'.' at the distance keeps all", {"", "."}, 1, {30, 2, 1}, "Last insert parameters"},
      {"'.' at the real keeps it alone", {"", "40", ".", "Elm", "0"}, 1, {40, 2, 0},
       "Last insert parameters"},
      {"a set by name", {"small"}, 1, {10, 1, 0}, "small"},
      {"a cancel", {"", "*cancel*"}, -1, {30, 2, 1}, "Last insert parameters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trlvtest::EditorInput input;
    for (const std::string& answer : c.answers) input << answer;
    ObjectContextPtr context = definition();
    EXPECT_EQ(askParametersAtPrompts(*context), c.result);
    EXPECT_EQ(context->parameterSetName, c.setName);
    const std::vector<double> values = {findParameter(40, context->parameters)->value,
                                        findParameter(41, context->parameters)->value,
                                        findParameter(43, context->parameters)->value};
    // Exact comparison of doubles is fine here because the values are small whole numbers.
    EXPECT_EQ(values, c.values);
    // An answer left over would mean that the asking stopped earlier than the case expects.
    EXPECT_TRUE(input.empty());
  }
}

// The result is the same -1 as for a cancel, so the message is what tells the two apart. The
// defaults must survive the refusal.
TEST_F(ParameterPromptsTest, UnknownSetIsRefused) {
  trlvtest::EditorInput input;
  input << "Huge";
  ObjectContextPtr context = definition();
  EXPECT_EQ(askParametersAtPrompts(*context), -1);
  EXPECT_NE(trlvtest::transcriptText().find("\nParameter set is not defined"), std::string::npos);
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 30.0);
}

// The values of a picked object of the same definition; another one is refused and the pick
// asked again.
TEST_F(ParameterPromptsTest, ValuesComeFromAPickedObjectOfTheSameDefinition) {
  makeObject(kFreePoint);
  last->definitionFile = "window";
  ASSERT_EQ(write(), 1);
  // makeObject makes last stand for the new object, so the settings below don't touch the one
  // already written. The definition name is left as makeObject gives it, and the test relies on it
  // matching the context's door.
  makeObject(kFreePoint);
  last->insertionPoint = {0, 10, 0};
  last->parameterSetName = "Picked";
  setUser(40, 'D', 55);
  setUser(42, 'S', 0, "Ash");
  setUser(99, 'R', 1);  // a value the context does not have is passed over
  ASSERT_EQ(write(), 1);
  trlvtest::EditorInput input;
  // The script takes a line that begins with ">" for a dialog line, so the pick that the
  // answer ">" starts is driven from here.
  input << "0.5,0" << "0.5,10";
  ObjectContextPtr context = definition();
  EXPECT_TRUE(copyValuesFromPickedObject(*context));
  const std::string& text = trlvtest::transcriptText();
  EXPECT_NE(text.find("\nSelect the object from which obtain the parameter values:"),
            std::string::npos);
  EXPECT_NE(text.find("\nThe selected object is not the same one that you are inserting or "
                      "modifying"),
            std::string::npos);
  // The set name comes over from the object along with its values.
  EXPECT_EQ(context->parameterSetName, "Picked");
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 55.0);
  EXPECT_EQ(findParameter(42, context->parameters)->text, "Ash");
  EXPECT_TRUE(input.empty()) << text;
  // The first script is used up by now, so this cancel is what the next pick reads.
  trlvtest::EditorInput cancelled;
  cancelled << "*cancel*";
  EXPECT_FALSE(copyValuesFromPickedObject(*context));
}

}  // namespace
}  // namespace trlv
