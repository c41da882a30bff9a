// The prompt functions: statuses, acedInitGet flags, keywords, refusals and their messages,
// and the transcript they leave.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ed/editor.h"
#include "ed/editor_vars.h"
#include "docapi.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::transcriptText;

// Types queued answers at the prompt functions and checks the status they return, the value they
// write and the transcript they leave. An EditorInput holds the answers in order, so an answer the
// prompt refuses is followed in the queue by one it accepts. The flags and keywords given to
// acedInitGet must be set just before the prompt they are meant for. After RTKWORD, the word
// itself is fetched with acedGetInput.
constexpr double kTol = 1e-9;  // angles and distances computed from typed degrees and points
constexpr double kPi = 3.14159265358979323846;

// Asks one value of a kind; returns the status and the value as text.
struct Asked {
  int status = 0;
  double value = 0.0;
};
// If the prompt function writes nothing, value keeps its 0.0, so the status has to be read first.
Asked askReal(const char* prompt) {
  Asked a;
  a.status = acedGetReal(prompt, &a.value);
  return a;
}
// acedGetInt writes an int, so the answer passes through v and is widened to double. This lets one
// table compare every kind of value.
Asked askInt(const char* prompt) {
  Asked a;
  int v = 0;
  a.status = acedGetInt(prompt, &v);
  a.value = v;
  return a;
}
// The null base point leaves the first point to the user, so the answers 0,0 and 3,4 measure a
// distance of 5.
Asked askDist(const char* prompt) {
  Asked a;
  a.status = acedGetDist(nullptr, prompt, &a.value);
  return a;
}

// One row: the function that asks, the flags in force, the answers in typing order and the outcome
// after the last of them. The value counts only when the status is RTNORM.
struct FlagCase {
  const char* name;
  std::function<Asked(const char*)> ask;
  int flags;
  std::vector<std::string> answers;
  int status;
  double value;
  const char* message;  // the refusal shown before the prompt asks again ("" for none)
};

TEST(InitGetFlags, RefuseWhatTheFlagsForbidAndAskAgain) {
  const FlagCase cases[] = {
      {"no null refuses Enter", askReal, RSG_NONULL, {"", "2"}, RTNORM, 2, "Requires numeric value."},
      {"Enter without no null", askReal, 0, {""}, RTNONE, 0, ""},
      {"no zero", askReal, RSG_NOZERO, {"0", "3"}, RTNORM, 3, "Value must be nonzero."},
      {"no negative", askReal, RSG_NONEG, {"-1", "0"}, RTNORM, 0, "Value must be positive."},
      {"no zero and no negative", askReal, RSG_NOZERO | RSG_NONEG, {"0", "1"}, RTNORM, 1,
       "Value must be positive and nonzero."},
      {"not a number", askReal, 0, {"abc", "1.5"}, RTNORM, 1.5, "Requires numeric value."},
      {"integer refuses a fraction", askInt, 0, {"1.5", "7"}, RTNORM, 7, "Requires an integer value."},
      {"integer out of 16 bits", askInt, 0, {"40000", "-32768"}, RTNORM, -32768,
       "Requires an integer between -32768 and 32767."},
      {"integer no negative", askInt, RSG_NONEG, {"-3", "3"}, RTNORM, 3, "Value must be positive."},
      {"distance of two points", askDist, 0, {"0,0", "3,4"}, RTNORM, 5, ""},
      {"distance refuses letters", askDist, 0, {"x", "2"}, RTNORM, 2,
       "Requires numeric distance or two points."},
      {"distance no negative", askDist, RSG_NONEG, {"-2", "2"}, RTNORM, 2, "Value must be positive."},
      {"cancel", askReal, RSG_NONULL, {"*cancel*"}, RTCAN, 0, ""},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new queue for each row, so the check for leftovers at the end concerns this row's answers
    // alone.
    EditorInput input;
    for (const std::string& a : c.answers) input << a;
    acedInitGet(c.flags, nullptr);
    const Asked got = c.ask("\nValue: ");
    EXPECT_EQ(got.status, c.status);
    // Enter and cancel give no value, so the 0 in those rows is only a filler and is not compared.
    if (c.status == RTNORM) {
      EXPECT_NEAR(got.value, c.value, kTol);
    }
    if (*c.message != '\0') {
      // The search text joins the refusal and the repeated prompt, for example "\nValue must be
      // nonzero.\nValue: ", which proves that the message has its own line and that the question
      // comes again after it.
      EXPECT_NE(transcriptText().find(std::string("\n") + c.message + "\nValue: "),
                std::string::npos)
          << transcriptText();
    }
    // An empty queue shows that the refused answer and its replacement were both consumed, so the
    // prompt did not stop early.
    EXPECT_TRUE(input.empty());
  }
}

