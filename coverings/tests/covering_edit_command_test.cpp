// EDITSLABS and EZPROF on coverings made by the slab commands: what they accept, the soffit of
// a floor-linked slab, the slope changes, holes and vertices added and removed.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "coverings/editing/covering_editor.h"
#include "coverings/model/covering_model.h"
#include "coverings/model/new_covering.h"

namespace trlv::test {
namespace {

class CoveringEditCommandTest : public ContourTest {
 protected:
  // A covering over the square 0..100 (and the holes) made as the commands make it.
  void make(const NewCovering& c, ContourList contours, double elevation) {
    EXPECT_TRUE(insertNewCovering(c, contours.get(), elevation));
    EXPECT_EQ(acdbEntLast(made), RTNORM);
  }
  static NewCovering slab(bool linked = false) {
    NewCovering c;
    c.layerPrefix = "FLOORSLAB";
    c.thickness = 25.0;
    c.floorLinked = linked;
    return c;
  }
  std::string contoursNow() {
    CFALDA c;
    double elevation = 0.0;
    EXPECT_TRUE(c.readXdata(made, elevation));
    return contoursText(c.contours);
  }
  ads_name made = {0, 0};
};

// The entity is in the drawing and not erased.
bool isLive(const ads_name entity) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  AcDbEntity* opened = nullptr;
  if (acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk) return false;
  opened->close();
  return true;
}

ContourList square(double z) {
  return makeContours({{{0, 0, z}, {100, 0, z}, {100, 100, z}, {0, 100, z}}});
}

TEST_F(CoveringEditCommandTest, APreselectedZProfileIsRefusedWithItsMessageAndThePromptFollows) {
  NewCovering profile = slab();
  profile.zProfile = profile.oneFaceLayer = profile.ignoreVariableHeightWalls = true;
  make(profile, square(0.0), 0.0);
  ASSERT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
  ads_name set;
  ASSERT_EQ(acedSSAdd(made, nullptr, set), RTNORM);
  ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
  input.script("*cancel*\n");
  cmd_EDITSLABS();
  EXPECT_TRUE(shown("The selected object is not a slab\nSelect a roof slab or floor slab:"));
  acedSSFree(set);
}

TEST_F(CoveringEditCommandTest, ALinkedSlabShowsItsSoffitOverTheFloorAndUnlinkedKeepsItAbsolute) {
  setSetupReal(0, 300.0);
  make(slab(true), square(575.0), 300.0);
  input.script("50,0\n> uncheck 1027\n> ok\n");
  cmd_EDITSLABS();
  EXPECT_TRUE(shown("1042 edit \"275\""));
  EXPECT_EQ(contoursNow(), "0: (0,0,275)1 (100,0,275)1 (100,100,275)1 (0,100,275)1\n");
}

TEST_F(CoveringEditCommandTest, ChangingTheSlopeOfAHorizontalSlabIsRefusedAndZeroFlattensASlopedOne) {
  // The dialog keeps Change slope disabled for a horizontal slab; the action refuses it too.
  CoveringEdit horizontal;
  horizontal.jig.contours = square(0.0);
  EXPECT_FALSE(runEditAction(horizontal, kChangeSlope));
  EXPECT_TRUE(shown("You cannot modify slope value if its original value is zero"));

  make(slab(), makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 50}, {0, 100, 50}}}), 0.0);
  input.script("50,0\n> set 1043 0\n> click 4\n100,100\n");
  cmd_EDITSLABS();
  EXPECT_EQ(contoursNow(), "0: (0,0,50)1 (100,0,50)1 (100,100,50)1 (0,100,50)1\n");
}

TEST_F(CoveringEditCommandTest, AddingAHoleThatEndsAtOnceHasNotEnoughPoints) {
  make(slab(), square(0.0), 0.0);
  input.script("50,0\n> click 12\n\n");
  cmd_EDITSLABS();
  EXPECT_TRUE(shown("\nThere are not enough points"));
  EXPECT_EQ(contoursNow(), "0: (0,0,0)1 (100,0,0)1 (100,100,0)1 (0,100,0)1\n");
}

// The hatch is erased while vertices are added and made once at the end: when nothing was added
// the same hatch comes back, rather than a new one that the host might refuse.
TEST_F(CoveringEditCommandTest, AddingNoVertexBringsTheSameHatchBack) {
  NewCovering hatched = slab();
  hatched.makeHatch = true;
  hatched.hatchPattern = "ANSI31";
  hatched.hatchScale = 1.0;
  ContourList outline = square(0.0);
  make(hatched, square(0.0), 0.0);
  hatchNewCovering(hatched, outline.get(), "3D%s_H", 0.0, hatched.thickness, kHatchSlab);
  ads_name hatch;
  ASSERT_EQ(acdbEntLast(hatch), RTNORM);
  // The hatch lies over the slab in plan: the slab is selected before the command.
  ads_name set;
  ASSERT_EQ(acedSSAdd(made, nullptr, set), RTNORM);
  ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
  input.script("> click 8\n\n> ok\n");
  cmd_EDITSLABS();
  acedSSFree(set);
  EXPECT_TRUE(isLive(hatch));
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  EXPECT_EQ(last[0], hatch[0]) << "no second hatch";
}

TEST_F(CoveringEditCommandTest, EZProfRefusesASlabAndAddsAHoleOnTheProfilesPlane) {
  make(slab(), square(0.0), 0.0);
  input.script("50,0\n*cancel*\n");
  cmd_EZPROF();
  EXPECT_TRUE(shown("Selected object is not a valid profile"));

  NewCovering profile = slab();
  profile.zProfile = profile.oneFaceLayer = profile.ignoreVariableHeightWalls = true;
  make(profile, square(5.0), 0.0);
  input.script("50,0\n> click 12\n10,10\n20,10,40\n20,20\n\n");
  cmd_EZPROF();
  EXPECT_EQ(contoursNow(), "0: (0,0,5)1 (100,0,5)1 (100,100,5)1 (0,100,5)1\n1: (10,10,5)1 (20,10,5)1 (20,20,5)1\n");
}

}  // namespace
}  // namespace trlv::test
