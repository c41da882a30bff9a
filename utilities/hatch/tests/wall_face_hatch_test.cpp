// The geometry of wall-face hatches without a drawing: the tops under the coverings along a
// straight face and along a chord, and the facets of a curved face with their edge codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/tolerance.h"
#include "utilities/hatch/curved_wall_facets.h"
#include "utilities/hatch/wall_face_tops.h"

namespace trlv {
namespace {

// Checks the hatch tops and curved facets against outlines worked out by hand, without a host
// drawing. AxisCoverings plays the coverings over the x axis and feeds wallTopAlongCoverings and
// chordTopAlongCoverings, whose points describe turns into text to compare. The curved tests
// compare the plan's angles and offsets, then the edge codes of the loops. The tests share the
// global drawingTolerance, which the fixture sets before each of them and puts back afterwards.
constexpr double kUnitTolerance = 0.001;  // drawingTolerance of a drawing in centimetres
constexpr double kExact = 1e-9;           // values from a few sums and one division

// Coverings over the x axis: each from x0 to x1 (an open end: none), at z = z0 + slope x.
struct Cover {
  // z0 is the height at x = 0, not at x0: with z0 400 and slope 0.5 the covering is at 570 where x
  // is 340.
  double x0, x1, z0, slope;
};

class AxisCoverings : public CoveringWalk {
 public:
  explicit AxisCoverings(std::vector<Cover> covers) : m_covers(std::move(covers)) {}

  // Gives the points from the end back to the start, the order in which wallTopAlongCoverings
  // continues a polygon that stands at the end; chordTopAlongCoverings reverses them. A slab from
  // 0 to 200 under a walk from 0 to 400 gives x 400, 200, 0.
  PointList split(const Point3& start, const Point3& end) const override {
    std::vector<double> xs = {end.x};
    for (const Cover& c : m_covers) {
      for (double x : {c.x0, c.x1}) {
        // Strict bounds: an outline that just touches an end of the segment adds no second point
        // there.
        if (x > std::min(start.x, end.x) && x < std::max(start.x, end.x)) xs.push_back(x);
      }
    }
    xs.push_back(start.x);
    // The end and the start keep their places; only the cuts between them are sorted, running from
    // the end towards the start.
    std::sort(xs.begin() + 1, xs.end() - 1, [&](double a, double b) { return end.x > start.x ? a > b : a < b; });
    PointNode* points = nullptr;
    for (double x : xs) {
      // Needs a segment with some extent along x, since t is a share of the x distance.
      const double t = (x - start.x) / (end.x - start.x);
      appendPoint(&points, {x, start.y, start.z + t * (end.z - start.z)}, 0, 0, 0);
    }
    return PointList(points);
  }

  // The middle of the stretch a-b picks the covering, and p only gives the place where its height
  // is taken. A point at a cut can so get two heights, one from each neighbouring stretch, which
  // makes the vertical steps. When nothing covers the stretch z stays as the caller set it.
  bool heightOver(const Point3& a, const Point3& b, const Point3& p, double& z) const override {
    const double mid = (a.x + b.x) / 2.0;
    const Cover* lowest = nullptr;
    for (const Cover& c : m_covers) {
      if (mid >= c.x0 && mid <= c.x1 && (lowest == nullptr || c.z0 + c.slope * mid < lowest->z0 + lowest->slope * mid))
        lowest = &c;
    }
    if (lowest == nullptr) return false;
    z = lowest->z0 + lowest->slope * p.x;
    return true;
  }

 private:
  std::vector<Cover> m_covers;
};

std::string describe(const PointNode* points) {
  std::string out;
  for (const PointNode* p = points; p != nullptr; p = p->next) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g,%g,%g)%d ", std::round(p->point.x * 1e4) / 1e4, std::round(p->point.y * 1e4) / 1e4,
                  std::round(p->point.z * 1e4) / 1e4, p->edgeCode);
    out += text;
  }
  return out;
}

class WallFaceHatchTest : public ::testing::Test {
 protected:
  void SetUp() override { drawingTolerance = kUnitTolerance; }
  void TearDown() override { drawingTolerance = m_saved; }

 private:
  // Read when the fixture is constructed, before SetUp overwrites the global.
  double m_saved = drawingTolerance;
};

const Cover kSlopedRoof = {-1e9, 1e9, 400.0, 0.5};   // 400 at x 0, 600 at x 400
const Cover kHalfSlab = {0.0, 200.0, 550.0, 0.0};     // flat at 550 over the first half
const Cover kSlabAtBase = {200.0, 400.0, 300.0, 0.0};  // level with the floor at 300

