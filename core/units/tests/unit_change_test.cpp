// Changing the drawing unit: what follows the ratio, its square, the new decimals, and the
// factors that must change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/tolerance.h"
#include "core/records/list_records.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "core/records/tests/records_fixture.h"
#include "core/units/unit_change.h"

namespace trlv {
namespace {

// A value multiplied by a ratio is off by a few roundings at most.
constexpr double kRoundingTolerance = 1e-12;

// Indices of drawing variables the cases look at.
constexpr int kWallGap = 4;          // DISCMURO
// The ratio of a change is the new factor divided by the one held here, which is then replaced.
constexpr int kUnitFactor = 5;       // SFTMTCM
constexpr int kMetreRatio = 13;      // SRAPPORTO_UM
// An area, so it follows the square of the ratio.
constexpr int kMinimumArea = 14;     // CINTOMIN
constexpr int kFloorHeight = 33;     // CINTRADO
constexpr int kSlabAngle = 35;       // CANGCAMPS
constexpr int kStairAngle = 195;     // SETCRO_ANGOLO
constexpr int kLastLength = 307;     // CFATSCALA_SIMIL

// Reads a variable that must exist. A failed read is reported with its index and the test goes on
// with 0.
double real(int index) {
  double value = 0.0;
  EXPECT_TRUE(getSetupReal(index, value)) << index;
  return value;
}

int integer(int index) {
  int value = 0;
  EXPECT_TRUE(getSetupInt(index, value)) << index;
  return value;
}

// The three variables that hold a number of decimals; a unit change gives them all the same value.
std::array<int, 3> decimals() { return {integer(16), integer(20), integer(74)}; }

// Returns a copy, so that the table can be closed before the caller looks at the values. A scale
// that is not in the table gives a default record.
PX_FSCALA scaleRecord(int scale) {
  TRLV_FSCALA* table = openScaleTable();
  EXPECT_NE(table, nullptr);
  PX_FSCALA found;
  for (const PX_FSCALA& record : table->records()) {
    if (record.scale == scale) found = record;
  }
  table->close();
  return found;
}

// The floors as (elevation, height) pairs, in table order.
std::vector<std::pair<double, double>> floors() {
  TRLV_PIANI* table = openFloors(false);
  EXPECT_NE(table, nullptr);
  // Elevation and height are copied out while the table is open; the pairs stay usable after
  // close().
  std::vector<std::pair<double, double>> found;
  for (const PX_PIANO& floor : table->floors()) found.emplace_back(floor.elevation, floor.height);
  table->close();
  return found;
}

void addFloor(double elevation, double height) {
  TRLV_PIANI* table = openFloors(false);
  ASSERT_NE(table, nullptr);
  // Appended after the floors already there, which is why the tests find it at index 1.
  table->floors().push_back(PX_PIANO(elevation, height));
  table->close();
}

std::array<double, TRLV_SPESSMURI::kCount> wallThicknesses() {
  TRLV_SPESSMURI* record = openWallThicknesses();
  EXPECT_NE(record, nullptr);
  // auto makes this a copy of the array, which the caller keeps after the record is closed.
  auto values = record->thicknesses();
  record->close();
  return values;
}

// Everything the unit change may touch, to check that a refused change touched nothing.
struct RecordsSnapshot {
  // Indexed by variable number, as integers is: both lists get an entry for every index, so that
  // equal positions mean the same variable.
  std::vector<double> reals;
  std::vector<int> integers;
  std::vector<PX_FSCALA> scales;
  std::vector<std::pair<double, double>> floorHeights;
  std::array<double, TRLV_SPESSMURI::kCount> thicknesses{};

