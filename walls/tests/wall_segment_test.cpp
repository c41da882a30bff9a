// The wall segment: its side geometry for each justification, the mitre of two segments, the
// segment that follows another, its entities and its preview.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "ed/drawn_geometry.h"
#include "walls/drawing/wall_segment.h"
#include "walls/editing/wall_side_data.h"

namespace trlv::test {
namespace {

constexpr double kPi = std::numbers::pi;
// Absolute, in drawing units for points and in sine and cosine for angles; the expected values are
// worked out in double as well, so only rounding has to fit in it.
constexpr double kTol = 1e-9;

void expectPoint(const Point3& p, double x, double y, double z, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(p.x, x, kTol);
  EXPECT_NEAR(p.y, y, kTol);
  EXPECT_NEAR(p.z, z, kTol);
}

// The same direction, whole turns apart.
void expectAngle(double actual, double expected, const char* what) {
  // Comparing cosine and sine makes 0 and a whole turn equal. Both are needed: the cosine alone
  // would accept an angle of the wrong sign.
  SCOPED_TRACE(what);
  EXPECT_NEAR(std::cos(actual), std::cos(expected), kTol);
  EXPECT_NEAR(std::sin(actual), std::sin(expected), kTol);
}

// A straight segment drawn from start to end with the thicknesses, centre justification.
void straight(TRLV_MUROJ& s, Point3 start, Point3 end, double thickness, double endThickness) {
  // The start point and thicknesses have to be in the segment before the call, which is handed
  // only the end point, the justification and the elevation.
  s.axisStart = start;
  s.startThickness = thickness;
  s.endThickness = endThickness;
  setStraightSides(end, s, WallJustification::Centre, 0.0);
}

// A curved segment about the centre drawn from start to end, centre justification.
void curved(TRLV_MUROJ& s, Point3 centre, Point3 start, Point3 end, double thickness,
            bool anticlockwise) {
  s.kind = TRLV_MUROJ::kCurved;
  s.anticlockwise = anticlockwise;
  s.axisStart = start;
  s.startThickness = s.endThickness = thickness;
  // Both sides need the centre before setArcSides, which gets no centre of its own; the drawn
  // radius is then the distance from the centre to the start point. The two thicknesses are set
  // equal, so a test that wants them different must change one afterwards.
  s.side1.centre = s.side2.centre = centre;
  setArcSides(start, end, s, WallJustification::Centre);
}

TEST(WallSegmentTest, StraightSidesLieOnTheJustifiedSideOfTheDrawnLine) {
  struct Case {
    const char* name;
    WallJustification justification;
    double startThickness, endThickness;
    Point3 end;  // drawn from the origin
    Point3 side1Start, side1End, side2Start, side2End;
  };
  // Side 1 lies on the right of the drawing direction, which is +x when drawing up. Left
  // justification puts side 2 on the drawn line and side 1 a full thickness to the right, right
  // justification the reverse, and centre gives half to each. Each end uses its own thickness: the
  // centred taper stands 30 / 2 = 15 off the line at x = 0 and 10 / 2 = 5 at x = 100.
  const Case cases[] = {
      {"left, drawn up", WallJustification::Left, 30, 30, {0, 100, 0},
       {30, 0}, {30, 100}, {0, 0}, {0, 100}},
      {"centre, drawn up", WallJustification::Centre, 30, 30, {0, 100, 0},
       {15, 0}, {15, 100}, {-15, 0}, {-15, 100}},
      {"right, drawn up", WallJustification::Right, 30, 30, {0, 100, 0},
       {0, 0}, {0, 100}, {-30, 0}, {-30, 100}},
      {"left, tapering 30 to 10", WallJustification::Left, 30, 10, {100, 0, 0},
       {0, -30}, {100, -10}, {0, 0}, {100, 0}},
      {"centre, tapering 30 to 10", WallJustification::Centre, 30, 10, {100, 0, 0},
       {0, -15}, {100, -5}, {0, 15}, {100, 5}},
      {"right, tapering 30 to 10", WallJustification::Right, 30, 10, {100, 0, 0},
       {0, 0}, {100, 0}, {0, 30}, {100, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLV_MUROJ s;
    s.startThickness = c.startThickness;
    s.endThickness = c.endThickness;
    // The points given have z = 0, so the 50 expected at all four corners can come only from the
    // elevation argument.
    setStraightSides(c.end, s, c.justification, 50.0);
    expectPoint(s.side1.start, c.side1Start.x, c.side1Start.y, 50, "side 1 start");
    expectPoint(s.side1.end, c.side1End.x, c.side1End.y, 50, "side 1 end");
    expectPoint(s.side2.start, c.side2Start.x, c.side2Start.y, 50, "side 2 start");
    expectPoint(s.side2.end, c.side2End.x, c.side2End.y, 50, "side 2 end");
  }
}

// Seen along the drawing direction, the right-hand side is the outer one when drawn anticlockwise
// and the inner one when drawn clockwise. Left justification keeps side 2 on the drawn radius 100,
// so side 1 gets 100 + 30 = 130 anticlockwise but 100 - 30 = 70 clockwise.
TEST(WallSegmentTest, CurvedSidesKeepSideOneOnTheRightAndRunAnticlockwise) {
  struct Case {
    const char* name;
    WallJustification justification;
    bool anticlockwise;
    double side1Radius, side2Radius;
  };
  // Drawn about the origin through 90 degrees, radius 100, thickness 30: anticlockwise from
  // (100,0) to (0,100), clockwise the other way; either way the sides read 0 to 90 degrees.
  const Case cases[] = {
      {"left, anticlockwise", WallJustification::Left, true, 130, 100},
      {"centre, anticlockwise", WallJustification::Centre, true, 115, 85},
      {"right, anticlockwise", WallJustification::Right, true, 100, 70},
      {"left, clockwise", WallJustification::Left, false, 70, 100},
      {"centre, clockwise", WallJustification::Centre, false, 85, 115},
      {"right, clockwise", WallJustification::Right, false, 100, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLV_MUROJ s;
    s.kind = TRLV_MUROJ::kCurved;
    s.anticlockwise = c.anticlockwise;
    s.startThickness = 30;
    Point3 a{100, 0, 0}, b{0, 100, 0};
    // Clockwise cases swap the end points, yet the angles must still read 0 to 90 degrees. For a
    // clockwise segment the drawn start is therefore at secondAngle and the drawn end at
    // firstAngle, which the joining tests below depend on.
    setArcSides(c.anticlockwise ? a : b, c.anticlockwise ? b : a, s, c.justification);
    EXPECT_NEAR(s.side1.radius, c.side1Radius, kTol);
    EXPECT_NEAR(s.side2.radius, c.side2Radius, kTol);
    for (const SegmentSide* side : {&s.side1, &s.side2}) {
      expectAngle(side->firstAngle, 0, "first angle");
      expectAngle(side->secondAngle, kPi / 2, "second angle");
    }
  }
}

TEST(WallSegmentTest, StraightSegmentsMitreAtTheCrossingOfTheirSides) {
  TRLV_MUROJ older, newer;
  straight(older, {0, 0, 0}, {100, 0, 0}, 20, 20);
  straight(newer, {100, 0, 0}, {100, 100, 0}, 20, 20);
  // The newer segment goes first, and both are changed. Side 1 of the old runs along y = -10 and
  // side 1 of the new along x = 110, so both move to (110, -10); the inner sides y = 10 and x = 90
  // meet at (90, 10).
  JoinWallSegments(newer, older);
  expectPoint(older.side1.end, 110, -10, 0, "outer side of the old");
  expectPoint(newer.side1.start, 110, -10, 0, "outer side of the new");
  expectPoint(older.side2.end, 90, 10, 0, "inner side of the old");
  expectPoint(newer.side2.start, 90, 10, 0, "inner side of the new");
  expectPoint(newer.side1.end, 110, 100, 0, "the far end stays");
}

TEST(WallSegmentTest, CollinearSegmentsStartWhereTheOldOneEnds) {
  TRLV_MUROJ older, newer;
  straight(older, {0, 0, 0}, {100, 0, 0}, 20, 20);
  straight(newer, {100, 0, 0}, {200, 0, 0}, 30, 30);
  // Parallel sides have no crossing to mitre at. The new segment, 30 thick, would start at y = -15
  // and 15; it takes the old one's end points at -10 and 10 instead, and the old segment is left
  // as it was.
  JoinWallSegments(newer, older);
  expectPoint(newer.side1.start, 100, -10, 0, "side 1");
  expectPoint(newer.side2.start, 100, 10, 0, "side 2");
  expectPoint(older.side1.end, 100, -10, 0, "the old end stays");
}

TEST(WallSegmentTest, ALineAfterAnArcMeetsItsCircleNearerTheLinesStart) {
  struct Case {
    const char* name;
    bool anticlockwise;  // of the arc
    Point3 arcStart, arcEnd, lineEnd;
    double side1Radius, side2Radius;
    double side1X, side2X;  // the line's sides are x = const (drawn up) or y = const
    bool vertical;
  };
  // The arc about the origin, radius 100, thickness 20, centre justification.
  const Case cases[] = {
      {"anticlockwise, then up", true, {100, 0, 0}, {0, 100, 0}, {0, 200, 0}, 110, 90, 10, -10, true},
      {"clockwise, then along x", false, {0, 100, 0}, {100, 0, 0}, {200, 0, 0}, 90, 110, -10, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLV_MUROJ older, newer;
    curved(older, {0, 0, 0}, c.arcStart, c.arcEnd, 20, c.anticlockwise);
    straight(newer, c.arcEnd, c.lineEnd, 20, 20);
    JoinWallSegments(newer, older);
    const double offsets[2] = {c.side1X, c.side2X};
    const double radii[2] = {c.side1Radius, c.side2Radius};
    const SegmentSide* lines[2] = {&newer.side1, &newer.side2};
    const SegmentSide* arcs[2] = {&older.side1, &older.side2};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "side 1" : "side 2");
      // A side's line cuts the circle at two points, plus and minus this distance, and the one
      // nearer the line's start is expected. For the first case side 1 gives sqrt(110 * 110 - 10 *
      // 10), about 109.54, so the line starts at (10, 109.54) and not at (10, -109.54).
      double along = std::sqrt(radii[i] * radii[i] - offsets[i] * offsets[i]);
      Point3 meet = c.vertical ? Point3{offsets[i], along, 0} : Point3{along, offsets[i], 0};
      expectPoint(lines[i]->start, meet.x, meet.y, 0, "the line starts on the circle");
      // The joint is at the arc's drawn end: secondAngle when anticlockwise, firstAngle when
      // clockwise. The other angle is the drawn start and must not move.
      double end = c.anticlockwise ? arcs[i]->secondAngle : arcs[i]->firstAngle;
      double kept = c.anticlockwise ? arcs[i]->firstAngle : arcs[i]->secondAngle;
      expectAngle(end, std::atan2(meet.y, meet.x), "the arc ends there");
      expectAngle(kept, c.anticlockwise ? 0 : kPi / 2, "the arc's start stays");
    }
  }
}

TEST(WallSegmentTest, AnArcAfterALineCutsTheLineNearerItsStart) {
  TRLV_MUROJ older, newer;
  straight(older, {0, 0, 0}, {100, 0, 0}, 20, 20);
  const Point3 centre{150, 50, 0};
  // The arc's radius is the distance from (150, 50) to (100, 0), about 70.71, and its end point is
  // placed at that same distance straight to the right of the centre, at angle 0.
  curved(newer, centre, {100, 0, 0}, {150 + 50 * std::sqrt(2.0), 50, 0}, 20, true);
  double d = 50 * std::sqrt(2.0);
  JoinWallSegments(newer, older);
  const double lineY[2] = {-10, 10};
  const double radii[2] = {d + 10, d - 10};
  SegmentSide* lines[2] = {&older.side1, &older.side2};
  SegmentSide* arcs[2] = {&newer.side1, &newer.side2};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "side 1" : "side 2");
    double dy = lineY[i] - centre.y;
    // The minus sign takes the crossing nearer the line's start at the origin. Side 1 has radius
    // 80.71 and dy = -60, which gives x of about 96.02, so the line is shortened; side 2 has
    // radius 60.71 and dy = -40, which gives about 104.33, so it is lengthened past 100.
    double x = centre.x - std::sqrt(radii[i] * radii[i] - dy * dy);
    expectPoint(lines[i]->end, x, lineY[i], 0, "the line ends on the circle");
    expectAngle(arcs[i]->firstAngle, std::atan2(dy, x - centre.x), "the arc starts there");
    expectAngle(arcs[i]->secondAngle, 0, "the arc's end stays");
  }
}

TEST(WallSegmentTest, TwoArcsAreLeftAlone) {
  TRLV_MUROJ older, newer;
  curved(older, {0, 0, 0}, {100, 0, 0}, {0, 100, 0}, 20, true);
  curved(newer, {0, 200, 0}, {0, 100, 0}, {-100, 200, 0}, 20, false);
  // Copies, because the join works on the segments themselves. The angles compared are those at
  // the joint (0, 100): the older arc, anticlockwise, ends at its secondAngle, and the newer one,
  // clockwise, starts at its own. Exact equality is right here, as nothing may be recalculated.
  SegmentSide before1 = older.side1, before2 = newer.side1;
  JoinWallSegments(newer, older);
  EXPECT_EQ(older.side1.secondAngle, before1.secondAngle);
  EXPECT_EQ(newer.side1.secondAngle, before2.secondAngle);
}

TEST(WallSegmentTest, TheSegmentAfterACurvedOneIsStraightWithItsFlagsReset) {
  TRLV_MUROJ previous;
  curved(previous, {5, 5, 0}, {105, 5, 0}, {5, 105, 0}, 25, false);
  // Set after curved(), which makes both thicknesses 25; the two must differ to show that
  // continueFrom keeps them apart and does not start the new segment with the old end thickness.
  previous.endThickness = 12;
  previous.headAtStart = previous.headAtEnd = previous.closeWall = true;
  previous.layerName = "TRLV2DWALLS$0";
  previous.typeName = "Brick";
  // Any nonzero name will do. If it were carried over, rewriting the new segment's sides would
  // change the previous segment's entity.
  previous.side1Entity[0] = 7;
  TRLV_MUROJ next;
  next.continueFrom(previous);
  EXPECT_FALSE(next.isCurved());
  EXPECT_TRUE(next.anticlockwise);
  EXPECT_FALSE(next.headAtStart);
  EXPECT_FALSE(next.headAtEnd);
  EXPECT_FALSE(next.closeWall);
  EXPECT_EQ(next.side1Entity[0], 0) << "no side written yet";
  EXPECT_EQ(next.layerName, "TRLV2DWALLS$0");
  EXPECT_EQ(next.typeName, "Brick");
  EXPECT_EQ(next.startThickness, 25);
  EXPECT_EQ(next.endThickness, 12);
  EXPECT_EQ(next.side1.radius, previous.side1.radius);
  // This is the previous segment's own start point, not its end at (5, 105): continueFrom does not
  // advance along the old segment.
  expectPoint(next.axisStart, 105, 5, 0, "the start");
}

// The preview of a segment, its colour and what it draws.
std::vector<trlvhost::DrawnPrimitive> preview(TRLV_MUROJ& s) {
  trlvhost::CollectingWorldDraw draw;
  EXPECT_TRUE(s.worldDraw(&draw));
  return draw.takePrimitives();
}

TEST(WallSegmentTest, ThePreviewDrawsBothSidesAndTheHeadLineInYellow) {
  using Kind = trlvhost::DrawnPrimitive::Kind;
  TRLV_MUROJ line;
  straight(line, {0, 0, 0}, {100, 0, 0}, 20, 20);
  auto drawn = preview(line);
  // One primitive for each side, side 1 first, and no third one because neither head flag is set.
  ASSERT_EQ(drawn.size(), 2u);
  for (const auto& p : drawn) {
    EXPECT_EQ(p.kind, Kind::Polyline);
    EXPECT_EQ(p.color, 2);
    ASSERT_EQ(p.points.size(), 2u);
  }
  EXPECT_NEAR(drawn[0].points[1].y, -10, kTol) << "side 1 first";

  TRLV_MUROJ arc;
  // Drawn clockwise from (0, 100) to (100, 0), so side 1 is the inner one: radius 90, then 110 for
  // side 2.
  curved(arc, {0, 0, 0}, {0, 100, 0}, {100, 0, 0}, 20, false);
  arc.headAtStart = true;
  drawn = preview(arc);
  ASSERT_EQ(drawn.size(), 3u);
  const double radii[2] = {90, 110};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "side 1" : "side 2");
    ASSERT_EQ(drawn[i].kind, Kind::Arc);
    EXPECT_EQ(drawn[i].color, 2);
    EXPECT_NEAR(drawn[i].radius, radii[i], kTol);
    EXPECT_NEAR(drawn[i].center.distanceTo(AcGePoint3d(0, 0, 0)), 0, kTol);
    // An arc may be reported about a normal that points down, where the sweep counts the other
    // way; minus 90 degrees about -z is the same quarter as plus 90 about +z. Turning the sign
    // brings both forms to one value.
    double sweep = drawn[i].normal.z > 0 ? drawn[i].sweep : -drawn[i].sweep;
    EXPECT_NEAR(sweep, kPi / 2, kTol) << "a quarter, anticlockwise seen from above";
  }
  ASSERT_EQ(drawn[2].kind, Kind::Polyline);
  ASSERT_EQ(drawn[2].points.size(), 2u);
  EXPECT_NEAR(drawn[2].points[0].distanceTo(AcGePoint3d(0, 90, 0)), 0, kTol)
      << "drawn clockwise, the head crosses the second angle";
  EXPECT_NEAR(drawn[2].points[1].distanceTo(AcGePoint3d(0, 110, 0)), 0, kTol);
}

