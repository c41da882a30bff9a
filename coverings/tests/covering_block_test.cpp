// The covering's block: side faces, bottom and top triangles with their hidden edges, the 2D
// outline, the data chain written with it, the break key, and the rebuild in place.
#include <cmath>
#include <cstdio>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/tolerance.h"
#include "coverings/tests/covering_fixture.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv::test {
namespace {

// Has CFALDA turn small contours into blocks and checks the entities, either as lines of text or
// by measuring them. The contours pass through bridgeHoles on their way into makeBlock, which
// hands back the block's name through its argument and returns the data chain that belongs on the
// INSERT. readXdata goes the other way, from a drawn covering to a CFALDA, and update then
// rewrites that covering in place. Layer names must be made before either of them draws.
constexpr double kAreaTolerance = 1e-6;

// Gives type, layer, edge flags and corners in one line, so that a whole face can be compared as
// one string. The flags of a 3DFACE are the sum of its hidden edges: 1, 2, 4 and 8 for the first
// to the fourth.
std::string describe(const BlockEntity& e) {
  std::string text = e.type + " " + e.layer + " " + std::to_string(e.flags) + " |";
  for (const Point3& p : e.corners) {
    char buffer[64];
    // Six significant digits are enough for these coordinates and keep rounding noise out of the
    // comparison.
    std::snprintf(buffer, sizeof buffer, " %g,%g,%g", p.x, p.y, p.z);
    text += buffer;
  }
  return text;
}

class CoveringBlockTest : public CoveringTest {
 protected:
  // A covering of the contours with the layers of the prefix FLOORSLAB.
  static void fill(CFALDA& covering, std::initializer_list<Ring> rings, double thickness,
                   int key) {
    covering.layerPrefix = "FLOORSLAB";
    covering.thickness = thickness;
    covering.edgeKey = key;
    // release gives up the list's owner, so from here on the covering alone holds the contours.
    covering.contours = contourList(rings).release();
    // The names are made from the fields as they stand now, so this comes after the prefix; a test
    // that sets representation2d later has to call it again.
    covering.makeLayerNames();
  }
  // makeBlock over the bridged contours; the block's entities described one a line.
  std::vector<std::string> build(CFALDA& covering, double elevation, ResbufPtr* chain = nullptr) {
    std::string name;
    ResbufPtr data = covering.makeBlock(name, bridgeHoles(covering.contours), elevation);
    // An ASSERT cannot be used here because it returns without a value, and this method has one to
    // return.
    EXPECT_TRUE(data);
    std::vector<std::string> lines;
    for (const BlockEntity& e : blockEntities(name)) lines.push_back(describe(e));
    // Without a place to put it, the chain is freed when the method returns.
    if (chain != nullptr) *chain = std::move(data);
    return lines;
  }
};

TEST_F(CoveringBlockTest, GoldenFacesOfARectangle) {
  struct Case {
    const char* name;
    double thickness;
    int key;
    Ring outer;
    double elevation;
    std::vector<std::string> faces;
  };
  const Ring raised = {{0, 0, 300}, {100, 0, 300}, {100, 50, 300}, {0, 50, 300}};
  // The codes belong to the edges starting at each corner. In the first triangle the edge with
  // code 0 adds 2, the diagonal 4 and the closing edge 8, which makes 14; in the second the
  // diagonal adds 1, the edge with code -1 adds 2 and the closing edge 8, which makes 11.
  const Ring coded = {{0, 0, 0, 1}, {100, 0, 0, 0}, {100, 50, 0, -1}, {0, 50, 0, 1}};
  // A triangle is a face whose fourth corner repeats the first, so its fourth edge has no length
  // and is hidden with 8. The diagonal from 0,0 to 100,50 is the third edge of one triangle (8 + 4
  // = 12) and the first edge of the other (8 + 1 = 9).
  const Case cases[] = {
      // No thickness: the two bottom triangles alone, block coordinates below the elevation.
      {"thickness 0", 0.0, kKeyNone, raised, 300.0,
       {"3DFACE FS_SOFFITS 12 | 0,0,0 100,0,0 100,50,0 0,0,0",
        "3DFACE FS_SOFFITS 9 | 0,0,0 100,50,0 0,50,0 0,0,0"}},
      // Visible contour edges, the diagonal hidden (8 + its weight) in both triangles.
      {"key_nes", 25.0, kKeyNone, kRectangle, 0.0,
       {"3DFACE FS_SIDES 0 | 0,0,0 100,0,0 100,0,25 0,0,25",
        "3DFACE FS_SIDES 0 | 100,0,0 100,50,0 100,50,25 100,0,25",
        "3DFACE FS_SIDES 0 | 100,50,0 0,50,0 0,50,25 100,50,25",
        "3DFACE FS_SIDES 0 | 0,50,0 0,0,0 0,0,25 0,50,25",
        "3DFACE FS_SOFFITS 12 | 0,0,0 100,0,0 100,50,0 0,0,0",
        "3DFACE FS_TOPS 12 | 0,0,25 100,0,25 100,50,25 0,0,25",
        "3DFACE FS_SOFFITS 9 | 0,0,0 100,50,0 0,50,0 0,0,0",
        "3DFACE FS_TOPS 9 | 0,0,25 100,50,25 0,50,25 0,0,25"}},
      // Both horizontal edges hidden: sides 1 + 4, triangles hide their outer edges too.
      {"key_ent", 25.0, kKeyBoth, kRectangle, 0.0,
       {"3DFACE FS_SIDES 5 | 0,0,0 100,0,0 100,0,25 0,0,25",
        "3DFACE FS_SIDES 5 | 100,0,0 100,50,0 100,50,25 100,0,25",
        "3DFACE FS_SIDES 5 | 100,50,0 0,50,0 0,50,25 100,50,25",
        "3DFACE FS_SIDES 5 | 0,50,0 0,0,0 0,0,25 0,50,25",
        "3DFACE FS_SOFFITS 15 | 0,0,0 100,0,0 100,50,0 0,0,0",
        "3DFACE FS_TOPS 15 | 0,0,25 100,0,25 100,50,25 0,0,25",
        "3DFACE FS_SOFFITS 15 | 0,0,0 100,50,0 0,50,0 0,0,0",
        "3DFACE FS_TOPS 15 | 0,0,25 100,50,25 0,50,25 0,0,25"}},
      // Only the bottom key: the top triangles keep their contour edges.
      {"key_inf", 25.0, kKeyBottom, kRectangle, 0.0,
       {"3DFACE FS_SIDES 1 | 0,0,0 100,0,0 100,0,25 0,0,25",
        "3DFACE FS_SIDES 1 | 100,0,0 100,50,0 100,50,25 100,0,25",
        "3DFACE FS_SIDES 1 | 100,50,0 0,50,0 0,50,25 100,50,25",
        "3DFACE FS_SIDES 1 | 0,50,0 0,0,0 0,0,25 0,50,25",
        "3DFACE FS_SOFFITS 15 | 0,0,0 100,0,0 100,50,0 0,0,0",
        "3DFACE FS_TOPS 12 | 0,0,25 100,0,25 100,50,25 0,0,25",
        "3DFACE FS_SOFFITS 15 | 0,0,0 100,50,0 0,50,0 0,0,0",
        "3DFACE FS_TOPS 9 | 0,0,25 100,50,25 0,50,25 0,0,25"}},
      // Code 0 hides the horizontal edges of its side and its triangle edge; -1 (not yet
      // cleared) hides the vertical edges and keeps the key's choice, and is no visible edge.
      {"codes 0 and -1", 25.0, kKeyNone, coded, 0.0,
       {"3DFACE FS_SIDES 0 | 0,0,0 100,0,0 100,0,25 0,0,25",
        "3DFACE FS_SIDES 5 | 100,0,0 100,50,0 100,50,25 100,0,25",
        "3DFACE FS_SIDES 10 | 100,50,0 0,50,0 0,50,25 100,50,25",
        "3DFACE FS_SIDES 0 | 0,50,0 0,0,0 0,0,25 0,50,25",
        "3DFACE FS_SOFFITS 14 | 0,0,0 100,0,0 100,50,0 0,0,0",
        "3DFACE FS_TOPS 14 | 0,0,25 100,0,25 100,50,25 0,0,25",
        "3DFACE FS_SOFFITS 11 | 0,0,0 100,50,0 0,50,0 0,0,0",
        "3DFACE FS_TOPS 11 | 0,0,25 100,50,25 0,50,25 0,0,25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFALDA covering;
    fill(covering, {c.outer}, c.thickness, c.key);
    // The order counts as well: first the sides in contour order, then for each triangle its
    // bottom face followed by its top face.
    EXPECT_EQ(build(covering, c.elevation), c.faces);
  }
}

// Half the cross product of two edges, taken without its sign so that the direction of the corners
// does not matter. Heights are ignored, and so is the fourth corner, which repeats the first.
double planArea(const BlockEntity& face) {
  const Point3& a = face.corners[0];
  const Point3& b = face.corners[1];
  const Point3& c = face.corners[2];
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

// The hole spans 40 to 60; the margin of 1 takes in its corners whatever the rounding, and the
// outer corners stay far outside.
bool onHole(const Point3& p) { return p.x > 39 && p.x < 61 && p.y > 39 && p.y < 61; }

// A hole: its sides show their edges whatever the key; the triangles cover the area between
// the contours once, hide every bridge edge in both words and the outer edges by the key.
TEST_F(CoveringBlockTest, HoleSidesStayVisibleAndBridgesAreHidden) {
  const Ring hole = {{40, 40, 0}, {40, 60, 0}, {60, 60, 0}, {60, 40, 0}};
  CFALDA covering;
  fill(covering, {kSquare100, hole}, 25.0, kKeyBoth);
  std::string name;
  ASSERT_TRUE(covering.makeBlock(name, bridgeHoles(covering.contours), 0.0));
  double area = 0.0;
  int bridges = 0;
  for (const BlockEntity& e : blockEntities(name)) {
    SCOPED_TRACE(describe(e));
    if (e.layer == "FS_SIDES") {
      // One corner is enough to tell whose side it is, since a side runs along a single contour.
      // The outer sides hide both horizontal edges, 1 + 4 = 5.
      EXPECT_EQ(e.flags, onHole(e.corners[0]) ? 0 : 5);
      continue;
    }
    // Only the bottom is added up; the top covers the same area again and would double the sum.
    if (e.layer == "FS_SOFFITS") area += planArea(e);
    const int weights[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
      const Point3& x = e.corners[i];
      // The remainder takes the third edge back to the first corner.
      const Point3& y = e.corners[(i + 1) % 3];
      // An edge with one end on the hole and the other on the outer contour belongs to neither, so
      // it may not show in the drawing.
      if (onHole(x) != onHole(y)) {
        ++bridges;
        EXPECT_NE(e.flags & weights[i], 0);
      }
    }
    EXPECT_NE(e.flags & 8, 0);
  }
  // The expected area is 10000 - 400 = 9600. A triangle over the hole or an overlap would make it
  // larger, a gap smaller.
  EXPECT_NEAR(area, 100.0 * 100.0 - 20.0 * 20.0, kAreaTolerance);
  EXPECT_GE(bridges, 4);  // each bridge edge in a bottom and a top triangle at least
}

TEST_F(CoveringBlockTest, HiddenApproximationEdgesAreWrittenBackAs99And98) {
  const Ring arcs = {{0, 0, 0, 101}, {100, 0, 0, 100}, {100, 50, 0, 1}, {0, 50, 0, 1}};
  struct Case {
    bool hide;
    std::vector<int> codes;
    int firstSideFlags;
  };
  // Hiding lowers the arc codes by 2, from 101 to 99 and from 100 to 98, and leaves the plain 1
  // alone. On the first side it hides the second and fourth edges, which are the vertical ones: 2
  // + 8 = 10.
  const Case cases[] = {
      {true, {99, 98, 1, 1}, 10},  // the vertical edges hidden
      {false, {101, 100, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hide);
    CFALDA covering;
    fill(covering, {arcs}, 25.0, kKeyNone);
    covering.hideApproximationEdges = c.hide;
    ResbufPtr chain;
    const std::vector<std::string> faces = build(covering, 0.0, &chain);
    std::vector<int> codes;
    for (const resbuf* n = chain.get(); n != nullptr; n = n->rbnext) {
      // Each vertex is a 1011 point with its edge code in the very next node, so the walk relies
      // on that order.
      if (n->restype == 1011) codes.push_back(n->rbnext->resval.rint);
    }
    EXPECT_EQ(codes, c.codes);
    // The next check reads the first face, so an empty block has to stop the test here.
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces[0].rfind("3DFACE FS_SIDES " + std::to_string(c.firstSideFlags) + " |", 0), 0u)
        << faces[0];
  }
}

TEST_F(CoveringBlockTest, EmptyLayerNamesSuppressFacesAndThe2dOutlineComesLast) {
  CFALDA covering;
  fill(covering, {kRectangle}, 25.0, kKeyNone);
  covering.representation2d = true;
  // Called again so that the outline gets its layer, and before the two clears, because it could
  // fill those names in again.
  covering.makeLayerNames();
  covering.sideLayer.clear();
  covering.topLayer.clear();
  EXPECT_EQ(build(covering, 0.0), (std::vector<std::string>{
                                      "3DFACE FS_SOFFITS 12 | 0,0,0 100,0,0 100,50,0 0,0,0",
                                      "3DFACE FS_SOFFITS 9 | 0,0,0 100,50,0 0,50,0 0,0,0",
                                      "LINE FS_PLAN 0 | 0,0,0 100,0,0",
                                      "LINE FS_PLAN 0 | 100,0,0 100,50,0",
                                      "LINE FS_PLAN 0 | 100,50,0 0,50,0",
                                      "LINE FS_PLAN 0 | 0,50,0 0,0,0",
                                  }));
}

TEST_F(CoveringBlockTest, TheDataChainReadsBackAsTheCovering) {
  const Ring hole = {{40, 40, 0, 0}, {40, 60, 0, 1}, {60, 60, 0, 1}, {60, 40, 0, 1}};
  CFALDA covering;
  fill(covering, {kSquare100, hole}, 20.0, kKeyTop);
  covering.setFlags(kFlagFloorLinked + kFlag2dRepresentation);
  std::string name;
  ResbufPtr chain = covering.makeBlock(name, bridgeHoles(covering.contours), 0.0);
  ASSERT_TRUE(chain);
  addLayer("TRLVFLOORSLAB$0");
  const ads_point at = {0, 0, 0};
  ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 8, "TRLVFLOORSLAB$0", 2, name.c_str(), 10, at, 0));
  // The chain joins the INSERT's own list, so the entity is created with its data in one step; the
  // move hands its ownership over.
  appendList(list.get(), std::move(chain));
  ads_name entity;
  ASSERT_TRUE(makeEntity(list, entity));
  CFALDA back;
  // The start value differs from the expected 0, so an elevation that was never set would show.
  double elevation = -1.0;
  ASSERT_TRUE(back.readXdata(entity, elevation));
  EXPECT_EQ(back.layerPrefix, "FLOORSLAB");
  EXPECT_EQ(back.edgeKey, kKeyTop);
  EXPECT_EQ(back.thickness, 20.0);
  EXPECT_EQ(back.flagsWord(), kFlagFloorLinked + kFlag2dRepresentation);
  EXPECT_EQ(elevation, 0.0);
  // The loop below steps through both lists together and tests only one for its end, so the counts
  // must agree first; the same goes for the vertices of each contour.
  ASSERT_EQ(countNodes(back.contours), 2);
  const ContourNode* c0 = covering.contours;
  for (const ContourNode* c = back.contours; c != nullptr; c = c->next, c0 = c0->next) {
    ASSERT_EQ(countNodes(c->head), countNodes(c0->head));
    for (const PointNode *p = c->head, *q = c0->head; p != nullptr; p = p->next, q = q->next) {
      EXPECT_EQ(p->point.x, q->point.x);
      EXPECT_EQ(p->point.y, q->point.y);
      EXPECT_EQ(p->edgeCode, q->edgeCode);
      EXPECT_EQ(p->contourIndex, q->contourIndex);
    }
  }
}

TEST_F(CoveringBlockTest, TheBreakKeyDuringTheTriangulationDefinesNoBlock) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db().getBlockTable(table, AcDb::kForRead), Acad::eOk);
  const std::size_t blocks = table->recordIds().size();
  // The table must be closed before makeBlock, which could not open it for writing while a reader
  // holds it.
  table->close();
  ads_name lastBefore;
  // An empty drawing has no last entity, so what is compared later is whether the call succeeds.
  const bool hadLast = acdbEntLast(lastBefore) == RTNORM;
  CFALDA covering;
  fill(covering, {kRectangle}, 25.0, kKeyNone);
  input << "*break*";
  // The text is there to show that a broken run leaves the caller's name alone.
  std::string name = "unchanged";
  EXPECT_FALSE(covering.makeBlock(name, bridgeHoles(covering.contours), 0.0));
  EXPECT_EQ(name, "unchanged");
  ASSERT_EQ(db().getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->recordIds().size(), blocks);
  table->close();
  ads_name lastAfter;
  EXPECT_EQ(acdbEntLast(lastAfter) == RTNORM, hadLast);
  // The next block is made whole, none of the dropped faces in it.
  EXPECT_EQ(build(covering, 0.0).size(), 8u);
}

