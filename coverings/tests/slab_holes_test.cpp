// Holes and notches of objects and stairs cut into coverings and taken out again.
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/slabs/slab_holes.h"
#include "coverings/tests/covering_fixture.h"

namespace trlv::test {
namespace {

using Contours = std::vector<std::vector<std::string>>;

// Each text is the point, then its edge code after the slash and its contour number after the
// hash; 0 is the outline and holes count from 1.
const std::vector<std::string> kSquareVertices = {"0,0,0/1#0", "100,0,0/1#0", "100,100,0/1#0",
                                                  "0,100,0/1#0"};

class SlabHolesTest : public CoveringTest {
 protected:
  // The base fixture has to be set up first, since the slab is added to the drawing it prepares.
  // Every test therefore starts with its own uncut square.
  void SetUp() override {
    CoveringTest::SetUp();
    addCovering({"FLOORSLAB", "key_nes", 25, 0, {kSquare100}}, m_slab);
  }
  ads_name m_slab;
};

TEST_F(SlabHolesTest, HolesInsideOrTouchingTheOutlineAreCutAndOthersRefused) {
  struct Case {
    const char* name;
    Ring polygon;
    // Empty means that the object carries no notch flag at all, which is not the same as a stored
    // 0.
    std::optional<int> notchFlag;
    size_t contours;
  };
  // Vertices on the outline, here at x 0, still count as inside. One vertex at x -5 is enough to
  // refuse the whole polygon, and two vertices enclose nothing.
  const Case cases[] = {
      {"touching the outline from inside", {{0, 40, 0}, {20, 40, 0}, {20, 60, 0}, {0, 60, 0}},
       0, 2},
      {"one vertex outside", {{-5, 40, 0}, {20, 40, 0}, {20, 60, 0}, {0, 60, 0}}, 0, 1},
      {"two vertices", {{10, 10, 0}, {20, 20, 0}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name slab, object;
    addCovering({"FLOORSLAB", "key_nes", 25, 0, {kSquare100}}, slab);
    addHoleObject(c.polygon, c.notchFlag, object);
    // Group 2 is the name of the block the INSERT shows. A cut gives the covering another block,
    // so an unchanged name proves that it was not rebuilt.
    const std::string before = textGroup(slab, 2);
    cutSlabHole(object, slab);
    EXPECT_EQ(contoursOf(slab).size(), c.contours);
    EXPECT_EQ(textGroup(slab, 2) != before, c.contours > 1);  // refused: the block unchanged
  }
  // Refusals are silent: neither the cut nor the refused cases may print anything.
  EXPECT_EQ(trlvtest::transcriptText(), "");
}

TEST_F(SlabHolesTest, AHoleTakesTheSlabPlaneAndSoDoesTheObjectsPolygon) {
  ads_name slab, object;
  addCovering({"FLOORSLAB", "key_nes", 25, 0,
               {{{0, 0, 0}, {100, 0, 100}, {100, 100, 100}, {0, 100, 0}}}},
              slab);
  // The slab's plane is z = x, so these vertices, given at z 0, must land at 40, 60 and 60. The
  // second has edge code 0, which must survive the cut.
  addHoleObject({{40, 40, 0, 1}, {60, 40, 0, 0}, {60, 60, 0, 1}}, std::nullopt, object);
  cutSlabHole(object, slab);
  const Contours contours = contoursOf(slab);
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[1], (std::vector<std::string>{"40,40,40/1#1", "60,40,60/0#1",
                                                   "60,60,60/1#1"}));
  // The cut also writes the new heights back to the object, so its stored polygon agrees with the
  // hole in the slab.
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(object, xdata::kSlabHole, app);
  PointList polygon(readHolePolygon(app, nullptr));
  ASSERT_EQ(countNodes(polygon.get()), 3);
  EXPECT_EQ(polygon->point.z, 60.0);  // stored last, read first
}

// Two vertices are added where the probes meet the bottom edge, at 40,0 and 60,0, and the
// polygon's far vertices at y 50 come between them. The outline grows from four vertices to eight,
// and no second contour appears.
TEST_F(SlabHolesTest, ANotchIsSplicedOntoTheEdgeAndItsRemovalRestoresTheOutline) {
  ads_name object, found;
  // The first edge 10 inside the bottom edge; the probes go down to it.
  addHoleObject({{40, 10, 0}, {60, 10, 0}, {60, 50, 0}, {40, 50, 0}}, 1, object);
  cutSlabHole(object, m_slab);
  const Contours cut = contoursOf(m_slab);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], (std::vector<std::string>{"0,0,0/1#0", "40,0,0/1#0", "40,50,0/1#0",
                                              "60,50,0/1#0", "60,0,0/1#0", "100,0,0/1#0",
                                              "100,100,0/1#0", "0,100,0/1#0"}));
  // The answer is 1 when a covering held the notch, and found receives that covering. The outline
  // must then return to its four vertices in their old order, without leftovers on the bottom
  // edge.
  EXPECT_EQ(eraseHoleObject(object, found), 1);
  EXPECT_EQ(found[0], m_slab[0]);
  EXPECT_EQ(contoursOf(m_slab), Contours{kSquareVertices});
}

TEST_F(SlabHolesTest, NotchesThatReachNoEdgeAndStairPolygonsAreHoles) {
  struct Case {
    const char* name;
    Ring polygon;
    std::optional<int> notchFlag;
  };
  // The first polygon has the flag but lies 1000 from the bottom edge, beyond the probes. The
  // other two are only 10 away, well within reach, and become holes because their flag is absent
  // or 0.
  const Case cases[] = {
      // The probes run 500 x the unit factor; the edge lies farther.
      {"notch far from every edge", {{600, 1000, 0}, {700, 1000, 0}, {700, 1100, 0}}, 1},
      {"stair polygon near an edge", {{600, 10, 0}, {700, 10, 0}, {700, 100, 0}}, std::nullopt},
      {"notch flag 0", {{600, 10, 0}, {700, 10, 0}, {700, 100, 0}}, 0},
  };
  const Ring big = {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}, {0, 2000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name slab, object;
    addCovering({"FLOORSLAB", "key_nes", 25, 0, {big}}, slab);
    addHoleObject(c.polygon, c.notchFlag, object);
    cutSlabHole(object, slab);
    const Contours contours = contoursOf(slab);
    ASSERT_EQ(contours.size(), 2u);
    // Still four vertices: nothing was spliced into the outline.
    EXPECT_EQ(contours[0].size(), 4u);
  }
}

TEST_F(SlabHolesTest, RemovingAHoleRenumbersTheOthers) {
  ads_name first, second, found;
  addHoleObject({{10, 10, 0}, {20, 10, 0}, {20, 20, 0}}, std::nullopt, first);
  addHoleObject({{50, 50, 0}, {60, 50, 0}, {60, 60, 0}}, std::nullopt, second);
  cutSlabHole(first, m_slab);
  cutSlabHole(second, m_slab);
  ASSERT_EQ(contoursOf(m_slab).size(), 3u);
  // The polygon is read back after the cut, so it has the form in which the object now stores it;
  // removal finds the hole by this polygon.
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(first, xdata::kSlabHole, app);
  PointList polygon(readHolePolygon(app, nullptr));
  EXPECT_EQ(removeSlabHole(polygon.get(), found, false), 1);
  const Contours left = contoursOf(m_slab);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1].front(), "50,50,0/1#1");  // the second hole, now number 1
  EXPECT_EQ(removeSlabHole(polygon.get(), found, false), 0);  // no covering holds it now
  // A removal that finds no covering also clears found, so the name from the call before does not
  // linger.
  EXPECT_EQ(found[0], 0);
}

