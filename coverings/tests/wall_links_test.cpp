// The wall-slab links: the groups on a wall line, the planes of the linked coverings and
// stairs, the covering that bounds a stretch of wall, and the split points of a wall edge.
#include <cmath>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "coverings/slabs/wall_link_data.h"
#include "coverings/slabs/wall_links.h"
#include "coverings/tests/covering_fixture.h"

namespace trlv::test {
namespace {

// Heights come out of a division and one expected value holds a square root, so they are compared
// within this margin rather than exactly.
constexpr double kHeightTolerance = 1e-9;

class WallLinksTest : public CoveringTest {
 protected:
  // Returns void because ASSERT_TRUE can only be used in a void function. A failure leaves this
  // helper but not the calling test, which then goes on with an unset name.
  void addLine(ads_name line, const char* otherApplication = nullptr) {
    const ads_point a = {0, 50, 0}, b = {100, 50, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, "2DWALLS", 10, a, 11, b, 0));
    // In the builder's argument list -3 takes no value, so 1001 follows it directly as the next
    // code.
    if (otherApplication != nullptr) {
      appendList(list.get(),
                 ResbufPtr(acutBuildList(-3, 1001, otherApplication, 1000, "kept", 0)));
    }
    ASSERT_TRUE(makeEntity(list, line));
  }
  static std::string handleOf(const ads_name entity) { return textGroup(entity, 5); }
  // The returned StringList owns the nodes, so it must outlive any group or segment that holds its
  // raw pointer.
  static StringList handles(std::initializer_list<std::string> texts) {
    StringNode* head = nullptr;
    for (const std::string& t : texts) head = appendStringNode(t.c_str(), head, 0);
    return StringList(head);
  }
  // The heights of the planes at (50, 50), in list order.
  static std::vector<double> heights(const CoveringPlane* planes) {
    std::vector<double> out;
    for (; planes != nullptr; planes = planes->next) {
      // Solves a*x + b*y + c*z + d = 0 for z. A plane of (0, 0, 1, -300) gives 300; a vertical
      // plane has c = 0 and must not be passed in.
      out.push_back(-(planes->a * 50 + planes->b * 50 + planes->d) / planes->c);
    }
    return out;
  }
};

TEST_F(WallLinksTest, AttachingAgainReplacesTheGroupAndOtherDataStays) {
  ads_name line;
  addLine(line, xdata::kWallType);
  StringList first = handles({"A1", "B2"});
  ASSERT_TRUE(writeWallLink(line, true, 0.0, 1, first.get()));
  std::optional<WallLinkGroup> read = readWallLink(line, true);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->handles, (std::vector<std::string>{"B2", "A1"}));  // last selected first
  EXPECT_EQ(read->rule, 1);
  // One handle against the earlier two: if the second write appended instead of replacing, B2 and
  // A1 would still be read back.
  StringList second = handles({"C3"});
  ASSERT_TRUE(writeWallLink(line, true, 250.0, 0, second.get()));
  ASSERT_TRUE(writeWallLink(line, false, 0.0, 1, nullptr));  // no handles is a valid group
  // Read only after the lower group is written too, so this also proves that writing one side
  // leaves the other side's group alone.
  read = readWallLink(line, true);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->handles, std::vector<std::string>{"C3"});
  EXPECT_EQ(read->elevation, 250.0);
  EXPECT_EQ(read->rule, 0);
  ASSERT_TRUE(readWallLink(line, false));
  EXPECT_TRUE(readWallLink(line, false)->handles.empty());
  ResbufPtr other = getAppXData(line, xdata::kWallType);
  ASSERT_TRUE(other);
  // The node found is the 1001 application name; the string stored under it is the next node.
  EXPECT_STREQ(findXDataApp(other.get(), xdata::kWallType)->rbnext->resval.rstring, "kept");
  // Detaching the upper group must spare both the lower group and the other application's data.
  // The repeated call below returns false because nothing is left to detach.
  EXPECT_TRUE(detachWallLink(line, true));
  EXPECT_FALSE(readWallLink(line, true));
  EXPECT_TRUE(readWallLink(line, false));
  EXPECT_TRUE(getAppXData(line, xdata::kWallType));
  EXPECT_FALSE(detachWallLink(line, true));
}

