// BREAK on each curve kind: one point (in two), two points (the part between goes), the
// circle's and the closed polyline's rules, and what cannot be broken.
#include <gtest/gtest.h>

#include <cmath>

#include "edapi.h"
#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

constexpr double kTol = 1e-9;  // exact inputs, rounding only

class BreakCommand : public trlvtest::CommandFixture {
 protected:
  // The lengths of the curves left, in drawing order.
  std::vector<double> lengths() {
    std::vector<double> out;
    for (const AcDbObjectId& id : entities()) {
      withEntity<AcDbCurve>(id, [&](const AcDbCurve& c) {
        double end = 0.0, length = 0.0;
        c.getEndParam(end);
        c.getDistAtParam(end, length);
        out.push_back(length);
      });
    }
    return out;
  }
};

TEST_F(BreakCommand, LineBetweenTwoPointsAndAtOne) {
  addLine({0, 0, 0}, {10, 0, 0});
  run({"BREAK", "2,0", "5,0"});
  EXPECT_EQ(lengths(), (std::vector<double>{2, 5}));
  // "@" is the pick point again: the line is cut in two there.
  run({"BREAK", "7,0.5", "@"});
  ASSERT_EQ(lengths().size(), 3u);
  EXPECT_NEAR(lengths()[1], 2, kTol);
  EXPECT_NEAR(lengths()[2], 3, kTol);
}

TEST_F(BreakCommand, FirstPointOptionAndPointsOffTheLine) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  // The points are taken to the nearest points of the line; beyond its end the end counts.
  run({"BREAK", "5,0", "F", "8,2", "12,0"});
  ASSERT_EQ(entities().size(), 1u);
  withEntity<AcDbLine>(id, [](const AcDbLine& l) { EXPECT_NEAR(l.endPoint().x, 8, kTol); });
}

TEST_F(BreakCommand, ArcKeepsItsEnds) {
  add(new AcDbArc({0, 0, 0}, 10.0, 0.0, M_PI));
  run({"BREAK", "10,0", "F", "0,10", "-10,0"});
  // From the start to the top remains; the top to the end went.
  ASSERT_EQ(entities().size(), 1u);
  withEntity<AcDbArc>(entities()[0], [](const AcDbArc& a) {
    EXPECT_NEAR(a.startAngle(), 0.0, kTol);
    EXPECT_NEAR(a.endAngle(), M_PI / 2, kTol);
  });
  run({"BREAK", "7.0710678,7.0710678", "@"});
  EXPECT_EQ(entities().size(), 2u);
}

TEST_F(BreakCommand, CircleBecomesTheArcThatRemains) {
  const AcDbObjectId circle = add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 5.0));
  run({"BREAK", "5,0", "@"});
  EXPECT_FALSE(circle.isErased());
  EXPECT_NE(trlvtest::transcriptText().find("Arc cannot be full 360 degrees."), std::string::npos);
  run({"BREAK", "5,0", "0,5"});
  EXPECT_TRUE(circle.isErased());
  ASSERT_EQ(kinds(), "ARC");
  // Counter-clockwise from the first point to the second is gone.
  withEntity<AcDbArc>(entities()[0], [](const AcDbArc& a) {
    EXPECT_NEAR(a.startAngle(), M_PI / 2, kTol);
    EXPECT_NEAR(a.endAngle(), 0.0, kTol);
  });
}

