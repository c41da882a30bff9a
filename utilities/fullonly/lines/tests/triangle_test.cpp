// The third corner of a triangle from its side lengths: the side of the old corner, the tie,
// and lengths that make no triangle.
#include <gtest/gtest.h>

#include <cmath>

#include "utilities/fullonly/lines/triangle.h"

namespace trlv {
namespace {

constexpr double kExact = 1e-9;  // the corners here come from one acos and one sin/cos

TEST(CloseTriangle, TakesTheCornerNearerTheOldOneOrRefuses) {
  const double kQuarter = std::acos(-1.0) / 2.0;
  struct Case {
    const char* name;
    double baseAngle, base, side, opposite;
    ads_point old;
    bool closes;
    ads_point corner;
  };
  const Case cases[] = {
      {"3-4-5 above the base", 0.0, 3.0, 4.0, 5.0, {1, 1, 0}, true, {0, 4, 0}},
      {"3-4-5 below the base", 0.0, 3.0, 4.0, 5.0, {1, -1, 0}, true, {0, -4, 0}},
      {"a tie takes the clockwise corner", 0.0, 3.0, 4.0, 5.0, {-1, 0, 0}, true, {0, -4, 0}},
      {"a base pointing up turns with it", kQuarter, 3.0, 4.0, 5.0, {-1, 1, 0}, true, {-4, 0, 0}},
      {"a flat triangle lies on the base", 0.0, 3.0, 4.0, 7.0, {-5, 0, 0}, true, {-4, 0, 0}},
      {"an opposite side too long", 0.0, 3.0, 4.0, 7.5, {1, 1, 0}, false, {}},
      {"an opposite side too short", 0.0, 3.0, 10.0, 2.0, {1, 1, 0}, false, {}},
      {"a base of no length", 0.0, 0.0, 4.0, 4.0, {1, 1, 0}, false, {}},
  };
  const ads_point apex = {0, 0, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_point corner = {99, 99, 99};
    ASSERT_EQ(closeTriangle(apex, c.baseAngle, c.base, c.side, c.opposite, c.old, corner), c.closes);
    if (!c.closes) continue;
    EXPECT_NEAR(corner[0], c.corner[0], kExact);
    EXPECT_NEAR(corner[1], c.corner[1], kExact);
    EXPECT_EQ(corner[2], 7.0);  // a polar point keeps the apex's z, exactly
  }
}

}  // namespace
}  // namespace trlv
