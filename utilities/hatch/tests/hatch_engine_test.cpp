// The 3D hatch engine: the layer of each kind, a hatch in a sloped plane and its data read
// back and remade, the wall block, and finding a hatch by its boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_xdata.h"
#include "utilities/hatch/tests/hatch_fixture.h"

namespace trlv::test {
namespace {

// Coordinates are built from small whole numbers: what the engine computes from them agrees
// far below this, in drawing units.
constexpr double kTol = 1e-9;

// Runs anticlockwise seen from above. At scale 1 the STRIPES lines lie 10 apart across its side of
// 100.
const std::vector<Vertex> kSquare = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
// A roof pitch whose eaves run along (1, 1, 0) at z 0 and which rises to z 200.
const std::vector<Vertex> kPitch = {{0, 0, 0}, {400, 400, 0}, {200, 600, 200}, {-200, 200, 200}};

// Copies of a hatch's values, so that the entity can be closed before they are checked. Entry i of
// loops and entry i of loopTypes describe the same loop.
struct MadeHatch {
  std::string layer;
  AcGeVector3d normal;
  double elevation = 0.0;
  double patternAngle = 0.0;
  std::vector<std::vector<AcGePoint2d>> loops;
  std::vector<std::int32_t> loopTypes;
};

class HatchEngineTest : public HatchTest {
 protected:
  MadeHatch readHatch(AcDbObjectId id) {
    AcDbHatch* hatch = nullptr;
    MadeHatch made;
    // A failed open gives the default values: an empty layer name and no loops.
    if (acdbOpenObject(hatch, id, AcDb::kForRead) != Acad::eOk) return made;
    made.layer = hatch->layer();
    made.normal = hatch->normal();
    made.elevation = hatch->elevation();
    made.patternAngle = hatch->patternAngle();
    for (int i = 0; i < hatch->numLoops(); ++i) {
      std::int32_t type = 0;
      std::vector<AcGePoint2d> vertices;
      std::vector<double> bulges;
      hatch->getLoopAt(i, type, vertices, bulges);
      made.loops.push_back(vertices);
      made.loopTypes.push_back(type);
    }
    hatch->close();
    return made;
  }
  // The caller's ContourList keeps the boundary; the engine gets only the raw pointer. The numbers
  // go in by address and need to live only as long as the call.
  void hatch(const ContourList& boundary, const char* layer, HatchKind kind, double elevation = 0.0,
             double scale = 1.0, const char* pattern = "STRIPES") {
    const double angle = 0.0;
    createHatch3D(boundary.get(), layer, &angle, &scale, &elevation, pattern, kind);
  }
  bool hasHatchData(AcDbObjectId id) {
    ads_name name;
    return nameOf(id, name) && getAppXData(name, xdata::kParametricHatch) != nullptr;
  }
};

TEST_F(HatchEngineTest, EachKindGoesOnItsCatalogueLayer) {
  // layerText is what the engine is given, layer is the name the hatch must end up on, and tagged
  // says whether it carries data for remaking it.
  struct Case {
    const char* name;
    const char* layerText;
    HatchKind kind;
    const char* layer;
    bool tagged;
  };
  // With key K, pitch and slab get the layer of catalogue entry 3DK_H, a profile that of K_H, and
  // a free hatch that of K itself. In a floor layer only the base is replaced: TRLVK$300 becomes
  // TRLVKEYLAYER$300, whatever the kind.
  const Case cases[] = {
      {"roof pitch", "K", kHatchRoofPitch, "KEY3DHATCH", true},
      {"slab", "K", kHatchSlab, "KEY3DHATCH", true},
      {"free hatch: the key itself, no data", "K", kHatchFree, "KEYLAYER", false},
      {"profile: no 3D prefix", "K", kHatchProfile, "KEYPROFILEHATCH", true},
      {"a key the catalogue lacks names the layer", "NOKEY", kHatchFree, "NOKEY", false},
      {"floor layer of base K, roof pitch", "TRLVK$300", kHatchRoofPitch, "TRLVKEYLAYER$300", true},
      {"floor layer of base K, profile", "TRLVK$300", kHatchProfile, "TRLVKEYLAYER$300", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases draw into the same model space, so each one checks for a single new entity and
    // reads the last.
    const std::size_t before = modelSpace().size();
    hatch(loops({kSquare}), c.layerText, c.kind);
    std::vector<AcDbObjectId> ids = modelSpace();
    ASSERT_EQ(ids.size(), before + 1);
    EXPECT_EQ(readHatch(ids.back()).layer, c.layer);
    AcDbLayerTableRecord* layer = openLayer(c.layer);
    EXPECT_NE(layer, nullptr) << "the layer is made";
    // openLayer hands back an open record, which has to be closed before the next case.
    if (layer != nullptr) layer->close();
    ASSERT_EQ(hasHatchData(ids.back()), c.tagged);
    if (!c.tagged) continue;
    ads_name name;
    ASSERT_TRUE(nameOf(ids.back(), name));
    ReadBack back = readBack(name);
    ASSERT_TRUE(back.loops);
    EXPECT_EQ(back.tag.kind, c.kind);
    EXPECT_EQ(back.tag.layer, c.layerText) << "the layer text is kept as passed";
    EXPECT_EQ(back.tag.pattern, "STRIPES");
    // readBack presets the offset to -1, so the zero proves that the reader set it.
    EXPECT_EQ(back.tag.offset, 0.0);
  }
}

TEST_F(HatchEngineTest, SlopedPitchHatchLiesInItsPlaneAlongTheEaves) {
  hatch(loops({kPitch}), "K", kHatchRoofPitch, 300.0);
  std::vector<AcDbObjectId> ids = modelSpace();
  ASSERT_EQ(ids.size(), 1u);
  MadeHatch made = readHatch(ids[0]);
  // AB x BC is (400, 400, 0) x (-200, 200, 200) = 80000 * (1, -1, 2), and the length of (1, -1, 2)
  // is the root of 6.
  const AcGeVector3d up = AcGeVector3d(1, -1, 2) * (1.0 / std::sqrt(6.0));
  EXPECT_NEAR((made.normal - up).length(), 0.0, kTol) << "the normal points up";
  // The pattern angle is measured in the hatch's own plane, so its direction is turned into world
  // coordinates before it is compared with the eaves.
  AcGeVector3d pattern(std::cos(made.patternAngle), std::sin(made.patternAngle), 0.0);
  pattern.transformBy(AcGeMatrix3d::planeToWorld(made.normal));
  const AcGeVector3d eaves = AcGeVector3d(1, 1, 0) * (1.0 / std::sqrt(2.0));
  EXPECT_NEAR((pattern - eaves).length(), 0.0, kTol) << "pattern x runs along A->B";

  ads_name name;
  ASSERT_TRUE(nameOf(ids[0], name));
  ReadBack back = readBack(name);
  ASSERT_TRUE(back.loops);
  const HatchTag& t = back.tag;
  EXPECT_EQ(t.a.z, 0.0) << "A, B and C are stored without the elevation";
  EXPECT_NEAR(t.b.x, 400.0, kTol);
  EXPECT_NEAR(t.b.z, 0.0, kTol);
  EXPECT_NEAR(distance3d(t.a, t.c), distance3d(t.a, t.b), kTol) << "C lies |AB| across the eaves";
  ASSERT_EQ(countNodes(back.loops->head), 4);
  // The third vertex was passed with z 200, and the elevation of 300 makes it 500.
  EXPECT_NEAR(back.loops->head->next->next->point.z, 500.0, kTol) << "loop vertices carry it";

  const double zero = 0.0;
  // Remade from the stored values alone. The elevation is zero because the loop vertices already
  // include it; passing 300 again would lift the third vertex to 800.
  createHatch3D(back.loops.get(), t.layer.c_str(), &t.angle, &t.scale, &zero, t.pattern.c_str(),
                static_cast<HatchKind>(t.kind));
  ids = modelSpace();
  ASSERT_EQ(ids.size(), 2u);
  MadeHatch again = readHatch(ids[1]);
  EXPECT_EQ(again.layer, made.layer);
  EXPECT_NEAR((again.normal - made.normal).length(), 0.0, kTol);
  EXPECT_NEAR(again.elevation, made.elevation, kTol);
  EXPECT_NEAR(again.patternAngle, made.patternAngle, kTol);
  ASSERT_EQ(again.loops.size(), 1u);
  // Checked first because the loop below indexes both vertex lists with the same i.
  ASSERT_EQ(again.loops[0].size(), made.loops[0].size());
  for (std::size_t i = 0; i < made.loops[0].size(); ++i)
    EXPECT_NEAR(again.loops[0][i].distanceTo(made.loops[0][i]), 0.0, kTol) << "vertex " << i;
}

TEST_F(HatchEngineTest, HoleIsADefaultLoopAndTheOuterOneExternal) {
  // Runs clockwise, against the direction of kSquare.
  const std::vector<Vertex> hole = {{20, 20, 0}, {20, 40, 0}, {40, 40, 0}, {40, 20, 0}};
  hatch(loops({kSquare, hole}), "K", kHatchSlab);
  MadeHatch made = readHatch(modelSpace().at(0));
  ASSERT_EQ(made.loopTypes.size(), 2u);
  // The loop type is a set of flags, so the one bit is tested and not the whole value.
  EXPECT_TRUE(made.loopTypes[0] & AcDbHatch::kExternal);
  EXPECT_FALSE(made.loopTypes[1] & AcDbHatch::kExternal);
  EXPECT_EQ(made.loops[0].size(), 5u) << "the first vertex closes the loop";
}

TEST_F(HatchEngineTest, UnusableBoundariesMakeNothingSilently) {
  struct Case {
    const char* name;
    std::vector<Vertex> outer;
  };
  // The last case does span a plane through its other vertices, but its first edge, which sets the
  // pattern's direction, has none to give.
  const Case cases[] = {
      {"two vertices", {{0, 0, 0}, {10, 0, 0}}},
      {"collinear: no plane", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
      {"first edge of no length", {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hatch(loops({c.outer}), "K", kHatchRoofPitch);
  }
  // A null boundary is ignored as quietly, even with null angle, scale and elevation.
  createHatch3D(nullptr, "K", nullptr, nullptr, nullptr, "STRIPES", kHatchSlab);
  EXPECT_TRUE(modelSpace().empty());
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(HatchEngineTest, TooDensePatternIsReportedAndNotKept) {
  // Scale 0.001 brings the lines from 10 to 0.01 apart, about 10000 across the square.
  hatch(loops({kSquare}), "K", kHatchSlab, 0.0, 0.001);
  EXPECT_TRUE(modelSpace().empty());
  EXPECT_NE(transcriptText().find("Hatch is too tight, use a bigger scale factor"), std::string::npos)
      << transcriptText();
}

TEST_F(HatchEngineTest, FloorHatchIsFlatAtTheFirstVertexAndUntagged) {
  const double angle = 0.0, scale = 1.0;
  // The third vertex lies 10 higher than the others. The flat hatch takes its elevation from the
  // first, 250, and keeps only x and y of the rest.
  ContourList boundary = loops({{{0, 0, 250}, {100, 0, 250}, {100, 100, 260}, {0, 100, 250}}});
  createFloorHatch(boundary.get(), "FLOORHATCH", &angle, &scale, "STRIPES");
  std::vector<AcDbObjectId> ids = modelSpace();
  ASSERT_EQ(ids.size(), 1u);
  MadeHatch made = readHatch(ids[0]);
  EXPECT_EQ(made.elevation, 250.0);
  EXPECT_EQ(made.normal, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(made.loops[0][2], AcGePoint2d(100, 100));
  EXPECT_FALSE(hasHatchData(ids[0]));
}

}  // namespace
}  // namespace trlv::test
