// GENRFR run as a user runs it, the profiles handed in by the contour picker's double: the
// settings dialog, the block placed along a closed path, profiles standing vertical on a
// slope, a missing block, the railing at the current floor, and the early ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/railing_dialog.h"
#include "coverings/profiles/profile_variables.h"
#include "profile_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr int kDialog = 261;

class RailingCommandTest : public ProfileCommandTest {
 protected:
  void SetUp() override {
    ProfileCommandTest::SetUp();
    makeBlock("POST");
    drawProfile();
  }
  // The profile picked, Enter for no more, and its base point.
  const std::string kOneProfile = std::string(kPickProfile) + "\n" + kProfileBasePoint;
  // A block of one line.
  void makeBlock(const char* name) {
    const ads_point origin = {0, 0, 0}, top = {0, 0, 90};
    ASSERT_EQ(
        acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, name, 70, 0, 10, origin, 0)).get()),
        RTNORM);
    ASSERT_EQ(
        acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, origin, 11, top, 0)).get()),
        RTNORM);
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
  }
  // GENRFR with the block, pitch 20 and end distance 5, the points and the answers after
  // them (the base point when a profile is given).
  void genrfr(const std::string& block, const std::string& answers) {
    dialogs.in(kDialog).set(CDLGGENRS::kBlockCombo, block);
    dialogs.in(kDialog).set(CDLGGENRS::kPitch, "20");
    dialogs.in(kDialog).set(CDLGGENRS::kEndDistance, "5");
    dialogs.in(kDialog).ok();
    input.script(answers);
    cmd_GENRFR();
  }
  // The railing's reference and what its block holds.
  struct Railing {
    Drawn insert;
    std::vector<Drawn> faces, blocks;
  };
  Railing theRailing() {
    Railing r;
    const std::vector<Drawn> inserts = ofType(modelSpace(), "INSERT");
    EXPECT_EQ(inserts.size(), 1u);
    if (inserts.size() != 1) return r;
    r.insert = inserts[0];
    const std::vector<Drawn> contents = blockContents(r.insert.block);
    r.faces = ofType(contents, "3DFACE");
    r.blocks = ofType(contents, "INSERT");
    return r;
  }
};

TEST_F(RailingCommandTest, AClosedPathOfThreePointsIsARingWithBlocksOnEverySegment) {
  genrfr("POST", "0,0\n100,0\n100,100\n0,0\n\n" + kOneProfile);
  const Railing r = theRailing();
  EXPECT_EQ(r.insert.layer, "0") << "the current layer";
  EXPECT_TRUE(r.insert.position.isEqualTo({100, 0, 0}));
  EXPECT_EQ(r.faces.size(), 12u);
  for (const Drawn& f : r.faces) {
    EXPECT_EQ(f.invisible, 0) << "a closed ring has no caps";
    EXPECT_EQ(f.layer, "3DRAILINGS_PR");
  }
  // 6 on each side of 100, 8 on the closing diagonal (131.4 between the insets: 7 pitches).
  ASSERT_EQ(r.blocks.size(), 20u);
  for (const Drawn& b : r.blocks) EXPECT_EQ(b.block, "POST");
  EXPECT_TRUE(shown("Select the first profile or Enter for none:"));
  EXPECT_TRUE(shown("Select next profile or Enter to exit:"));
  EXPECT_EQ(readByEzdxf(), "0 (100,0,0) flags:1 3DRAILINGS_PR:12 hidden:0 z:0..1 POSTx20\n");
  EXPECT_TRUE(shown("Specify path start point or [Select entity]:"));
}

// On a rising segment the end sections stand in vertical planes, their profile 1 high, and
// the blocks climb the slope.
TEST_F(RailingCommandTest, ASlopedSegmentKeepsTheProfilesVerticalAndTheBlocksOnItsSlope) {
  genrfr("POST", "0,0,0\n100,0,50\n\n" + kOneProfile);
  const Railing r = theRailing();
  ASSERT_EQ(r.faces.size(), 8u);  // a cap of two triangles, four band faces, a cap
  for (const Drawn& f : r.faces) {
    if (f.invisible == 0) continue;
    const double x = f.corners[0].x;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.corners[i].x, x, 1e-9) << "a cap is upright";
  }
  ASSERT_EQ(r.blocks.size(), 6u);
  for (const Drawn& b : r.blocks) EXPECT_NEAR(b.position.z, b.position.x / 2, 1e-9);
}

