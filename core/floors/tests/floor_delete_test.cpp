// Removing a floor: the entities of its own layers go, a layer another floor lists and
// layers that merely look alike stay, unused floor layers are purged and a floor layer
// still in use is reported.
#include <gtest/gtest.h>

#include "core/floors/exact_layer_selection.h"
#include "core/floors/floor_table.h"
#include "edapi.h"
#include "floors_fixture.h"

namespace trlv::test {
namespace {

using FloorDeleteTest = FloorsTest;

void deleteFloorAt(double elevation) {
  TRLV_PIANI* table = openFloors(false);
  ASSERT_NE(table, nullptr);
  table->deleteFloor(elevation);
  table->close();
}

TEST_F(FloorDeleteTest, OwnLayersAreEmptiedAndSharedOnesKept) {
  setFloors({floorAt(0, true, {"SHARED"}), floorAt(300, true, {"OWN", "SHARED", "NOTES.1"})});
  addLayers({"TRLV2DWALLS$300", "TRLV3DWALLS$300", "TRLV2DWALLS$0", "OWN", "SHARED", "NOTES.1",
             "NOTES-1", "MYLAYER$300"});
  for (const char* layer : {"TRLV2DWALLS$300", "TRLV3DWALLS$300", "TRLV2DWALLS$0", "OWN",
                            "SHARED", "NOTES.1", "NOTES-1", "MYLAYER$300"})
    addLine(layer);
  db().setClayer(layerId("TRLV3DWALLS$300"));
  deleteFloorAt(300);

  struct Expect {
    const char* layer;
    int entities;
    bool exists;
  };
  const Expect after[] = {
      {"TRLV2DWALLS$300", 0, false},  // emptied and purged
      {"TRLV3DWALLS$300", 0, true},   // the current layer cannot be purged
      {"OWN", 0, true},               // an associated layer is emptied, not purged
      {"NOTES.1", 0, true},
      {"NOTES-1", 1, true},           // '.' of the name above is no wildcard
      {"SHARED", 1, true},            // floor 0 lists it too
      {"TRLV2DWALLS$0", 1, true},
      {"MYLAYER$300", 1, true},       // not the program's: its entity stays, so does it
  };
  for (const Expect& e : after) {
    SCOPED_TRACE(e.layer);
    EXPECT_EQ(layerExists(e.layer), e.exists);
    if (e.exists) {
      EXPECT_EQ(entitiesOn(e.layer), e.entities);
    }
  }
  EXPECT_EQ(elevations(), std::vector<double>{0});
  EXPECT_EQ(floors()[0].layers, StringArray{"SHARED"});
  const std::string& shown = transcriptText();
  EXPECT_NE(shown.find("I cannot delete the layer TRLV3DWALLS$300, erase or modify the "
                       "connected object"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("I cannot delete the layer MYLAYER$300"), std::string::npos);
  EXPECT_EQ(shown.find("I cannot delete the layer TRLV2DWALLS$0"), std::string::npos);
}

TEST_F(FloorDeleteTest, AFloorWithADecimalElevationMatchesItsLayersOnly) {
  setFloors({floorAt(0), floorAt(2.5)});
  addLayers({"TRLV2DWALLS$2.5", "TRLV2DWALLS$2-5", "TRLV2DWALLS$2.50"});
  for (const char* layer : {"TRLV2DWALLS$2.5", "TRLV2DWALLS$2-5", "TRLV2DWALLS$2.50"})
    addLine(layer);
  deleteFloorAt(2.5);
  EXPECT_FALSE(layerExists("TRLV2DWALLS$2.5"));
  EXPECT_FALSE(layerExists("TRLV2DWALLS$2.50"));  // the same elevation written otherwise
  EXPECT_EQ(entitiesOn("TRLV2DWALLS$2-5"), 1);
}

TEST_F(FloorDeleteTest, NoFloorOfThatExactElevationChangesNothing) {
  setFloors({floorAt(0), floorAt(300)});
  addLayer("TRLV2DWALLS$300");
  addLine("TRLV2DWALLS$300");
  deleteFloorAt(300.0000001);
  EXPECT_EQ(entitiesOn("TRLV2DWALLS$300"), 1);
  EXPECT_EQ(elevations(), (std::vector<double>{0, 300}));
}

TEST_F(FloorDeleteTest, UnusedAnonymousBlocksArePurged) {
  setFloors({floorAt(0), floorAt(300)});
  addLayer("TRLV2DWALLS$300");
  ads_point origin = {0, 0, 0};
  ads_point east = {1, 0, 0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 70, 1, 10, origin, 0));
  ASSERT_EQ(acdbEntMake(header.get()), RTNORM);
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, "0", 10, origin, 11, east, 0));
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  ASSERT_EQ(acdbEntMake(end.get()), RTNORM);
  char name[64] = {};
  ASSERT_EQ(acedGetInput(name, sizeof name), RTNORM);
  ResbufPtr before(acdbTblSearch("BLOCK", name, 0));
  ASSERT_NE(before, nullptr);
  deleteFloorAt(300);
  ResbufPtr after(acdbTblSearch("BLOCK", name, 0));
  EXPECT_EQ(after, nullptr);
}

TEST(WildcardEscape, EveryWildcardCharacterIsTakenAsWritten) {
  struct Case {
    const char* text;
    const char* other;  // a name the bare text would match as a pattern
  };
  const Case cases[] = {
      {"NOTES.1", "NOTES-1"}, {"A#", "A7"},  {"B@", "BX"},      {"C*", "CDE"},
      {"D?", "DX"},           {"~E", "F"},   {"[G]", "G"},      {"H,I", "I"},
      {"J`K", "JK"},          {"L-M", "L-M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string pattern = escapeWildcards(c.text);
    EXPECT_EQ(acutWcMatch(c.text, pattern.c_str()), RTNORM);
    if (std::string(c.other) != c.text) {
      EXPECT_NE(acutWcMatch(c.other, pattern.c_str()), RTNORM);
    }
  }
}

}  // namespace
}  // namespace trlv::test
