// Writing the wall type and the external flag over the shapes a wall line's data can have:
// none, another application's only, the group with and without its flag; every other
// application's data stays.
#include <gtest/gtest.h>

#include <string>

#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"
#include "walls/tests/floor_walls_fixture.h"
#include "walls/types/wall_type_assignment.h"

namespace trlv::test {
namespace {

// Gives a wall line one of the data shapes and turns what the drawing holds afterwards into one
// text, so a single comparison covers applications, values and their order.
class WallTypeAssignmentTest : public FloorWallsTest {
 protected:
  // The line's extended data as "APP: code value, ..." per application, in order.
  static std::string dataOf(const ads_name line) {
    // The temporary filter list lives until the end of the whole expression, so it is still there
    // during the call and is freed after it.
    ResbufPtr all(acdbEntGetX(line, ResbufPtr(acutBuildList(RTSTR, "*", 0)).get()));
    std::string out;
    bool inData = false;
    for (const resbuf* rb = all.get(); rb != nullptr; rb = rb->rbnext) {
      // The entity's own groups come before the -3 marker and are skipped; only what follows it is
      // extended data.
      if (rb->restype == -3) inData = true;
      if (!inData || rb->restype == -3) continue;
      if (rb->restype == 1001) {
        out += std::string(out.empty() ? "" : "; ") + rb->resval.rstring + ":";
      } else if (rb->restype == 1000) {
        out += std::string(" \"") + rb->resval.rstring + "\"";
      } else if (rb->restype == 1070) {
        out += " " + std::to_string(rb->resval.rint);
      } else if (rb->restype == 1040) {
        // The fraction is dropped, so 250.0 reads "250". This is enough here because the only real
        // the shapes write is a whole number.
        out += " " + std::to_string(static_cast<int>(rb->resval.rreal));
      }
    }
    return out;
  }

  enum class Shape { None, OtherOnly, DescriptionOnly, WithFlag };

  // The other application comes first in WithFlag, so a test can see that its 250 survives and
  // that the wall type group stays behind it.
  void lineOfShape(Shape shape, ads_name line) {
    Groups g;
    if (shape == Shape::OtherOnly) g.text(1001, xdata::kWallSide).real(1040, 250);
    if (shape == Shape::DescriptionOnly) g.text(1001, xdata::kWallType).text(1000, "Stone");
    if (shape == Shape::WithFlag) g.text(1001, xdata::kWallSide).real(1040, 250).text(1001, xdata::kWallType).text(1000, "Stone").integer(1070, 1);
    ResbufPtr data = g.take();
    wallLine({0, 0, 0}, {300, 0, 0}, line, data ? std::move(data) : nullptr);
  }
};

// Setting the flag on a line without the group creates one with the description "Generic wall",
// while clearing it there writes nothing. A group that exists keeps its description and only its
// flag changes.
TEST_F(WallTypeAssignmentTest, ExternalFlagOverTheDataShapes) {
  struct Case {
    const char* name;
    Shape shape;
    int flag;
    const char* data;
  };
  const Case cases[] = {
      {"no data, set", Shape::None, 1, "TRLV5$_$DATITIPOMURO-: \"Generic wall\" 1"},
      {"no data, cleared: nothing written", Shape::None, 0, ""},
      {"another application only, set", Shape::OtherOnly, 1, "TRLV5$_$DDMURO-: 250; TRLV5$_$DATITIPOMURO-: \"Generic wall\" 1"},
      {"another application only, cleared", Shape::OtherOnly, 0, "TRLV5$_$DDMURO-: 250"},
      {"description only: the flag goes after it", Shape::DescriptionOnly, 1, "TRLV5$_$DATITIPOMURO-: \"Stone\" 1"},
      {"with its flag, cleared", Shape::WithFlag, 0, "TRLV5$_$DDMURO-: 250; TRLV5$_$DATITIPOMURO-: \"Stone\" 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest runs SetUp and TearDown once per test, not per row. Calling them here gives each row a
    // new drawing, without the line of the row before.
    TearDown();
    SetUp();
    ads_name line;
    lineOfShape(c.shape, line);
    CFACCIATE model;
    // The model is built from the drawing, so the line has to exist before this call.
    model.build(true, false, nullptr);
    ASSERT_NE(model.faces, nullptr);
    SetExternalFlag(model.faces, c.flag);
    EXPECT_EQ(dataOf(line), c.data);
  }
}

// An existing flag is kept, so "Stone" 1 becomes "Brick" 1. A new group gets the flag 0, but a
// group that had only a description still has no flag afterwards.
TEST_F(WallTypeAssignmentTest, AssignedTypeKeepsTheFlagAndEveryOtherApplication) {
  struct Case {
    const char* name;
    Shape shape;
    const char* data;
  };
  const Case cases[] = {
      {"no data", Shape::None, "TRLV5$_$DATITIPOMURO-: \"Brick\" 0"},
      {"another application only", Shape::OtherOnly, "TRLV5$_$DDMURO-: 250; TRLV5$_$DATITIPOMURO-: \"Brick\" 0"},
      {"description only", Shape::DescriptionOnly, "TRLV5$_$DATITIPOMURO-: \"Brick\""},
      {"with its flag", Shape::WithFlag, "TRLV5$_$DDMURO-: 250; TRLV5$_$DATITIPOMURO-: \"Brick\" 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ads_name line, other;
    lineOfShape(c.shape, line);
    wallLine({0, 100, 0}, {300, 100, 0}, other, nullptr, "TRLV2DWALLS$300");  // another floor: untouched
    DEFMURI model;
    model.currentTypeName = "Brick";
    // Two corners of a window and an empty answer that ends the selection. The line at y 100 is
    // inside the window too, so only its layer keeps it out.
    input << "-100,-100" << "700,500" << "";
    EXPECT_TRUE(AssignWallType(model));
    EXPECT_EQ(dataOf(line), c.data);
    EXPECT_EQ(dataOf(other), "");
  }
}

// The first call selects only a line on another floor's layer and the second is cancelled. Both
// must return false and write no data.
TEST_F(WallTypeAssignmentTest, ASelectionWithoutWallLinesOfTheFloorWritesNothing) {
  ads_name other;
  wallLine({0, 100, 0}, {300, 100, 0}, other, nullptr, "TRLV2DWALLS$300");
  DEFMURI model;
  model.currentTypeName = "Brick";
  input << "-100,-100" << "700,500" << "";
  EXPECT_FALSE(AssignWallType(model));
  input << "*cancel*";
  EXPECT_FALSE(AssignWallType(model));
  EXPECT_EQ(dataOf(other), "");
}

}  // namespace
}  // namespace trlv::test