TEST_F(WallLinksTest, LinkedPlanesOfCoveringsAndStairs) {
  ads_name flat, sloped, profile, stair, low, gone;
  addCovering({"FLOORSLAB", "key_nes", 20, 0,
               {{{0, 0, 300}, {100, 0, 300}, {100, 100, 300}, {0, 100, 300}}}},
              flat);
  // The soffit z = x rises at 45 degrees: its top lies 10 / cos 45 above it.
  addCovering({"ROOFSLAB", "key_nes", 10, 0,
               {{{0, 0, 0}, {100, 0, 100}, {100, 100, 100}, {0, 100, 0}}}},
              sloped);
  // A covering with this flag is expected to yield no plane, as the "skipped entities" case
  // checks.
  addCovering({"3DSWALK", "key_nes", 10, kFlagZProfile, {kSquare100}}, profile);
  addCovering({"FLOORSLAB", "key_nes", 20, 0, {kSquare100}}, gone);
  // The erased slab's handle is still listed below, so a link that outlives its covering has to be
  // passed over without failing the others.
  acdbEntDel(gone);
  ResbufChain steps;
  // The stair carries its flight as extended data: three points between braces, all at z = 150,
  // which fix a horizontal plane.
  steps.add(-3).text(1001, xdata::kStructurePlanes);
  steps.text(1002, "{").point(1011, {0, 0, 150}).point(1011, {100, 0, 150});
  steps.point(1011, {100, 100, 150}).text(1002, "}");
  const ads_point a = {0, 0, 0}, b = {1, 0, 0};
  ResbufPtr stairList(acutBuildList(RTDXF0, "INSERT", 8, "0", 2, "COVERING", 10, a, 0));
  appendList(stairList.get(), steps.release());
  ASSERT_TRUE(makeEntity(stairList, stair));
  ResbufPtr lowList(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0));
  ASSERT_TRUE(makeEntity(lowList, low));  // neither covering nor stair data
  // At x = 50 the sloped soffit is at 50. Its thickness of 10 is measured square to the slope,
  // which is 14.142 vertically, so the top is at 64.142. The flat slab's top is simply 300 + 20 =
  // 320.
  const double root2 = std::sqrt(2.0);
  struct Case {
    const char* name;
    std::vector<std::string> linked;
    bool upper;
    double elevation;
    std::vector<double> heights;  // at (50, 50), the last found first
  };
  const Case cases[] = {
      {"the soffit above", {handleOf(flat), handleOf(sloped)}, true, 0.0, {50.0, 300.0}},
      {"the top surface below", {handleOf(flat), handleOf(sloped)}, false, 0.0,
       {50.0 + 10.0 * root2, 320.0}},
      // The stair flight at 150 lies above 0 but not above 200; the covering stays anyway.
      {"a stair above", {handleOf(stair), handleOf(flat)}, true, 0.0, {300.0, 150.0}},
      {"a stair at or below", {handleOf(stair), handleOf(flat)}, true, 200.0, {300.0}},
      {"skipped entities", {handleOf(profile), handleOf(low), handleOf(gone), "FFFFF"}, true,
       0.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringNode* list = nullptr;
    for (const std::string& h : c.linked) list = appendStringNode(h.c_str(), list, 0);
    StringList owned(list);
    // Only the side under test is filled. The segment borrows the handles, so the owning list is
    // declared before it and lives until the planes are checked.
    SegmentLinks segment;
    (c.upper ? segment.upper : segment.lower) = {0.0, 0, owned.get()};
    bool rule = false;
    double top = -1.0;
    CoveringPlaneList planes(linkedCoveringPlanes({segment}, c.elevation, rule, top, c.upper));
    const std::vector<double> got = heights(planes.get());
    // An assertion, not an expectation: the loop below indexes both vectors by the same count.
    ASSERT_EQ(got.size(), c.heights.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.heights[i], kHeightTolerance);
    for (const CoveringPlane* p = planes.get(); p != nullptr; p = p->next) {
      for (const PointNode* v = p->outline; v != nullptr; v = v->next) {
        EXPECT_EQ(v->point.z, c.elevation);  // flattened to the wall's base
      }
    }
  }
}

