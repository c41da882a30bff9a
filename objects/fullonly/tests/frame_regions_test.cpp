// The regions of a drawn elevation: the segment set (one segment per drawn piece, cut at
// crossings, no loose ends, nothing of the layer ONLYHOLE), the tracing around a label point
// (the closed region drawn in colour 3, none on a line or outside every region, an open walk
// drawn in colour 1), and the labelled components collected from the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ed/graphics_log.h"
#include "objects/fullonly/frame_label.h"
#include "opening_fixture.h"

namespace trlv::test {
namespace {

using Corners = std::vector<Point3>;

// Drawing coordinates that the segment set keeps as they were drawn (no arithmetic on them).
constexpr double kDrawnExactly = 1e-9;

// The polygon's vertices are the corners, each once, in any order.
::testing::AssertionResult hasCorners(const PointNode* polygon, const Corners& corners) {
  const std::vector<Point3> got = pointsOf(polygon);
  if (got.size() != corners.size()) return ::testing::AssertionFailure() << got.size() << " vertices";
  for (const Point3& c : corners) {
    auto at = [&](const Point3& p) { return std::fabs(p.x - c.x) < kDrawnExactly && std::fabs(p.y - c.y) < kDrawnExactly; };
    if (std::count_if(got.begin(), got.end(), at) != 1)
      return ::testing::AssertionFailure() << "no single vertex at " << c.x << "," << c.y;
  }
  return ::testing::AssertionSuccess();
}

// The vectors of the colour drawn since the log was cleared.
int vectorsIn(int colour) {
  int n = 0;
  for (const trlvhost::GraphicsEntry& e : trlvhost::graphicsLog().entries())
    n += e.kind == trlvhost::GraphicsEntry::Kind::Vector && e.color == colour ? 1 : 0;
  return n;
}

class FrameRegions : public OpeningTest {};

struct RegionCase {
  const char* name;
  std::function<void(FrameRegions&)> draw;
  std::size_t segments;  // after the cleanings
  Point3 label;
  Corners region;  // empty: no region
};

TEST_F(FrameRegions, TheRegionAroundALabelPointIsTracedFromTheCleanedSegments) {
  auto twoRectangles = [](FrameRegions& t) {
    t.rectangle(0, 0, 50, 80);
    t.rectangle(50, 0, 100, 80);
  };
  auto crossed = [](FrameRegions& t) {
    t.rectangle(0, 0, 100, 80);
    t.line({-20, 30, 0}, {130, 30, 0});
  };
  const RegionCase cases[] = {
      // The common side, drawn twice, is one segment; each label traces its own rectangle.
      {"the left of two rectangles sharing a side", twoRectangles, 7, {20, 40, 0},
       {{0, 0, 0}, {50, 0, 0}, {50, 80, 0}, {0, 80, 0}}},
      {"the right of two rectangles sharing a side", twoRectangles, 7, {70, 40, 0},
       {{50, 0, 0}, {100, 0, 0}, {100, 80, 0}, {50, 80, 0}}},
      // The crossing line is cut at both sides; its pieces outside have a loose end and go.
      {"below a line crossing a rectangle", crossed, 7, {50, 10, 0},
       {{0, 0, 0}, {100, 0, 0}, {100, 30, 0}, {0, 30, 0}}},
      {"above a line crossing a rectangle", crossed, 7, {50, 60, 0},
       {{0, 30, 0}, {100, 30, 0}, {100, 80, 0}, {0, 80, 0}}},
      {"a label point on a line", crossed, 7, {50, 30, 0}, {}},
      {"a label point outside every region", crossed, 7, {200, 200, 0}, {}},
      // Its perpendicular reaches the end of a side: the walk would go round the rectangle.
      {"a label point outside, level with a corner", crossed, 7, {300, 0, 0}, {}},
      {"a rectangle on the layer ONLYHOLE, in any letter case",
       [](FrameRegions& t) { t.rectangle(0, 0, 100, 80, "OnlyHole"); }, 0, {50, 40, 0}, {}},
      // The edge from an open polyline's last point back to its first counts.
      {"an open light polyline",
       [](FrameRegions& t) {
         ads_name name;
         t.polyline({{0, 0, 0}, {100, 0, 0}, {100, 80, 0}}, false, name);
       },
       3, {70, 20, 0}, {{0, 0, 0}, {100, 0, 0}, {100, 80, 0}}},
      // A circle gives its chords; a label at its centre traces all of them.
      {"a circle", [](FrameRegions& t) { t.circle({0, 0, 0}, 50); }, 0, {0, 0, 0}, {}},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.name);
    eraseAll();
    c.draw(*this);
    CINFISSI definition;
    collectSegments(definition);
    trlvhost::graphicsLog().clear();
    PointList region(TraceRegionBoundary(definition, c.label, true));
    EXPECT_EQ(vectorsIn(1), 0);
    if (std::string(c.name) == "a circle") {
      ASSERT_TRUE(region);
      EXPECT_EQ(countNodes(region.get()), static_cast<int>(definition.segments.size()));
      EXPECT_GT(definition.segments.size(), 8u);
      continue;
    }
    EXPECT_EQ(definition.segments.size(), c.segments);
    if (c.region.empty()) {
      EXPECT_FALSE(region);
      EXPECT_EQ(vectorsIn(3), 0);
      continue;
    }
    ASSERT_TRUE(region);
    EXPECT_TRUE(hasCorners(region.get(), c.region));
    EXPECT_EQ(vectorsIn(3), static_cast<int>(c.region.size()));
  }
}

// Segments as they come, before the cleanings: a walk that reaches an end with nowhere to go
// draws what it walked in colour 1 and gives no region.
TEST_F(FrameRegions, AnOpenRegionIsDrawnInColourOneAndGivesNone) {
  CINFISSI definition;
  for (const auto& [a, b] : {std::pair{Point3{0, 0, 0}, Point3{100, 0, 0}}, std::pair{Point3{100, 0, 0}, Point3{100, 80, 0}},
                             std::pair{Point3{100, 80, 0}, Point3{0, 80, 0}}})
    addSegment(definition, a, b);
  trlvhost::graphicsLog().clear();
  EXPECT_EQ(TraceRegionBoundary(definition, {50, 20, 0}, false), nullptr);
  EXPECT_EQ(vectorsIn(1), 4);  // the three segments walked and the edge that would close them
  EXPECT_EQ(vectorsIn(3), 0);
}

// The same segment is added once, whichever way it runs; z is dropped.
TEST_F(FrameRegions, ASegmentIsAddedOnceInEitherDirection) {
  CINFISSI definition;
  addSegment(definition, {0, 0, 5}, {10, 0, 5});
  addSegment(definition, {10, 0, 0}, {0, 0, 0});
  addSegment(definition, {10, 0.0005, 0}, {0, 0, 0});  // within drawingTolerance
  addSegment(definition, {10, 1, 0}, {0, 0, 0});
  ASSERT_EQ(definition.segments.size(), 2u);
  EXPECT_EQ(definition.segments[0].start.z, 0.0);
  EXPECT_EQ(definition.segments[0].end.z, 0.0);
}

// Each label whose region traces is a component, the newest first; a label inside no region
// is left out.
TEST_F(FrameRegions, TheLabelsOfTheDrawingGiveTheComponents) {
  rectangle(0, 0, 100, 80);
  line({0, 30, 0}, {100, 30, 0});
  struct Label {
    const char* layer;
    Point3 at;
  };
  for (const Label& l : {Label{"3DWINDOWS", {50, 10, 0}}, Label{"EMPTY", {50, 60, 0}}, Label{"3DDOORS", {300, 0, 0}}}) {
    CINFISSIETI label;
    label.layer = l.layer;
    label.thickness = 4;
    label.distance = 2;
    label.insertionPoint = l.at;
    label.textPoint = {l.at.x + 10, l.at.y + 10, 0};
    ASSERT_TRUE(writeLabel(label));
  }
  CINFISSI definition;
  collectSegments(definition);
  collectComponents(definition);
  ASSERT_EQ(definition.components.size(), 2u);
  const FrameComponent& first = definition.components.front();
  const FrameComponent& second = definition.components.back();
  EXPECT_EQ(first.layer, "EMPTY");
  EXPECT_TRUE(isEmptyComponent(first));
  EXPECT_TRUE(hasCorners(first.polygon.get(), {{0, 30, 0}, {100, 30, 0}, {100, 80, 0}, {0, 80, 0}}));
  EXPECT_EQ(second.layer, "3DWINDOWS");
  EXPECT_EQ(second.thickness, 4.0);
  EXPECT_EQ(second.distance, 2.0);
  EXPECT_TRUE(hasCorners(second.polygon.get(), {{0, 0, 0}, {100, 0, 0}, {100, 30, 0}, {0, 30, 0}}));
}

}  // namespace
}  // namespace trlv::test
