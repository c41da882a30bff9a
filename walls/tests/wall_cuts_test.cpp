// Wall sides cut at openings and pillars and healed again: straight, curved and corner
// openings, pillars across a wall's end or middle, and the rejoins that moving or erasing
// them makes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/selection_helpers.h"
#include "transcript.h"
#include "walls/editing/wall_side_data.h"
#include "walls/entity_names.h"
#include "walls/model/face_walks.h"
#include "walls/openings/wall_cuts.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

// The tests draw walls as plain lines or arcs, put an opening or pillar on them, call the cutting
// and healing functions directly and read the remaining spans back from the drawing.
class WallCutsTest : public FloorWallsTest {
 protected:
  // Both sides of a straight wall along x, 0 to 1000, thickness 30, of the wall type "Brick".
  void straightWall(double x0 = 0, double x1 = 1000) {
    // One line for each side, at y 0 and y 30; expectRows() reads the same two heights.
    for (double y : {0.0, 30.0}) {
      Groups xd;
      // Extended data starts with the application name in group 1001; the strings after it belong
      // to that application.
      xd.text(1001, xdata::kWallType).text(1000, "Brick");
      ads_name ignored;
      wallLine({x0, y, 0}, {x1, y, 0}, ignored, xd.take());
    }
  }
  // Follows the path of a real cut: read the opening's tag, collect the lines on the wall layers,
  // pick the two sides that belong to the tag, then cut. The name of side A is handed back to the
  // caller, who can use it for a rejoin.
  void cutAtWindow(const ads_name opening, ads_name sideA) {
    OpeningTagPtr tag(readOpeningTag(opening));
    ASSERT_TRUE(tag);
    ads_name lines, sideB;
    ASSERT_TRUE(selectOnWallLayers("LINE", lines, 0.0, false));
    findOpeningWallLines(lines, *tag, sideB, sideA);
    // The selection set is a limited resource and has to be freed; the entity names taken from it
    // stay valid.
    acedSSFree(lines);
    cutStraightWallAtOpening(opening, sideB, sideA);
  }
  // Spans are written "x0-x1" with a blank between pieces, the side at y 0 first and the one at y
  // 30 second.
  void expectRows(const char* bottom, const char* top) {
    const auto lines = wallLines();
    EXPECT_EQ(spansAt(lines, 0), bottom);
    EXPECT_EQ(spansAt(lines, 30), top);
  }
  // The angles of the ARCs of radius r, as "a0-a1 a0-a1" in hundredths of radians.
  std::string arcSpans(double r) {
    std::vector<std::pair<long, long>> spans;
    ads_name set;
    Groups filter;
    filter.text(RTDXF0, "ARC");
    // When no arc is found there is no set to free, so the function can return at once.
    if (acedSSGet("X", nullptr, nullptr, filter.take().get(), set) != RTNORM) return "";
    std::int32_t n = 0;
    acedSSLength(set, &n);
    for (std::int32_t i = 0; i < n; ++i) {
      ads_name e;
      ArcData a;
      if (acedSSName(set, i, e) == RTNORM && getArcData(e, a) && std::fabs(a.radius - r) < 1e-9) {
        // Rounded to whole hundredths, so pi appears as 314 and tiny differences from the cut do
        // not matter.
        spans.emplace_back(std::lround(a.startAngle * 100), std::lround(a.endAngle * 100));
      }
    }
    acedSSFree(set);
    // Sorted by start angle, so the text does not depend on the order in which the set lists the
    // pieces.
    std::sort(spans.begin(), spans.end());
    std::string out;
    for (auto [s, e] : spans) out += (out.empty() ? "" : " ") + std::to_string(s) + "-" + std::to_string(e);
    return out;
  }
};

TEST_F(WallCutsTest, AWindowCutsBothSidesAndASecondCutChangesNothing) {
  straightWall();
  ads_name o, sideA;
  opening(window(400, 500), o);
  cutAtWindow(o, sideA);
  expectRows("0-400 500-1000", "0-400 500-1000");
  Point3 ends[2];
  ASSERT_TRUE(getLinePoints(sideA, ends));
  EXPECT_EQ(ends[0].x, 500.0) << "side A's name is its second piece";
  EXPECT_EQ(ends[0].y, 30.0);
  EXPECT_EQ(readWallSideType(sideA).description, "Brick") << "a piece keeps the side's data";
  // The pieces now end at the jambs 400 and 500, so the sides have nothing left between them to
  // take out.
  cutAtWindow(o, sideA);
  expectRows("0-400 500-1000", "0-400 500-1000");
}