TEST_F(BreakCommand, PolylineWithArcAndWidths) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, {0, 0}, 0.0, 1.0, 3.0);
  pl->addVertexAt(1, {10, 0}, 1.0, 0.0, 0.0);  // a half circle to (10, 10)
  pl->addVertexAt(2, {10, 10});
  const AcDbObjectId id = add(pl);
  run({"BREAK", "5,0", "F", "5,0", "15,5"});
  ASSERT_EQ(entities().size(), 2u);
  withEntity<AcDbPolyline>(id, [](const AcDbPolyline& p) {
    ASSERT_EQ(p.numVerts(), 2u);
    double w0 = 0, w1 = 0;
    p.getWidthsAt(0, w0, w1);
    EXPECT_NEAR(w0, 1.0, kTol);
    EXPECT_NEAR(w1, 2.0, kTol);  // halfway along the tapered segment
  });
  withEntity<AcDbPolyline>(entities()[1], [](const AcDbPolyline& p) {
    ASSERT_EQ(p.numVerts(), 2u);
    AcGePoint2d start;
    p.getPointAt(0, start);
    EXPECT_NEAR(start.x, 15, kTol);
    EXPECT_NEAR(start.y, 5, kTol);
    double bulge = 0;
    p.getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), kTol);  // the last quarter of the half circle
  });
}

TEST_F(BreakCommand, ClosedPolylineOpensBetweenThePoints) {
  auto* pl = new AcDbPolyline();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)}) {
    pl->addVertexAt(pl->numVerts(), p);
  }
  pl->setClosed(true);
  const AcDbObjectId id = add(pl);
  run({"BREAK", "5,0", "@"});
  EXPECT_NE(trlvtest::transcriptText().find("Arc cannot be full 360 degrees."), std::string::npos);
  run({"BREAK", "5,0", "10,5"});
  withEntity<AcDbPolyline>(id, [](const AcDbPolyline& p) {
    EXPECT_FALSE(p.isClosed());
    double end = 0, length = 0;
    p.getEndParam(end);
    p.getDistAtParam(end, length);
    EXPECT_NEAR(length, 30, kTol);
  });
}

TEST_F(BreakCommand, OldStylePolylineGivesWayToItsPieces) {
  struct Case {
    const char* name;
    bool closed;
    const char* first;
    const char* second;
    std::vector<double> lengths;  // of the pieces left, in drawing order
  };
  const Case cases[] = {
      {"open, at one point", false, "5,0", "@", {5, 25}},
      {"open, between two points", false, "5,0", "10,5", {5, 15}},
      {"closed, between two points", true, "5,0", "10,5", {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pl = new AcDb2dPolyline(AcDb::k2dSimplePoly, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 2.0, c.closed);
    pl->setLayer("WALLS");
    const AcDbObjectId id = add(pl);
    run({"BREAK", c.first, c.second});
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(lengths(), c.lengths);
    for (const AcDbObjectId& piece : entities()) {
      withEntity<AcDb2dPolyline>(piece, [](const AcDb2dPolyline& p) {
        EXPECT_STREQ(p.layer(), "WALLS");
        EXPECT_NEAR(p.elevation(), 2.0, kTol);
        EXPECT_FALSE(p.isClosed());
      });
      ads_name name;
      ASSERT_EQ(acdbGetAdsName(name, piece), Acad::eOk);
      acdbEntDel(name);
    }
  }
}

TEST_F(BreakCommand, ObjectsThatCannotBeBroken) {
  const AcDbObjectId id = add(new AcDbPoint({1, 1, 0}));
  run({"BREAK", "1,1"});
  EXPECT_FALSE(id.isErased());
  EXPECT_NE(trlvtest::transcriptText().find("Cannot break this object."), std::string::npos);
}

TEST_F(BreakCommand, ByEntityNameFromCode) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  const ads_point p = {4, 0, 0};
  EXPECT_EQ(acedCommand(RTSTR, "_BREAK", RTENAME, name, RTPOINT, p, RTPOINT, p, 0), RTNORM);
  EXPECT_EQ(lengths(), (std::vector<double>{4, 6}));
  // A pick pair picks the entity at its point, which is the first break point.
  const ads_point at = {1, 0, 0}, second = {3, 0, 0};
  EXPECT_EQ(acedCommand(RTSTR, "_BREAK", RTLB, RTENAME, name, RTPOINT, at, RTLE, RTPOINT, second, 0), RTNORM);
  EXPECT_EQ(lengths(), (std::vector<double>{1, 6, 1}));
}

}  // namespace