// A chain of lines picked with the keyword: without a profile the posts alone make the
// railing, on each line in the direction the path runs it.
TEST_F(RailingCommandTest, APickedChainOfLinesCarriesItsPostsWithoutProfiles) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({100, 100, 0}, {100, 0, 0});
  genrfr("POST", "Select\n5,0\n\n");
  const Railing r = theRailing();
  EXPECT_TRUE(r.insert.position.isEqualTo({0, 0, 0}));
  EXPECT_TRUE(r.faces.empty());
  ASSERT_EQ(r.blocks.size(), 12u);
  // The second line was drawn against the path: its posts face the path's right all the same.
  EXPECT_NEAR(r.blocks[6].position.y, 5, 1e-9);
  EXPECT_NEAR(r.blocks[6].rotation, 0, 1e-9);
}

TEST_F(RailingCommandTest, ABlockNotInTheDrawingPlacesNothing) {
  genrfr("NOPE", "0,0\n100,0\n\n" + kOneProfile);
  const Railing r = theRailing();
  EXPECT_EQ(r.faces.size(), 8u);
  EXPECT_TRUE(r.blocks.empty());
  // Without a profile there is then nothing to make.
  genrfr("NOPE", "0,0\n100,0\n\n\n");
  EXPECT_EQ(ofType(modelSpace(), "INSERT").size(), 1u);
}

TEST_F(RailingCommandTest, RelatedToTheFloorTheRailingGoesToTheFloorLayerAtItsElevation) {
  setSetupReal(var::kCurrentFloor, 300.0);
  dialogs.in(kDialog).check(CDLGGENRS::kOnFloor);
  genrfr("POST", "0,0,0\n100,0,0\n\n\n");
  const Railing r = theRailing();
  EXPECT_NEAR(r.insert.position.z, 300, 1e-9);
  EXPECT_EQ(r.insert.layer, "TRLV3DRAILINGS_PR$300");
  EXPECT_EQ(r.blocks.size(), 6u);
  EXPECT_TRUE(r.faces.empty());
}

TEST_F(RailingCommandTest, EarlyEndsDrawNothing) {
  struct Case {
    const char* name;
    std::string answers;
    const char* message;
  } cases[] = {
      {"one point", "0,0\n\n", "You must select at least two points"},
      {"a vertical segment", "0,0,0\n10,0,0\n10,0,5\n\n",
       "There cannot be vertical segments in the definition curve"},
      {"a path turning back", "0,0\n10,0\n5,0\n\n",
       "The definition curve cannot turn back on itself"},
      {"a cancelled base point", "0,0\n10,0\n\n501,0\n\n*cancel*\n", ""},
      {"a cancelled profile pick", "0,0\n10,0\n\n*cancel*\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = trlvhost::transcript().text().size();
    genrfr("POST", c.answers);
    EXPECT_TRUE(modelSpace().empty());
    EXPECT_NE(trlvhost::transcript().text().find(c.message, before), std::string::npos);
    EXPECT_TRUE(input.empty());
  }
  dialogs.in(kDialog).cancel();
  cmd_GENRFR();
  EXPECT_TRUE(modelSpace().empty());
}

// The combo offers the user's blocks only; a stored name is found without regard to case; a
// pitch of 0 is refused and the dialog stays open.
TEST_F(RailingCommandTest, TheDialogOffersTheUsersBlocksAndRefusesAZeroPitch) {
  for (const char* name : {"_origin", "trlvascd", "TRLVPOST", "Baluster"}) makeBlock(name);
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 70, 1, 10,
                                                AcGePoint3d::kOrigin, 0))
                            .get()),
            RTNORM);
  EXPECT_EQ(placeableBlockNames(), (std::vector<std::string>{"POST", "Baluster"}));
  setSetupText(var::kRailingBlock, "post");
  dialogs.in(kDialog).set(CDLGGENRS::kPitch, "0");
  dialogs.in(kDialog).ok();
  dialogs.inBox("msgbox").ok();
  dialogs.in(kDialog).set(CDLGGENRS::kPitch, "15");
  dialogs.in(kDialog).ok();
  EXPECT_TRUE(showRailingSettings());
  EXPECT_TRUE(shown("Blocks wheelbase must be greater then zero"));
  EXPECT_EQ(textVariable(var::kRailingBlock), "POST");
  EXPECT_EQ(realVariable(var::kRailingPitch), 15.0);  // exact: the typed value
}

}  // namespace
}  // namespace trlv::test