// A plain line has no hole polygon. It is erased all the same, and the 0 says only that no
// covering was changed.
TEST_F(SlabHolesTest, ObjectsWithoutAPolygonAreErasedAndAnswerZero) {
  ads_name object, found;
  const ads_point a = {0, 0, 0}, b = {10, 0, 0};
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0)), object));
  EXPECT_EQ(eraseHoleObject(object, found), 0);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, object), Acad::eOk);
  AcDbEntity* entity = nullptr;
  // The last argument allows erased objects to be opened; without it the open would fail and the
  // erased state could not be read.
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(entity->isErased());
  entity->close();
  EXPECT_EQ(contoursOf(m_slab), Contours{kSquareVertices});
}

// The polygon lies well inside the outline and would be cut from an ordinary slab, so only the Z
// profile flag can be what stops it.
TEST_F(SlabHolesTest, ZProfilesAreNeverCut) {
  ads_name profile, object;
  addCovering({"3DSWALK", "key_nes", 25, kFlagZProfile, {kSquare100}}, profile);
  addHoleObject({{40, 40, 0}, {60, 40, 0}, {60, 60, 0}}, std::nullopt, object);
  const std::string block = textGroup(profile, 2);
  cutSlabHole(object, profile);
  EXPECT_EQ(textGroup(profile, 2), block);
  EXPECT_EQ(contoursOf(profile).size(), 1u);
}

