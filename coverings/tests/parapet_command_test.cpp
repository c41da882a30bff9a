// PARAPET run as a user runs it: a parapet typed by points and created, a chain of free
// lines grown from a picked one, an arc walked clockwise, a parapet saved on its path and
// picked again, a parapet at the current floor re-created from its INSERT, and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/parapet.h"
#include "coverings/fullonly/parapet_dialog.h"
#include "coverings/profiles/profile_variables.h"
#include "profile_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr int kDialog = CDlgParapetto::kTemplateId;

class ParapetCommandTest : public ProfileCommandTest {
 protected:
  void parapet(const std::string& answers, int button) {
    dialogs.in(kDialog).click(button);
    input.script(answers);
    cmd_PARAPET();
  }
  std::vector<Drawn> inserts() { return ofType(modelSpace(), "INSERT"); }
  // The groups after the application name of the entity's data of that application.
  static std::vector<resbuf> groups(const ads_name entity, const char* app) {
    std::vector<resbuf> out;
    ResbufPtr data = getAppXData(entity, app);
    const resbuf* g = data ? data.get() : nullptr;
    while (g != nullptr && !(g->restype == 1001)) g = g->rbnext;
    for (g = g != nullptr ? g->rbnext : nullptr; g != nullptr; g = g->rbnext) out.push_back(*g);
    return out;
  }
  static bool lastEntity(ads_name out) { return acdbEntLast(out) == RTNORM; }
  // The number of segments of a parapet INSERT's group: four header groups, nine a segment.
  static std::size_t segmentsOf(const std::vector<resbuf>& g) { return (g.size() - 4) / 9; }
  static void addArc(Point3 centre, double radius, double start, double end) {
    const ads_point c = {centre.x, centre.y, 0};
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ARC", 8, "0", 10, c, 40, radius, 50,
                                                  start, 51, end, 0))
                              .get()),
              RTNORM);
  }
};

TEST_F(ParapetCommandTest, TypedPointsCreatedWithTheDefaultsAreOneInsertRisingFrom0To100) {
  parapet("\n0,0\n500,0\n500,300\n\n", CDlgParapetto::kCreate);
  const std::vector<Drawn> all = inserts();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].layer, "PARAPETS");
  EXPECT_TRUE(all[0].position.isEqualTo({0, 0, 0}));
  ads_name insert;
  ASSERT_TRUE(lastEntity(insert));
  const std::vector<resbuf> g = groups(insert, xdata::kParapet);
  ASSERT_EQ(g.size(), 4u + 2 * 9);
  EXPECT_EQ(segmentsOf(g), 2u);
  const std::vector<Drawn> faces = ofType(blockContents(all[0].block), "3DFACE");
  ASSERT_FALSE(faces.empty());
  double low = 1e9, high = -1e9;
  for (const Drawn& f : faces) {
    EXPECT_EQ(f.layer, "3DPARAPETS");
    for (const AcGePoint3d& c : f.corners) {
      low = std::min(low, c.z);
      high = std::max(high, c.z);
    }
  }
  EXPECT_NEAR(low, 0, 1e-9);
  EXPECT_NEAR(high, 100, 1e-9);
  EXPECT_TRUE(shown("Select a line or an arc in the start point or select an existing parapet"));
}

TEST_F(ParapetCommandTest, TheMiddleOfThreeFreeLinesChainsAllThreeButNotAWallLine) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({100, 0, 0}, {100, 100, 0});
  addLine({100, 100, 0}, {200, 100, 0});
  addLine({200, 100, 0}, {300, 100, 0}, "TRLV2DWALLS$0");
  parapet("100,50\n", CDlgParapetto::kCreate);
  ads_name insert;
  ASSERT_TRUE(lastEntity(insert));
  const std::vector<resbuf> g = groups(insert, xdata::kParapet);
  ASSERT_EQ(segmentsOf(g), 3u);
  // Walked from the picked line's nearer end (0,0 side first), the picked one in the middle.
  EXPECT_NEAR(g[4 + 9 + 1].resval.rpoint[0], 100, 1e-9);
  EXPECT_NEAR(g[4 + 9 + 1].resval.rpoint[1], 0, 1e-9);
  const std::vector<Drawn> left = ofType(modelSpace(), "LINE");
  ASSERT_EQ(left.size(), 1u) << "the free lines went into the parapet";
  EXPECT_EQ(left[0].layer, "TRLV2DWALLS$0");
}