TEST_F(WallFaceHatchTest, AStraightFaceTopFollowsTheCoveringsAndStopsAtTheMaximum) {
  struct Case {
    const char* name;
    std::vector<Cover> covers;
    std::string polygon;  // S and E at 300, then the top from E back to S
  };
  // The sloped roof gives 600 at x 400 and 400 at x 0. The top edge crosses 570 at t = (570 - 600)
  // / (400 - 600) = 0.15, so at x = 400 - 0.15 * 400 = 340; the side rising from 300 to 600 gets
  // its own vertex at 570, and the one at 600 goes.
  const Case cases[] = {
      {"a sloped roof cut at the maximum of 570", {kSlopedRoof},
       "(0,0,300)0 (400,0,300)0 (400,0,570)0 (340,0,570)0 (0,0,400)0 "},
      {"a slab over half the face: a vertical step where its outline cuts the face", {kHalfSlab},
       "(0,0,300)0 (400,0,300)0 (400,0,570)0 (200,0,570)0 (200,0,550)0 (0,0,550)0 "},
      {"no covering: the maximum", {}, "(0,0,300)0 (400,0,300)0 (400,0,570)0 (0,0,570)0 "},
      {"a covering level with the face's base is raised by three tolerances", {kSlabAtBase},
       "(0,0,300)0 (400,0,300)0 (400,0,300.003)0 (200,0,300.003)0 (200,0,570)0 (0,0,570)0 "},
  };
  const Point3 face[2] = {{0, 0, 300}, {400, 0, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointNode* polygon = nullptr;
    appendPoint(&polygon, face[0], 0, 0, 0);
    appendPoint(&polygon, face[1], 0, 0, 0);
    // The function may return another head, so the result owns what comes back and polygon is not
    // used again.
    PointList result(wallTopAlongCoverings(face, 570.0, AxisCoverings(c.covers), polygon));
    EXPECT_EQ(describe(result.get()), c.polygon);
  }
}

TEST_F(WallFaceHatchTest, AChordTopRunsFromItsStartUnderTheCoveringsNeverAboveTheTop) {
  struct Case {
    const char* name;
    std::vector<Cover> covers;
    Point3 chord[2];
    std::string top;
  };
  // Here each z is only held at 570, with no vertex added at the crossing: the sloped roof gives
  // one straight edge from 400 to 570, without the bend at x 340 that the straight face gets. The
  // last chord, 0.0005 long, is below the tolerance of 0.001 and ends before the walk.
  const Case cases[] = {
      {"a sloped roof: each end at the roof, the higher one held at the top", {kSlopedRoof}, {{0, 0, 300}, {400, 0, 300}},
       "(0,0,400)0 (400,0,570)0 "},
      {"a slab over the first half: both points at the split", {kHalfSlab}, {{0, 0, 300}, {400, 0, 300}},
       "(0,0,550)0 (200,0,550)0 (200,0,570)0 (400,0,570)0 "},
      {"walked backwards", {kHalfSlab}, {{400, 0, 300}, {0, 0, 300}}, "(400,0,570)0 (200,0,570)0 (200,0,550)0 (0,0,550)0 "},
      {"a chord shorter than the tolerance", {kHalfSlab}, {{10, 0, 0}, {10.0005, 0, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(chordTopAlongCoverings(c.chord, 570.0, AxisCoverings(c.covers)).get()), c.top);
  }
}

CurvedWallFace quarterFace(double radius, double start, double end) {
  CurvedWallFace face;
  face.arc = {{0, 0, 300}, radius, start, end};
  return face;
}

TEST_F(WallFaceHatchTest, FacetsStartAtMultiplesOfTheStepAndCarryTheDevelopedLengthBeforeThem) {
  // The angle whose chord on a radius of 200 is 20 long, about 0.10004. From 2.5 to 6.25 steps the
  // facets end at 3, 4, 5, 6 and 7 steps, hence five of them.
  const double step = 2.0 * std::asin(20.0 / (2.0 * 200.0));
  const double start = 2.5 * step, end = 6.25 * step;
  const std::vector<CurvedFacet> plan = curvedFacetPlan(quarterFace(200.0, start, end), 20.0, false);
  ASSERT_EQ(plan.size(), 5u);
  EXPECT_NEAR(plan.front().previous, start, kExact);
  double developed = 0.0;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(plan[i].next, (3.0 + i) * step, kExact) << "divisions at multiples of the step from angle 0";
    EXPECT_NEAR(plan[i].offset, developed, kExact);
    // Adds the straight length of the facet, not its arc length: the first, half a step wide, adds
    // about 10.003 and each full one 20.
    developed += 2.0 * 200.0 * std::sin((plan[i].next - plan[i].previous) / 2.0);
    if (i > 0) {
      EXPECT_NEAR(plan[i].previous, plan[i - 1].next, kExact);
    }
  }
  EXPECT_GT(plan.back().next, end) << "the last facet runs past the wall and is clipped to it";
}

TEST_F(WallFaceHatchTest, NoFacetsWhenNoStepFits) {
  struct Case {
    const char* name;
    double radius, chord;
  };
  const Case cases[] = {
      {"a radius below the chord / 1.999", 10.0, 20.0},
      {"a radius of no size", 0.0, 20.0},
      {"a chord of 0 (a plot scale without its record)", 200.0, 0.0},
      {"a negative chord", 200.0, -5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(curvedFacetPlan(quarterFace(c.radius, 0.0, 1.0), c.chord, false).empty());
  }
  // 20 / 1.999 is about 10.005, so a radius of 10 gives no facets and one of 10.006 does.
  EXPECT_FALSE(curvedFacetPlan(quarterFace(10.006, 0.0, 1.0), 20.0, false).empty()) << "just above chord / 1.999";
}

// The facet from angle 0 to 0.1 on a radius of 200 (chord about 19.98 long), 300 to 570.
std::vector<std::string> facetOutlines(const CurvedOpening* opening, const CoveringWalk* coverings = nullptr) {
  CurvedWallFace face = quarterFace(200.0, 0.0, 0.1);
  CurvedFacet facet{0.0, 0.1, 0.0, coverings != nullptr, -1};
  if (opening != nullptr) {
    face.openings.push_back(*opening);
    // The facet refers to its opening by index into the face's openings; -1 stands for none.
    facet.opening = 0;
  }
  std::vector<std::string> out;
  for (const PointList& loop : curvedFacetLoops(face, facet, {300.0, 570.0}, coverings)) {
    std::string codes;
    for (const PointNode* p = loop.get(); p != nullptr; p = p->next) codes += static_cast<char>('0' + p->edgeCode);
    out.push_back(codes);
  }
  return out;
}

// A point on the facet's own arc, at the base, so that an opening's corner points agree with its
// angles.
Point3 atAngle(double a) { return {200.0 * std::cos(a), 200.0 * std::sin(a), 300.0}; }

TEST_F(WallFaceHatchTest, AFacetWithAnOpeningKeepsLinesOnlyAlongTheBaseAndTheTop) {
  // Edge codes from the first vertex on: 0 a line along the base or the top, 1 none.
  struct Case {
    const char* name;
    CurvedOpening opening;
    std::vector<std::string> codes;
  };
  // The jamb at 0.05 halves the facet, and 390 to 510 lies within 300 to 570. Of the loop's eight
  // edges the base and the top have code 0; the five 1s between them are the two pieces of the cut
  // side and the three edges of the notch.
  const CurvedOpening windowFrom = {0.05, 0.5, atAngle(0.05), atAngle(0.5), true, 390.0, 510.0};
  const CurvedOpening doorTo = {-0.5, 0.05, atAngle(-0.5), atAngle(0.05), true, 300.0, 510.0};
  const CurvedOpening fullFrom = {0.05, 0.5, atAngle(0.05), atAngle(0.5), true, 200.0, 700.0};
  // Reaches past both ends of the facet, which leaves two rectangles, 300 to 390 and 510 to 570.
  // With the bottom at 250 in the next one, only the upper rectangle is left.
  const CurvedOpening across = {-0.5, 0.5, atAngle(-0.5), atAngle(0.5), true, 390.0, 510.0};
  const CurvedOpening acrossLow = {-0.5, 0.5, atAngle(-0.5), atAngle(0.5), true, 250.0, 510.0};
  const Case cases[] = {
      {"a window's start jamb inside: a notch in the side", windowFrom, {"01111101"}},
      {"a door's end jamb inside, crossing the base: a notch at the bottom corner", doorTo, {"011101"}},
      {"a jamb inside, the opening over the full height: the part beside it", fullFrom, {"0101"}},
      {"an opening over the whole facet: the parts below and above it", across, {"0101", "0101"}},
      {"an opening over the whole facet reaching below the base: the part above it", acrossLow, {"0101"}},
  };
  EXPECT_EQ(facetOutlines(nullptr), std::vector<std::string>{"0101"}) << "no opening";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(facetOutlines(&c.opening), c.codes);
  }
}

TEST_F(WallFaceHatchTest, AFacetUnderTheCoveringsTakesItsTopFromTheChordWalk) {
  // Along the facet x falls from 200 to about 199, so the roof runs from 550 to about 547.3, below
  // the top of 570 throughout.
  const AxisCoverings roof({{-1e9, 1e9, 0.0, 2.75}});  // about 500 at x 181.9, 550 at x 200
  const std::vector<std::string> codes = facetOutlines(nullptr, &roof);
  EXPECT_EQ(codes, std::vector<std::string>{"0101"}) << "the top's vertical step at Q gets no line";
}

}  // namespace
}  // namespace trlv
