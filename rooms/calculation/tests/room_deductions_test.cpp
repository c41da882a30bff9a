// What a room deducts (marked polylines wholly inside it, pillars and stairs of its floor,
// each once) and what the objects standing on its slabs add to its windows and vents.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/records/setup_record.h"
#include "room_calculation_fixture.h"

namespace trlv::test {
namespace {

// Checks what computeRoomDeductions takes off a bare 400 by 500 outline, and what
// sumSlabOpeningAreas adds for objects on slabs. These two tests are tables: each row has its own
// objects and expected sums, and the fixture is torn down and set up again before it. The outline
// is passed in directly, so no walls or room model are involved. The last test draws walls, an
// opening and a slab object and runs the whole calculator, to show that the slab areas reach the
// room's totals.
constexpr double kTol = 1e-6;
constexpr double kPi = 3.14159265358979323846;
constexpr int kStairDeductionIndex = 176;   // SETCOM_DETSCAINT
constexpr int kPillarDeductionIndex = 177;  // SETCOM_DETPILINT

class RoomDeductionsTest : public RoomCalculationTest {
 protected:
  // Room A's outline.
  PointList room() {
    PointNode* head = nullptr;
    for (const Point3& p : square(0, 0, 400, 500)) appendPoint(&head, p, kEdgeStraight, 0, 0);
    return PointList(head);
  }
  // The point is the corner with the lowest coordinates of a 30 by 30 square, so each pillar that
  // counts deducts 900.
  void aPillar(double x, double y, const char* layer = "TRLV2DOBJECTS$0") {
    ads_name p;
    pillar(square(x, y, x + 30, y + 30), p, layer);
  }
};

TEST_F(RoomDeductionsTest, EachDeductionCountsOnce) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    double deducted;
  } cases[] = {
      {"nothing to deduct", [] {}, 0.0},
      {"a pillar inside", [this] { aPillar(100, 100); }, 900.0},
      {"a pillar of the next room", [this] { aPillar(500, 100); }, 0.0},
      {"a pillar of another floor",
       [this] { aPillar(100, 100, "TRLV2DOBJECTS$300"); }, 0.0},
      {"pillars not deducted by the settings",
       [this] {
         aPillar(100, 100);
         setSetupInt(kPillarDeductionIndex, 0);
       },
       0.0},
      {"a marked polyline inside",
       [this] { markedPolyline(squareLoop(50, 50, 150, 150)); }, 10000.0},
      {"a marked polyline with one vertex outside",
       [this] {
         // Only the vertex at x 450 lies beyond the east side at x 400, yet the expected deduction
         // is 0: the loop is dropped whole, not clipped to the room.
         markedPolyline({{50, 50, 0}, {450, 50, 0}, {150, 150, 0}, {50, 150, 0}});
       },
       0.0},
      {"a pillar inside a marked polyline counts once",
       [this] {
         // The loop covers 100 by 100 and encloses the pillar, so the sum stays 10000 and not
         // 10900.
         markedPolyline(squareLoop(50, 50, 150, 150));
         aPillar(100, 100);
       },
       10000.0},
      {"a marked polyline with an arc, its area exact",
       [this] {
         // Bulge 1 makes a half circle of the segment from (300, 200) to (100, 200). With a chord
         // of 200 its radius is 100 and it swells up to y 300, still inside the room, adding half
         // a disc to the 200 by 100 rectangle.
         markedPolyline({{100, 100, 0}, {300, 100, 0}, {300, 200, 1}, {100, 200, 0}});
       },
       20000.0 + kPi * 100.0 * 100.0 / 2.0},
      {"a stair inserted inside",
       [this] { stair({30, 200, 0}, square(30, 200, 140, 500)); },
       110.0 * 300.0},
      {"a stair of another floor",
       [this] { stair({30, 200, 0}, square(30, 200, 140, 500), "TRLV2DSTAIRS$300"); },
       0.0},
      {"stairs not deducted by the settings",
       [this] {
         stair({30, 200, 0}, square(30, 200, 140, 500));
         setSetupInt(kStairDeductionIndex, 0);
       },
       0.0},
      {"a stair inside a marked polyline counts once",
       [this] {
         markedPolyline(squareLoop(20, 150, 200, 480));
         // This outline ends at y 450, not 500 as in the other stair rows, so that it stays inside
         // the loop, which ends at y 480.
         stair({30, 200, 0}, square(30, 200, 140, 450));
       },
       180.0 * 330.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework sets up and tears down once around the whole test, so this pair removes what
    // the row before drew and stays balanced with those outer calls.
    TearDown();
    SetUp();
    c.draw();
    // The list returned by room() is a temporary that lives until the end of this expression, long
    // enough for the call to read its nodes.
    EXPECT_NEAR(computeRoomDeductions(room().get(), 0.0), c.deducted, kTol);
  }
}

// A hole counts whole or not at all. Touching the room's sides is still inside, while the hole
// from x 380 to 430 crosses the side at 400 and adds nothing.
TEST_F(RoomDeductionsTest, ObjectsOnSlabsAddTheirWindowsAndVents) {
  struct Case {
    const char* name;
    int type;
    Points hole;
    const char* layer;
    double windows, ventilation;
  } cases[] = {
      {"inside", 48, square(100, 100, 150, 150), "TRLV2DOBJECTS$0", 0.6, 0.4},
      {"on the room's boundary", 48, square(0, 0, 50, 50), "TRLV2DOBJECTS$0", 0.6, 0.4},
      {"partly outside", 48, square(380, 100, 430, 150), "TRLV2DOBJECTS$0", 0, 0},
      {"another type of slab object", 47, square(100, 100, 150, 150), "TRLV2DOBJECTS$0", 0, 0},
      {"another floor", 48, square(100, 100, 150, 150), "TRLV2DOBJECTS$300", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    slabObject(c.type, c.hole, 0.6, 0.4, c.layer);
    // Starting at -1 makes the rows that expect 0 prove that both results are written even when no
    // object counts.
    double windows = -1, ventilation = -1;
    sumSlabOpeningAreas(room().get(), 0.0, windows, ventilation);
    EXPECT_NEAR(windows, c.windows, kTol);
    EXPECT_NEAR(ventilation, c.ventilation, kTol);
  }
}

// The slab object's areas reach the room's sums, before fixed values replace them.
TEST_F(RoomDeductionsTest, TheRoomCountsItsSlabObjects) {
  twoRooms();
  // The opening lies wholly on room A's face, so the default areas of 1.5 and 2.5 count in full
  // before the slab object's are added.
  scheduledOpening({100, 200});
  slabObject(48, square(100, 100, 150, 150), 0.6, 0.4);
  CCALCVANI calculator;
  ASSERT_TRUE(measure(calculator, kInRoomA));
  EXPECT_NEAR(calculator.windowsArea, 1.5 + 0.6, kTol);
  EXPECT_NEAR(calculator.ventilationArea, 2.5 + 0.4, kTol);
}

}  // namespace
}  // namespace trlv::test
