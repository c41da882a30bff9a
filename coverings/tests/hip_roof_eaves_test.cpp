// The eave polygon of a hip roof: the contour cleaned and counted, turned counter-clockwise
// and offset by the overhang; the solver runs on what it gives.
#include "coverings/roofs/hip_roof_eaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/tests/hip_roof_fixture.h"

namespace trlv::test {
namespace {

using geotest::near;

constexpr double kPointTol = 1e-6;

PointList contourOf(const Eaves& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, kEdgeStraight, 0, 0);
  return PointList(head);
}

// A message's text: the transcript drops the newline that opens its first line.
std::string printed(const std::string& text) { return text.empty() || text[0] != '\n' ? text : text.substr(1); }

Eaves reversed(Eaves e) { return Eaves(e.rbegin(), e.rend()); }

// The eave polygon starts at the eave vertex of some contour vertex: compare from there.
void expectSamePolygon(const Eaves& got, const Eaves& want) {
  ASSERT_EQ(got.size(), want.size());
  std::size_t shift = 0;
  while (shift < want.size() && !near(got[shift], want[0], kPointTol)) ++shift;
  ASSERT_LT(shift, want.size()) << "no eave vertex at the first expected point";
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Point3& p = got[(i + shift) % got.size()];
    EXPECT_TRUE(near(p, want[i], kPointTol)) << i << ": " << p.x << "," << p.y << "," << p.z;
  }
}

const Eaves kEaveRectangle = {{-20, -20, 650}, {1020, -20, 650}, {1020, 620, 650}, {-20, 620, 650}};

// Whatever the contour holds besides its four corners, the eaves of the 1000 x 600 rectangle
// are the 1040 x 640 rectangle, counter-clockwise, at the elevation.
TEST_F(HipRoofSolverTest, EavesOfARectangleWhateverItsContourHolds) {
  struct Case {
    const char* name;
    Eaves contour;
  };
  const Case cases[] = {
      {"counter-clockwise corners", plan({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}})},
      {"clockwise corners", reversed(plan({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}))},
      {"corners at other elevations", {{0, 0, 3}, {1000, 0, 0}, {1000, 600, -8}, {0, 600, 100}}},
      {"a repeated corner", plan({{0, 0}, {1000, 0}, {1000, 0}, {1000, 600}, {0, 600}})},
      {"vertices straight between their neighbours",
       plan({{0, 0}, {300, 0}, {700, 0}, {1000, 0}, {1000, 600}, {500, 600}, {0, 600}})},
      {"a vertex off its edge within the tolerance",
       plan({{0, 0}, {500, geotest::kDocTolerance / 2}, {1000, 0}, {1000, 600}, {0, 600}})},
      {"a spike folding straight back", plan({{0, 0}, {1000, 0}, {1000, 600}, {500, 600}, {500, 900}, {500, 600}, {0, 600}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HipEaves e = hipRoofEaves(contourOf(c.contour), 650.0, 20.0);
    ASSERT_EQ(e.status, HipEaveStatus::Made);
    EXPECT_EQ(e.count, 4);
    expectSamePolygon(e.points, kEaveRectangle);
    EXPECT_GT(geotest::signedArea(e.points), 0.0);
  }
}

// The limits count the vertices left after the clean-up: 23 make eaves, 24 do not, and 24
// with one straight between its neighbours are 23.
TEST_F(HipRoofSolverTest, EaveVertexCountIsCheckedAfterTheCleanUp) {
  auto polygonWithStraight = [](int n, bool straight) {
    Eaves e = regularPolygon(n, 1000);
    if (straight) {
      Point3 mid{(e[0].x + e[1].x) / 2, (e[0].y + e[1].y) / 2, 0};
      e.insert(e.begin() + 1, mid);
    }
    return e;
  };
  struct Case {
    const char* name;
    Eaves contour;
    HipEaveStatus status;
    int count;
    const char* transcript;
  };
  const Case cases[] = {
      {"23 vertices", polygonWithStraight(23, false), HipEaveStatus::Made, 23, ""},
      {"24 vertices", polygonWithStraight(24, false), HipEaveStatus::TooManyPoints, 24,
       "\n24:Too much number of points."},
      {"24 vertices, one straight", polygonWithStraight(23, true), HipEaveStatus::Made, 23, ""},
      {"two distinct vertices", plan({{0, 0}, {1000, 0}, {1000, 0}}), HipEaveStatus::TooFewPoints, 2,
       "\nThere are not enough points"},
      {"three vertices on a line", plan({{0, 0}, {500, 0}, {1000, 0}}), HipEaveStatus::TooFewPoints, 2,
       "\nThere are not enough points"},
      {"one point", plan({{5, 5}, {5, 5}, {5, 5}, {5, 5}}), HipEaveStatus::TooFewPoints, 0,
       "\nThere are not enough points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = trlvtest::transcriptText().size();
    const HipEaves e = hipRoofEaves(contourOf(c.contour), 0.0, 20.0);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(e.count, c.count);
    EXPECT_EQ(e.points.empty(), c.status != HipEaveStatus::Made);
    EXPECT_EQ(printed(trlvtest::transcriptText().substr(before)), printed(c.transcript));
  }
}

// The solver refuses a straight vertex (its two planes coincide); from the cleaned contour it
// finds the roof of the rectangle: four faces.
TEST_F(HipRoofSolverTest, SolverRunsOnTheEavesOfAContourWithStraightVertices) {
  const HipEaves e =
      hipRoofEaves(contourOf(plan({{0, 0}, {500, 0}, {1000, 0}, {1000, 600}, {0, 600}})), 650.0, 20.0);
  ASSERT_EQ(e.status, HipEaveStatus::Made);
  solver.slope = 30.0;
  const HipRoofResult r = solver.solve(e.points);
  ASSERT_EQ(r.status, HipRoofStatus::Solved);
  EXPECT_EQ(r.faces.size(), 4u);
}

// The eave vertex lies on both offset edges: at the overhang from each edge, on its right.
TEST_F(HipRoofSolverTest, EaveVertexLiesAtTheOverhangFromBothEdges) {
  struct Case {
    const char* name;
    Point3 previous, vertex, next, eave;
    bool meets;
  };
  const Case cases[] = {
      {"right angle", {0, 600, 7}, {0, 0, 7}, {1000, 0, 7}, {-20, -20, 7}, true},
      {"convex corner", {0, 0, 0}, {500, 0, 0}, {500, 500, 0}, {520, -20, 0}, true},
      {"reflex corner", {0, 0, 0}, {500, 0, 0}, {500, -500, 0}, {480, -20, 0}, true},
      {"straight", {0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 out;
    ASSERT_EQ(eaveVertex(c.previous, c.vertex, c.next, 20.0, out), c.meets);
    if (c.meets) {
      EXPECT_TRUE(near(out, c.eave, kPointTol)) << out.x << "," << out.y << "," << out.z;
    }
  }
}

}  // namespace
}  // namespace trlv::test