TEST_F(WallCutsTest, ASideHoldingOneJambIsNotCut) {
  // This side reaches past the jamb at 400 but ends at 450, before the one at 500. It stays whole,
  // while the other side, which holds both jambs, is cut.
  wallLine({0, 0, 0}, {450, 0, 0});
  wallLine({0, 30, 0}, {1000, 30, 0});
  ads_name o, sideA;
  opening(window(400, 500), o);
  cutAtWindow(o, sideA);
  expectRows("0-450", "0-400 500-1000");
}

TEST_F(WallCutsTest, MovingAWindowIsARejoinThenACut) {
  straightWall();
  ads_name o, sideA, sideB;
  opening(window(400, 500), o);
  cutAtWindow(o, sideA);
  // The rejoin closes the gap, erases the opening and gives back the names of the two whole sides.
  // A moved window is therefore a new opening, made below at 600 to 700.
  rejoinStraightWallAtOpening(o, sideB, sideA);
  expectRows("0-1000", "0-1000");
  EXPECT_FALSE(isNullEntityName(sideA));
  EXPECT_FALSE(isNullEntityName(sideB));
  EXPECT_TRUE(erased(o)) << "the opening is erased";
  Point3 ends[2];
  ASSERT_TRUE(getLinePoints(sideA, ends));
  EXPECT_EQ(ends[0].y, 30.0);
  // The joined side still carries the wall type, so the next cut can pass it on to the new pieces.
  EXPECT_EQ(readWallSideType(sideB).description, "Brick");
  ads_name moved;
  opening(window(600, 700), moved);
  cutAtWindow(moved, sideA);
  expectRows("0-600 700-1000", "0-600 700-1000");
}

TEST_F(WallCutsTest, AKeptTagHealsTheWallAfterItsOpeningWasErased) {
  straightWall();
  ads_name o, sideA;
  opening(window(400, 500), o);
  cutAtWindow(o, sideA);
  // The tag must be read while the opening still exists. The healing then works from this copy
  // alone, after acdbEntDel() has taken the entity away.
  OpeningTagPtr kept(readOpeningTag(o));
  ASSERT_TRUE(kept);
  acdbEntDel(o);
  healStraightWallAfterErase(*kept);
  expectRows("0-1000", "0-1000");
}

// Inner arc radius 100, outer 130, an opening between 1.0 and 1.2 radians.
TEST_F(WallCutsTest, ACurvedWallIsCutAndRejoined) {
  // Both arcs run from 0 to pi, so in hundredths the whole side reads 0-314. Taking out 1.0 to 1.2
  // leaves 0-100 and 120-314 on either radius.
  ads_name inner, outer, o;
  wallArc({0, 0, 0}, 100, 0.0, piValue, inner);
  wallArc({0, 0, 0}, 130, 0.0, piValue, outer);
  TagSpec t;
  t.kind = kOpeningCurved;
  // The point at angle a on radius r; both ends of a jamb share the angle and differ in radius.
  auto at = [](double a, double r) { return Point3{r * std::cos(a), r * std::sin(a), 0}; };
  t.jambA = {at(1.0, 100), at(1.0, 130)};
  t.jambB = {at(1.2, 100), at(1.2, 130)};
  opening(t, o, {0, 0, 0});
  OpeningTagPtr tag(readOpeningTag(o));
  ASSERT_TRUE(tag);
  ads_name arcs, foundInner, foundOuter;
  ASSERT_TRUE(selectOnWallLayers("ARC", arcs, 0.0, false));
  findOpeningWallArcs(arcs, *tag, foundInner, foundOuter);
  acedSSFree(arcs);
  // The finder gives the inner arc first, then the outer one; the cut and the rejoin take them in
  // the same order.
  EXPECT_TRUE(sameEntityName(foundInner, inner));
  EXPECT_TRUE(sameEntityName(foundOuter, outer));
  cutCurvedWallAtOpening(o, foundInner, foundOuter);
  EXPECT_EQ(arcSpans(100), "0-100 120-314");
  EXPECT_EQ(arcSpans(130), "0-100 120-314");
  rejoinCurvedWallAtOpening(o, foundInner, foundOuter);
  EXPECT_EQ(arcSpans(100), "0-314");
  EXPECT_EQ(arcSpans(130), "0-314");
  EXPECT_FALSE(isNullEntityName(foundInner));
  EXPECT_FALSE(isNullEntityName(foundOuter));
}