  static RecordsSnapshot take() {
    RecordsSnapshot s;
    for (int i = 0; i < kSetupVariableCount; ++i) {
      double r = 0.0;
      int n = 0;
      // Every index is asked for as a real and as an integer. The kind it does not answer to is
      // noted as 0, the same in both snapshots, so no list of types is needed here.
      s.reals.push_back(getSetupReal(i, r) ? r : 0.0);
      s.integers.push_back(getSetupInt(i, n) ? n : 0);
    }
    TRLV_FSCALA* table = openScaleTable();
    // The records are copied before the table is closed.
    s.scales = table->records();
    table->close();
    s.thicknesses = wallThicknesses();
    s.floorHeights = floors();
    return s;
  }
};

// Exact equality on purpose: a refused change must leave every bit as it was.
bool operator==(const RecordsSnapshot& a, const RecordsSnapshot& b) {
  // Compares the scale and its values. The std::equal below gets both ends of both lists, so a
  // record added or lost also counts as a difference.
  auto sameRecord = [](const PX_FSCALA& x, const PX_FSCALA& y) { return x.scale == y.scale && x.values == y.values; };
  return a.reals == b.reals && a.integers == b.integers && a.thicknesses == b.thicknesses &&
         a.floorHeights == b.floorHeights &&
         std::equal(a.scales.begin(), a.scales.end(), b.scales.begin(), b.scales.end(), sameRecord);
}

// Starts each test from the records of the base fixture plus known values for an area, the floor
// elevation and a second floor. drawingTolerance is a global, so the old value is kept and put
// back.
class UnitChangeTest : public test::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // Must be saved before the next line overwrites it.
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;  // a drawing in centimetres is current
    // With an area of 1 the square of the ratio can be read straight from the result: 0.01 gives
    // 0.0001.
    setSetupReal(kMinimumArea, 1.0);
    // The same elevation as the floor added next, so both places where it is kept can be checked
    // for staying at 300.
    setSetupReal(kFloorElevationIndex, 300.0);
    addFloor(300.0, 275.0);
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    RecordsTest::TearDown();
  }

 private:
  double m_savedTolerance = 0.0;
};

