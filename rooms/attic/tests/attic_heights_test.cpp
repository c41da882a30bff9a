// The mean height and wall surface of a room under roof pitches: a whole cover, a cover
// reaching beyond the room, half a cover, two pitches, none, a slab under a pitch or over it;
// the triangles drawn with their data and numbered across the pitches; outlines with no area;
// the attic branch of the wall room and of the polyline room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "attic_fixture.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/calculation/entity_handles.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr double kTol = 1e-9;  // sums over a few triangles of exact coordinates

// The room of 4 by 5 units; a floor elevation is added to every pitch height.
const Points kRoom = {{0, 0, 0}, {4, 0, 0}, {4, 5, 0}, {0, 5, 0}};

struct HeightCase {
  const char* name;
  std::vector<Points> pitches;  // heights above the floor, the head of the list first
  double floor;
  double meanHeight, surface;
};

const HeightCase kHeightCases[] = {
    {"one pitch over the room rising from 2.0 to 4.0 across its 4-unit side",
     {pitchAlongX(0, 4, 0, 5, 2, 4)}, 0, 3.0, 12 + 20 + 12 + 10},
    {"the same on a floor at 3.0", {pitchAlongX(0, 4, 0, 5, 2, 4)}, 3.0, 3.0, 54},
    {"a pitch reaching beyond the room in the same plane", {pitchAlongX(-1, 5, -1, 6, 1.5, 4.5)}, 0,
     3.0, 54},
    {"a pitch over half the room: the half's volume over the whole area",
     {pitchAlongX(0, 2, 0, 5, 2, 3)}, 0, 25.0 / 20.0, 10 + 5 + 5},
    {"two pitches of a gable", {pitchAlongX(0, 2, 0, 5, 2, 3), pitchAlongX(2, 4, 0, 5, 3, 2)}, 0, 2.5,
     10 + 5 + 5 + 5 + 5 + 10},
    {"a pitch beside the room", {pitchAlongX(5, 7, 0, 5, 2, 4)}, 0, 0, 0},
    {"a pitch beside the room along its east wall: no cover, no wall under it",
     {pitchAlongX(4, 6, 0, 5, 2, 4)}, 0, 0, 0},
    {"no pitch", {}, 0, 0, 0},
    // A covering lower over all of another's part of the room is the ceiling there: a floor
    // slab under the roof, whichever of the two was selected first.
    {"a flat slab at 1.5 under the pitch",
     {pitchAlongX(0, 4, 0, 5, 1.5, 1.5), pitchAlongX(0, 4, 0, 5, 2, 4)}, 0, 1.5, 1.5 * 18},
    {"the pitch over a flat slab at 1.5",
     {pitchAlongX(0, 4, 0, 5, 2, 4), pitchAlongX(0, 4, 0, 5, 1.5, 1.5)}, 0, 1.5, 1.5 * 18},
    {"a slab reaching beyond the room under the pitch, on a floor at 3.0",
     {pitchAlongX(-1, 5, -1, 6, 1.5, 1.5), pitchAlongX(0, 4, 0, 5, 2, 4)}, 3.0, 1.5, 1.5 * 18},
    {"a pitch over half the room above a slab over all of it",
     {pitchAlongX(0, 2, 0, 5, 2, 3), pitchAlongX(0, 4, 0, 5, 1.5, 1.5)}, 0, 1.5, 1.5 * 18},
    {"a slab at 5.0 above the pitch",
     {pitchAlongX(0, 4, 0, 5, 5, 5), pitchAlongX(0, 4, 0, 5, 2, 4)}, 0, 3.0, 54},
};

// The pitches as the calculator holds them, the first one given heading the list.
RoofPlaneNode* pitchList(const std::vector<Points>& pitches, double floor) {
  RoofPlaneNode* head = nullptr;
  for (auto it = pitches.rbegin(); it != pitches.rend(); ++it) {
    Points raised = *it;
    for (Point3& p : raised) p.z += floor;
    head = pitchNode(raised, head);
  }
  return head;
}

Points atFloor(Points points, double floor) {
  for (Point3& p : points) p.z = floor;
  return points;
}

