// LINE, ARC, CIRCLE and PLINE: their main paths, options and refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

// Feeds typed answers to the drawing commands and reads back what they leave in the drawing. The
// answers are consumed in order, so one list can hold several commands, and an option letter
// changes what the next answer means. Results are checked by entity kind and geometry, and
// refusals by an empty drawing and the message in the transcript.
constexpr double kTol = 1e-9;  // exact inputs, rounding only

class DrawCommands : public trlvtest::CommandFixture {};

TEST_F(DrawCommands, LineWithUndoAndClose) {
  // U takes back the segment to (10,10), so the next one starts again at (10,0). Left are
  // (0,0)-(10,0), (10,0)-(10,5), (10,5)-(0,5) and the closing line to (0,0).
  run({"LINE", "0,0", "10,0", "10,10", "U", "10,5", "0,5", "C"});
  EXPECT_EQ(kinds(), "LINE LINE LINE LINE");
  withEntity<AcDbLine>(entities()[3], [](const AcDbLine& l) {
    EXPECT_NEAR(l.endPoint().x, 0, kTol);
    EXPECT_NEAR(l.endPoint().y, 0, kTol);
  });
}

TEST_F(DrawCommands, LineTakesTheCurrentLayer) {
  // The M option makes the layer and also makes it current, which is why LINE picks it up.
  run({"-LAYER", "M", "PLAN", "", "LINE", "0,0", "1,1", ""});
  withEntity<AcDbLine>(entities()[0], [](const AcDbLine& l) { EXPECT_STREQ(l.layer(), "PLAN"); });
}

TEST_F(DrawCommands, ArcByThreePointsAndAboutACenter) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> answers;
    double cx, cy, r, start, end;
  };
  // Arcs are stored counter-clockwise, so both three-point cases end as 0 to pi. With a center,
  // the start point sets the radius and the end point gives only a direction: (0,5) still yields
  // radius 10. An included angle of -90 runs clockwise from 0 and is stored as 3*pi/2 to 0.
  const Case cases[] = {
      {"three points, counter-clockwise", {"ARC", "10,0", "0,10", "-10,0"}, 0, 0, 10, 0, M_PI},
      {"three points, clockwise", {"ARC", "-10,0", "0,10", "10,0"}, 0, 0, 10, 0, M_PI},
      {"start, center, end", {"ARC", "10,0", "C", "0,0", "0,5"}, 0, 0, 10, 0, M_PI / 2},
      {"center first", {"ARC", "C", "0,0", "0,10", "-1,0"}, 0, 0, 10, M_PI / 2, M_PI},
      {"included angle", {"ARC", "10,0", "C", "0,0", "A", "-90"}, 0, 0, 10, 3 * M_PI / 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& a : c.answers) input << a;
    trlvtest::runCommands();
    // The arcs of earlier cases stay in the drawing, so the last entity is the one just made.
    withEntity<AcDbArc>(entities().back(), [&](const AcDbArc& a) {
      EXPECT_NEAR(a.center().x, c.cx, kTol);
      EXPECT_NEAR(a.center().y, c.cy, kTol);
      EXPECT_NEAR(a.radius(), c.r, kTol);
      EXPECT_NEAR(a.startAngle(), c.start, kTol);
      EXPECT_NEAR(a.endAngle(), c.end, kTol);
    });
  }
}

TEST_F(DrawCommands, CollinearArcPointsMakeNothing) {
  run({"ARC", "0,0", "1,0", "2,0"});
  EXPECT_EQ(kinds(), "");
  EXPECT_NE(trlvtest::transcriptText().find("Invalid arc"), std::string::npos);
}

TEST_F(DrawCommands, CircleOptions) {
  run({"CIRCLE", "0,0", "5", "CIRCLE", "10,0", "D", "4", "CIRCLE", "2P", "0,0", "0,6",
       "CIRCLE", "3P", "0,0", "2,2", "4,0", "CIRCLE", "1,1", ""});
  // In order: the radius itself, diameter 4, two points 6 apart, three points around (2,0), and
  // the previous radius offered as the default.
  const double radii[] = {5, 2, 3, 2, 2};
  ASSERT_EQ(entities().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    withEntity<AcDbCircle>(entities()[i], [&](const AcDbCircle& c) { EXPECT_NEAR(c.radius(), radii[i], kTol); });
  }
}

TEST_F(DrawCommands, PlineWithArcsAndWidths) {
  run({"PLINE", "0,0", "W", "1", "3", "10,0", "A", "10,10", "U", "S", "15,5", "10,10", "L", "0,10", "C"});
  ASSERT_EQ(kinds(), "LWPOLYLINE");
  withEntity<AcDbPolyline>(entities()[0], [](const AcDbPolyline& p) {
    EXPECT_TRUE(p.isClosed());
    // The undone arc leaves no vertex, and closing sets a flag instead of repeating the first
    // point.
    ASSERT_EQ(p.numVerts(), 4u);
    double w0 = 0, w1 = 0, bulge = 0;
    p.getWidthsAt(0, w0, w1);
    EXPECT_NEAR(w0, 1, kTol);
    EXPECT_NEAR(w1, 3, kTol);
    p.getWidthsAt(1, w0, w1);
    EXPECT_NEAR(w0, 3, kTol);  // the ending width goes on
    p.getBulgeAt(1, bulge);
    // Bulge is the tangent of a quarter of the included angle: tan(180°/4) = 1.
    EXPECT_NEAR(bulge, 1.0, kTol);  // a half circle to the left through (15, 5)
  });
}

TEST_F(DrawCommands, PlineTangentArcAndLength) {
  // The first L goes back from arcs to lines, the second asks for a length, here 5.
  run({"PLINE", "0,0", "10,0", "A", "10,10", "L", "L", "5", ""});
  withEntity<AcDbPolyline>(entities()[0], [](const AcDbPolyline& p) {
    ASSERT_EQ(p.numVerts(), 4u);
    double bulge = 0;
    p.getBulgeAt(1, bulge);
    EXPECT_NEAR(bulge, 1.0, kTol);  // tangent to the first segment: a half circle
    AcGePoint2d end;
    p.getPointAt(3, end);
    EXPECT_NEAR(end.x, 5, kTol);  // on along the arc's end direction (west)
    EXPECT_NEAR(end.y, 10, kTol);
  });
}

TEST_F(DrawCommands, PlineOfOnePointMakesNothing) {
  run({"PLINE", "0,0", "U", ""});
  EXPECT_EQ(kinds(), "");
  EXPECT_NE(trlvtest::transcriptText().find("All segments already undone."), std::string::npos);
}

}  // namespace