class CoveringUpdateTest : public CoveringBlockTest {};

TEST_F(CoveringUpdateTest, AFloorLinkedCoveringMovesOntoItsFloorLayer) {
  setSetupInt(129, 0);
  ads_name entity;
  addCovering({"FLOORSLAB", "key_nes", 25, kFlagFloorLinked, {kRectangle}}, entity);
  CFALDA covering;
  double elevation = 0.0;
  ASSERT_TRUE(covering.readXdata(entity, elevation));
  covering.makeLayerNames();
  const Ring moved = {{0, 0, 300, -1}, {100, 0, 300}, {100, 50, 300}, {0, 50, 300}};
  ContourList replacement = contourList({moved});
  // The replacement list stays with the test, which reads it again right after the call.
  ASSERT_TRUE(covering.update(entity, 300.0, replacement.get()));
  EXPECT_EQ(replacement->head->edgeCode, 0);  // cleared in the given list too
  // The layer's suffix follows the new elevation of 300 because the covering is linked to its
  // floor.
  EXPECT_EQ(textGroup(entity, 8), "TRLVFLOORSLAB$300");
  const std::string block = textGroup(entity, 2);
  // Names starting with *U are the host's anonymous blocks.
  EXPECT_EQ(block.rfind("*U", 0), 0u);
  ResbufPtr list(acdbEntGet(entity));
  for (const resbuf* n = list.get(); n != nullptr; n = n->rbnext) {
    // Group 10 is the insertion point, which carries the elevation, and group 50 is the rotation.
    if (n->restype == 10) {
      EXPECT_EQ(n->resval.rpoint[2], 300.0);
      EXPECT_EQ(n->resval.rpoint[0], 0.0);
    }
    if (n->restype == 50) {
      EXPECT_EQ(n->resval.rreal, 0.0);
    }
  }
  CFALDA back;
  ASSERT_TRUE(back.readXdata(entity, elevation));
  EXPECT_EQ(elevation, 300.0);
  // The data keeps the absolute height, unlike the faces in the block.
  EXPECT_EQ(back.contours->head->point.z, 300.0);
  EXPECT_EQ(back.contours->head->edgeCode, 0);
  EXPECT_EQ(blockEntities(block).front().corners[0].z, 0.0);  // relative to the INSERT
}