TEST_F(AtticTest, TheMeanHeightIsTheVolumeUnderThePitchesOverTheRoomArea) {
  for (const HeightCase& c : kHeightCases) {
    for (bool drawn : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (drawn ? ", triangles drawn" : ", no triangles"));
      CCALCVANI calculator;
      calculator.floorElevation = c.floor;
      calculator.triangleFlag = drawn ? 1 : 0;
      calculator.roofPlanes.reset(pitchList(c.pitches, c.floor));
      calculator.meanHeight = calculator.surface = 99;
      PointList room(pointList(atFloor(kRoom, c.floor)));
      calculator.computeAtticHeights(room.get());
      EXPECT_NEAR(calculator.meanHeight, c.meanHeight, kTol);
      EXPECT_NEAR(calculator.surface, c.surface, kTol);
      double volume = 0.0;
      for (const DrawnTriangle& t : drawnTriangles()) volume += t.volume;
      EXPECT_NEAR(volume, drawn ? c.meanHeight * 20 : 0.0, kTol) << "the triangles hold the volume";
      for (const EntityRef& e : entitiesCarrying(xdata::kAtticTriangle, "INSERT")) acdbEntDel(e.name);
    }
  }
}

// The Part's room: the volume under the pitch is 60.
TEST_F(AtticTest, TheRoomUnderOnePitchHoldsAVolumeOfSixty) {
  CCALCVANI calculator;
  calculator.triangleFlag = 1;
  calculator.roofPlanes.reset(pitchList({pitchAlongX(0, 4, 0, 5, 2, 4)}, 0));
  PointList room(pointList(kRoom));
  calculator.computeAtticHeights(room.get());
  double volume = 0.0, area = 0.0;
  for (const DrawnTriangle& t : drawnTriangles()) volume += t.volume, area += t.area;
  EXPECT_NEAR(volume, 60.0, kTol);
  EXPECT_NEAR(area, 20.0, kTol);
  EXPECT_NEAR(calculator.meanHeight, 3.0, kTol);
}

// Each triangle is a block at its centroid on the floor: its edges about the centroid, its
// text of area and height above the floor, and the data of the computation, numbered 1, 2, 3,
// ... across the pitches.
TEST_F(AtticTest, TheTrianglesAreDrawnWithTheirDataNumberedAcrossThePitches) {
  const double floor = 3.0;
  CCALCVANI calculator;
  calculator.floorElevation = floor;
  calculator.triangleFlag = 1;
  calculator.decimals = 2;
  calculator.triangleTextHeight = 0.25;
  calculator.tableName = "ATTIC";
  calculator.roomNumber = 12;
  calculator.roomUse = "BEDROOM";
  const std::vector<Points> gable = {pitchAlongX(0, 2, 0, 5, 2, 3), pitchAlongX(2, 4, 0, 5, 3, 2)};
  calculator.roofPlanes.reset(pitchList(gable, floor));
  PointList room(pointList(atFloor(kRoom, floor)));
  calculator.computeAtticHeights(room.get());

  const std::vector<DrawnTriangle> drawn = drawnTriangles();
  ASSERT_EQ(drawn.size(), 4u) << "each half of the gable in two triangles";
  int number = 1;
  for (const DrawnTriangle& t : drawn) {
    SCOPED_TRACE(number);
    EXPECT_EQ(t.number, number++);
    EXPECT_EQ(t.table, "ATTIC");
    EXPECT_EQ(t.room, 12);
    EXPECT_EQ(t.use, "BEDROOM");
    EXPECT_EQ(t.layer, "TRLVROOMTRIANGLE$3") << "the floor's triangle layer";
    EXPECT_EQ(t.at.z, floor);
    const RoofPlaneNode& pitch = t.at.x < 2 ? *calculator.roofPlanes : *calculator.roofPlanes->next;
    EXPECT_NEAR(t.height, pitchHeight(pitch, t.at.x, t.at.y), kTol);
    EXPECT_NEAR(t.volume, t.area * (t.height - floor), kTol);
    ASSERT_EQ(t.vertices.size(), 3u);
    Point3 sum;
    for (const Point3& v : t.vertices) {
      sum.x += v.x, sum.y += v.y;
      EXPECT_NEAR(v.z, pitchHeight(pitch, t.at.x + v.x, t.at.y + v.y), kTol) << "the pitch height";
    }
    EXPECT_NEAR(sum.x, 0, kTol) << "the vertices about the centroid";
    EXPECT_NEAR(sum.y, 0, kTol);
    const Point3& a = t.vertices[0];
    const Point3& b = t.vertices[1];
    const Point3& c = t.vertices[2];
    EXPECT_NEAR(t.area, std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2, kTol);

    ASSERT_EQ(t.block.size(), 4u) << "three lines and a text";
    for (int i = 0; i < 3; ++i) {
      const TriangleEntity& line = t.block[static_cast<std::size_t>(i)];
      EXPECT_EQ(line.type, "LINE");
      EXPECT_EQ(line.layer, "2DROOMTRIANGLE");
      ASSERT_EQ(line.points.size(), 2u);
      const Point3& from = t.vertices[static_cast<std::size_t>(i)];
      const Point3& to = t.vertices[static_cast<std::size_t>((i + 1) % 3)];
      EXPECT_NEAR(line.points[0].x, from.x, kTol);
      EXPECT_NEAR(line.points[0].y, from.y, kTol);
      EXPECT_NEAR(line.points[1].x, to.x, kTol);
      EXPECT_NEAR(line.points[1].y, to.y, kTol);
      EXPECT_EQ(line.points[0].z, 0.0);
      EXPECT_EQ(line.points[1].z, 0.0);
    }
    const TriangleEntity& text = t.block[3];
    EXPECT_EQ(text.type, "TEXT");
    EXPECT_EQ(text.layer, "2DROOMTRIANGLE_VAL");
    char expected[64];
    std::snprintf(expected, sizeof expected, "sup=%.2f/h=%.2f", t.area, t.height - floor);
    EXPECT_EQ(text.text, expected);
    EXPECT_EQ(text.style, "STANDARD");
    EXPECT_EQ(text.justification, 4);
    EXPECT_EQ(text.height, 0.25);
  }
  double volume = 0.0;
  for (const DrawnTriangle& t : drawn) volume += t.volume;
  EXPECT_NEAR(volume, 50.0, kTol);
}

