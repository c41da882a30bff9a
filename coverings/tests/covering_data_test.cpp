// Reading covering data: prefix, edge key, thickness, the flags word and its older absence,
// the floor elevation of a floor-linked covering, hidden approximation edges and the slope;
// the outer contour's distinct vertices; the layer names made from the prefix.
#include <cmath>

#include "core/layers/multi_floor.h"
#include "core/records/setup_record.h"
#include "coverings/tests/covering_fixture.h"

namespace trlv::test {
namespace {

// Each test stores covering data on an entity or sets a CFALDA directly, reads the result back
// through the model's functions and compares it with a table of expected values. The usual path is
// addCovering, which writes a CoveringSpec, then readXdata, which fills the flags, edge key,
// contours and slope and returns the elevation through a separate argument. The cases of one test
// share a drawing, so layers and setup values left by one case are still there for the next.
// Decoding flags also adds to what a covering already holds, which is why the loops build a new
// CFALDA for each case.
constexpr double kDegreeTolerance = 1e-9;

// The order of the five members matters, because flagsOf and the case tables fill them by
// position; a swap would still compile. Members left out become false, so {} means every flag
// clear.
struct Flags {
  bool floorLinked, representation2d, oneFaceLayer, ignoreWalls, zProfile;
};

Flags flagsOf(const CFALDA& c) {
  return {c.floorLinked, c.representation2d, c.oneFaceLayer, c.ignoreVariableHeightWalls,
          c.zProfile};
}

// Compares flag by flag, so a failure names the flag that differs.
void expectFlags(const CFALDA& c, const Flags& f) {
  const Flags got = flagsOf(c);
  EXPECT_EQ(got.floorLinked, f.floorLinked);
  EXPECT_EQ(got.representation2d, f.representation2d);
  EXPECT_EQ(got.oneFaceLayer, f.oneFaceLayer);
  EXPECT_EQ(got.ignoreWalls, f.ignoreWalls);
  EXPECT_EQ(got.zProfile, f.zProfile);
}

class CoveringDataTest : public CoveringTest {};

TEST_F(CoveringDataTest, ReadsTheDataBack) {
  struct Case {
    const char* name;
    CoveringSpec spec;
    const char* layer;
    bool multiFloorOff;
    int key;
    Flags flags;
    double elevation;
    bool hide;
  };
  // The fourth number of a vertex is its edge code. 100 and 101 must leave hideApproximationEdges
  // false, while 98 or 99 must set it. The 98 sits in the second contour of its case and the 99 on
  // the second vertex, so reading only the first vertex of the first contour would miss both.
  const Ring arcs = {{0, 0, 0, 100}, {100, 0, 0, 101}, {100, 100, 0, 0}, {0, 100, 0, 1}};
  const Ring hidden = {{0, 0, 0, 98}, {100, 0, 0, 1}, {100, 100, 0}, {0, 100, 0}};
  const Ring hidden99 = {{0, 0, 0, 1}, {100, 0, 0, 99}, {100, 100, 0}, {0, 100, 0}};
  const Case cases[] = {
      // An older release wrote no flags group: every flag clear, elevation 0.
      {"no flags group", {"FLOORSLAB", "key_ent", 25, std::nullopt, {kSquare100}},
       "TRLVFLOORSLAB$300", false, kKeyBoth, {}, 0.0, false},
      {"key compared without case", {"FLOORSLAB", "KEY_SUP", 25, 0, {kSquare100}}, "0", false,
       kKeyTop, {}, 0.0, false},
      {"an unknown key stays 0", {"FLOORSLAB", "key_xyz", 25, 0, {kSquare100}}, "0", false,
       kKeyNone, {}, 0.0, false},
      {"floor-linked reads its layer's floor", {"ROOFSLAB", "key_inf", 25, 1, {kSquare100}},
       "TRLVROOFSLAB$300", false, kKeyBottom, {true, false, false, false, false}, 300.0, false},
      {"floor-linked with the multi-floor switch off", {"ROOFSLAB", "key_inf", 25, 1, {kSquare100}},
       "TRLVROOFSLAB$300", true, kKeyBottom, {true, false, false, false, false}, 0.0, false},
      {"every flag", {"FLOORSLAB", "key_nes", 25, 31, {kSquare100}}, "0", false, kKeyNone,
       {true, true, true, true, true}, 0.0, false},
      {"arc codes 100 and 101 show the approximation edges",
       {"FLOORSLAB", "key_nes", 25, 0, {arcs}}, "0", false, kKeyNone, {}, 0.0, false},
      {"a stored 98 hides them", {"FLOORSLAB", "key_nes", 25, 0, {kSquare100, hidden}}, "0", false,
       kKeyNone, {}, 0.0, true},
      {"a stored 99 hides them", {"FLOORSLAB", "key_nes", 25, 0, {hidden99}}, "0", false,
       kKeyNone, {}, 0.0, true},
  };
  // Elevation depends on three things together. Flags 1 on a layer ending in $300 gives 300; the
  // same covering with the multi-floor switch off gives 0; an unlinked covering on a $300 layer
  // gives 0, and so does a linked one on layer 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, not only when it is on, because the value stays in the drawing and
    // would otherwise leak into the following cases.
    setSetupInt(kMultiFloorOffIndex, c.multiFloorOff ? 1 : 0);
    // Several cases name the same layer, and layer 0 is in every drawing, so a layer is added only
    // when it can't be opened. An opened record must be closed again before others use it.
    if (AcDbLayerTableRecord* layer = openLayer(c.layer)) {
      layer->close();
    } else {
      addLayer(c.layer);
    }
    ads_name entity;
    addCovering(c.spec, entity, c.layer);
    CFALDA covering;
    // Starts at -1, a value no case expects, so a read that leaves the elevation unwritten fails
    // even where 0 is expected.
    double elevation = -1.0;
    ASSERT_TRUE(covering.readXdata(entity, elevation));
    EXPECT_EQ(covering.layerPrefix, c.spec.prefix);
    EXPECT_EQ(covering.edgeKey, c.key);
    EXPECT_EQ(covering.thickness, c.spec.thickness);
    expectFlags(covering, c.flags);
    EXPECT_EQ(elevation, c.elevation);
    EXPECT_EQ(covering.hideApproximationEdges, c.hide);
    EXPECT_EQ(countNodes(covering.contours), static_cast<int>(c.spec.contours.size()));
    EXPECT_EQ(covering.hatchKind, 0);
  }
}

// The codes 0, 101 and 98 must come back unchanged and in order: hiding the approximation edges is
// a separate flag and does not rewrite them. Every point also carries the number of its contour, 0
// for the first and 1 for the hole.
TEST_F(CoveringDataTest, ContoursKeepTheirStoredCodesAndGroupNumbers) {
  const Ring hole = {{40, 40, 0, 0}, {60, 40, 0, 101}, {60, 60, 0, 98}};
  ads_name entity;
  addCovering({"FLOORSLAB", "key_nes", 25, 0, {kSquare100, hole}}, entity);
  CFALDA covering;
  double elevation = 0.0;
  ASSERT_TRUE(covering.readXdata(entity, elevation));
  const ContourNode* second = covering.contours->next;
  // Stops the test here, since the loop below follows this pointer.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(covering.contours->head->contourIndex, 0);
  std::vector<int> codes, numbers;
  for (const PointNode* p = second->head; p != nullptr; p = p->next) {
    codes.push_back(p->edgeCode);
    numbers.push_back(p->contourIndex);
  }
  EXPECT_EQ(codes, (std::vector<int>{0, 101, 98}));
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1}));
}

