// The status bar's progress meter: its label once in the transcript, positions silent.
#include <gtest/gtest.h>

#include "ed/progress_meter.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::transcriptText;

TEST(ProgressMeter, WritesItsLabelOnceAndNotEachPosition) {
  EditorInput input;
  ASSERT_EQ(acedSetStatusBarProgressMeter("Hidden lines", 0, 100), RTNORM);
  for (int pos = 0; pos <= 100; pos += 10) EXPECT_EQ(acedSetStatusBarProgressMeterPos(pos), RTNORM);
  acedRestoreStatusBar();
  EXPECT_EQ(transcriptText(), "Hidden lines\n");
}

TEST(ProgressMeter, RefusesAnEmptyRangeAndPositionsWithoutAMeter) {
  EditorInput input;
  EXPECT_EQ(acedSetStatusBarProgressMeter("Backwards", 10, 0), RTERROR);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(5), RTERROR);
  EXPECT_EQ(transcriptText(), "");
}

TEST(ProgressMeter, NegativePositionsStepForwardWithinTheRange) {
  EditorInput input;
  ASSERT_EQ(acedSetStatusBarProgressMeter("Steps", 0, 3), RTNORM);
  struct Case {
    int pos;
    int shown;
  };
  // From 0: one step, two steps, past the end (held at it), back to a set position.
  for (Case c : {Case{-1, 1}, Case{-2, 3}, Case{-1, 3}, Case{1, 1}, Case{-1, 2}}) {
    SCOPED_TRACE(c.pos);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(c.pos), RTNORM);
    EXPECT_EQ(trlvhost::progressMeterPosition(), c.shown);
  }
  acedRestoreStatusBar();
  EXPECT_EQ(trlvhost::progressMeterPosition(), -1);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(-1), RTERROR);
}

}  // namespace
