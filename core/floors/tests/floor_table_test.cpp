// The floors table: defaults, ordering, exact and tolerant lookups, the floor of a listed
// layer, and the filing of every version.
#include <gtest/gtest.h>

#include "core/floors/floor_table.h"
#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "floors_fixture.h"

namespace trlv::test {
namespace {

// Index of the setup real that scales the default floor height.
constexpr int kUnitFactorIndex = 5;

using FloorTableTest = FloorsTest;

// Asking for an option falls back to kBorderBoth and creates no table, while asking for a height
// creates one with a single visible floor at 0. The option therefore has to be asked first.
TEST_F(FloorTableTest, ANewDrawingGetsItsTableFromTheFirstHeightAsked) {
  EXPECT_EQ(openFloors(true), nullptr);  // reading creates nothing
  EXPECT_EQ(getFloorOption(0.0), kBorderBoth);
  EXPECT_EQ(openFloors(true), nullptr);
  EXPECT_DOUBLE_EQ(getFloorHeight(0.0), 1.0);
  PXR_PIANI made = floors();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].elevation, 0.0);
  EXPECT_TRUE(made[0].visible);
  EXPECT_TRUE(made[0].layers.empty());
  EXPECT_DOUBLE_EQ(getFloorHeight(300.0), 275.0);
  // No floor stands at 300, so its height is the default, worked out afresh at each call: 275
  // times 0.01 gives 2.75.
  setSetupReal(kUnitFactorIndex, 0.01);
  EXPECT_DOUBLE_EQ(getFloorHeight(300.0), 2.75);
}

TEST_F(FloorTableTest, SortKeepsTheFirstOfEqualFloorsHighestFirst) {
  // The heights 1.0 and 2.0 mark the two floors at 300, so that the survivor of the sort can be
  // told.
  setFloors({floorAt(0), floorAt(300, true, {}, 1.0), floorAt(300, true, {}, 2.0), floorAt(-280)});
  TRLV_PIANI* table = openFloors(false);
  ASSERT_NE(table, nullptr);
  table->sortFloors();
  table->close();
  EXPECT_EQ(elevations(), (std::vector<double>{300, 0, -280}));
  EXPECT_DOUBLE_EQ(floors()[0].height, 1.0);
}

TEST_F(FloorTableTest, TableLookupsAreExactAndHeightLookupsTolerant) {
  // Height 320 and kBorderTop differ from the fallbacks 275 and kBorderBoth, so each result shows
  // whether the floor was found.
  PX_PIANO upper = floorAt(300, true, {}, 320.0);
  upper.option = kBorderTop;
  setFloors({floorAt(0), upper});
  const double nearby = 300.0000001;
  TRLV_PIANI* table = openFloors(true);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->findFloor(nearby), nullptr);
  ASSERT_NE(table->findFloor(300.0), nullptr);
  table->close();
  struct Case {
    const char* name;
    double elevation;
    double height;
    int option;
  };
  // The offsets 0.0009 and 0.0011 bracket the tolerance, whereas findFloor above rejects even
  // 0.0000001.
  const Case cases[] = {
      {"within the drawing tolerance", nearby, 320.0, kBorderTop},
      {"just inside", 300.0009, 320.0, kBorderTop},
      {"just outside", 300.0011, 275.0, kBorderBoth},
      {"no floor there", 600.0, 275.0, kBorderBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(getFloorHeight(c.elevation), c.height);
    EXPECT_EQ(getFloorOption(c.elevation), c.option);
  }
}