using WallSegmentEntitiesTest = ModuleDrawingTest;

// Returns the entity's data with the extended data of every application, which the "*" asks for.
// The pointer owns the whole chain, so the groups found in it are valid only while the caller
// keeps it.
ResbufPtr entityData(const ads_name entity) {
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>("*");
  return ResbufPtr(acdbEntGetX(entity, &apps));
}

void expectSideProperties(const ads_name entity, const char* type) {
  ResbufPtr data = entityData(entity);
  // ASSERT leaves only this helper; the calling test goes on with its next statement.
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(findGroup(data.get(), 0)->resval.rstring, type);
  EXPECT_STREQ(findGroup(data.get(), 8)->resval.rstring, "TRLV2DWALLS$0");
  resbuf* colour = findGroup(data.get(), 62);
  // A missing colour group and the value 256 both mean colour by layer, so either is accepted.
  EXPECT_TRUE(colour == nullptr || colour->resval.rint == 256);
  resbuf* wallType = findXDataApp(data.get(), xdata::kWallType);
  ASSERT_NE(wallType, nullptr);
  // The item right after the application name holds the wall type's name.
  EXPECT_STREQ(wallType->rbnext->resval.rstring, "Brick");
}

TEST_F(WallSegmentEntitiesTest, SidesAndHeadAreWrittenAtTheElevationWithTheWallType) {
  TRLV_MUROJ s;
  s.layerName = "TRLV2DWALLS$0";
  s.typeName = "Brick";
  s.headAtStart = true;
  straight(s, {0, 0, 0}, {100, 0, 0}, 20, 20);
  // The layer waits in this list until a wall needs it; makeWallSides must take its entry out,
  // which the empty list below checks.
  LayerRecordList pending(1);
  pending[0].name = "TRLV2DWALLS$0";
  ads_name head;
  // The sides were built at z = 0, so the 300 read back from the entities shows that the elevation
  // is applied when they are written.
  ASSERT_TRUE(makeWallSides(s, 300.0, pending, head));
  EXPECT_TRUE(pending.empty());
  for (const ads_name* e : {&s.side1Entity, &s.side2Entity, &head}) expectSideProperties(*e, "LINE");
  Point3 points[2];
  ASSERT_TRUE(getLinePoints(head, points));
  expectPoint(points[0], 0, -10, 300, "head from side 1");
  expectPoint(points[1], 0, 10, 300, "head to side 2");
  ASSERT_TRUE(getLinePoints(s.side2Entity, points));
  expectPoint(points[1], 100, 10, 300, "side 2 end");
}

