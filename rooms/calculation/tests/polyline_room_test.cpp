// Rooms drawn as polylines (picked, or found again by the label's link) and the contour
// polyline that outlines a wall room, its arcs bulged the way the contour runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/records/setup_record.h"
#include "rooms/calculation/entity_handles.h"
#include "room_calculation_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

// Runs the two ways a room and a polyline meet. measurePolyline reads a room from a polyline,
// picked through the queued input or found by polylineHandle, and takePolylineMeasures then moves
// the results into the room's own fields. In the other direction computeRoom traces walls and
// makeContourPolyline turns the trail left in the model into a polyline, whose handle the
// calculator keeps. seePolyline reads polylines back from the drawing so that the tests check what
// was stored there.
constexpr double kTol = 1e-6;
constexpr double kPi = 3.14159265358979323846;
constexpr int kContourLayerIndex = 131;  // LAYERPOLI

// What a polyline holds.
struct PolylineSeen {
  bool found = false;
  bool closed = false;
  unsigned int vertices = 0;
  double area = 0.0;
  double elevation = 0.0;
  std::string layer;
};

// A name that does not open as a polyline leaves found false and the other fields at their
// defaults. The values are copied out before the object is closed.
PolylineSeen seePolyline(const ads_name name) {
  PolylineSeen seen;
  AcDbObjectId id;
  AcDbPolyline* p = nullptr;
  if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk) {
    return seen;
  }
  seen.found = true;
  seen.closed = p->isClosed();
  seen.vertices = p->numVerts();
  p->getArea(seen.area);
  seen.elevation = p->elevation();
  seen.layer = p->layer();
  // An object left open for reading could not be opened for writing or erased later.
  p->close();
  return seen;
}

class PolylineRoomTest : public RoomCalculationTest {
 protected:
  // A 400 by 300 room whose north side bulges out as a half circle of radius 200.
  void archedRoom(ads_name name) {
    // The third number is the bulge of the segment that starts at the vertex. A bulge of 1 gives
    // an included angle of 4 * atan(1) = pi, and the chord of 400 then a radius of 200.
    polyline({{0, 0, 0}, {400, 0, 0}, {400, 300, 1}, {0, 300, 0}}, name);
  }
  // The 400 by 300 rectangle plus half a disc, about 182831.85.
  static constexpr double kArchedArea = 120000.0 + kPi * 200.0 * 200.0 / 2.0;
  // Three straight sides, 400 + 300 + 300, plus the half circle, about 1628.32.
  static constexpr double kArchedPerimeter = 1000.0 + kPi * 200.0;
};

TEST_F(PolylineRoomTest, APickedPolylineGivesItsExactAreaAndPerimeterLessDeductions) {
  ads_name room;
  archedRoom(room);
  ads_name p;
  // The pillar covers 30 by 30 inside the room, hence the 900 taken from the area; the perimeter
  // is not affected.
  pillar(square(100, 100, 130, 130), p);
  // The queued pick lies on the room's west side, halfway up.
  input << "0,150";
  CCALCVANI calculator;
  calculator.definition = fields({{71, "2"}});
  calculator.takeEnteredValues();
  ASSERT_TRUE(calculator.measurePolyline()) << transcriptText();
  EXPECT_EQ(calculator.polylineHandle, entityHandle(room));
  EXPECT_NEAR(calculator.polylineArea, kArchedArea - 900.0, kTol);
  EXPECT_NEAR(calculator.polylinePerimeter, kArchedPerimeter, kTol);
  // Values other than 0 are planted so that the check at the end shows takePolylineMeasures
  // clearing them.
  calculator.windowsArea = calculator.openingsArea = calculator.plasterDeduction = 5.0;
  calculator.takePolylineMeasures();
  EXPECT_NEAR(calculator.netAreaNonLiving, kArchedArea - 900.0, kTol) << "field 71 = 2";
  EXPECT_EQ(calculator.netAreaLiving, 0.0);  // exact: set to 0
  EXPECT_NEAR(calculator.perimeter, kArchedPerimeter, kTol);
  EXPECT_EQ(calculator.windowsArea + calculator.openingsArea + calculator.plasterDeduction, 0.0);
}

TEST_F(PolylineRoomTest, TheLinkedPolylineIsFoundAgainOrReportedLost) {
  ads_name room;
  archedRoom(room);
  CCALCVANI calculator;
  // A handle that is not empty skips the pick altogether.
  calculator.polylineHandle = entityHandle(room);
  ASSERT_TRUE(calculator.measurePolyline()) << "no pick asked: the queue is empty";
  EXPECT_NEAR(calculator.polylineArea, kArchedArea, kTol);
  // The handle now names an erased entity, which must be reported as lost rather than lead to a
  // new pick.
  ASSERT_EQ(acdbEntDel(room), RTNORM);
  EXPECT_FALSE(calculator.measurePolyline());
  EXPECT_NE(transcriptText().find("I can't find anymore the polyline linked to the room label!"),
            std::string::npos);
  calculator.polylineHandle = "FFFFF";
  // Without clearing, the message from the erased polyline would satisfy the next check.
  trlvhost::transcript().clear();
  EXPECT_FALSE(calculator.measurePolyline());
  EXPECT_NE(transcriptText().find("I can't find anymore the polyline linked to the room label!"),
            std::string::npos);
}