TEST_F(SlabHolesTest, PickingAHoleObjectAsksAgainUntilOneDefinesAHole) {
  const ads_point a = {500, 0, 0}, b = {600, 0, 0}, c = {500, 100, 0}, d = {600, 100, 0};
  ads_name plain, object;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0)), plain));
  // Group -3 starts the xdata. One 1070 stands before each point, so the data opens with a single
  // one and carries no notch flag.
  ResbufChain hole;
  hole.add(-3).text(1001, xdata::kSlabHole);
  for (const Point3& p :
       {Point3{10, 10, 0}, Point3{10, 10, 0}, Point3{20, 10, 0}, Point3{20, 20, 0}}) {
    hole.integer(1070, 1).point(1011, p);
  }
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 10, c, 11, d, 0));
  appendList(list.get(), hole.release());
  ASSERT_TRUE(makeEntity(list, object));
  input << "1000,1000" << "550,0" << "550,100";  // nothing, a plain line, the object
  ads_name picked;
  PointList polygon(pickHoleObject(picked));
  EXPECT_EQ(countNodes(polygon.get()), 3);  // the repeated vertex once
  EXPECT_EQ(picked[0], object[0]);
  const std::string& text = trlvtest::transcriptText();
  EXPECT_NE(text.find("The selected object doesn't define a hole for slabs"), std::string::npos)
      << text;
  input << "*cancel*";
  EXPECT_EQ(pickHoleObject(picked), nullptr);
}

// Each point is preceded by a 1070 with its edge code. A second 1070 at the start can only be the
// notch flag, so {0, 1} reads as flag 0 and edge code 1, while {1} is just an edge code.
TEST(HolePolygonData, TheNotchFlagLeadsOnlyWhenTwo1070sOpenTheData) {
  struct Case {
    const char* name;
    std::vector<int> leading;  // 1070 values before the first point
    bool notch;
    int vertices;
  };
  const Case cases[] = {
      {"flag 1", {1, 1}, true, 2},
      {"flag 0", {0, 1}, false, 2},
      {"no flag", {1}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResbufChain chain;
    chain.text(1001, xdata::kSlabHole);
    for (int value : c.leading) chain.integer(1070, value);
    chain.point(1011, {1, 2, 3}).integer(1070, 0).point(1011, {4, 5, 6});
    ResbufPtr data = chain.release();
    // Starts as the opposite of the expected value, so the check fails if the reader leaves it
    // untouched.
    bool notch = !c.notch;
    PointList polygon(readHolePolygon(data.get(), &notch));
    EXPECT_EQ(notch, c.notch);
    ASSERT_EQ(countNodes(polygon.get()), c.vertices);
    EXPECT_EQ(polygon->point.x, 4.0);  // the reverse of the stored order
    // The 0 stored just before 4,5,6 belongs to that point and stays with it when the order is
    // reversed.
    EXPECT_EQ(polygon->edgeCode, 0);
  }
  ResbufChain none;
  // A point without any 1070 before it does not make a polygon, so the reader answers null.
  none.text(1001, xdata::kSlabHole).point(1011, {1, 2, 3});
  ResbufPtr data = none.release();
  EXPECT_EQ(readHolePolygon(data.get(), nullptr), nullptr);
}

}  // namespace
}  // namespace trlv::test