// The size of count is the number of floors listing the layer, and it is negative when none of
// them is visible. The last visible floor gives the elevation, or the last hidden one if no
// visible floor lists the layer. Names match regardless of case.
TEST_F(FloorTableTest, FloorOfAListedLayer) {
  struct Case {
    const char* name;
    PXR_PIANI floors;
    bool found;
    double elevation;  // as it ends, starting from -1
    int count;
  };
  const Case cases[] = {
      {"two visible floors: the later one",
       {floorAt(0, true, {"NOTES"}), floorAt(300, true, {"notes"})}, true, 300, 2},
      {"only hidden floors: negative count",
       {floorAt(0, false, {"NOTES"}), floorAt(300, false, {"NOTES"})}, true, 300, -2},
      {"a visible floor wins over a later hidden one",
       {floorAt(0, true, {"NOTES"}), floorAt(300, false, {"NOTES"})}, true, 0, 2},
      {"one hidden floor", {floorAt(0), floorAt(300, false, {"NOTES"})}, true, 300, -1},
      {"nobody lists it: elevation untouched", {floorAt(300, true, {"OTHER"})}, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLV_PIANI table;
    table.floors() = c.floors;
    // With no floor listing the layer, -1 must survive, whereas 99 must be overwritten with 0.
    double elevation = -1;
    int count = 99;
    EXPECT_EQ(table.findFloorOfLayer("NOTES", elevation, count), c.found);
    EXPECT_EQ(elevation, c.elevation);
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(FloorTableTest, FloorLayersAreCopiedInAndOut) {
  setFloors({floorAt(0), floorAt(300, true, {"A"})});
  TRLV_PIANI* table = openFloors(false);
  ASSERT_NE(table, nullptr);
  table->setFloorLayers(300, {"B", "C"});
  table->setFloorLayers(600, {"X"});  // no such floor: nothing
  // The marker shows two things: an unknown elevation leaves the caller's array untouched, and a
  // known one replaces its contents instead of adding to them.
  StringArray layers = {"left alone"};
  table->getFloorLayers(600, layers);
  EXPECT_EQ(layers, StringArray{"left alone"});
  table->getFloorLayers(300, layers);
  EXPECT_EQ(layers, (StringArray{"B", "C"}));
  EXPECT_TRUE(table->floors()[1].hasLayer("c"));
  EXPECT_FALSE(table->floors()[0].hasLayer("C"));
  table->close();
}

// Floors with every field set, as both filers must keep them.
PXR_PIANI fullFloors() {
  // The floors stand out of elevation order on purpose of the comparison by position: a filer that
  // reordered them would fail it.
  PX_PIANO hidden(300, 320);
  hidden.visible = false;
  hidden.option = kBorderNone;
  hidden.layers = {"NOTES", "FURNITURE.1"};
  return {PX_PIANO(0, 275), hidden, PX_PIANO(-280, 250)};
}

void expectSameFloors(const PXR_PIANI& a, const PXR_PIANI& b) {
  // The size check must end the function, since the loop indexes b up to the length of a.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].elevation, b[i].elevation);
    EXPECT_EQ(a[i].height, b[i].height);
    EXPECT_EQ(a[i].visible, b[i].visible);
    EXPECT_EQ(a[i].option, b[i].option);
    EXPECT_EQ(a[i].layers, b[i].layers);
  }
}

TEST_F(FloorTableTest, BothFilersKeepEveryField) {
  TRLV_PIANI original;
  original.floors() = fullFloors();
  TRLV_PIANI* table = &original;
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    TRLV_PIANI copy;
    if (dxf) {
      trlvhost::ResbufDxfWriter writer(&db(), AcDb::kFileFiler);
      ASSERT_EQ(table->dxfOutFields(&writer), Acad::eOk);
      ResbufPtr list = writer.release();
      trlvhost::ResbufDxfReader reader(list.get(), &db(), AcDb::kFileFiler);
      ASSERT_EQ(copy.dxfInFields(&reader), Acad::eOk);
    } else {
      trlvhost::MemoryDwgFiler filer(&db(), AcDb::kFileFiler);
      ASSERT_EQ(table->dwgOutFields(&filer), Acad::eOk);
      // Writing leaves the filer at the end of its data, so it must be rewound before it can be
      // read.
      filer.rewind();
      ASSERT_EQ(copy.dwgInFields(&filer), Acad::eOk);
    }
    expectSameFloors(copy.floors(), table->floors());
  }
}

TEST_F(FloorTableTest, VersionSevenDwgDataHasNoOption) {
  TRLV_PIANI empty;
  trlvhost::MemoryDwgFiler filer(&db(), AcDb::kFileFiler);
  // The qualified call writes the base object's data alone, where the class's own version would
  // add its fields in the current layout. The older layout then follows by hand: version, floor
  // count, and for each floor elevation, height, visibility, layer count and names.
  ASSERT_EQ(empty.AcDbObject::dwgOutFields(&filer), Acad::eOk);
  filer.writeInt16(7);
  filer.writeInt16(2);
  for (double elevation : {0.0, 300.0}) {
    filer.writeDouble(elevation);
    filer.writeDouble(280.0);
    filer.writeInt16(1);
    filer.writeInt16(1);  // one layer, no option before it
    filer.writeString("NOTES");
  }
  filer.rewind();
  TRLV_PIANI table;
  // This floor must be gone afterwards: reading replaces the old floors instead of adding to them.
  table.floors() = {PX_PIANO(900, 1)};
  ASSERT_EQ(table.dwgInFields(&filer), Acad::eOk);
  ASSERT_EQ(table.floors().size(), 2u);
  for (const PX_PIANO& floor : table.floors()) {
    EXPECT_EQ(floor.option, kBorderBoth);
    EXPECT_EQ(floor.height, 280.0);
    EXPECT_EQ(floor.layers, StringArray{"NOTES"});
  }
  EXPECT_EQ(table.floors()[1].elevation, 300.0);
}

// Reads the groups after the subclass marker into a table that held one floor at 900.
PXR_PIANI readDxf(AcDbDatabase* db, resbuf* groups) {
  // Takes ownership of the groups, so a list can be passed in only once.
  ResbufPtr list(groups);
  trlvhost::ResbufDxfReader reader(list.get(), db, AcDb::kFileFiler);
  TRLV_PIANI table;
  table.floors() = {PX_PIANO(900, 1)};
  // EXPECT is used because ASSERT cannot return from a function that yields a value.
  EXPECT_EQ(table.dxfInFields(&reader), Acad::eOk);
  return table.floors();
}

TEST_F(FloorTableTest, DxfFloorsWithoutOptionGroupsReadCompletely) {
  // After the layer count comes a 300 or the next floor's 140, not another 170, and that is how
  // the absence of an option shows. Visibility 5 counts as visible, like 1.
  PXR_PIANI read = readDxf(
      &db(), acutBuildList(100, "TRLV_PIANI", 170, 3,
                           140, 300.0, 140, 280.0, 170, 1, 170, 2, 300, "NOTES", 300, "FURN",
                           140, 0.0, 140, 270.0, 170, 0, 170, 0,
                           140, -280.0, 140, 250.0, 170, 5, 170, 1, 300, "CELLAR", 0));
  PX_PIANO upper(300, 280);
  upper.layers = {"NOTES", "FURN"};
  PX_PIANO ground(0, 270);
  ground.visible = false;
  PX_PIANO cellar(-280, 250);
  cellar.layers = {"CELLAR"};
  expectSameFloors(read, {upper, ground, cellar});
}

TEST_F(FloorTableTest, UnexpectedDxfGroupsEndTheReading) {
  struct Case {
    const char* name;
    resbuf* groups;
    std::vector<double> elevations;
  };
  // An expected 900 means the table was left as it was, and 300 that reading stopped after the
  // first floor, still with eOk. In the last case the count promises two names but a 140 follows
  // ONE, so the floor at 0 is not read although its groups are complete.
  const Case cases[] = {
      {"no subclass marker: nothing read", acutBuildList(170, 1, 140, 5.0, 0), {900}},
      {"no count: nothing read", acutBuildList(100, "TRLV_PIANI", 140, 5.0, 0), {900}},
      {"a floor cut short is dropped",
       acutBuildList(100, "TRLV_PIANI", 170, 2, 140, 300.0, 140, 280.0, 170, 1, 170, 0, 170, 2,
                     140, 0.0, 140, 270.0, 0),
       {300}},
      {"a missing layer name keeps the floor and ends",
       acutBuildList(100, "TRLV_PIANI", 170, 2, 140, 300.0, 140, 280.0, 170, 1, 170, 2, 170, 0,
                     300, "ONE", 140, 0.0, 140, 270.0, 170, 1, 170, 0, 0),
       {300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PXR_PIANI read = readDxf(&db(), c.groups);
    std::vector<double> got;
    for (const PX_PIANO& floor : read) got.push_back(floor.elevation);
    EXPECT_EQ(got, c.elevations);
  }
}

}  // namespace
}  // namespace trlv::test
