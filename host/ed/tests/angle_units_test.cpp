// Typed angles are read in the current angle units, as the module's commands rely on when they
// answer an angle prompt in radians with AUNITS 3.
#include <gtest/gtest.h>

#include <cmath>

#include "docapi.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

TEST(AngleUnits, ABareAngleIsReadInAunits) {
  struct Case {
    int aunits;
    const char* typed;
    double radians;
  };
  const Case cases[] = {
      {0, "90", M_PI / 2},          // degrees
      {3, "1.5707963267948966", M_PI / 2},  // radians
      {2, "100", M_PI / 2},         // grads
  };
  constexpr double kTol = 1e-12;  // the parse is exact but for the last bit of pi
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    trlvtest::EditorInput input;
    trlvhost::setSysVarInternal("AUNITS", c.aunits);
    input << c.typed;
    ads_real angle = 0;
    ASSERT_EQ(acedGetAngle(nullptr, "\nAngle: ", &angle), RTNORM);
    EXPECT_NEAR(angle, c.radians, kTol);
  }
}

}  // namespace
