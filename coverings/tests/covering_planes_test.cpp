// The covering planes of a drawing: which coverings, vault panels and stair flights are
// listed for the callers' filters, in which order, flattened or not, without notch vertices.
#include <algorithm>
#include <cmath>

#include "core/geometry/xdata_names.h"
#include "coverings/model/covering_planes.h"
#include "coverings/tests/covering_fixture.h"

namespace trlv::test {
namespace {

constexpr double kPlaneTolerance = 1e-9;

// "minX:vertices:z of every vertex when they agree, else *".
std::string describe(const CoveringPlane& plane) {
  double minX = plane.outline->point.x;
  double z = plane.outline->point.z;
  bool sameZ = true;
  for (const PointNode* p = plane.outline; p != nullptr; p = p->next) {
    minX = std::min(minX, p->point.x);
    sameZ = sameZ && p->point.z == z;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%g:%d:%s", minX, countNodes(plane.outline),
                sameZ ? std::to_string(static_cast<int>(z)).c_str() : "*");
  return text;
}

std::vector<std::string> describeAll(const CoveringPlane* head) {
  std::vector<std::string> out;
  for (; head != nullptr; head = head->next) out.push_back(describe(*head));
  return out;
}

class CoveringPlanesTest : public CoveringTest {
 protected:
  // An INSERT carrying the groups of one application.
  void addTagged(const char* application, const std::vector<std::vector<Point3>>& groups,
                 bool braces) {
    ResbufChain chain;
    chain.add(-3).text(1001, application);
    for (const std::vector<Point3>& group : groups) {
      if (braces) chain.text(1002, "{");
      for (const Point3& p : group) chain.point(1011, p);
      if (braces) chain.text(1002, "}");
    }
    const ads_point at = {0, 0, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 8, "0", 2, "COVERING", 10, at, 0));
    appendList(list.get(), chain.release());
    ads_name name;
    ASSERT_TRUE(makeEntity(list, name));
  }

  void addBuilding() {
    ads_name name;
    addCovering({"FLOORSLAB", "key_nes", 25, 0,
                 {{{0, 0, 300}, {100, 0, 300}, {100, 100, 300}, {0, 100, 300}}}},
                name);
    addCovering({"GIRDER", "key_nes", 25, kFlagOneFaceLayer,
                 {{{200, 0, 300}, {300, 0, 300}, {300, 20, 300}, {200, 20, 300}}}},
                name);
    addCovering({"3DSWALK", "key_nes", 25, kFlagZProfile + kFlagIgnoreVariableWalls +
                                               kFlagOneFaceLayer,
                 {{{400, 0, 300}, {500, 0, 300}, {500, 100, 300}, {400, 100, 300}}}},
                name);
    addTagged(xdata::kVault, {{{600, 0, 350}, {700, 0, 350}, {700, 100, 400}, {600, 100, 400}}},
              false);
    addTagged(xdata::kStructurePlanes,
              {{{800, 0, 150}, {900, 0, 150}, {900, 100, 150}, {800, 100, 150}},
               {{800, 0, 0}, {900, 0, 0}, {900, 0, 150}, {800, 0, 150}}},  // vertical
              true);
  }
};

TEST_F(CoveringPlanesTest, ADrawingWithoutCoveringsGivesNothing) {
  EXPECT_EQ(collectCoveringPlanes(0.0, true, true, false, true), nullptr);
}

TEST_F(CoveringPlanesTest, TheCallersFiltersAndTheOrderOfTheList) {
  struct Case {
    const char* name;
    double elevation;
    bool flatten, skipIgnoreWalls, skipOneLayer, needVertexAbove;
    std::vector<std::string> planes;
  };
  const Case cases[] = {
      // Stairs, vaults, then coverings, each group last selected first; never the Z-profile
      // nor the vertical stair outline.
      {"3D walls at 0", 0.0, true, true, false, true, {"800:4:0", "600:4:0", "200:4:0", "0:4:0"}},
      // The girder lies on one face layer: not a roof pitch.
      {"roof lines at 0", 0.0, false, false, true, true, {"800:4:150", "600:4:*", "0:4:300"}},
      // A slab at 300 is no cover for the floor at 300, nor is the stair at 150.
      {"3D walls at 300", 300.0, true, true, false, true, {"600:4:300"}},
      {"no vertex above needed", 300.0, false, true, false, false,
       {"600:4:*", "200:4:300", "0:4:300"}},
  };
  addBuilding();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoveringPlaneList planes(collectCoveringPlanes(c.elevation, c.flatten, c.skipIgnoreWalls,
                                                   c.skipOneLayer, c.needVertexAbove));
    EXPECT_EQ(describeAll(planes.get()), c.planes);
  }
}

TEST_F(CoveringPlanesTest, FlatteningKeepsTheSlopedPlane) {
  ads_name name;
  addCovering({"ROOFSLAB", "key_nes", 25, 0,
               {{{0, 0, 300}, {100, 0, 400}, {100, 100, 400}, {0, 100, 300}}}},
              name);
  CoveringPlaneList planes(collectCoveringPlanes(0.0, true, true, false, true));
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(describe(*planes), "0:4:0");
  // The plane through z = 300 + x: its height at (50, 50) is 350.
  const CoveringPlane& p = *planes;
  EXPECT_NEAR(-(p.a * 50 + p.b * 50 + p.d) / p.c, 350.0, kPlaneTolerance);
}

TEST_F(CoveringPlanesTest, NotchVerticesAreLeftOutOfTheOutline) {
  ads_name slab, notch, hole;
  addCovering({"FLOORSLAB", "key_nes", 25, 0,
               {{{0, 0, 300}, {40, 0, 300}, {40, 50, 300}, {60, 50, 300}, {60, 0, 300},
                 {100, 0, 300}, {100, 100, 300}, {0, 100, 300}}}},
              slab);
  addHoleObject({{40, 10, 300}, {60, 10, 300}, {60, 50, 300}, {40, 50, 300}}, 1, notch);
  // A hole polygon sharing a vertex removes nothing: only notches reach the outline.
  addHoleObject({{0, 100, 300}, {10, 90, 300}, {0, 90, 300}}, std::nullopt, hole);
  CoveringPlaneList planes(collectCoveringPlanes(0.0, false, true, false, true));
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(describe(*planes), "0:6:300");
  for (const PointNode* p = planes->outline; p != nullptr; p = p->next) {
    EXPECT_FALSE(p->point.y == 50.0) << p->point.x;
  }
}

}  // namespace
}  // namespace trlv::test