TEST_F(PolylineRoomTest, APickOfAnotherObjectOrACancelMeasuresNothing) {
  wallLine({0, 0, 0}, {400, 0, 0});
  // This pick hits the wall line, so an entity is found but refused with a message; the cancelled
  // pick further down finds none. The handle is stored only after a polyline is accepted, so it
  // stays empty both times.
  input << "200,0";
  CCALCVANI calculator;
  EXPECT_FALSE(calculator.measurePolyline());
  EXPECT_NE(transcriptText().find("Selected object is not a valid polyline"), std::string::npos);
  input << "*cancel*";
  EXPECT_FALSE(calculator.measurePolyline());
  EXPECT_TRUE(calculator.polylineHandle.empty());
}

// The contour polyline of a traced room: one vertex per junction, closed, at the floor's
// elevation on the floor layer of LAYERPOLI; an arc's bulge signed by the way the contour runs
// it, so that the polyline's area is the room's.
TEST_F(PolylineRoomTest, TheContourPolylineOutlinesTheRoomItsArcsTurningEitherWay) {
  // Both cases share an arc of radius 100 over the origin. Closed by its chord it bounds about
  // 15707.96, with junctions only at its two ends. As the floor of a 200 by 200 square it takes
  // that much away, leaving about 24292.04, and the inside point at y = 150 lies above the arch's
  // top at y = 100.
  struct Case {
    const char* name;
    Point3 inside;
    unsigned int vertices;
    double area;
  } cases[] = {
      {"a half disc: the arc runs outward", {0, 50, 0}, 2, kPi * 100 * 100 / 2},
      {"a square on an arch: the arc runs into the room", {0, 150, 0}, 4,
       200.0 * 200.0 - kPi * 100 * 100 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets the fixture up anew, so that the walls of the case before do not join its
    // contour.
    TearDown();
    SetUp();
    wallArc({0, 0, 0}, 100, 0.0, kPi);
    // The expected vertex count also selects which walls are drawn: a chord for 2, three sides of
    // the square for 4.
    if (c.vertices == 2) {
      wallLine({-100, 0, 0}, {100, 0, 0});
    } else {
      wallLine({100, 0, 0}, {100, 200, 0});
      wallLine({100, 200, 0}, {-100, 200, 0});
      wallLine({-100, 200, 0}, {-100, 0, 0});
    }
    CFACCIATE model;
    model.build(false, false, nullptr);
    CCALCVANI calculator;
    // Must come before makeContourPolyline, which needs the trail this call leaves in the model.
    ASSERT_TRUE(calculator.computeRoom(c.inside, model)) << transcriptText();
    calculator.makeContourPolyline(model.contourTrail);
    const PolylineSeen seen = seePolyline(calculator.contourPolyline);
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(seen.vertices, c.vertices);
    // The second case depends on the bulge's sign: turned the wrong way, the arc would add its
    // half disc and give about 55707.96.
    EXPECT_NEAR(seen.area, c.area, kTol);
    EXPECT_EQ(seen.layer, "TRLV2DCONTOUR$0");
    EXPECT_EQ(calculator.polylineHandle, entityHandle(calculator.contourPolyline));
  }
}

TEST_F(PolylineRoomTest, TheLinkedContourPolylineIsReusedAndAnythingElseLeftAlone) {
  twoRooms();
  setSetupText(kContourLayerIndex, "ROOMLINES");
  CFACCIATE model;
  model.build(false, false, nullptr);
  model.splitFacesAtJunctions();
  CCALCVANI calculator;
  ASSERT_TRUE(calculator.computeRoom(kInRoomA, model));

  ads_name old;
  // The linked polyline starts as a 10 by 10 loop unrelated to the room, so finding the room's
  // area in it later proves that it was rewritten in place.
  polyline(squareLoop(0, 0, 10, 10), old);
  calculator.polylineHandle = entityHandle(old);
  calculator.makeContourPolyline(model.contourTrail);
  EXPECT_EQ(calculator.polylineHandle, entityHandle(old));
  EXPECT_EQ(calculator.contourPolyline[0], 0) << "no new polyline";
  PolylineSeen seen = seePolyline(old);
  EXPECT_EQ(seen.vertices, 4u);
  EXPECT_NEAR(seen.area, kRoomAArea, kTol);
  // The layer name set above appears between a prefix and the floor's suffix.
  EXPECT_EQ(seen.layer, "TRLVROOMLINES$0");

  // The handle now names a wall line: it stays, and a new polyline is made.
  ads_name line;
  wallLine({0, 600, 0}, {100, 600, 0}, line);
  calculator.polylineHandle = entityHandle(line);
  calculator.makeContourPolyline(model.contourTrail);
  EXPECT_FALSE(erased(line));
  Point3 ends[2];
  EXPECT_TRUE(getLinePoints(line, ends));
  seen = seePolyline(calculator.contourPolyline);
  ASSERT_TRUE(seen.found);
  EXPECT_NEAR(seen.area, kRoomAArea, kTol);
  EXPECT_EQ(calculator.polylineHandle, entityHandle(calculator.contourPolyline));
}

TEST_F(PolylineRoomTest, AContourOfOneFaceMakesNoPolyline) {
  CCALCVANI calculator;
  WallFace face;
  // A trail of a single face has one junction, too few for an outline; the null trail below must
  // be accepted as well.
  FaceRef only{&face, {}, {}, nullptr};
  calculator.makeContourPolyline(&only);
  calculator.makeContourPolyline(nullptr);
  EXPECT_EQ(calculator.contourPolyline[0], 0);
  EXPECT_TRUE(calculator.polylineHandle.empty());
}

}  // namespace
}  // namespace trlv::test