TEST_F(UnitChangeTest, CentimetresToMetres) {
  // The current factor is 1, so the ratio is 0.01: a gap of 60 becomes 0.6 and a height of 275
  // becomes 2.75.
  rescaleForUnit(0.01);
  EXPECT_NEAR(real(kWallGap), 0.6, kRoundingTolerance);
  EXPECT_NEAR(real(kFloorHeight), 2.75, kRoundingTolerance);
  EXPECT_NEAR(real(kMinimumArea), 0.0001, kRoundingTolerance) << "areas follow the square";
  // This variable is 0.01 divided by the new factor, here 0.01 / 0.01 = 1.
  EXPECT_NEAR(real(kMetreRatio), 1.0, kRoundingTolerance);
  // Compared exactly, because the factor is stored as given and not worked out through the ratio.
  EXPECT_EQ(real(kUnitFactor), 0.01);
  EXPECT_EQ(decimals(), (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(real(kFloorElevationIndex), 300.0) << "elevations are part of the floor layer names";
  EXPECT_EQ(real(kSlabAngle), 0.0);
  // One record holds both kinds of value: entries 0 and 9 are lengths and follow the ratio,
  // entries 1 and 4 must not move.
  PX_FSCALA fifty = scaleRecord(50);
  EXPECT_NEAR(fifty.values[0], 0.15, kRoundingTolerance);
  EXPECT_EQ(fifty.values[1], 3.0) << "text heights are in plotted millimetres";
  EXPECT_EQ(fifty.values[4], 3.5);
  EXPECT_NEAR(fifty.values[9], 0.5, kRoundingTolerance);
  std::vector<std::pair<double, double>> floorsNow = floors();
  ASSERT_EQ(floorsNow.size(), 2u) << "the default floor and the one at 300";
  EXPECT_EQ(floorsNow[1].first, 300.0) << "a floor keeps its elevation";
  EXPECT_NEAR(floorsNow[1].second, 2.75, kRoundingTolerance);
  EXPECT_NEAR(floorsNow[0].second, 0.01, kRoundingTolerance);
  // The five default thicknesses, 30, 10, 15, 20 and 40, times 0.01.
  std::array<double, 5> expected = {0.3, 0.1, 0.15, 0.2, 0.4};
  std::array<double, 5> thicknesses = wallThicknesses();
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(thicknesses[i], expected[i], kRoundingTolerance) << i;
}

TEST_F(UnitChangeTest, AnglesAndRatiosKeepTheirValues) {
  double angle = real(kStairAngle);
  // An angle of 0 would stay 0 even if it were scaled by mistake; 45 would turn into 0.45 and show
  // it.
  setSetupReal(kSlabAngle, 45.0);
  rescaleForUnit(0.01);
  EXPECT_EQ(real(kStairAngle), angle);
  EXPECT_EQ(real(kSlabAngle), 45.0);
}

struct FactorCase {
  const char* name;
  double factor;
  int decimals;
  double metreRatio;
};

TEST_F(UnitChangeTest, DecimalsAndRatiosOfOtherUnits) {
  // The decimals are the integer part of minus the factor's log10, never below 0: 0.1 gives 1,
  // while 10 would give -1 and so gives 0.
  const FactorCase cases[] = {
      {"millimetres", 10.0, 0, 0.001},
      {"inches", 0.0254, 1, 0.01 / 0.0254},  // the integer part of 1.595...
      {"decimetres", 0.1, 1, 0.1},
      {"the same factor again", 1.0, 0, 0.01},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one drawing, so each starts again from factor 1. The ratio is then the factor
    // itself and does not build on the row before.
    setSetupReal(kUnitFactor, 1.0);
    setSetupReal(kWallGap, 60.0);
    setSetupReal(kLastLength, 2.0);
    // 7 is no row's result, so it shows that the decimals are written anew, even when the factor
    // stays the same.
    setSetupInt(16, 7);
    rescaleForUnit(c.factor);
    EXPECT_EQ(decimals(), (std::array<int, 3>{c.decimals, c.decimals, c.decimals}));
    EXPECT_NEAR(real(kMetreRatio), c.metreRatio, kRoundingTolerance);
    EXPECT_NEAR(real(kWallGap), 60.0 * c.factor, kRoundingTolerance);
    EXPECT_NEAR(real(kLastLength), 2.0 * c.factor, kRoundingTolerance);
  }
}

TEST_F(UnitChangeTest, RatioIsTakenFromTheCurrentFactor) {
  rescaleForUnit(0.01);
  rescaleForUnit(10.0);  // metres to millimetres: r = 1000
  // 60 x 0.01 x 1000 = 600. A ratio taken from the first factor, 1, would be 10 and give 6.
  EXPECT_NEAR(real(kWallGap), 600.0, kRoundingTolerance);
  // The area goes from 1 to 0.0001, then grows by 1000 squared to 100.
  EXPECT_NEAR(real(kMinimumArea), 100.0, kRoundingTolerance);
  EXPECT_NEAR(scaleRecord(100).values[0], 150.0, kRoundingTolerance);
}

struct IgnoredCase {
  const char* name;
  double oldFactor;
  double newFactor;
};

TEST_F(UnitChangeTest, IgnoredFactorsChangeNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  // 0.0005 counts as too small because SetUp sets the tolerance to 0.001.
  const IgnoredCase cases[] = {
      {"below the tolerance", 1.0, 0.0005},
      {"zero", 1.0, 0.0},
      {"negative", 1.0, -0.01},
      {"not a number", 1.0, std::numeric_limits<double>::quiet_NaN()},
      {"infinite", 1.0, inf},
      // The ratio divides by the old factor: a drawing that holds none that is usable keeps
      // its values rather than get infinite or reversed ones.
      {"old factor zero", 0.0, 0.01},
      {"old factor negative", -1.0, 0.01},
  };
  for (const IgnoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupReal(kUnitFactor, c.oldFactor);
    // Taken after the old factor is set, so that only what rescaleForUnit does can make a
    // difference.
    RecordsSnapshot before = RecordsSnapshot::take();
    rescaleForUnit(c.newFactor);
    EXPECT_TRUE(RecordsSnapshot::take() == before);
  }
}

TEST_F(UnitChangeTest, MissingRecordsAreMadeAndScaled) {
  // A new drawing holds no wall thickness or scale record yet: their defaults are scaled.
  rescaleForUnit(10.0);
  // The default of 30 times 10. The records are looked at only after the change, so that reading
  // them here does not come first.
  EXPECT_NEAR(wallThicknesses()[0], 300.0, kRoundingTolerance);
  EXPECT_NEAR(scaleRecord(50).values[0], 150.0, kRoundingTolerance);
}

}  // namespace
}  // namespace trlv