// Four lines round a square: each is taken once and the walk ends where it began.
TEST_F(ParapetCommandTest, AChainThatClosesOnItselfIsCollectedOnceAround) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({100, 100, 0}, {100, 0, 0});
  addLine({100, 100, 0}, {0, 100, 0});
  addLine({0, 0, 0}, {0, 100, 0});
  parapet("10,0\n", CDlgParapetto::kCreate);
  ads_name insert;
  ASSERT_TRUE(lastEntity(insert));
  const std::vector<resbuf> g = groups(insert, xdata::kParapet);
  ASSERT_EQ(segmentsOf(g), 4u);
  const resbuf& firstStart = g[4 + 1];
  const resbuf& lastEnd = g[4 + 3 * 9 + 2];
  EXPECT_NEAR(firstStart.resval.rpoint[0], lastEnd.resval.rpoint[0], 1e-9);
  EXPECT_NEAR(firstStart.resval.rpoint[1], lastEnd.resval.rpoint[1], 1e-9);
  EXPECT_TRUE(ofType(modelSpace(), "LINE").empty());
}

TEST_F(ParapetCommandTest, AnArcPickedNearItsEndShowsItsEndValueUnderStart) {
  addArc({0, 0, 0}, 100, 0, 1.5707963267948966);
  ads_name arc;
  ASSERT_TRUE(lastEntity(arc));
  xdata::registerApplication(xdata::kParapetPath);
  ResbufPtr data(acdbEntGet(arc));
  resbuf* last = data.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = acutBuildList(-3, 1001, xdata::kParapetPath, 1040, 0.0, 1040, 0.0, 1040, 10.0,
                               1040, 42.0, 1070, 0, 0);
  ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
  // Start is the arc's end on this walk: changing it changes the end angle's height.
  dialogs.in(kDialog).set(CDlgParapetto::kHeightStart, "55");
  parapet("10,99\n", CDlgParapetto::kSave);
  const std::vector<resbuf> g = groups(arc, xdata::kParapetPath);
  ASSERT_EQ(g.size(), 5u);
  EXPECT_NEAR(g[2].resval.rreal, 10, 1e-9);
  EXPECT_NEAR(g[3].resval.rreal, 55, 1e-9);
  // End shows what the arc's start angle holds.
  EXPECT_NEAR(realVariable(var::kParapetHeightEnd), 10, 1e-9);
}

TEST_F(ParapetCommandTest, ATypedParapetSavedAsLinesComesBackWithItsHeights) {
  dialogs.in(kDialog).set(CDlgParapetto::kHeightStart, "30");
  dialogs.in(kDialog).set(CDlgParapetto::kHeightEnd, "70");
  parapet("\n0,0\n500,0\n\n", CDlgParapetto::kSave);
  const std::vector<Drawn> lines = ofType(modelSpace(), "LINE");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].layer, "0");
  ads_name line;
  ASSERT_TRUE(lastEntity(line));
  const std::vector<resbuf> g = groups(line, xdata::kParapetPath);
  ASSERT_EQ(g.size(), 5u);
  EXPECT_NEAR(g[2].resval.rreal, 30, 1e-9);
  EXPECT_NEAR(g[3].resval.rreal, 70, 1e-9);
  // Picked again from its far end and created: the heights follow the line, not the walk.
  setSetupReal(var::kParapetHeightStart, 1);
  setSetupReal(var::kParapetHeightEnd, 1);
  parapet("490,0\n", CDlgParapetto::kCreate);
  ads_name insert;
  ASSERT_TRUE(lastEntity(insert));
  const std::vector<resbuf> p = groups(insert, xdata::kParapet);
  ASSERT_EQ(segmentsOf(p), 1u);
  EXPECT_NEAR(p[4 + 1].resval.rpoint[0], 500, 1e-9) << "walked from the picked end";
  EXPECT_NEAR(p[4 + 5].resval.rreal, 70, 1e-9);
  EXPECT_NEAR(p[4 + 6].resval.rreal, 30, 1e-9);
  EXPECT_TRUE(ofType(modelSpace(), "LINE").empty());
}