TEST_F(WallLinksTest, TheLastSegmentWithAValueDecidesElevationAndRule) {
  ads_name flat;
  addCovering({"FLOORSLAB", "key_nes", 20, 0, {kSquare100}}, flat);
  StringList linked = handles({handleOf(flat)});
  // Each segment holds its upper group, then its lower one. The slab is linked only on the upper
  // side, while the lower groups have values but no handles.
  const std::vector<SegmentLinks> segments = {
      {{250.0, 1, linked.get()}, {10.0, -1, nullptr}},
      {{0.0, 0, linked.get()}, {0.0, 0, nullptr}},
  };
  // Both start values differ from the results expected, so the checks pass only if the call really
  // sets them.
  bool rule = false;
  double top = -1.0;
  CoveringPlaneList upper(linkedCoveringPlanes(segments, 0.0, rule, top, true));
  EXPECT_EQ(top, 250.0);  // "By floor" (0) changes nothing
  EXPECT_TRUE(rule);
  EXPECT_EQ(heights(upper.get()).size(), 2u);  // linked from both segments
  // Set to true so that the false expected below must come from the last lower group.
  rule = true;
  double bottom = -1.0;
  CoveringPlaneList lower(linkedCoveringPlanes(segments, 0.0, rule, bottom, false));
  EXPECT_EQ(bottom, 0.0);  // 0 is an ordinary value below
  EXPECT_FALSE(rule);
  // Without handles there are no planes, yet elevation and rule are still taken from the groups.
  EXPECT_EQ(lower, nullptr);
}

// A horizontal square plane at the height, outline flattened at 0.
CoveringPlane* square(double height, double x0, double x1, CoveringPlane* next) {
  PointNode* outline = nullptr;
  for (const auto& [x, y] : {std::pair{x0, -50.0}, {x1, -50.0}, {x1, 50.0}, {x0, 50.0}}) {
    appendPoint(&outline, {x, y, 0.0}, 1, 0, 0);
  }
  // With c = 1 and d = -height the tests can read a plane's height back as -d, without rounding.
  return new CoveringPlane{next, 0.0, 0.0, 1.0, -height, outline};
}

TEST(NearestCovering, TheOverlapRuleChoosesBetweenOverlappingSlabs) {
  CoveringPlaneList planes(
      square(300, 0, 100, square(400, 0, 100, square(350, 200, 300, nullptr))));
  // The stretch from x = 10 to 30 lies under the slabs at 300 and 400 but clear of the one at 350,
  // which must not be chosen in any case.
  const Point3 p1{10, 0, 0}, p2{30, 0, 0};
  struct Case {
    const char* name;
    bool rule, upper;
    double height;
  };
  // With the rule set, the upper side takes the highest slab and the lower side the lowest.
  // Without it the choice turns round: seen from below the nearest is 300, seen from above it is
  // 400.
  const Case cases[] = {
      {"upper, use the top one", true, true, 400},
      {"upper, the nearest", false, true, 300},
      {"lower, use the bottom one", true, false, 300},
      {"lower, the nearest", false, false, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoveringPlane* found = nearestCovering(planes.get(), p1, p2, c.rule, c.upper);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(-found->d, c.height);
  }
  // Past the last outline, which ends at x = 300, no slab bounds the wall and the result is null,
  // as for an empty list.
  EXPECT_EQ(nearestCovering(planes.get(), {500, 0, 0}, {600, 0, 0}, true, true), nullptr);
  EXPECT_EQ(nearestCovering(nullptr, p1, p2, true, true), nullptr);
  CoveringPlaneList equal(square(300, 0, 100, square(300, 0, 100, nullptr)));
  EXPECT_EQ(nearestCovering(equal.get(), p1, p2, true, true), equal.get());  // strict: first
  // A plane without an outline counts as reaching everywhere: it is found at x = 500, where the
  // square behind it does not reach.
  CoveringPlaneList unbounded(new CoveringPlane{nullptr, 0, 0, 1, -500, nullptr});
  unbounded->next = square(300, 0, 100, nullptr);
  EXPECT_EQ(nearestCovering(unbounded.get(), {500, 0, 0}, {600, 0, 0}, false, true),
            unbounded.get());
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SplitWallEdge : public CoveringTest {};

TEST_F(SplitWallEdge, CrossingsComeByDistanceFromTheEndOnceEach) {
  // Two squares sharing the edge x = 50, and one whose edge lies within tolerance of the end.
  CoveringPlaneList planes(square(300, 20, 50, square(300, 50, 80, square(300, 99.9995, 120,
                                                                          nullptr))));
  PointList split(splitWallEdgeByCoverings({0, 0, 0}, {100, 0, 0}, planes.get()));
  std::vector<double> xs;
  for (const PointNode* p = split.get(); p != nullptr; p = p->next) {
    xs.push_back(p->point.x);
    EXPECT_EQ(p->edgeCode, 1);
  }
  // The shared edge gives 50 once, and 99.9995 merges into the end, which stays exactly 100. The
  // edge at 120 lies beyond the wall and adds no point.
  EXPECT_EQ(xs, (std::vector<double>{100, 80, 50, 20, 0}));
}

}  // namespace
}  // namespace trlv::test