TEST_F(CoveringUpdateTest, TheHatchIsMadeAgainAndKeptWhenTheNewOneIsRefused) {
  ads_name entity;
  addCovering({"FLOORSLAB", "key_nes", 25, 0, {kSquare100}}, entity);
  const double angle = 0.0, scale = 1.0, offset = 25.0;
  ContourList loops = contourList({kSquare100});
  ASSERT_TRUE(createHatch3D(loops.get(), "FLOORSLAB", &angle, &scale, &offset, "STRIPES",
                            kHatchSlab));
  ads_name original;
  // The hatch was made last, so this is the one whose fate is followed through both cases. The
  // refused scale has to come first, as the accepted one erases it.
  ASSERT_EQ(acdbEntLast(original), RTNORM);
  struct Case {
    const char* name;
    double scale;
    bool replaced;
  };
  // A scale the host finds too tight makes no hatch: the old one must stay.
  for (const Case& c : {Case{"too tight", 0.001, false}, Case{"rebuilt", 2.0, true}}) {
    SCOPED_TRACE(c.name);
    CFALDA covering;
    double elevation = 0.0;
    ASSERT_TRUE(covering.readXdata(entity, elevation));
    ASSERT_EQ(covering.hatchKind, kHatchSlab);
    covering.makeLayerNames();
    covering.hatchScale = c.scale;
    // The update succeeds in both cases: a hatch that is refused does not make the covering fail.
    // The null list means that the covering keeps its own contours.
    ASSERT_TRUE(covering.update(entity, 0.0, nullptr));
    bool erased = false;
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, original), Acad::eOk);
    AcDbEntity* hatch = nullptr;
    // The last argument also opens erased objects; without it the open would fail on the replaced
    // hatch and erased would stay false.
    if (acdbOpenObject(hatch, id, AcDb::kForRead, true) == Acad::eOk) {
      erased = hatch->isErased();
      hatch->close();
    }
    EXPECT_EQ(erased, c.replaced);
  }
}

}  // namespace
}  // namespace trlv::test