TEST_F(ParapetCommandTest, RelatedToTheFloorItGoesToTheFloorLayerAndKeepsThatFloor) {
  setSetupReal(var::kCurrentFloor, 300.0);
  dialogs.in(kDialog).check(CDlgParapetto::kOnFloor);
  parapet("\n0,0\n500,0\n\n", CDlgParapetto::kCreate);
  std::vector<Drawn> all = inserts();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].layer, "TRLVPARAPETS$300");
  EXPECT_NEAR(all[0].position.z, 300, 1e-9);
  setSetupReal(var::kCurrentFloor, 0.0);
  parapet("250,0\n", CDlgParapetto::kCreate);
  all = inserts();
  ASSERT_EQ(all.size(), 1u) << "the picked parapet was replaced";
  EXPECT_EQ(all[0].layer, "TRLVPARAPETS$300");
  EXPECT_NEAR(all[0].position.z, 300, 1e-9);
}

TEST_F(ParapetCommandTest, CancelChangesNothing) {
  addLine({0, 0, 0}, {100, 0, 0});
  dialogs.in(kDialog).set(CDlgParapetto::kThickness, "25");
  dialogs.in(kDialog).cancel();
  input.script("50,0\n");
  cmd_PARAPET();
  EXPECT_TRUE(inserts().empty());
  ads_name line;
  ASSERT_TRUE(lastEntity(line));
  EXPECT_FALSE(getAppXData(line, xdata::kParapetPath));
  EXPECT_NEAR(realVariable(var::kParapetThickness), 10, 1e-9);
}

// Answers that give no path end without the dialog and draw nothing.
TEST_F(ParapetCommandTest, PathInputsThatGiveNoPathEndWithoutADialog) {
  const ads_point c = {0, 0, 0};
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, c, 40, 50.0, 0)).get()),
            RTNORM);
  struct Case {
    const char* name;
    const char* answers;
    const char* message;
  } cases[] = {
      {"a circle, asked again", "50,0\n*cancel*\n",
       "The selected entity must be a line or arc or parapet!"},
      {"a pick on nothing, asked again", "900,900\n*cancel*\n",
       "Select a line or an arc in the start point"},
      {"one point, asked again", "\n0,0\n\n*cancel*\n", "You must select at least two points"},
      {"Enter at the first point", "\n\n", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::size_t before = trlvhost::transcript().text().size();
    input.script(k.answers);
    cmd_PARAPET();
    EXPECT_TRUE(inserts().empty());
    EXPECT_EQ(ofType(modelSpace(), "LINE").size(), 0u);
    EXPECT_NE(trlvhost::transcript().text().find(k.message, before), std::string::npos);
    EXPECT_TRUE(input.empty());
  }
}

// A parapet whose data lost its segments is refused with a message and kept as it is.
TEST_F(ParapetCommandTest, AParapetWhoseDataIsCutShortIsKept) {
  parapet("\n0,0\n500,0\n\n", CDlgParapetto::kCreate);
  ads_name insert;
  ASSERT_TRUE(lastEntity(insert));
  ResbufPtr data(acdbEntGetX(insert, ResbufPtr(acutBuildList(RTSTR, xdata::kParapet, 0)).get()));
  resbuf* app = data.get();
  while (app->restype != 1001) app = app->rbnext;
  resbuf* cut = app->rbnext->rbnext->rbnext->rbnext;  // the three flags stay, a kind follows
  acutRelRb(cut->rbnext->rbnext);
  cut->rbnext->rbnext = nullptr;
  ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
  input.script("250,0\n");
  cmd_PARAPET();
  EXPECT_TRUE(shown("The data of the selected parapet cannot be read"));
  EXPECT_EQ(inserts().size(), 1u);
  EXPECT_TRUE(input.empty());
}

}  // namespace
}  // namespace trlv::test
