// The stair data group: what the writer puts in it and its companions, and what the reader
// takes from the four layouts and from short or damaged groups.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "stair_fixture.h"
#include "stairs/stair_data.h"

namespace trlv::test {
namespace {

using StairDataTest = StairTest;
using namespace stairvar;

// The groups of one application of a chain that starts with -3.
std::vector<const resbuf*> groupsOf(const resbuf* chain, const char* app) {
  std::vector<const resbuf*> groups;
  // The cast is only there because findXDataApp takes a list it could change; nothing is written
  // here. An absent application gives an empty result.
  const resbuf* rb = findXDataApp(const_cast<resbuf*>(chain), app);
  // Starts behind the application's name, so index 0 is the first value, and stops at the next
  // name or at the end of the chain. The entries still belong to the chain.
  for (rb = rb != nullptr ? rb->rbnext : nullptr; rb != nullptr && rb->restype != 1001; rb = rb->rbnext) {
    groups.push_back(rb);
  }
  return groups;
}

// A chain of the stair group of the model, with only its first `values` values.
ResbufPtr cutToValues(const CSCALA& model, int values) {
  ResbufPtr chain(WriteStairXData(model, {0, 0, 0}));
  resbuf* app = findXDataApp(chain.get(), xdata::kStair);
  resbuf* last = app;
  // The name counts as item 0, so this many steps end on the last value to keep. More than 38
  // would run into the lists.
  for (int i = 0; i < values; ++i) last = last->rbnext;
  resbuf* list = last->rbnext;
  while (list->restype != 1002) list = list->rbnext;
  resbuf* dropped = last->rbnext;
  // Joins the kept values straight to the first brace, so the lists survive every cut. For 38
  // values nothing lies between, dropped equals list and the loop below does not run.
  last->rbnext = list;
  for (resbuf* rb = dropped; rb != list;) {
    resbuf* next = rb->rbnext;
    // acutRelRb frees everything linked behind the entry it is given. Without unlinking first, it
    // would take the lists still in use along with the dropped values.
    rb->rbnext = nullptr;
    acutRelRb(rb);
    rb = next;
  }
  return chain;
}

class StairDataWritten : public StairDataTest {
 protected:
  void SetUp() override {
    StairDataTest::SetUp();
    model = std::make_unique<CSCALA>();  // once the drawing exists: it reads the variables
    straightFlight(*model, 3, 100, 30);
    model->treads[1].landing = true;
  }
  std::unique_ptr<CSCALA> model;
};

TEST_F(StairDataWritten, TheGroupHoldsThirtyEightValuesThenTheThreeLists) {
  model->startElevation = 300;
  model->arrivalElevation = 600;
  ResbufPtr chain(WriteStairXData(*model, {0, 0, 0}));
  ASSERT_EQ(chain->restype, -3);
  std::vector<const resbuf*> g = groupsOf(chain.get(), xdata::kStair);
  // 64 entries: 38 values, a pair of braces for each of the three lists, four entries for each of
  // three treads, and four for the one line of each side.
  ASSERT_EQ(g.size(), 38u + 3 * 2 + 3 * 4 + 4 + 4) << "three treads, one line a side";
  const int codes[38] = {1040, 1040, 1070, 1040, 1070, 1070, 1070, 1040, 1040, 1040,
                         1040, 1040, 1040, 1040, 1040, 1040, 1040, 1070, 1070, 1040,
                         1000, 1000, 1000, 1000, 1000, 1000, 1000, 1040, 1040, 1040,
                         1070, 1040, 1040, 1040, 1040, 1040, 1040, 1040};
  for (int i = 0; i < 38; ++i) EXPECT_EQ(g[i]->restype, codes[i]) << "value " << i + 1;
  EXPECT_EQ(g[13]->resval.rreal, 300) << "the 15th item counting the name: the start";
  EXPECT_EQ(g[14]->resval.rreal, 600) << "the 16th: the arrival";
  EXPECT_STREQ(g[20]->resval.rstring, "3DSTAIRS_TR");
  EXPECT_STREQ(g[26]->resval.rstring, "2DSTAIRS_AC");
  EXPECT_EQ(g[37]->resval.rreal, 0.17);
  EXPECT_STREQ(g[38]->resval.rstring, "{");
  // Index 44: the opening brace is at 38, the first tread takes 39 to 42, and the flag is the
  // second entry of the next tread.
  EXPECT_EQ(g[38 + 1 + 4 + 1]->resval.rint, 1) << "the second tread's landing flag";
}

TEST_F(StairDataWritten, CompanionGroupsInOrderLastPointFirstOnlyWhenNotEmpty) {
  ResbufPtr bare(WriteStairXData(*model, {0, 0, 0}));
  for (const char* app : {xdata::kHatchIslands, xdata::kDeductionPolygon, xdata::kSlabHole,
                          xdata::kStructurePlanes}) {
    EXPECT_EQ(findXDataApp(bare.get(), app), nullptr) << app;
  }
  PointNode* island = nullptr;
  appendPoint(&island, {0, 0, 0}, 0, 0, 0);
  appendPoint(&island, {10, 0, 0}, 0, 0, 0);
  appendPoint(&island, {10, 10, 0}, 0, 0, 0);
  // The outline takes ownership here. The raw pointer stays usable for the copies below as long as
  // the model keeps the list.
  model->islandOutline.reset(island);
  model->holeOutline.reset(copyPointList(island));
  // Marks the first vertex only. As the list is written from its end, the code turns up in the
  // last pair, at h[4] beside the point h[5].
  model->holeOutline->edgeCode = 1;
  PointNode* plane = copyPointList(island);
  plane->next->next->contourIndex = 1;  // a second contour starts at the third vertex
  model->structurePlanes.emplace_back(plane);
  ResbufPtr chain(WriteStairXData(*model, {5, 7, 9}));
  std::vector<const char*> order;
  for (const resbuf* rb = chain.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001) order.push_back(rb->resval.rstring);
  }
  ASSERT_EQ(order.size(), 4u);
  EXPECT_STREQ(order[1], xdata::kHatchIslands);
  EXPECT_STREQ(order[2], xdata::kSlabHole) << "no deduction outline, so no deduction group";
  EXPECT_STREQ(order[3], xdata::kStructurePlanes);
  std::vector<const resbuf*> i = groupsOf(chain.get(), xdata::kHatchIslands);
  ASSERT_EQ(i.size(), 3u);
  EXPECT_EQ(i[0]->restype, 1011);
  // The move is added to each point: (10, 10) becomes (15, 17) with the insertion (5, 7, 9), while
  // the 9 is not applied to this outline.
  EXPECT_EQ(i[0]->resval.rpoint[0], 15) << "the last point first, moved";
  EXPECT_EQ(i[0]->resval.rpoint[1], 17);
  EXPECT_EQ(i[0]->resval.rpoint[2], 0) << "plan outlines are not raised";
  std::vector<const resbuf*> h = groupsOf(chain.get(), xdata::kSlabHole);
  ASSERT_EQ(h.size(), 6u) << "code and point pairs, no notch flag first";
  EXPECT_EQ(h[0]->restype, 1070);
  EXPECT_EQ(h[5]->resval.rpoint[0], 5);
  EXPECT_EQ(h[4]->resval.rint, 1);
  std::vector<const resbuf*> p = groupsOf(chain.get(), xdata::kStructurePlanes);
  // {third, second, first} {first, third}
  ASSERT_EQ(p.size(), 9u);
  EXPECT_EQ(p[1]->resval.rpoint[0], 15);
  EXPECT_EQ(p[3]->resval.rpoint[1], 7);
  EXPECT_EQ(p[3]->resval.rpoint[2], 9) << "structure points keep their height, raised";
  EXPECT_STREQ(p[5]->resval.rstring, "{");
  EXPECT_EQ(p[6]->resval.rpoint[0], 5);
  EXPECT_EQ(p[7]->resval.rpoint[0], 15);
}

TEST_F(StairDataWritten, ARotatedMovedStairReadsBackAtItsPlace) {
  const double q = std::acos(-1.0) / 2;
  model->nosingKind = 1;
  model->floorDistance = 340;
  model->setLayer(kLayerTreads, "T2");
  ResbufPtr chain(WriteStairXData(*model, {0, 0, 0}));
  CSCALA read;
  // The group was written about the origin; place and quarter turn are given only here, so they
  // must come from the reader's arguments.
  ReadStairXData(read, chain.get(), {1000, 500, 0}, q, 0);
  EXPECT_EQ(read.nosingKind, 1);
  EXPECT_EQ(read.layers[kLayerTreads], "T2");
  ASSERT_EQ(read.treadCount, 3);
  // The riser follows from the floor distance set above, 340, shared among the three treads.
  EXPECT_DOUBLE_EQ(read.riserHeight, 340.0 / 3);
  EXPECT_TRUE(read.treads[1].landing);
  // Relative (100, 30) turned by 90 degrees about the insertion point: (970, 600).
  expectPoint(read.treads[1].P2, 970, 600);
  // A quarter turn takes (x, y) to (-y, x): the relative point (0, 60) becomes (-60, 0), and with
  // the insertion (940, 500).
  expectPoint(read.treads[2].P1, 940, 500);
  expectPoint(read.sideB[0].Q2, 940, 600);
  EXPECT_EQ(read.stepOutlines.size(), 2u);
}

TEST_F(StairDataWritten, OlderLayoutsTakeWhatTheyLackFromTheDrawingVariables) {
  model->setLayer(kLayerOutlines, "OLD_AC");
  model->arrowSize = 44;
  model->cutLineSlope = 0.5;
  model->structureKind = kOnlyTreads;
  // The variables differ from the model's values, so each result tells where it came from. They
  // are set after the model was made and before read is constructed, since a CSCALA takes the
  // variables when it is built.
  setSetupReal(kArrowSize, 21);
  setSetupText(kOutlinesLayer, "VAR_AC");
  struct Case {
    int values;
    const char* outlines;
    double arrow, slope;
  };
  // The outlines layer is value 27, so only the cut at 26 loses it. The arrow size is there from
  // 33 on, and the slope only with all 38; otherwise its variable gives 0.17.
  const Case cases[] = {{26, "VAR_AC", 21, 0.17}, {27, "OLD_AC", 21, 0.17},
                        {33, "OLD_AC", 44, 0.17}, {38, "OLD_AC", 44, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    ResbufPtr chain = cutToValues(*model, c.values);
    CSCALA read;
    ReadStairXData(read, chain.get(), {0, 0, 0}, 0, 0);
    EXPECT_EQ(read.layers[kLayerOutlines], c.outlines);
    EXPECT_EQ(read.arrowSize, c.arrow);
    EXPECT_EQ(read.cutLineSlope, c.slope);
    // This value stands near the front of the group and is therefore within even the shortest cut.
    EXPECT_EQ(read.structureKind, kOnlyTreads);
    EXPECT_EQ(read.treadCount, 3) << "the lists are found in every layout";
  }
}

TEST_F(StairDataTest, IntegersOutOfRangeAndDamagedGroupsKeepTheModelsValues) {
  const std::string longLayer(300, 'L');
  struct Case {
    const char* name;
    resbuf* data;
    int nosing, structure, startMode;
    std::size_t layerLength;
    int treads;
  };
  // An integer out of range is passed over and reading goes on: nosing 5 and start mode 7 leave 0,
  // yet the structure kind 3 between them is taken. A wrong type or an early end leaves the
  // remaining values as the model had them.
  const Case cases[] = {
      {"a nosing kind of 5 and a start mode of 7",
       acutBuildList(-3, 1001, xdata::kStair, 1040, 5.0, 1040, 0.0, 1070, 0, 1040, 300.0, 1070, 5,
                     1070, 3, 1070, 0, 1040, 2.0, 1040, 3.0, 1040, 13.0, 1040, 15.0, 1040, 20.0,
                     1040, 15.0, 1040, 0.0, 1040, 0.0, 1040, 210.0, 1040, 25.0, 1070, 7, 0),
       0, 3, 0, 11, 0},
      {"the list ends inside the values", acutBuildList(-3, 1001, xdata::kStair, 1040, 5.0, 1040, 1.0, 0),
       0, 1, 0, 11, 0},
      {"a text where a real belongs",
       acutBuildList(-3, 1001, xdata::kStair, 1040, 5.0, 1000, "x", 1070, 3, 0), 0, 1, 0, 11, 0},
      {"a layer code longer than its field",
       acutBuildList(-3, 1001, xdata::kStair, 1040, 5.0, 1040, 0.0, 1070, 0, 1040, 300.0, 1070, 1,
                     1070, 2, 1070, 0, 1040, 2.0, 1040, 3.0, 1040, 13.0, 1040, 15.0, 1040, 20.0,
                     1040, 15.0, 1040, 0.0, 1040, 0.0, 1040, 210.0, 1040, 25.0, 1070, 2, 1070, 1,
                     1040, 140.0, 1000, longLayer.c_str(), 0),
       1, 2, 2, kStairLayerChars, 0},
      {"a tread list cut inside an element",
       acutBuildList(-3, 1001, xdata::kStair, 1040, 5.0, 1002, "{", 1070, 0, 1070, 0, 0), 0, 1, 0, 11, 0},
      {"no data of the stair at all", acutBuildList(-3, 1001, xdata::kWallType, 1000, "x", 0), 0, 1, 0, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes over the list built in the table, which is freed at the end of its turn, so a case's
    // data must not be used twice.
    ResbufPtr data(c.data);
    CSCALA read;
    ReadStairXData(read, data.get(), {0, 0, 0}, 0, 0);
    EXPECT_EQ(read.nosingKind, c.nosing);
    EXPECT_EQ(read.structureKind, c.structure);
    EXPECT_EQ(read.startMode, c.startMode);
    // 11 is the length of the default 3DSTAIRS_TR, which shows that the layer was not touched. The
    // name of 300 characters is cut to kStairLayerChars.
    EXPECT_EQ(read.layers[kLayerTreads].size(), c.layerLength);
    // A tread needs four entries. The list that ends after two of them gives no tread at all, not
    // a half-filled one.
    EXPECT_EQ(read.treadCount, c.treads);
  }
}

}  // namespace
}  // namespace trlv::test