// The first Enter is refused under RSG_NONULL and 5 answers the first prompt. The last Enter then
// gives RTNONE at the second prompt, because no new acedInitGet call renewed the flag.
TEST(InitGetFlags, ApplyToTheNextPromptOnly) {
  EditorInput input;
  input << "" << "5" << "";
  acedInitGet(RSG_NONULL, nullptr);
  double v = 0;
  EXPECT_EQ(acedGetReal("\nFirst: ", &v), RTNORM);
  EXPECT_EQ(acedGetReal("\nSecond: ", &v), RTNONE);
}

// Words before the lone underscore are matched against the typing, and those after it are
// returned, paired by position: "ref" fits Reference, the second word, so Riferimento comes back.
// A list without that second half returns its own words, and the underscore typed before Face is
// not part of the result.
TEST(Keywords, AnswerRtkwordAndAcedGetInputGivesTheGlobalKeyword) {
  EditorInput input;
  input << "ref" << "_Face";
  acedInitGet(0, "Line Reference _ Linea Riferimento");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, "\nDistance or [Line/Reference]: ", p), RTKWORD);
  char kw[64];
  ASSERT_EQ(acedGetInput(kw), RTNORM);
  EXPECT_STREQ(kw, "Riferimento");
  acedInitGet(0, "Face Line");
  EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTKWORD);
  acedGetInput(kw);
  EXPECT_STREQ(kw, "Face");
}

// "hello" is neither an integer nor one of the keywords, yet RSG_OTHER has it accepted: the status
// is RTKWORD and acedGetInput returns the text as typed.
TEST(Keywords, ArbitraryInputUnderRsgOther) {
  EditorInput input;
  input << "hello";
  acedInitGet(RSG_OTHER, "Yes No");
  int v = 0;
  EXPECT_EQ(acedGetInt("\nNumber: ", &v), RTKWORD);
  char kw[64];
  acedGetInput(kw);
  EXPECT_STREQ(kw, "hello");
}

TEST(Keywords, GetKwordRefusesOtherWordsAndGivesRtnoneOnEnter) {
  EditorInput input;
  input << "maybe" << "y" << "";
  char kw[64];
  acedInitGet(0, "Yes No");
  EXPECT_EQ(acedGetKword("\nSure? [Yes/No]: ", kw), RTNORM);
  EXPECT_STREQ(kw, "Yes");
  EXPECT_NE(transcriptText().find("maybe\nInvalid option keyword.\nSure? [Yes/No]: y\n"),
            std::string::npos)
      << transcriptText();
  // The list is given again because the earlier acedInitGet call served only the prompt before.
  acedInitGet(0, "Yes No");
  EXPECT_EQ(acedGetKword("\nSure? [Yes/No]: ", kw), RTNONE);
}

// "MA" begins both keywords and is refused as ambiguous. The third letter in "MAK" leaves only
// MAke.
TEST(Keywords, AmbiguousAbbreviationAsksAgain) {
  EditorInput input;
  input << "MA" << "MAK";
  acedInitGet(0, "MArk MAke");
  char kw[64];
  EXPECT_EQ(acedGetKword("\nOption: ", kw), RTNORM);
  EXPECT_STREQ(kw, "MAke");
  EXPECT_NE(transcriptText().find("Ambiguous response, please clarify..."), std::string::npos);
}

