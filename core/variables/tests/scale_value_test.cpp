// The scale form of trlvsetvar given a value that is not finite: refused, the value kept.
#include <gtest/gtest.h>

#include <limits>

#include "adsapi.h"
#include "core/records/tests/records_fixture.h"
#include "core/variables/lisp_variables.h"
#include "core/variables/variable_lookup.h"

namespace trlv::test {
namespace {

using ScaleValueTest = RecordsTest;

// Feeds infinity and a quiet NaN through the LISP argument list for one scale value and checks
// that each is refused and the stored value stays the same. A finite number then goes the same way
// and must be accepted.
TEST_F(ScaleValueTest, AValueThatIsNotFiniteIsRefused) {
  constexpr int kIndex = 1;
  for (double value : {std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    double before = 0.0;
    ASSERT_TRUE(accessScaleValue(50, kIndex, before, false));
    ResbufPtr args(acutBuildList(RTSTR, "SCALE$50", RTSHORT, kIndex, RTREAL, value, 0));
    EXPECT_FALSE(setScaleValueFromLisp(args.get()));
    double after = 0.0;
    ASSERT_TRUE(accessScaleValue(50, kIndex, after, false));
    // NaN differs even from itself, so a stored NaN would fail here too.
    EXPECT_EQ(after, before);
  }
  // Same name and index as above, which ties the refusals to the value alone.
  ResbufPtr args(acutBuildList(RTSTR, "SCALE$50", RTSHORT, kIndex, RTREAL, 2.5, 0));
  EXPECT_TRUE(setScaleValueFromLisp(args.get()));
}

}  // namespace
}  // namespace trlv::test