// An outline with no area gives a mean height of 0 rather than a division by it.
TEST_F(AtticTest, AnOutlineWithoutAreaHasNoMeanHeight) {
  const struct {
    const char* name;
    Points outline;
  } cases[] = {
      {"three points on one line", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
      {"two points", {{0, 0, 0}, {4, 0, 0}}},
      {"no points", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCALCVANI calculator;
    calculator.roofPlanes.reset(pitchList({pitchAlongX(-1, 5, -1, 6, 2, 4)}, 0));
    calculator.meanHeight = calculator.surface = 99;
    PointList outline(pointList(c.outline));
    calculator.computeAtticHeights(outline.get());
    EXPECT_EQ(calculator.meanHeight, 0.0);
    EXPECT_TRUE(std::isfinite(calculator.surface));
  }
}

// Room A of the floor (400 by 500) under one pitch rising from 200 to 400 across it.
class AtticRoomTest : public AtticTest {
 protected:
  void SetUp() override {
    AtticTest::SetUp();
    twoRooms();
    covering(pitchAlongX(0, 400, 0, 500, 200, 400));
    calculator.heightFromDefinition = false;
    calculator.roofPlanes.reset(collectRoofPitchPlanes(0.0));
  }
  static constexpr double kWalls = 400 * 300 + 500 * 400 + 400 * 300 + 500 * 200;
  CCALCVANI calculator;
};

TEST_F(AtticRoomTest, AWallRoomTakesItsHeightFromThePitches) {
  for (bool withField : {true, false}) {
    SCOPED_TRACE(withField ? "field 70 takes the mean height" : "no field 70");
    calculator.definition = fields(withField ? FieldValues{{70, "270"}} : FieldValues{});
    ASSERT_TRUE(measure(calculator, kInRoomA)) << transcriptText();
    EXPECT_NEAR(calculator.meanHeight, 300, 1e-6);
    EXPECT_NEAR(calculator.surface, kWalls, 1e-6);
    EXPECT_NEAR(calculator.netAreaLiving, kRoomAArea, 1e-6) << "the area is the room's";
    EXPECT_EQ(fieldText(calculator.definition, 70), withField ? "300.000000" : "");
  }
}

TEST_F(AtticRoomTest, APolylineRoomTakesItsHeightFromThePitches) {
  ads_name outline;
  polyline(squareLoop(0, 0, 400, 500), outline);
  calculator.polylineHandle = entityHandle(outline);
  calculator.definition = fields({{70, "270"}});
  ASSERT_TRUE(calculator.measurePolyline()) << transcriptText();
  calculator.takePolylineMeasures();
  EXPECT_NEAR(calculator.meanHeight, 300, 1e-6);
  EXPECT_NEAR(calculator.surface, kWalls, 1e-6) << "the polyline measures leave the surface";
  EXPECT_NEAR(calculator.netAreaLiving, kRoomAArea, 1e-6);
  EXPECT_EQ(fieldText(calculator.definition, 70), "300.000000");
}

TEST_F(AtticRoomTest, InHeightModeThePitchesAreNotAsked) {
  calculator.heightFromDefinition = true;
  calculator.definition = fields({{70, "270"}});
  ASSERT_TRUE(measure(calculator, kInRoomA)) << transcriptText();
  EXPECT_EQ(calculator.meanHeight, 270);
  EXPECT_EQ(fieldText(calculator.definition, 70), "270");
}

}  // namespace
}  // namespace trlv::test