// "@3,4" is added to the last point 1,2 and gives 4,6; a bare "@" repeats that point. The same
// array serves as base point and result, so each answer becomes the base of the next prompt.
TEST(GetPoint, MakesTheAnsweredPointLastpointForRelativeInput) {
  EditorInput input;
  input << "1,2" << "@3,4" << "@" << "";
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, "\nFirst: ", p), RTNORM);
  ASSERT_EQ(acedGetPoint(p, "\nNext: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 4);
  EXPECT_DOUBLE_EQ(p[1], 6);
  ASSERT_EQ(acedGetPoint(p, "\nSame: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 4);
  EXPECT_EQ(acedGetPoint(p, "\nEnter ends: ", p), RTNONE);
  EXPECT_EQ(transcriptText(), "First: 1,2\nNext: @3,4\nSame: @\nEnter ends: \n");
}

TEST(GetPoint, LimitsAreCheckedUnlessRsgNolim) {
  EditorInput input;
  // Limits are checked only while LIMCHECK is on, so it is set before the first point is asked.
  trlvhost::setEditorInt("LIMCHECK", 1);
  input << "1000,0" << "1,1" << "1000,0";
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 1);
  EXPECT_NE(transcriptText().find("**Outside limits"), std::string::npos);
  // The same point 1000,0 that was refused above is now accepted, so the flag alone makes the
  // difference.
  acedInitGet(RSG_NOLIM, nullptr);
  ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 1000);
}

// With the base north and angles clockwise, a typed 90 points east. acedGetOrient gives 0 for that
// direction, while acedGetAngle measures counterclockwise from north and gives 3 * kPi / 2.
// Negative results are wrapped into the range from zero to a full turn.
TEST(GetAngle, MeasuresFromAngbaseAndGetOrientFromEast) {
  struct Case {
    const char* name;
    double angBase;
    int angDir;
    const char* typed;
    double angle;   // acedGetAngle
    double orient;  // acedGetOrient
  };
  const Case cases[] = {
      {"plain degrees", 0, 0, "90", kPi / 2, kPi / 2},
      {"base north", kPi / 2, 0, "0", 0, kPi / 2},
      {"base north, clockwise", kPi / 2, 1, "90", 3 * kPi / 2, 0},
      {"negative degrees wrap", 0, 0, "-90", 3 * kPi / 2, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorInput input;
    trlvhost::setEditorInt("ANGDIR", c.angDir);
    resbuf base{};
    base.restype = RTREAL;
    base.resval.rreal = c.angBase;
    acedSetVar("ANGBASE", &base);
    input << c.typed << c.typed;
    // No row expects -1, so a call that returned RTNORM without writing the angle would fail the
    // comparison.
    double a = -1;
    ASSERT_EQ(acedGetAngle(nullptr, "\nAngle: ", &a), RTNORM);
    EXPECT_NEAR(a, c.angle, kTol);
    ASSERT_EQ(acedGetOrient(nullptr, "\nAngle: ", &a), RTNORM);
    EXPECT_NEAR(a, c.orient, kTol);
  }
}

// Without a base point the first answer becomes the start and a second point is asked for. From
// 0,0 to 0,5 is straight up, hence kPi / 2.
TEST(GetAngle, TwoPointsWithoutABasePoint) {
  EditorInput input;
  input << "0,0" << "0,5";
  double a = 0;
  ASSERT_EQ(acedGetAngle(nullptr, "\nAngle: ", &a), RTNORM);
  EXPECT_NEAR(a, kPi / 2, kTol);
  EXPECT_NE(transcriptText().find("Specify second point: 0,5"), std::string::npos);
}

TEST(GetString, SpacesEndTheAnswerUnlessAllowed) {
  EditorInput input;
  input << "two words" << "two words" << "";
  char text[133];
  ASSERT_EQ(acedGetString(0, "\nName: ", text), RTNORM);
  EXPECT_STREQ(text, "two");
  ASSERT_EQ(acedGetString(0, "\nNext: ", text), RTNORM);
  EXPECT_STREQ(text, "words");  // the rest of the line answers the next prompt
  ASSERT_EQ(acedGetString(1, "\nTitle: ", text), RTNORM);
  EXPECT_STREQ(text, "two words");
  // Enter is a valid empty string here, with RTNORM rather than the RTNONE that the number and
  // point prompts give.
  ASSERT_EQ(acedGetString(1, "\nEmpty: ", text), RTNORM);
  EXPECT_STREQ(text, "");
}

// An answer the caller's buffer cannot hold is refused and asked again, never cut.
TEST(GetString, RefusesAnAnswerLongerThanTheCallersBuffer) {
  EditorInput input;
  input << "abcdefgh" << "abc";
  char text[4];
  // The size includes the terminating null, so four bytes hold at most three characters: "abc"
  // just fits.
  ASSERT_EQ(acedGetString(0, "\nName: ", text, sizeof text), RTNORM);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(trlvtest::transcriptText(),
            "Name: abcdefgh\nThe answer is longer than 3 characters.\nName: abc\n");
}

// With no answer pending, acedGetInput is an error; a text set by the host is handed out
// unchanged.
TEST(GetInput, AnswersThePendingAnswerOfTheHost) {
  EditorInput input;
  char text[64];
  EXPECT_EQ(acedGetInput(text), RTERROR);
  trlvhost::setPendingInput("*U12");
  ASSERT_EQ(acedGetInput(text), RTNORM);
  EXPECT_STREQ(text, "*U12");
}

// The macro catches the failure that the empty queue reports, so this test passes only if that
// failure occurs and names the prompt. The RTCAN status lets the calling code end instead of
// asking forever.
TEST(DryQueue, FailsTheTestWithThePromptAndCancels) {
  EXPECT_NONFATAL_FAILURE(
      {
        EditorInput input;
        double v = 0;
        EXPECT_EQ(acedGetReal("\nHeight: ", &v), RTCAN);
      },
      "the input queue ran dry at the prompt \"\nHeight: \"");
}

TEST(Transcript, EchoesEachPromptWithItsAnswerAndCancel) {
  EditorInput input;
  input << "3" << "*cancel*";
  double v = 0;
  acedGetReal("\nHeight <1.0>: ", &v);
  acedGetReal("\nWidth: ", &v);
  EXPECT_EQ(transcriptText(), "Height <1.0>: 3\nWidth: *Cancel*\n");
}

// A newline that opens a call is dropped when the transcript already stands at a line start, as
// before "first" and "fourth". After "second 2" the first newline ends the line and the next one
// makes the blank line.
TEST(Transcript, AcutPrintfDoesNotMakeEmptyLinesAtALineStart) {
  EditorInput input;
  acutPrintf("\nfirst");
  acutPrintf("\nsecond %d", 2);
  acutPrintf("\n\nthird\n");
  acutPrintf("\nfourth\n");
  EXPECT_EQ(transcriptText(), "first\nsecond 2\n\nthird\nfourth\n");
}

}  // namespace
