// The wall type a side carries and the 3D names of wall layers.
#include <gtest/gtest.h>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"
#include "walls/editing/wall_side_data.h"

namespace trlv::test {
namespace {

using WallSideDataTest = ModuleDrawingTest;

// Each row makes a LINE with its own extended data and reads it back: a side without the group
// gives "Generic wall" and not external, and a group without a 1070 value also counts as not
// external.
TEST_F(WallSideDataTest, TheTypeOfASideAndItsExternalFlag) {
  struct Case {
    const char* name;
    resbuf* xdata;  // the side's extended data, or null
    const char* description;
    bool external;
  };
  const Case cases[] = {
      {"no group", nullptr, "Generic wall", false},
      {"the description only", acutBuildList(-3, 1001, xdata::kWallType, 1000, "Brick", 0), "Brick", false},
      {"external", acutBuildList(-3, 1001, xdata::kWallType, 1000, "Brick", 1070, 1, 0), "Brick", true},
      {"not external", acutBuildList(-3, 1001, xdata::kWallType, 1000, "Brick", 1070, 0, 0), "Brick", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_point from = {0, 0, 0}, to = {10, 0, 0};
    ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, "0", 10, from, 11, to, 0));
    // The extended data must follow the last group of the entity, so the loop walks to the node
    // whose link is null. Linking the null of the first row there leaves the list ending where it
    // did.
    resbuf* tail = line.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = c.xdata;
    ads_name side;
    ASSERT_TRUE(makeEntity(line, side));
    WallSideType type = readWallSideType(side);
    EXPECT_EQ(type.description, c.description);
    EXPECT_EQ(type.external, c.external);
  }
}

TEST_F(WallSideDataTest, ASideWrittenWithARectangleNumberCarriesBothGroupsInOrder) {
  double number = 7.0;
  ResbufPtr data(wallSideXData("Brick", &number));
  ads_point from = {0, 0, 0}, to = {10, 0, 0};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, "0", 10, from, 11, to, 0));
  // The list has four nodes (type, 8, 10 and 11), so three steps reach the 11 group and the fourth
  // link is its free end. release() gives the chain to line, which keeps it from having two
  // owners.
  line->rbnext->rbnext->rbnext->rbnext = data.release();
  ads_name side;
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM) << "both applications were registered";
  ASSERT_EQ(acdbEntLast(side), RTNORM);
  // A filter of one name, "*", asks for the data of every application. It lives on the stack, so
  // no ResbufPtr may own it, and the zeroed rbnext ends the list.
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>("*");
  ResbufPtr back(acdbEntGetX(side, &apps));
  resbuf* type = findXDataApp(back.get(), xdata::kWallType);
  resbuf* rectangle = findXDataApp(back.get(), xdata::kRectangleLine);
  ASSERT_NE(type, nullptr);
  ASSERT_NE(rectangle, nullptr);
  EXPECT_STREQ(type->rbnext->resval.rstring, "Brick");
  // The node after the description is already the 1001 of the next application, so this also shows
  // that no 1070 flag was written between them.
  EXPECT_EQ(type->rbnext->rbnext, rectangle) << "the wall type comes first";
  EXPECT_EQ(rectangle->rbnext->resval.rreal, 7.0);
}

TEST(WallLayerName3D, NamesOfTheListAndOutsideIt) {
  const StringArray layers = {"2DWALLS", "WALLS", "2dPartitions", "2D", "X2DWALLS"};
  struct Case {
    int index;
    const char* name;
  };
  // A leading 2D in either case becomes 3D, and a name without it gets 3D in front, as "X2DWALLS"
  // does because its 2D is not at the start. Index 5 is one past the five names and -1 is before
  // them; both give "3DWALLS".
  const Case cases[] = {{0, "3DWALLS"}, {1, "3DWALLS"}, {2, "3DPartitions"}, {3, "3D"},
                        {4, "3DX2DWALLS"}, {5, "3DWALLS"}, {-1, "3DWALLS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(wallLayerName3D(layers, c.index), c.name);
  }
  EXPECT_EQ(wallLayerName3D({}, 0), "3DWALLS");
}

}  // namespace
}  // namespace trlv::test