// An L wall: outer side meeting at (200,0), inner side at (170,30); the corner object's
// jambs at x 120 and y 80.
TEST_F(WallCutsTest, ACornerObjectTrimsAndGivesBackItsFourLegs) {
  // The legs along x are at y 0 and 30, the legs along y at x 200 and 170. The outer pair meets at
  // one corner and the inner pair at the other, which is why the tag carries two corner points.
  wallLine({0, 0, 0}, {200, 0, 0});
  wallLine({200, 0, 0}, {200, 200, 0});
  wallLine({0, 30, 0}, {170, 30, 0});
  wallLine({170, 30, 0}, {170, 200, 0});
  TagSpec t;
  t.kind = kOpeningCorner;
  t.corners = {{200, 0, 0}, {170, 30, 0}};
  t.jambA = {{120, 30, 0}, {120, 0, 0}};
  t.jambB = {{170, 80, 0}, {200, 80, 0}};
  ads_name o, l4, l1, l6, l3;
  opening(t, o);
  // The four names are filled here and go in the same order through the cut and the rejoin, so
  // they must not be exchanged in between.
  ASSERT_EQ(findCornerWallLines(o, l4, l1, l6, l3), 1);
  for (const auto* name : {&l4, &l1, &l6, &l3}) EXPECT_FALSE(isNullEntityName(*name));
  cutCornerWallAtOpening(o, l4, l1, l6, l3);
  auto lines = wallLines();
  EXPECT_EQ(spansAt(lines, 0), "0-120");
  EXPECT_EQ(spansAt(lines, 30), "0-120");
  // The legs are shortened and not split, so there are still four lines.
  ASSERT_EQ(lines.size(), 4u);
  rejoinCornerWallAtOpening(o, l4, l1, l6, l3);
  lines = wallLines();
  // The two sides end at different points again: the outer one at its corner x 200, the inner one
  // at x 170.
  EXPECT_EQ(spansAt(lines, 0), "0-200");
  EXPECT_EQ(spansAt(lines, 30), "0-170");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].second.y, 200.0) << "the legs reach back to their corners";
}

TEST_F(WallCutsTest, APillarCutsTheWallLinesAlongItsOutline) {
  struct Case {
    const char* name;
    Points outline;
    const char* bottom;
    const char* top;
  };
  // The wall ends at 1000, so a pillar from 980 leaves no piece behind it. In the middle, 700 to
  // 760 is taken out, also when the pillar's edges run exactly along the wall's sides. A pillar
  // that misses the wall changes nothing.
  const Case cases[] = {
      {"across the wall's end", square(980, -15, 1040, 45), "0-980", "0-980"},
      {"in the middle", square(700, -15, 760, 45), "0-700 760-1000", "0-700 760-1000"},
      {"flush with the wall", square(700, 0, 760, 30), "0-700 760-1000", "0-700 760-1000"},
      {"beside the wall", square(700, 100, 760, 160), "0-1000", "0-1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Renews the drawing for the case, as the lines of the case before would otherwise be counted
    // too. The framework's own TearDown() then matches the last SetUp().
    TearDown();
    SetUp();
    straightWall();
    ads_name p;
    pillar(c.outline, p);
    cutWallsAtPillar(p);
    expectRows(c.bottom, c.top);
  }
}

TEST_F(WallCutsTest, ALineWhollyInsideAPillarIsErasedAndOneTouchingItStays) {
  // Runs from 710 to 750 at y 10, inside the outline of 700 to 760 by -15 to 50, so no piece of it
  // is left.
  wallLine({710, 10, 0}, {750, 10, 0});
  wallLine({760, 50, 0}, {900, 50, 0});  // touches the outline at its start only
  ads_name p;
  // The top is raised to 50 so that the corner 760,50 falls exactly on the start of the second
  // line.
  pillar(square(700, -15, 760, 45 + 5), p);
  cutWallsAtPillar(p);
  const auto lines = wallLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first.x, 760.0);
  EXPECT_EQ(lines[0].second.x, 900.0);
}

