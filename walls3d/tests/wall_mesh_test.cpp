// The 3D wall mesh of single faces: the edge visibility of the outline, steps between
// segments, openings as holes, notches and splits, the coverings over the top, the chords of
// curved faces, and the erasing of a face's old mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "walls/entity_names.h"
#include "walls/tests/floor_walls_fixture.h"
#include "walls3d/wall_mesh.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv::test {
namespace {

// Draws a few walls, builds the face model from them, runs one of the meshing calls and reads the
// resulting 3DFACE entities back from the drawing. The helpers turn those entities into a total
// area and a set of visible edges, two measures that stay the same however a face is cut into
// triangles. Layers and counts are compared where the question is which old faces were erased.
// Each model is built from the lines already drawn, so the walls and openings of a test have to be
// drawn before buildMeshModel runs.
constexpr const char* kMeshLayer = "TRLV3DWALLS$0";
constexpr double kAreaTol = 1e-6;  // cm2: sums of exact triangle areas

// One 3DFACE as read back. In flags, the group 70 value, the bits 1, 2, 4 and 8 hide the edges
// that leave corners 0, 1, 2 and 3.
struct Face3d {
  std::string layer;
  Point3 c[4];
  int flags = 0;
};

// Half the length of the cross product of two sides. A triangle with a repeated corner gives 0,
// which area() relies on.
double triangleArea(const Point3& a, const Point3& b, const Point3& c) {
  double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
  return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// A drawn edge as its two ends, rounded and ordered, so that edges compare as sets.
using Edge = std::tuple<long, long, long, long, long, long>;
// Rounding to whole units hides numeric noise, and taking the smaller of the two directions makes
// an edge equal to its reverse: (200,0,300) to (200,0,250) is stored as (200,0,250) to
// (200,0,300). Test coordinates should therefore lie well over one unit apart.
Edge edgeOf(const Point3& a, const Point3& b) {
  auto r = [](double v) { return std::lround(v); };
  Edge e{r(a.x), r(a.y), r(a.z), r(b.x), r(b.y), r(b.z)};
  Edge f{r(b.x), r(b.y), r(b.z), r(a.x), r(a.y), r(a.z)};
  return std::min(e, f);
}

class WallMeshTest : public FloorWallsTest {
 protected:
  // Selects by entity type over the whole drawing, not by layer, so faces a test has drawn itself
  // are returned together with the mesh.
  std::vector<Face3d> faces() {
    std::vector<Face3d> out;
    HeldSelection set;
    ResbufPtr filter(acutBuildList(RTDXF0, "3DFACE", 0));
    // With no 3DFACE in the drawing the selection does not return RTNORM; the tests that expect an
    // empty result count on the loop then not running.
    set.hold(acedSSGet("X", nullptr, nullptr, filter.get(), set.fill()) == RTNORM);
    for (std::int32_t i = 0; i < set.length(); ++i) {
      ads_name e;
      Face3d f;
      if (!set.name(i, e) || !get3dFacePoints(e, f.c)) continue;
      ResbufPtr data(acdbEntGet(e));
      f.layer = findGroup(data.get(), 8)->resval.rstring;
      f.flags = findGroup(data.get(), 70)->resval.rint;
      out.push_back(f);
    }
    return out;
  }
  // Splits each face along the diagonal from corner 0 to corner 2. For a triangle stored with four
  // corners one half is degenerate and adds nothing.
  double area(const std::vector<Face3d>& fs) {
    double sum = 0.0;
    for (const Face3d& f : fs) sum += triangleArea(f.c[0], f.c[1], f.c[2]) + triangleArea(f.c[0], f.c[2], f.c[3]);
    return sum;
  }
  // A clear bit i means that the edge from corner i to the next one is visible, with corner 3
  // leading back to 0. An edge drawn by two neighbouring faces appears once in the set.
  std::set<Edge> drawnEdges(const std::vector<Face3d>& fs) {
    std::set<Edge> out;
    for (const Face3d& f : fs) {
      for (int i = 0; i < 4; ++i) {
        if ((f.flags & (1 << i)) == 0) out.insert(edgeOf(f.c[i], f.c[(i + 1) % 4]));
      }
    }
    return out;
  }
  // The values are told apart by their order, since both the reals and the integers repeat a group
  // code. Height 0 leaves the wall at the model's floor height, and a positive offset lowers its
  // bottom: 20 makes a 300 high wall reach from -20 to 300.
  ResbufPtr sideData(double height, int edges, double offset = 0.0) {
    Groups g;
    g.text(1001, xdata::kWallSide).real(1040, height).real(1040, offset).integer(1070, edges).real(1040, 0.0);
    g.integer(1070, 0);
    return g.take();
  }
  void addMeshLayer() { addLayer(kMeshLayer); }
  // This overload drops the entity name. Declaring it hides the base class's wallLine functions,
  // so the using-declaration below is needed to bring them back.
  void wallLine(const Point3& a, const Point3& b, ResbufPtr xdata) {
    ads_name made;
    FloorWallsTest::wallLine(a, b, made, std::move(xdata));
  }
  using FloorWallsTest::wallLine;
  // Meshes the face of the first line of the model to its own heights.
  void meshFirstFace(CFACCIATE& model) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    buildMeshModel(model);
    ASSERT_NE(model.faces, nullptr);
    meshStraightFace(*model.faces, kMeshLayer, model.elevation, model.floorHeight);
  }
};

TEST_F(WallMeshTest, OneSegmentGivesTwoTrianglesWhoseOutlineFollowsTheEdgeCode) {
  struct Case {
    const char* name;
    int edgeCode;
    bool bottom, top;
  };
  // The edge code works as two bits: 1 suppresses the top edge, 2 the bottom edge, and 3 both. The
  // two vertical ends are expected in every case.
  const Case cases[] = {{"both", 0, true, true}, {"bottom only", 1, true, false}, {"top only", 2, false, true},
                        {"none", 3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh drawing, since faces() would otherwise also count the mesh of the
    // case before.
    SetUp();
    addMeshLayer();
    wallLine({0, 0, 0}, {400, 0, 0}, sideData(0.0, c.edgeCode));
    CFACCIATE model(300.0, 0.0, 0);
    meshFirstFace(model);
    std::vector<Face3d> fs = faces();
    ASSERT_EQ(fs.size(), 2u);
    for (const Face3d& f : fs) EXPECT_EQ(f.flags & 8, 8) << "a triangle's fourth edge";
    std::set<Edge> expected{edgeOf({0, 0, 0}, {0, 0, 300}), edgeOf({400, 0, 0}, {400, 0, 300})};
    if (c.bottom) expected.insert(edgeOf({0, 0, 0}, {400, 0, 0}));
    if (c.top) expected.insert(edgeOf({0, 0, 300}, {400, 0, 300}));
    EXPECT_EQ(drawnEdges(fs), expected) << "the diagonal stays invisible";
    EXPECT_NEAR(area(fs), 400.0 * 300.0, kAreaTol);
    TearDown();
  }
  // The framework calls TearDown once more after the body, so the fixture has to be set up again
  // after the loop's last TearDown.
  SetUp();
}

// Two collinear lines form one face with two segments. The area is 60000 + 50000, and the bottom
// has to come out as a single edge from 0 to 400, not as two edges of 200.
TEST_F(WallMeshTest, SegmentsOfDifferentHeightsGiveOneOutlineWithAVisibleStep) {
  addMeshLayer();
  wallLine({0, 0, 0}, {200, 0, 0}, sideData(300.0, 0));
  wallLine({200, 0, 0}, {400, 0, 0}, sideData(250.0, 0));
  CFACCIATE model(300.0, 0.0, 0);
  meshFirstFace(model);
  std::vector<Face3d> fs = faces();
  EXPECT_NEAR(area(fs), 200.0 * 300.0 + 200.0 * 250.0, kAreaTol);
  std::set<Edge> edges = drawnEdges(fs);
  EXPECT_TRUE(edges.count(edgeOf({200, 0, 250}, {200, 0, 300}))) << "the step at the joint";
  EXPECT_TRUE(edges.count(edgeOf({0, 0, 300}, {200, 0, 300})));
  EXPECT_TRUE(edges.count(edgeOf({200, 0, 250}, {400, 0, 250})));
  EXPECT_TRUE(edges.count(edgeOf({0, 0, 0}, {400, 0, 0}))) << "equal bottoms make one edge";
}

TEST_F(WallMeshTest, OpeningsBecomeHolesNotchesOrSplits) {
  struct Case {
    const char* name;
    double bottom, top;
    double expectedArea;
    double floorLineOffset = 0.0;
  };
  const double wall = 400.0 * 300.0;
  // Only the part of the opening within the wall is subtracted. The door from -10 to 210 takes 100
  // x 210 because the wall starts at 0, and the one from -10 to 310 takes 100 x 300. With an
  // offset of 20 the wall is 320 high and the cut from -20 to 100 takes 120.
  const Case cases[] = {
      {"window: a bridged hole", 100.0, 200.0, wall - 100.0 * 100.0},
      {"door through the floor line: a notch", -10.0, 210.0, wall - 100.0 * 210.0},
      {"door standing on the floor line: a notch", 0.0, 210.0, wall - 100.0 * 210.0},
      {"window whose sill is the face's bottom: a notch", -20.0, 100.0, 400.0 * 320.0 - 100.0 * 120.0, 20.0},
      {"floor to ceiling: a split", -10.0, 310.0, wall - 100.0 * 300.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    addMeshLayer();
    // The wall lines stop at the opening, leaving x 100 to 200 free; the opening has to bridge
    // that gap for the first face to reach from 0 to 400.
    wallLine({0, 0, 0}, {100, 0, 0}, sideData(0.0, 0, c.floorLineOffset));
    wallLine({200, 0, 0}, {400, 0, 0}, sideData(0.0, 0, c.floorLineOffset));
    TagSpec tag = window(100, 200);
    Points cut = {{100, 0, c.bottom}, {200, 0, c.bottom}, {200, 0, c.top}, {100, 0, c.top}};
    // All four outlines are the same, so the result does not depend on which of them the mesh
    // reads.
    tag.outlines = {cut, cut, cut, cut};
    ads_name o;
    opening(tag, o);
    CFACCIATE model(300.0, 0.0, 0);
    meshFirstFace(model);
    std::vector<Face3d> fs = faces();
    EXPECT_NEAR(area(fs), c.expectedArea, kAreaTol);
    for (const Face3d& f : fs) {
      for (const Point3& p : f.c) {
        // Corners on the border of the opening are allowed, hence the margin of 1e-6 on each side.
        EXPECT_FALSE(p.x > 100.0 + 1e-6 && p.x < 200.0 - 1e-6 && p.z > c.bottom + 1e-6 && p.z < c.top - 1e-6)
            << "no corner inside the opening";
      }
    }
    EXPECT_NE(model.faces->openings, nullptr) << "the face keeps its openings for a second mesh";
    TearDown();
  }
  SetUp();
}

TEST_F(WallMeshTest, UnderPitchedCoveringsTheTopStepsAtEachOutlineAndSlopes) {
  addMeshLayer();
  wallLine({0, 0, 0}, {400, 0, 0});
  CFACCIATE model(300.0, 0.0, 0);
  buildMeshModel(model);
  // A flat slab at 280 over x < 200, a roof rising from 300 at x = 200 to 400 at x = 400.
  CoveringPlane* roof = new CoveringPlane{nullptr, -0.5, 0.0, 1.0, -200.0, nullptr};
  // The coefficients fit a x + b y + c z + d = 0, so the roof is z = 200 + 0.5 x, which gives 300
  // at x = 200 and 400 at x = 400.
  for (const Point3& p : square(200, -50, 400, 50)) appendPoint(&roof->outline, p, 1, 0, 0);
  // The first field links the planes: the slab leads to the roof, and the list needs only the slab
  // as its head.
  CoveringPlane* slab = new CoveringPlane{roof, 0.0, 0.0, 1.0, -280.0, nullptr};
  for (const Point3& p : square(0, -50, 200, 50)) appendPoint(&slab->outline, p, 1, 0, 0);
  CoveringPlaneList planes(slab);
  meshStraightFaceToCoverings(*model.faces, kMeshLayer, 0.0, 300.0, planes.get());
  std::vector<Face3d> fs = faces();
  // The second half averages (300 + 400) / 2 = 350, above the floor height of 300 passed in, so
  // the coverings decide the top.
  EXPECT_NEAR(area(fs), 200.0 * 280.0 + 200.0 * 350.0, kAreaTol);
  std::set<Edge> edges = drawnEdges(fs);
  EXPECT_TRUE(edges.count(edgeOf({0, 0, 280}, {200, 0, 280})));
  EXPECT_TRUE(edges.count(edgeOf({200, 0, 280}, {200, 0, 300}))) << "the step at the outline";
  EXPECT_TRUE(edges.count(edgeOf({200, 0, 300}, {400, 0, 400}))) << "the slope";
}

TEST_F(WallMeshTest, ReMeshingErasesOnlyTheOldMeshOfTheFloorOnItsLine) {
  addMeshLayer();
  addLayer("TRLV3DWALLS$300");
  wallLine({0, 0, 0}, {400, 0, 0});
  auto userFace = [&](const char* layer, double z) {
    Groups g;
    g.text(RTDXF0, "3DFACE").text(8, layer).point(10, {50, 0, z}).point(11, {60, 0, z});
    g.point(12, {60, 0, z + 10}).point(13, {50, 0, z + 10});
    ads_name e;
    ASSERT_TRUE(makeEntity(g.take(), e));
  };
  userFace("0", 10);                 // the user's own face in the wall plane
  userFace("TRLV3DWALLS$300", 310);  // the mesh of a collinear wall of another floor
  userFace(kMeshLayer, 10);          // an old mesh face of this floor
  // The first pass has to remove the old face drawn above, the second the two triangles of the
  // first. Without any erasing the count on the mesh layer would be 1 + 2 + 2 = 5 instead of 2.
  for (int pass = 0; pass < 2; ++pass) {
    CFACCIATE model(300.0, 0.0, 0);
    buildMeshModel(model);
    MeshSettings s;
    eraseStraightFaceMesh(model.faces->start, model.faces->end, 0.0, s.meshLayers());
    meshStraightFace(*model.faces, kMeshLayer, 0.0, 300.0);
  }
  int own = 0, other = 0, mesh = 0;
  for (const Face3d& f : faces()) {
    own += f.layer == "0";
    other += f.layer == "TRLV3DWALLS$300";
    mesh += f.layer == kMeshLayer;
  }
  EXPECT_EQ(own, 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(mesh, 2);
}

// A rectangle wall 400 x 30 whose long sides a door gap splits in two: its pieces are one
// wall, closed by one face over the whole rectangle at the wall's top.
TEST_F(WallMeshTest, ARectangleWallSplitByAGapIsClosedAsOneWall) {
  addMeshLayer();
  auto rectangleSide = [&](const Point3& a, const Point3& b) {
    Groups g;
    g.text(1001, xdata::kRectangleLine).real(1040, 1.0);
    wallLine(a, b, g.take());
  };
  // Xdata can only be attached under a registered application name, so this has to come before the
  // first call of rectangleSide.
  xdata::registerApplication(xdata::kRectangleLine);
  for (double y : {0.0, 30.0}) {
    rectangleSide({0, y, 0}, {100, y, 0});
    rectangleSide({200, y, 0}, {400, y, 0});
  }
  rectangleSide({0, 0, 0}, {0, 30, 0});
  rectangleSide({400, 0, 0}, {400, 30, 0});
  closeWallTops(kMeshLayer, 5, 0.0);
  std::vector<Face3d> fs = faces();
  ASSERT_EQ(fs.size(), 1u);
  // The closing face also covers the gap: 400 x 30 = 12000, where the two pieces alone would give
  // 9000.
  EXPECT_NEAR(area(fs), 400.0 * 30.0, kAreaTol);
  const double top = getFloorHeight(0.0);  // the sides follow the floor's height in the floors table
  for (const Point3& p : fs[0].c) EXPECT_NEAR(p.z, top, 1e-9);
  EXPECT_EQ(fs[0].flags, 0);
}

TEST_F(WallMeshTest, CurvedFacesAreMeshedInChords) {
  addMeshLayer();
  ads_name arc;
  wallArc({0, 0, 0}, 100.0, 0.0, M_PI / 2, arc);
  CFACCIATE model(300.0, 0.0, 0);
  buildMeshModel(model);
  WallFace* face = model.faces;
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->kind, kFaceCurved);
  // No chord of this arc can exceed the diameter of 200, and 199.95 is already too close to it.
  EXPECT_FALSE(meshCurvedFace(*face, kMeshLayer, false, 199.95, false, 0.0, 300.0, nullptr));
  EXPECT_TRUE(faces().empty()) << "a chord of 1.999 radii gives nothing";
  ASSERT_TRUE(meshCurvedFace(*face, kMeshLayer, false, 30.0, true, 0.0, 300.0, nullptr));
  std::vector<Face3d> fs = faces();
  // A chord of 30 at radius 100 spans about 0.301 radians, so the quarter turn takes a little over
  // five of them.
  ASSERT_GT(fs.size(), 2u);
  int hiddenSides = 0;
  for (const Face3d& f : fs) {
    EXPECT_NEAR(std::min({f.c[0].z, f.c[1].z}), 0.0, 1e-9);
    EXPECT_NEAR(std::max({f.c[2].z, f.c[3].z}), 300.0, 1e-9);
    // Corners 0 and 1 are at the bottom, 2 and 3 at the top, so bits 2 and 8 hide the upright
    // sides. Of the 2n sides of n faces all but the two outer ones are hidden, for example 10 for
    // six faces.
    hiddenSides += ((f.flags & 2) != 0) + ((f.flags & 8) != 0);
  }
  EXPECT_EQ(hiddenSides, 2 * (static_cast<int>(fs.size()) - 1)) << "only the two face ends are drawn";
}

// The chord comes from the drawing's plot scale: a tiny or zero one stored there gives no mesh
// at once, instead of millions of faces.
TEST_F(WallMeshTest, AStoredChordBelowTheToleranceGivesNoMesh) {
  addMeshLayer();
  ads_name arc;
  // Nearly a full circle, about 3092 long; chords of 0.00003 would cut it into some hundred
  // million pieces.
  wallArc({0, 0, 0}, 500.0, 0.0, 2.0 * M_PI - 0.1, arc);
  CFACCIATE model(300.0, 0.0, 0);
  buildMeshModel(model);
  WallFace* face = model.faces;
  ASSERT_NE(face, nullptr);
  struct Case {
    const char* name;
    double chord;
    bool meshed;
  } cases[] = {{"tiny", 0.00003, false}, {"zero", 0.0, false}, {"normal", 15.0, true}};
  // Nothing is erased between the cases, so the one that does produce a mesh has to stay last;
  // otherwise the checks for an empty drawing would find its faces.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(meshCurvedFace(*face, kMeshLayer, false, c.chord, false, 0.0, 300.0, nullptr), c.meshed);
    EXPECT_EQ(faces().empty(), !c.meshed);
  }
}

TEST_F(WallMeshTest, RegenerationFollowsTheKindAndTheAutomaticSwitch) {
  addMeshLayer();
  ads_name meshed, never;
  wallLine({0, 0, 0}, {400, 0, 0}, meshed);
  wallLine({0, 100, 0}, {400, 100, 0}, never);
  {
    CFACCIATE model(300.0, 0.0, 0);
    buildMeshModel(model);
    WallFace* face = model.findFace(meshed);
    ASSERT_NE(face, nullptr);
    meshStraightFace(*face, kMeshLayer, 0.0, 300.0);
  }
  // Meshing leaves its kind on the wall line as xdata, which is how a later regeneration can tell
  // a meshed line from one that never was.
  ResbufPtr kind = getAppXData(meshed, xdata::kAutomatic3d);
  ASSERT_TRUE(kind);
  EXPECT_EQ(findGroup(kind.get(), 1070)->resval.rint, kMeshOwnHeights);
  // Setup value 296 is the automatic switch. With 0 the call has to leave the two existing
  // triangles as they are.
  setSetupInt(296, 0);
  regenWallMesh(meshed, never, 0.0, nullptr, nullptr);
  EXPECT_EQ(faces().size(), 2u);
  setSetupInt(296, 1);
  regenWallMesh(meshed, never, 0.0, nullptr, nullptr);
  // Keeping the old mesh beside the new one, or meshing the second line as well, would each add
  // two faces.
  std::vector<Face3d> fs = faces();
  EXPECT_EQ(fs.size(), 2u) << "the old mesh erased, the face never meshed left alone";
  regenFloorWallMesh(0.0, 250.0, 0);
  fs = faces();
  ASSERT_EQ(fs.size(), 2u);
  EXPECT_NEAR(area(fs), 400.0 * 250.0, kAreaTol) << "the new floor height";
}

}  // namespace
}  // namespace trlv::test
