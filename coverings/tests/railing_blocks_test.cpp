// Where the railing's block goes: the pitch along straight segments with the end distance,
// the inner points of arcs, and the rotations.
#include "coverings/fullonly/railing_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/angles.h"

namespace trlv::test {
namespace {

constexpr double kTol = 1e-9;

CurveList line(Point3 a, Point3 b) {
  const double values[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
  return CurveList(newCurveNode(values, nullptr, kCurveLine, nullptr));
}

CurveList arc(double radius, double start, double end, int kind = kCurveArc) {
  const double values[6] = {0, 0, 0, radius, start, end};
  return CurveList(newCurveNode(values, nullptr, kind, nullptr));
}

std::vector<double> xs(const std::vector<RailingPlacement>& placed) {
  std::vector<double> out;
  for (const RailingPlacement& p : placed) out.push_back(p.at.x);
  return out;
}

TEST(RailingBlocks, StraightSegmentsGetTheirBlocksAtAnEvenPitchInsetFromTheEnds) {
  struct Case {
    const char* name;
    double length;
    std::vector<double> at;
  } cases[] = {
      // e = 90, 4.5 pitches round up to 5: a step of 18.
      {"length 100", 100, {5, 23, 41, 59, 77, 95}},
      {"shorter than both end distances", 8, {}},
      // e = 2 rounds to no pitch: one block at the end distance.
      {"one block", 12, {5}},
      {"exact pitches", 50, {5, 25, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveList segment = line({0, 0, 0}, {c.length, 0, 0});
    const std::vector<double> placed = xs(railingPlacements(segment.get(), 20, 5));
    ASSERT_EQ(placed.size(), c.at.size());
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_NEAR(placed[i], c.at[i], kTol);
  }
}

// A sloped segment keeps its blocks on the slope; the rotation is the direction less 90
// degrees.
TEST(RailingBlocks, BlocksFollowTheSlopeAndFaceAcrossTheSegment) {
  CurveList segment = line({0, 0, 0}, {0, 50, 25});
  const std::vector<RailingPlacement> placed = railingPlacements(segment.get(), 20, 5);
  ASSERT_EQ(placed.size(), 3u);
  const double ys[] = {5, 25, 45};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(placed[i].at.y, ys[i], kTol);
    EXPECT_NEAR(placed[i].at.z, ys[i] / 2, kTol);
    EXPECT_NEAR(placed[i].rotation, 0.0, kTol);
  }
}

TEST(RailingBlocks, ArcsGetBlocksAtTheirInnerPointsOnly) {
  EXPECT_TRUE(railingPlacements(arc(10, 0, piValue).get(), 20, 5).empty())
      << "pitch above the radius";
  const std::vector<RailingPlacement> half = railingPlacements(arc(100, 0, piValue).get(), 20, 5);
  ASSERT_EQ(half.size(), 15u);  // 16 chords of about the pitch
  EXPECT_NEAR(half[0].at.x, 100 * std::cos(piValue / 16), kTol);
  EXPECT_NEAR(half[0].at.y, 100 * std::sin(piValue / 16), kTol);
  EXPECT_NEAR(half[0].rotation, piValue / 16, kTol);
  // Run against its direction the same points turn half round.
  const std::vector<RailingPlacement> back =
      railingPlacements(arc(100, 0, piValue, kCurveArcReversed).get(), 20, 5);
  ASSERT_EQ(back.size(), 15u);
  EXPECT_NEAR(back[0].rotation, piValue / 16 + piValue, kTol);
  // A short arc is cut into one part at least, which has no inner point.
  EXPECT_TRUE(railingPlacements(arc(100, 0, 0.05).get(), 20, 5).empty());
}

}  // namespace
}  // namespace trlv::test
