// The wall-face hatch block and finding hatches again by their outer boundary.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_xdata.h"
#include "utilities/hatch/tests/hatch_fixture.h"

namespace trlv::test {
namespace {

// Builds the hatch block of a vertical wall face and checks both the entities inside the block and
// the data on its reference. A second fixture draws hatches and plain lines with hatch data, and
// checks which stored loop findHatchByBoundary matches and how readHatchXData takes shortened
// data. Both build on HatchTest, whose SetUp puts the layer catalogue and the STRIPES pattern on
// the support path before anything is drawn.
constexpr double kTol = 1e-9;  // see the engine test: small whole-number coordinates

// A vertical wall face in the plane y = 0, its lower and upper edges drawn (code 0), its
// sides not (code 1).
const std::vector<Vertex> kFace = {{0, 0, 0, 0}, {500, 0, 0, 1}, {500, 0, 300, 0}, {0, 0, 300, 1}};

class WallBlockTest : public HatchTest {
 protected:
  void SetUp() override {
    HatchTest::SetUp();
    // The layer goes into the drawing that HatchTest::SetUp prepares, so the order matters. The
    // hatch inside the block is expected on it.
    addLayer("3DWALLS");
  }
  // offset may be null; the reference's data then reads back as 0.
  void wallBlock(double scale, const double* offset) {
    const double angle = 0.0;
    ContourList face = loops({kFace});
    createWallHatchBlock(face.get(), "TRLV3DWALLS$0", &angle, &scale, "STRIPES", offset);
  }
  // The entities of the block the reference uses: their types in order.
  std::vector<std::string> blockTypes(AcDbObjectId insertId) {
    AcDbBlockReference* insert = nullptr;
    std::vector<std::string> types;
    if (acdbOpenObject(insert, insertId, AcDb::kForRead) != Acad::eOk) return types;
    // The id is copied out so that the reference can be closed before its block is opened.
    AcDbObjectId blockId = insert->blockTableRecord();
    insert->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return types;
    for (AcDbObjectId id : block->entityIds()) {
      AcDbEntity* entity = nullptr;
      // An entity that does not open is left out, and the shorter list then fails the caller's
      // comparison.
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      types.push_back(std::string(entity->isA()->name()) + " " + entity->layer());
      entity->close();
    }
    block->close();
    return types;
  }
  // The reference's data from the layer on: loops of (vertex z, edge code).
  void expectBlockData(AcDbObjectId id, double offset) {
    ads_name name;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(nameOf(id, name));
    ReadBack back = readBack(name);
    ASSERT_TRUE(back.loops);
    EXPECT_EQ(back.tag.kind, kHatchWallBlock);
    EXPECT_EQ(back.tag.layer, "TRLV3DWALLS$0");
    EXPECT_EQ(back.tag.offset, offset);
    int i = 0;
    for (const PointNode* p = back.loops->head; p != nullptr; p = p->next, ++i) {
      EXPECT_EQ(p->edgeCode, kFace[i].code) << "vertex " << i;
      EXPECT_EQ(p->point.z, kFace[i].z) << "stored as passed";
    }
    EXPECT_EQ(i, 4);
  }
};

TEST_F(WallBlockTest, BlockHoldsHatchAndTheDrawnEdges) {
  const double offset = 25.0;
  wallBlock(1.0, &offset);
  std::vector<AcDbObjectId> ids = modelSpace();
  ASSERT_EQ(ids.size(), 1u);
  // A vertex's code belongs to the edge that starts there. Vertices 0 and 2 have code 0, which
  // gives two lines: z 0 from x 0 to 500, and z 300 back again. The lines come before the hatch.
  EXPECT_EQ(blockTypes(ids[0]),
            (std::vector<std::string>{"AcDbLine 3DWALLS_c", "AcDbLine 3DWALLS_c", "AcDbHatch 3DWALLS"}));
  expectBlockData(ids[0], offset);
  AcDbBlockReference* insert = nullptr;
  ASSERT_EQ(acdbOpenObject(insert, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(insert->layer(), "TRLV3DWALLS$0");
  EXPECT_EQ(insert->position(), AcGePoint3d(0, 0, 0));
  insert->close();
}

TEST_F(WallBlockTest, TooDensePatternLeavesTheLinesAndTheReference) {
  // The pattern lines would lie 10 * 0.001 = 0.01 apart. Only the hatch is given up: the reference
  // still carries its full data.
  wallBlock(0.001, nullptr);
  std::vector<AcDbObjectId> ids = modelSpace();
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(blockTypes(ids[0]), (std::vector<std::string>{"AcDbLine 3DWALLS_c", "AcDbLine 3DWALLS_c"}));
  expectBlockData(ids[0], 0.0);
  EXPECT_NE(transcriptText().find("Hatch is too tight, use a bigger scale factor"), std::string::npos);
}

// acutBuildList takes its values as variable arguments, where a point has to be an ads_point array
// passed by address.
const ads_point kOrigin = {0, 0, 0};
const ads_point kUnitX = {1, 0, 0};
const ads_point kUnitY = {0, 1, 0};

class FindHatchTest : public HatchTest {
 protected:
  // Gives the kind of the hatch found, or 0 for none. The scale, angle, pattern, points and layer
  // that the search also fills in are dropped here.
  int find(const std::vector<Vertex>& boundary, double tolerance, ads_name& found) {
    ContourList list = loops({boundary});
    double scale = 0, angle = 0;
    std::string pattern, layer;
    Point3 a, b, c;
    return findHatchByBoundary(list->head, scale, angle, pattern, a, b, c, tolerance, found, layer);
  }
};

TEST_F(FindHatchTest, MatchesAnyOrderWithinTheToleranceOnly) {
  const std::vector<Vertex> first = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const std::vector<Vertex> second = {{200, 0, 0}, {300, 0, 0}, {300, 100, 0}, {200, 100, 0}};
  const double angle = 0.0, scale = 1.0, elevation = 0.0;
  // The temporary list lives until the end of the statement, so its raw pointer holds for the
  // whole call. The two hatches differ in kind, so the result alone tells which one matched.
  createHatch3D(loops({first}).get(), "K", &angle, &scale, &elevation, "STRIPES", kHatchSlab);
  createHatch3D(loops({second}).get(), "K", &angle, &scale, &elevation, "STRIPES", kHatchProfile);
  ads_name expected;
  ASSERT_TRUE(nameOf(modelSpace().at(1), expected));

  struct Case {
    const char* name;
    std::vector<Vertex> boundary;
    double tolerance;
    int kind;
  };
  // The sign of the tolerance does not count: a shift of 0.4 passes at -0.5, while 0.6 fails at
  // 0.5. Three vertices that all lie on the stored loop are still no match for its four.
  const Case cases[] = {
      {"another start and direction", {{300, 100, 0}, {300, 0, 0}, {200, 0, 0}, {200, 100, 0}}, 0.5, kHatchProfile},
      {"within a negative tolerance", {{200.4, 0, 0}, {300, 0, 0}, {300, 100, 0}, {200, 100, 0}}, -0.5, kHatchProfile},
      {"one vertex moved beyond it", {{200, 0, 0}, {300, 0, 0}, {300, 100, 0.6}, {200, 100, 0}}, 0.5, 0},
      {"fewer vertices than the loop", {{200, 0, 0}, {300, 0, 0}, {300, 100, 0}}, 0.5, 0},
      {"two boundary vertices", {{200, 0, 0}, {300, 0, 0}}, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name found = {0, 0};
    EXPECT_EQ(find(c.boundary, c.tolerance, found), c.kind);
    if (c.kind != 0) {
      EXPECT_TRUE(found[0] == expected[0] && found[1] == expected[1]);
    }
  }
}

TEST_F(FindHatchTest, ReadsTheDataWithoutTheOptionalOffset) {
  ads_name line;
  // The opening brace of the loop follows the layer directly, where an offset group could stand.
  // Reals are written 2.0 and 45.0 because variable arguments are not converted to double. The
  // data hangs on a plain line: the reader does not ask for a hatch.
  ResbufPtr entity(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kUnitX, -3,
                                 1001, xdata::kParametricHatch, 1070, 2, 1040, 2.0, 1040, 45.0,
                                 1000, "STRIPES", 1011, kOrigin, 1011, kUnitX,
                                 1011, kUnitY, 1000, "K", 1002, "{", 1011,
                                 kOrigin, 1011, kUnitX, 1011,
                                 kUnitY, 1002, "}", 0));
  ASSERT_TRUE(makeEntity(entity, line));
  ReadBack back = readBack(line);
  ASSERT_TRUE(back.loops);
  EXPECT_EQ(back.tag.kind, 2);
  EXPECT_EQ(back.tag.scale, 2.0);
  EXPECT_EQ(back.tag.angle, 45.0);
  // readBack set -1 beforehand, so the zero comes from the reader.
  EXPECT_EQ(back.tag.offset, 0.0) << "no offset group before the first loop";
  EXPECT_EQ(countNodes(back.loops->head), 3);
  EXPECT_NEAR(back.tag.c.y, 1.0, kTol);
}

TEST_F(FindHatchTest, TruncatedDataReadsAsNone) {
  ads_name line;
  // Ends after the scale, so the angle, pattern, points, layer and loops are missing. The reader
  // must then give no loops rather than a partial result.
  ResbufPtr entity(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kUnitX, -3,
                                 1001, xdata::kParametricHatch, 1070, 2, 1040, 2.0, 0));
  ASSERT_TRUE(makeEntity(entity, line));
  EXPECT_FALSE(readBack(line).loops);
}

}  // namespace
}  // namespace trlv::test