TEST_F(CoveringDataTest, EntitiesWithoutCoveringDataOrPrefixAreRefused) {
  ads_name plain;
  const ads_point a = {0, 0, 0}, b = {1, 0, 0};
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0)), plain));
  CFALDA covering;
  double elevation = 0.0;
  EXPECT_FALSE(covering.readXdata(plain, elevation));
  // An entity without covering data gives a null list.
  EXPECT_EQ(readSlabVertices(plain), nullptr);
  ads_name noPrefix;
  ResbufChain chain;
  // The covering's application name and a thickness are present but no prefix, so finding the
  // application name alone is not enough for readXdata to succeed.
  chain.add(-3).text(1001, xdata::kCovering).real(1040, 25.0);
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0));
  appendList(list.get(), chain.release());
  ASSERT_TRUE(makeEntity(list, noPrefix));
  EXPECT_FALSE(covering.readXdata(noPrefix, elevation));
}

TEST_F(CoveringDataTest, FlagsDecodeDescendingAndOnlyTheFloorLinkIsCleared) {
  struct Case {
    int word;
    Flags flags;
  };
  // The bits are 1 floor link, 2 plan representation, 4 one face layer, 8 ignored walls and 16
  // Z-profile. So 27 = 16 + 8 + 2 + 1 leaves only the one face layer clear, and flagsWord must add
  // up to the same number again.
  const Case cases[] = {
      {0, {}},
      {1, {true, false, false, false, false}},
      {2, {false, true, false, false, false}},
      {12, {false, false, true, true, false}},
      {16, {false, false, false, false, true}},
      {27, {true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CFALDA covering;
    covering.setFlags(c.word);
    expectFlags(covering, c.flags);
    EXPECT_EQ(covering.flagsWord(), c.word);
  }
  CFALDA covering;
  // 7 sets the floor link, 2D and one face layer. The following 0 clears just the floor link and
  // the other two stay set, so a covering that is used again keeps flags from its earlier word.
  covering.setFlags(7);
  covering.setFlags(0);
  expectFlags(covering, {false, true, true, false, false});
}

TEST_F(CoveringDataTest, SlopeOfFlatSlopedAndVerticalCoverings) {
  struct Case {
    const char* name;
    Ring outer;
    double degrees;
    int kind;
    // Its meaning follows kind: the elevation for a horizontal plane, the percentage for a sloped
    // one, and 0 when there is no slope to give.
    double value;  // planeSlopePercent's answer
  };
  // A rise of 100 over a run of 100 is 45 degrees and 100 percent. A vertical contour and three
  // points on one line both report kSlopeNone with 0, so 0 degrees alone does not prove a covering
  // flat; kind has to be checked.
  const Case cases[] = {
      {"flat at 300", {{0, 0, 300}, {100, 0, 300}, {100, 100, 300}, {0, 100, 300}}, 0.0,
       kSlopeHorizontal, 300.0},
      {"rising 100 over 100", {{0, 0, 0}, {100, 0, 100}, {100, 100, 100}, {0, 100, 0}}, 45.0,
       kSlopeSloped, 100.0},
      {"vertical", {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, 0.0, kSlopeNone, 0.0},
      {"degenerate", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, 0.0, kSlopeNone, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name entity;
    addCovering({"FLOORSLAB", "key_nes", 25, 0, {c.outer}}, entity);
    CFALDA covering;
    double elevation = 0.0;
    ASSERT_TRUE(covering.readXdata(entity, elevation));
    EXPECT_NEAR(covering.slope, c.degrees, kDegreeTolerance);
    int kind = 0;
    EXPECT_NEAR(planeSlopePercent(covering.contours->head, kind), c.value, kDegreeTolerance);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST_F(CoveringDataTest, SlabVerticesAreTheDistinctOuterVerticesReversed) {
  // (100,0) is stored twice running and (0,0) closes the ring, so five stored points leave three.
  // The second contour contributes nothing to the result.
  const Ring repeated = {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0},
                         {0, 0, 0, 0}};
  ads_name entity;
  addCovering({"FLOORSLAB", "key_nes", 25, 0, {repeated, kSquare100}}, entity);
  PointList vertices(readSlabVertices(entity));
  std::vector<std::pair<double, double>> got;
  for (const PointNode* p = vertices.get(); p != nullptr; p = p->next) {
    got.emplace_back(p->point.x, p->point.y);
    // The stored code is 0, yet the returned vertices carry 1: they do not take over the codes of
    // the contour.
    EXPECT_EQ(p->edgeCode, 1);
  }
  EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{100, 100}, {100, 0}, {0, 0}}));
}

TEST_F(CoveringDataTest, LayerNamesComeFromThePrefixThroughTheCatalogue) {
  struct Case {
    const char* name;
    const char* prefix;
    int flags;
    bool profile;
    const char* side;
    const char* top;
    const char* bottom;
    const char* plan;
    bool planMade;
  };
  // A plan layer name is always set, but the layer is created only with the 2D flag: a plain slab
  // gets the name 2DFLOORSLAB and no such layer, while the 2D slab gets FS_PLAN and the layer. One
  // face layer makes side, top and bottom share a name.
  const Case cases[] = {
      {"slab", "FLOORSLAB", 0, false, "FS_SIDES", "FS_TOPS", "FS_SOFFITS", "2DFLOORSLAB", false},
      {"slab in 2D", "FLOORSLAB", kFlag2dRepresentation, false, "FS_SIDES", "FS_TOPS",
       "FS_SOFFITS", "FS_PLAN", true},
      {"girder on one layer", "GIRDER", kFlagOneFaceLayer, false, "GIRDER_FACES", "GIRDER_FACES",
       "GIRDER_FACES", "2DGIRDER", false},
      {"Z-profile", "3DSWALK", kFlagZProfile + kFlag2dRepresentation, true, "PROFILE_FACES",
       "PROFILE_FACES", "PROFILE_FACES", "PROFILE_PLAN", true},
      {"Z-profile without 3D in its prefix", "SWALK", kFlagZProfile, true, "SWALK", "SWALK",
       "SWALK", "2DSWALK", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFALDA covering;
    covering.layerPrefix = c.prefix;
    covering.setFlags(c.flags);
    // The caller chooses the naming method; setting the Z-profile flag does not do it.
    if (c.profile) {
      covering.makeProfileLayerNames();
    } else {
      covering.makeLayerNames();
    }
    EXPECT_EQ(covering.sideLayer, c.side);
    EXPECT_EQ(covering.topLayer, c.top);
    EXPECT_EQ(covering.bottomLayer, c.bottom);
    EXPECT_EQ(covering.layer2d, c.plan);
    AcDbLayerTableRecord* side = openLayer(c.side);
    EXPECT_NE(side, nullptr);
    // EXPECT_NE lets the test go on after a failure, so the pointer is checked again before it is
    // used.
    if (side != nullptr) side->close();
    AcDbLayerTableRecord* plan = openLayer(c.plan);
    EXPECT_EQ(plan != nullptr, c.planMade);
    if (plan != nullptr) plan->close();
  }
}

}  // namespace
}  // namespace trlv::test