TEST_F(WallCutsTest, ErasingAPillarJoinsCollinearPieces) {
  straightWall();
  ads_name p;
  pillar(square(700, -15, 760, 45), p);
  cutWallsAtPillar(p);
  // The pieces 0-700 and 760-1000 lie on one straight line and become a single line again; the
  // call also erases the pillar.
  rejoinWallsAtPillar(p);
  expectRows("0-1000", "0-1000");
  EXPECT_TRUE(erased(p)) << "the pillar is erased";
}

// An L corner at a square pillar: the wall from the west (sides y 110 and 140) and the one
// from the south (sides x 110 and 140) both end on the pillar 100..160.
TEST_F(WallCutsTest, ErasingAPillarTurnsTwoWallsIntoACorner) {
  // The four sides stop at the pillar's edges, x 100 or y 100. After healing, the sides at 110
  // meet at 110,110 and those at 140 meet at 140,140, so each is lengthened to its own partner.
  wallLine({0, 110, 0}, {100, 110, 0});
  wallLine({0, 140, 0}, {100, 140, 0});
  wallLine({110, 0, 0}, {110, 100, 0});
  wallLine({140, 0, 0}, {140, 100, 0});
  PointNode* head = nullptr;
  // appendPoint() takes the address of the head because the first point has to replace the null
  // pointer.
  for (const Point3& q : square(100, 100, 160, 160)) appendPoint(&head, q, 1, 0, 0);
  PointList outline(head);
  healWallsAroundPillar(outline.get(), 0.0);
  const auto lines = wallLines();
  EXPECT_EQ(spansAt(lines, 110), "0-110");
  EXPECT_EQ(spansAt(lines, 140), "0-140");
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& [a, b] : lines) {
    // The vertical sides are told by their equal x values. Both corners have x equal to y, so the
    // upper end must be at the side's own x.
    if (a.x == b.x) {
      EXPECT_EQ(b.y, a.x) << "the vertical side " << a.x << " reaches its corner";
    }
  }
}

// A wall and a window on floor 300; the whole-floor run cuts only at the elevation of the
// object's insertion point.
TEST_F(WallCutsTest, TheWholeFloorRunTakesOnlyObjectsAtItsElevation) {
  struct Case {
    const char* name;
    double insertionZ;
    double floor;
    const char* row;
  } cases[] = {
      {"the current floor is another", 300.0, 0.0, "0-1000"},
      {"the object at the floor's elevation", 300.0, 300.0, "0-400 500-1000"},
      {"the object half a unit above it", 300.5, 300.0, "0-1000"},
  };
  for (const Case& c : cases) {
    // A new drawing for the case, as the wall cut before would still be in the old one.
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ads_name wall;
    wallLine({0, 0, 300}, {1000, 0, 300}, wall, nullptr, "TRLV2DWALLS$300");
    ads_name o;
    opening(window(400, 500, 30.0, 300.0), o, {450, 15, c.insertionZ}, "TRLV2DOBJECTS$300");
    // The last argument marks the whole-floor run, which is the one that compares elevations here.
    breakWallsAtObject(o, c.floor, true);
    std::string row;
    for (const auto& [a, b] : wallLines("TRLV2DWALLS$300")) {
      row += (row.empty() ? "" : " ") + std::to_string(std::lround(a.x)) + "-" + std::to_string(std::lround(b.x));
    }
    EXPECT_EQ(row, c.row);
  }
}

TEST_F(WallCutsTest, AnObjectWithoutDataIsReported) {
  Groups plain;
  // The chair has extended data under the parameters name but is neither an opening nor a pillar.
  // The line made below has no extended data, so both ways of not matching are tried.
  plain.text(1001, xdata::kParameters).text(1000, "chair").integer(1070, 0);
  ads_name chair, noData;
  objectInsert({}, plain.take(), chair);
  Groups g;
  g.text(RTDXF0, "LINE").text(8, "0").point(10, {}).point(11, {1, 1, 0});
  ASSERT_TRUE(makeEntity(g.take(), noData));
  for (const auto* e : {&chair, &noData}) {
    // Cleared before each call, so that the text read afterwards comes from that call alone.
    trlvhost::transcript().clear();
    breakWallsAtObject(*e, 0.0, false);
    EXPECT_NE(trlvhost::transcript().text().find("The selected object is neither an opening neither a pilaster"),
              std::string::npos);
    trlvhost::transcript().clear();
    breakWallsAtObject(*e, 0.0, true);
    EXPECT_EQ(trlvhost::transcript().text(), "") << "the whole floor passes over it quietly";
  }
}

}  // namespace
}  // namespace trlv::test
