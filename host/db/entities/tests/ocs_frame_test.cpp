// An entity's coordinate frame is the arbitrary-axis rule's, bit for bit, whatever its normal.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "db/entities/dxf_fields.h"

namespace {

// Compares two 4 by 4 matrices by the 64-bit patterns of their entries, so that -0.0 and 0.0 count
// as different where == would call them equal. The test below builds an OcsFrame from each normal
// and holds both its matrices to those AcGeMatrix3d gives for that normal.
void expectSameBits(const AcGeMatrix3d& found, const AcGeMatrix3d& rule) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE(testing::Message() << "entry " << i << "," << j);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(found(i, j)), std::bit_cast<std::uint64_t>(rule(i, j)));
    }
  }
}

TEST(OcsFrame, IsTheArbitraryAxisRuleForEveryNormal) {
  // The smallest positive double, so one normal leaves the Z axis by the least a double can
  // express.
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    const char* name;
    AcGeVector3d normal;
  };
  const Case cases[] = {
      {"the default normal", {0, 0, 1}},
      {"negative zeros", {-0.0, -0.0, 1}},
      {"a tilt too small to see", {tiny, 0, 1}},
      {"a longer default normal", {0, 0, 2}},
      {"downwards", {0, 0, -1}},
      {"tilted", {0.6, 0, 0.8}},
      {"no normal at all", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::OcsFrame frame(c.normal);
    expectSameBits(frame.ocsToWorld, AcGeMatrix3d::planeToWorld(c.normal));
    expectSameBits(frame.worldToOcs, AcGeMatrix3d::worldToPlane(c.normal));
    // The x of -0.0 shows whether toWorld gives a zero the same sign as the matrix product does.
    const AcGePoint3d p(-0.0, 2.5, -3.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(frame.toWorld(p).x),
              std::bit_cast<std::uint64_t>((AcGeMatrix3d::planeToWorld(c.normal) * p).x));
  }
}

}  // namespace
