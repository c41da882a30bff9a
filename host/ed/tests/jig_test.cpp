// Jigs: the sampler/update order, no change for an unmoved sample, keywords by position,
// Enter and cancel, and the angle and distance acquisitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/editor_vars.h"
#include "docapi.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::transcriptText;

constexpr double kTol = 1e-9;  // angles from typed degrees
constexpr double kPi = 3.14159265358979323846;

// A point jig that logs its calls and answers no change when the point did not move, as the
// module's jigs do.
class PointJig : public AcEdJig {
 public:
  // The position is stored only for a normal sample that moved. kNoChange keeps drag from calling
  // update for a repeated point, and a keyword, Enter or cancel leaves m_last as it was.
  DragStatus sampler() override {
    AcGePoint3d p;
    const DragStatus s = acquirePoint(p);
    if (s == kNormal && p.isEqualTo(m_last)) {
      calls.push_back("sampler nochange");
      return kNoChange;
    }
    if (s == kNormal) m_last = p;
    calls.push_back("sampler " + std::to_string(s));
    return s;
  }
  // Works from m_last alone, so sampler must have stored the new point before drag calls this.
  bool update() override {
    char text[64];
    std::snprintf(text, sizeof text, "update %g,%g", m_last.x, m_last.y);
    calls.push_back(text);
    return true;
  }
  std::vector<std::string> calls;
  // Starts away from the points the tests sample, so the first sample counts as moved.
  AcGePoint3d m_last{-1, -1, 0};
};

TEST(Jig, SamplerThenUpdateForEachMovedSampleAndNoUpdateWhenUnmoved) {
  EditorInput input;
  // A leading ~ marks a cursor move and the plain "2,2" is the click that ends the drag. The
  // second and fourth samples repeat the point before them, so four samples give two updates. The
  // click itself gives no update, because the cursor was already there.
  input << "~1,1" << "~1,1" << "~2,2" << "2,2";
  PointJig jig;
  jig.setDispPrompt("\nInsertion point: ");
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.calls, (std::vector<std::string>{"sampler 0", "update 1,1", "sampler nochange",
                                                  "sampler 0", "update 2,2",
                                                  "sampler nochange"}));
  // Cursor moves are samples, not answers: only the final one is on the command line.
  EXPECT_EQ(transcriptText(), "Insertion point: 2,2\n");
  EXPECT_TRUE(input.empty());
}

TEST(Jig, EachDragEndsWithItsAnswer) {
  EditorInput input;
  input << "3,4" << "5,6";
  PointJig jig;
  jig.setDispPrompt("\nPoint: ");
  // The same jig is dragged twice, and each call takes one queued answer and leaves the rest for
  // the next.
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.m_last.x, 3);
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.m_last.x, 5);
  EXPECT_DOUBLE_EQ(trlvhost::editorPoint("LASTPOINT").y, 6);
}

TEST(Jig, KeywordsAnswerByPositionAndEnterAndCancelTheirStatuses) {
  struct Case {
    const char* name;
    const char* answer;
    // Held as an int so that 0 can stand for no flags; it is cast back to the enum when the jig is
    // set up.
    int controls;
    AcEdJig::DragStatus status;
    const char* keyword;
  };
  const Case cases[] = {
      {"first keyword", "c", 0, AcEdJig::kKW1, "Change"},
      {"second keyword", "MODIFY", 0, AcEdJig::kKW2, "Modify"},
      {"third keyword by global name", "_Replace", 0, AcEdJig::kKW3, "Replace"},
      {"Enter accepted", "", AcEdJig::kNullResponseAccepted, AcEdJig::kNull, ""},
      {"cancel", "*cancel*", 0, AcEdJig::kCancel, ""},
      {"other text accepted", "hello", AcEdJig::kAcceptOtherInputString, AcEdJig::kOther, "hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorInput input;
    input << c.answer;
    PointJig jig;
    jig.setKeywordList("Change Modify Replace");
    jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(c.controls));
    EXPECT_EQ(jig.drag(), c.status);
    EXPECT_EQ(jig.calls.size(), 1u);  // no update after a keyword, Enter or cancel
    // acedGetInput gives the keyword as the list spells it, not as it was typed: "c" returns
    // "Change" and "_Replace" returns "Replace". Accepted free text such as "hello" comes back
    // unchanged.
    if (*c.keyword != '\0') {
      char kw[64];
      ASSERT_EQ(acedGetInput(kw), RTNORM);
      EXPECT_STREQ(kw, c.keyword);
    }
  }
}

TEST(Jig, EnterIsRefusedUnlessAccepted) {
  EditorInput input;
  // The refused Enter does not end the drag: the message and the prompt are printed again, and the
  // same call goes on to read "1,1".
  input << "" << "1,1";
  PointJig jig;
  jig.setDispPrompt("\nPoint: ");
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(transcriptText(), "Point: \nInvalid point.\nPoint: 1,1\n");
}

class AngleJig : public AcEdJig {
 public:
  // The angle is measured from the origin, and the status is passed on as it is, so this jig
  // reports no unmoved samples.
  DragStatus sampler() override { return acquireAngle(angle, AcGePoint3d(0, 0, 0)); }
  double angle = -1;
};

TEST(Jig, AcquireAngleMeasuresFromAngbase) {
  EditorInput input;
  resbuf base{};
  // restype must name the union member that is filled, here rreal, since it tells acedSetVar how
  // to read the value.
  base.restype = RTREAL;
  base.resval.rreal = kPi / 2;
  acedSetVar("ANGBASE", &base);
  // The point (0,5) lies at pi/2 from the origin, and taking off the base of pi/2 leaves 0. The
  // typed 45 is already an angle from the base, so it gives pi/4 with nothing taken off.
  input << "0,5" << "45";
  AngleJig jig;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.angle, 0, kTol);  // north is the zero direction
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.angle, kPi / 4, kTol);
}

class DistJig : public AcEdJig {
 public:
  DragStatus sampler() override {
    // Set before acquireDist, because the controls apply to the acquisition that follows.
    setUserInputControls(kNoNegativeResponseAccepted);
    return acquireDist(distance, AcGePoint3d(1, 1, 0));
  }
  double distance = -1;
};

TEST(Jig, AcquireDistTakesANumberOrAPointFromTheBase) {
  EditorInput input;
  // The -2 is refused and asked for again within the same drag. The point is then measured from
  // the base (1,1): 3 across and 4 up make 5.
  input << "-2" << "4,5";
  DistJig jig;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.distance, 5);
  EXPECT_NE(transcriptText().find("Value must be positive."), std::string::npos);
}

class StringJig : public AcEdJig {
 public:
  // text has to stay an array member, since sizeof passes its full 32 bytes as the limit.
  DragStatus sampler() override { return acquireString(text, sizeof text); }
  char text[32] = {};
};

TEST(Jig, AcquireStringKeepsSpaces) {
  EditorInput input;
  input << "two words";
  StringJig jig;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_STREQ(jig.text, "two words");
}

TEST(Jig, SettingsAreKept) {
  PointJig jig;
  jig.setDispPrompt("\nDistance %d:", 3);
  // The prompt is formatted printf-style when it is set, so the stored text already holds the 3.
  EXPECT_STREQ(jig.dispPrompt(), "\nDistance 3:");
  jig.setKeywordList("Face Line");
  EXPECT_STREQ(jig.keywordList(), "Face Line");
  jig.setSpecialCursorType(AcEdJig::kRubberBand);
  EXPECT_EQ(jig.specialCursorType(), AcEdJig::kRubberBand);
}

}  // namespace
