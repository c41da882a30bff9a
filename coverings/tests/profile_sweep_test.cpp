// The sweep of a profile along a path: bands between matching section points, planar caps
// on an open path, the offset to the right, and the path checks before any face is made.
#include "coverings/profiles/profile_sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coverings/profiles/path_offset.h"
#include "coverings/profiles/sweep_path.h"
#include "sweep_recorder.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

constexpr double kPointTol = 1e-9;

void expectPoint(const Point3& p, const Point3& expected) {
  EXPECT_NEAR(p.x, expected.x, kPointTol);
  EXPECT_NEAR(p.y, expected.y, kPointTol);
  EXPECT_NEAR(p.z, expected.z, kPointTol);
}

std::vector<RecordedFace> sweep(const PointList& path, bool closed) {
  PointList profile = rectangleProfile();
  SectionRules rules;
  FaceRecorder recorder;
  EXPECT_TRUE(sweepAlongPath(path.get(), closed, profile.get(), rules, recorder));
  return recorder.faces;
}

int visibleFaces(const std::vector<RecordedFace>& faces) {
  int n = 0;
  for (const RecordedFace& f : faces) n += f.invisible == 0 ? 1 : 0;
  return n;
}

TEST(ProfileSweep, AClosedSquareIsFourMitredBandsWithoutCaps) {
  ToleranceScope tolerance(0.001);
  PointList square = pointList({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  const std::vector<RecordedFace> closed = sweep(square, true);
  EXPECT_EQ(closed.size(), 16u);
  EXPECT_EQ(visibleFaces(closed), 16);
  // The same points open: three bands and a cap of two triangles at each end, whose
  // diagonal is hidden.
  const std::vector<RecordedFace> open = sweep(square, false);
  EXPECT_EQ(open.size(), 16u);
  EXPECT_EQ(visibleFaces(open), 12);
  for (const RecordedFace& f : open) {
    if (f.invisible == 0) continue;
    EXPECT_NE(f.invisible & 8, 0) << "a triangle repeats its first corner as its fourth";
    // Both ends of this path are square to segments along x, so both caps lie in x = 0.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.corners[i].x, 0.0, kPointTol);
  }
}

// Two sections of a straight path: each face joins a profile edge of the first section to
// the same edge of the second, corners u, t, the point after t, the point after u.
TEST(ProfileSweep, FacesJoinMatchingPointsOfSuccessiveSections) {
  ToleranceScope tolerance(0.001);
  PointList path = pointList({{0, 0, 0}, {10, 0, 0}});
  const std::vector<RecordedFace> faces = sweep(path, false);
  ASSERT_EQ(faces.size(), 8u);  // a cap, four band faces, a cap
  const RecordedFace& top = faces[2];
  expectPoint(top.corners[0], {0, 0, 1});
  expectPoint(top.corners[1], {10, 0, 1});
  expectPoint(top.corners[2], {10, -2, 1});
  expectPoint(top.corners[3], {0, -2, 1});
  EXPECT_EQ(top.invisible, 0);
}

TEST(PathOffset, TheOffsetRunsToTheRightWithSquareEnds) {
  struct Case {
    const char* name;
    std::vector<Point3> path;
    bool closed;
    std::vector<Point3> expected;
  } cases[] = {
      {"counter-clockwise rectangle: outside",
       {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}},
       true,
       {{-10, -10, 0}, {110, -10, 0}, {110, 60, 0}, {-10, 60, 0}}},
      {"clockwise rectangle: inside",
       {{0, 0, 0}, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}},
       true,
       {{10, 10, 0}, {10, 40, 0}, {90, 40, 0}, {90, 10, 0}}},
      {"open path: ends moved square",
       {{0, 0, 5}, {100, 0, 5}, {100, 100, 9}},
       false,
       {{0, -10, 5}, {110, -10, 5}, {110, 100, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList path = pointList(c.path);
    ASSERT_TRUE(offsetPath(path.get(), c.closed, 10.0));
    std::vector<Point3> moved = pointsOf(path.get());
    ASSERT_EQ(moved.size(), c.expected.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(moved[i].x, c.expected[i].x, 1e-9);
      EXPECT_NEAR(moved[i].y, c.expected[i].y, 1e-9);
      EXPECT_NEAR(moved[i].z, c.expected[i].z, 1e-9);
    }
  }
}

class SweepPathTest : public trlvhost::test::HostFixture {};

TEST_F(SweepPathTest, PathsAreClosedCleanedAndRefusedWithTheirMessage) {
  struct Case {
    const char* name;
    std::vector<Point3> path;
    bool accepted;
    bool closed;
    std::size_t points;
    const char* message;
  } cases[] = {
      {"closed on its first point",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}},
       true,
       true,
       3,
       ""},
      {"a point at another height does not close",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 5}},
       true,
       false,
       4,
       ""},
      {"collinear points are one segment", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true, false, 2, ""},
      {"a vertical segment",
       {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {20, 0, 5}},
       false,
       false,
       0,
       "There cannot be vertical segments in the definition curve"},
      {"the closing segment of a closed path is vertical",
       {{0, 0, 0}, {10, 0, 0}, {0, 0, 3}, {0, 0, 0}},
       false,
       true,
       0,
       "There cannot be vertical segments in the definition curve"},
      {"a segment straight back",
       {{0, 0, 0}, {10, 0, 0}, {4, 0, 0}},
       false,
       false,
       0,
       "The definition curve cannot turn back on itself"},
      {"a closed path back and forth",
       {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
       false,
       true,
       0,
       "The definition curve cannot turn back on itself"},
  };
  ToleranceScope tolerance(0.001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList path = pointList(c.path);
    bool closed = false;
    const std::size_t before = transcriptText().size();
    EXPECT_EQ(preparePath(path, closed), c.accepted);
    EXPECT_EQ(closed, c.closed);
    const std::string printed = transcriptText().substr(before);
    if (c.accepted) {
      EXPECT_EQ(pointsOf(path.get()).size(), c.points);
      EXPECT_EQ(printed, "");
    } else {
      EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    }
  }
}

}  // namespace
}  // namespace trlv::test