TEST_F(WallSegmentEntitiesTest, RewritingTheSidesKeepsTheirOtherData) {
  TRLV_MUROJ s;
  s.layerName = "TRLV2DWALLS$0";
  s.typeName = "Brick";
  curved(s, {0, 0, 0}, {100, 0, 0}, {0, 100, 0}, 20, true);
  LayerRecordList pending;
  ads_name head;
  ASSERT_TRUE(makeWallSides(s, 0.0, pending, head));
  // The array is not initialised here, so makeWallSides itself has to clear the name when no head
  // is wanted, and a caller can test it for zero.
  EXPECT_EQ(head[0], 0) << "no head asked";
  expectSideProperties(s.side1Entity, "ARC");
  ArcData arc;
  ASSERT_TRUE(getArcData(s.side2Entity, arc));
  EXPECT_NEAR(arc.radius, 90, kTol);

  // Changes the segment in memory only; updateSideEntities then carries the values to the entities
  // already written. The last check shows that layer, colour and wall type survive the rewrite.
  s.side1.radius = 111;
  s.side1.firstAngle = 0.25;
  s.side1.secondAngle = 1.5;
  ASSERT_TRUE(updateSideEntities(s));
  ASSERT_TRUE(getArcData(s.side1Entity, arc));
  EXPECT_NEAR(arc.radius, 111, kTol);
  EXPECT_NEAR(arc.startAngle, 0.25, kTol);
  EXPECT_NEAR(arc.endAngle, 1.5, kTol);
  expectSideProperties(s.side1Entity, "ARC");
}

TEST_F(WallSegmentEntitiesTest, RewritingASideThatIsGoneFails) {
  TRLV_MUROJ s;
  // The geometry is complete but makeWallSides has not run, so there are no entities to rewrite;
  // the update must report failure and not create them.
  straight(s, {0, 0, 0}, {100, 0, 0}, 20, 20);
  EXPECT_FALSE(updateSideEntities(s)) << "never written";
}

}  // namespace
}  // namespace trlv::test
