// The status bar's progress meter: its label once in the transcript, positions silent.
#include <gtest/gtest.h>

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

}  // namespace
