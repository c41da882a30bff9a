// The placement of a view's plan and the data its block reference carries.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/resbuf_chain.h"
#include "views/tests/view_fixture.h"
#include "views/view_block_data.h"
#include "views/view_output.h"

namespace trlv::test {
namespace {

using ViewOutputTest = ViewTest;

// Checks how a view's plan is placed in the drawing and how its data survives storage. The first
// test fits plans into windows and reads the scale and the shift of the lowest corner. The others
// build the data chain, either through viewBlockData or by hand, and pass the definitions to
// readViewDefinition, so writer and reader are held to one group order. The last one walks the
// chain itself, since it counts stored points.
ViewSegment segmentOf(Point3 a, Point3 b) {
  ViewSegment s;
  s.start = a;
  s.end = b;
  return s;
}

// A side takes part in the fit when both the view and the window have a length there, and the
// smaller ratio wins. For "both sides" the window is 200 by 100 and the view 100 by 200, so the
// ratios are 2 and 0.5 and the scale is 0.5. With "no width" only the height counts: 200 / 50 = 4.
// A window with one flat side gives real size, as does a view that is a point.
TEST_F(ViewOutputTest, PlacementFitsByTheSidesThatHaveALength) {
  struct Case {
    const char* name;
    Point3 a, b;       // the drawn view
    Point3 corner;     // the window's, from the insertion point (10, 20)
    double scale;
  };
  const Case cases[] = {
      {"both sides", {0, 0, 0}, {100, 200, 0}, {210, 120, 0}, 0.5},
      {"no height", {0, 5, 0}, {100, 5, 0}, {60, 120, 0}, 0.5},
      {"no width", {5, 0, 0}, {5, 50, 0}, {60, 220, 0}, 4.0},
      {"window without width", {0, 0, 0}, {100, 200, 0}, {10, 120, 0}, 1.0},
      {"window without height", {0, 0, 0}, {100, 200, 0}, {210, 20, 0}, 1.0},
      {"a point", {3, 3, 0}, {3, 3, 0}, {210, 120, 0}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewSegment s = segmentOf(c.a, c.b);
    const ViewPlacement placement = viewPlacement(&s, {10, 20, 0}, &c.corner);
    EXPECT_DOUBLE_EQ(placement.scale, c.scale);
    // The lowest corner of the view must land on the insertion point whatever the scale; the depth
    // of 7 goes in to show that the placed plan is flat.
    const Point3 low = placement.place({std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), 7.0});
    EXPECT_DOUBLE_EQ(low.x, 10.0);
    EXPECT_DOUBLE_EQ(low.y, 20.0);
    EXPECT_DOUBLE_EQ(low.z, 0.0);
  }
  // Without a window corner there is nothing to fit into, so the scale stays 1.
  ViewSegment s = segmentOf({-5, -5, 1}, {5, 5, 2});
  EXPECT_DOUBLE_EQ(viewPlacement(&s, {0, 0, 0}, nullptr).scale, 1.0);
}

TEST_F(ViewOutputTest, TheDefinitionReadsBackWithItsModes) {
  struct Case {
    const char* name;
    bool axonometric, broken, shadows;
  };
  const Case cases[] = {{"plain", false, false, false},
                        {"axonometric", true, false, true},
                        {"broken", false, true, false},
                        {"both", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSezione view;
    // A rotation with a shift fills both the direction rows and the translation, so a mix-up
    // between them would show.
    Matrix4 m;
    rotationMatrixZ(m, 0.3);
    m[3] = 5.0;
    m[11] = -2.0;
    view.viewMatrix = m;
    view.axonometricSection = c.axonometric;
    view.brokenSection = c.broken;
    view.brokenDepth = -40.0;
    view.brokenPoint = {1, 2, 3};
    rotationMatrixZ(view.axonometricMatrix, 1.1);
    ResbufPtr data = viewBlockData(view, true, c.shadows);
    ASSERT_NE(data, nullptr);
    CSezione read;
    // Starts as the opposite of the expected value, so the check passes only if the reader really
    // sets it.
    bool shadows = !c.shadows;
    ASSERT_TRUE(readViewDefinition(data.get(), read, shadows));
    EXPECT_EQ(shadows, c.shadows);
    EXPECT_EQ(read.axonometricSection, c.axonometric);
    EXPECT_EQ(read.brokenSection, c.broken);
    // All sixteen elements are compared although the bottom row is not stored; the reader has to
    // restore it.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(read.viewMatrix[i], m[i], 1e-12) << i;
    if (c.axonometric) {
      EXPECT_NEAR(read.axonometricMatrix[1], view.axonometricMatrix[1], 1e-12);
    }
    if (c.broken) {
      EXPECT_DOUBLE_EQ(read.brokenDepth, -40.0);
    }
  }
}

TEST_F(ViewOutputTest, AnIncompleteDefinitionIsRefused) {
  const Point3 r = {1, 0, 0};
  struct Case {
    const char* name;
    ResbufPtr data;
  };
  // Builds a definition by hand with a chosen number of points after the flags. The same point
  // serves for each row, because these cases depend on how many groups there are and not on their
  // values.
  auto groups = [&](int flags, int rows, bool withShadows) {
    ResbufChain chain;
    chain.add(-3).text(1001, "TRLVP$_$VISTASEZ-").integer(1070, flags);
    for (int i = 0; i < rows; ++i) chain.point(1010, r);
    if (withShadows) chain.integer(1070, 0);
    return chain.release();
  };
  // Each case stops the reader elsewhere: at the fourth matrix point, at the second matrix, at the
  // depth, and at the missing shadows group, which flags other than 0 require.
  Case cases[] = {{"three rows", groups(0, 3, true)},
                  {"axonometric without its matrix", groups(1, 4, true)},
                  {"broken without its depth", groups(2, 4, true)},
                  {"flags without the shadows flag", groups(1, 4, false)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSezione view;
    bool shadows = false;
    EXPECT_FALSE(readViewDefinition(c.data.get(), view, shadows));
  }
  // A plain definition may end right after its matrix; shadows then read as off, which is why the
  // variable starts as true.
  CSezione old;
  bool shadows = true;
  ResbufPtr noShadowsFlag = groups(0, 4, false);
  EXPECT_TRUE(readViewDefinition(noShadowsFlag.get(), old, shadows));
  EXPECT_FALSE(shadows);
}

// With 501 points the list runs from x 500 down to 0. Its first 500 reach down to x 1, so the
// oldest point, x 0, is dropped and the chain starts at 1. With 3 points nothing is dropped and it
// starts at 0.
TEST_F(ViewOutputTest, AtMostFiveHundredDimensionPointsAreStored) {
  for (int total : {3, 501}) {
    SCOPED_TRACE(total);
    CSezione view;
    for (int i = 0; i < total; ++i)
      view.dimensionPoints.reset(addUniquePoint(view.dimensionPoints.release(), {double(i), 0, 0}, false));
    ResbufPtr data = viewBlockData(view, false, false);
    ASSERT_NE(data, nullptr);
    int points = 0;
    double first = -1.0;
    for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 1001) {
        EXPECT_STREQ(rb->resval.rstring, "TRLVP$_$PUNTIQUOTE-");
      }
      if (rb->restype != 1011) continue;
      if (points++ == 0) first = rb->resval.rpoint[0];
    }
    EXPECT_EQ(points, std::min(total, 500));
    // The list holds the last point added first: the first 500 of it, in reverse order.
    EXPECT_DOUBLE_EQ(first, total == 3 ? 0.0 : 1.0);
  }
  // With neither a definition nor points there is no chain at all, not an empty one.
  CSezione empty;
  EXPECT_EQ(viewBlockData(empty, false, false), nullptr);
}

}  // namespace
}  // namespace trlv::test
