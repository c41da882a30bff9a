// The recent wall thicknesses.
#include <gtest/gtest.h>

#include <array>

#include "walls/types/recent_thicknesses.h"

namespace trlv::test {
namespace {

// A listed value changes places with the first and the rest stay put: 20 in 30, 10, 15, 20, 40
// gives 20, 10, 15, 30, 40. An unlisted one moves the others down and the last drops out.
TEST(RecentThicknessesTest, TheUsedValueComesFirst) {
  struct Case {
    const char* name;
    std::array<double, 5> before;
    double value;
    std::array<double, 5> after;
  };
  const Case cases[] = {
      {"listed: trades places with the first", {30, 10, 15, 20, 40}, 20, {20, 10, 15, 30, 40}},
      {"new: the oldest is dropped", {30, 10, 15, 20, 40}, 25, {25, 30, 10, 15, 20}},
      {"already first", {30, 10, 15, 20, 40}, 30, {30, 10, 15, 20, 40}},
      {"listed twice: the later one trades", {30, 15, 10, 15, 40}, 15, {15, 15, 10, 30, 40}},
      {"the oldest", {30, 10, 15, 20, 40}, 40, {40, 10, 15, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The push changes the record in place, so each case starts from a new one.
    TRLV_SPESSMURI record;
    record.thicknesses() = c.before;
    PushRecentThickness(record, c.value);
    EXPECT_EQ(record.thicknesses(), c.after);
  }
}

}  // namespace
}  // namespace trlv::test
