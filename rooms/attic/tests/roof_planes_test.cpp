// Which coverings are roof pitches over a floor: the flag filter, a vertex above the floor,
// a plane that is not vertical; each pitch's plane and its outline at z 0.
#include <gtest/gtest.h>

#include <optional>

#include "attic_fixture.h"
#include "core/geometry/tolerance.h"

namespace trlv::test {
namespace {

// The tests put coverings in the drawing and let collectRoofPitchPlanes find them there; it is
// given just the floor elevation. The two table tests vary one condition at a time, with the
// others satisfied, and read a null list as "left out". They delete their slab after each row so
// that it cannot answer for the next one. The last test keeps two coverings together to check list
// order, plane heights and outlines.
constexpr double kTol = 1e-9;  // plane heights computed from a few exact coordinates

struct FlagCase {
  const char* name;
  std::optional<int> flags;
  bool taken;
};

// The expected results come down to two bits: a slab is left out when 4 or 16 is set, whatever
// else is. So 11 (8 + 2 + 1) is taken, while 12 (8 + 4) is not.
const FlagCase kFlagCases[] = {
    {"no flags group (an older release)", std::nullopt, true},
    {"plain slab", 0, true},
    {"floor-linked 2D slab", 3, true},
    {"one face layer (a girder)", 4, false},
    {"one face layer, floor-linked", 7, false},
    {"ignoring variable walls", 8, true},
    {"ignoring variable walls, floor-linked 2D", 11, true},
    {"ignoring variable walls with one face layer", 12, false},
    {"every lower flag", 15, false},
    {"Z-profile", 16, false},
    {"Z-profile with more flags", 20, false},
};

TEST_F(AtticTest, TheFlagsLeaveOutProfilesAndOneFaceLayerElements) {
  for (const FlagCase& c : kFlagCases) {
    SCOPED_TRACE(c.name);
    ads_name slab;
    // Heights from 200 to 400 over a floor at 0 meet the shape conditions, which leaves the flags
    // to decide.
    covering(pitchAlongX(0, 400, 0, 500, 200, 400), c.flags, slab);
    RoofPitchList pitches(collectRoofPitchPlanes(0.0));
    EXPECT_EQ(pitches != nullptr, c.taken);
    // Without the deletion, a slab taken in one row would make the list non-null in the following
    // rows. The check above is an EXPECT, so a failure still reaches this line.
    acdbEntDel(slab);
  }
}

struct ShapeCase {
  const char* name;
  Points outline;
  double floor;
  bool taken;
};

// One vertex more than EPS above the floor is enough: the last pitch has its low edge exactly at
// 300. The vertical plane is tested over a floor at -10, so its vertices are all above the floor
// and its direction alone rules it out. A horizontal plane is accepted.
const ShapeCase kShapeCases[] = {
    {"a flat slab at the floor elevation", {{0, 0, 300}, {400, 0, 300}, {400, 500, 300}, {0, 500, 300}},
     300, false},
    {"a flat slab under the floor", {{0, 0, 0}, {400, 0, 0}, {400, 500, 0}, {0, 500, 0}}, 300, false},
    {"a vertex less than EPS above the floor",
     {{0, 0, 300}, {400, 0, 300 + EPS / 4}, {400, 500, 300}, {0, 500, 300}}, 300, false},
    {"a flat slab above the floor", {{0, 0, 270}, {400, 0, 270}, {400, 500, 270}, {0, 500, 270}}, 0,
     true},
    {"a vertical covering plane", {{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {0, 0, 300}}, -10, false},
    {"a pitch rising above the floor", pitchAlongX(0, 400, 0, 500, 300, 500), 300, true},
};

TEST_F(AtticTest, APitchRisesAboveTheFloorInAPlaneThatIsNotVertical) {
  for (const ShapeCase& c : kShapeCases) {
    SCOPED_TRACE(c.name);
    ads_name slab;
    covering(c.outline, 0, slab);
    RoofPitchList pitches(collectRoofPitchPlanes(c.floor));
    EXPECT_EQ(pitches != nullptr, c.taken);
    acdbEntDel(slab);
  }
}

// The last covering selected heads the list; each pitch answers its height anywhere in plan
// and keeps its outline at z 0.
TEST_F(AtticTest, PitchesComeLastSelectedFirstWithTheirPlaneAndFlatOutline) {
  covering(pitchAlongX(0, 200, 0, 500, 200, 300));
  covering(pitchAlongX(200, 400, 0, 500, 300, 200));
  RoofPitchList pitches(collectRoofPitchPlanes(0.0));
  ASSERT_NE(pitches, nullptr);
  // These two are ASSERTs because both nodes are dereferenced below.
  ASSERT_NE(pitches->next, nullptr);
  EXPECT_EQ(pitches->next->next, nullptr);
  const RoofPlaneNode& last = *pitches;
  const RoofPlaneNode& first = *pitches->next;
  // The sample points also tell the pitches apart: at x 300 the other plane would give 350, and so
  // it would at x 100 in the next check. The y values differ freely because the slope runs along
  // x.
  EXPECT_NEAR(pitchHeight(last, 300, 123), 250, kTol) << "falling from 300 at x 200 to 200 at x 400";
  EXPECT_NEAR(pitchHeight(first, 100, 77), 250, kTol) << "rising from 200 at x 0 to 300 at x 200";
  EXPECT_NEAR(pitchHeight(first, -200, 0), 100, kTol) << "the plane reaches beyond its outline";
  EXPECT_EQ(countNodes(first.outline), 4);
  // The sum identifies the outline whatever its start vertex; the other covering's would be 200 +
  // 400 + 400 + 200 = 1200.
  double xs = 0.0;
  for (const PointNode* p = first.outline; p != nullptr; p = p->next) {
    EXPECT_EQ(p->point.z, 0.0);
    xs += p->point.x;
  }
  EXPECT_EQ(xs, 400.0) << "the first covering's outline: x 0, 200, 200, 0";
}

}  // namespace
}  // namespace trlv::test
