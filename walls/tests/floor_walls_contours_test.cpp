// Rooms traced on the floor walls model: contours around openings, T-junctions, pillars and
// functional lines, curved walls with their area correction, the face chain, the face
// queries and the openings as they lie on a face.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "transcript.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/openings/opening_outlines.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

// The tests draw walls, openings, pillars and functional lines, build the floor walls model from
// them and check its traces and face queries. The room tests mostly go through one helper, which
// finds the face nearest to a point and hands that face and its angle to the contour trace. Curved
// walls come back as a polygon of chords with a separate area correction, so the true area is the
// sum of the two. The last fixture draws nothing: it sets up one face and one opening by hand and
// checks how the opening's outline splits or notches a polygon.
struct Trace {
  PointList contour;
  double area = 0.0;        // of the polygon
  double correction = 0.0;  // of its curved faces
  bool closed = false;
};

class FloorContoursTest : public FloorWallsTest {
 protected:
  // Builds the model as the room calculation does and traces the room around the point.
  Trace traceRoomAt(const Point3& inside, bool splitJunctions = true) {
    // The model is local, so two traces in one test share the drawing but no faces; that lets the
    // junction test compare a split and an unsplit model.
    CFACCIATE model;
    model.build(false, false, nullptr);
    model.addPillars();
    if (splitJunctions) model.splitFacesAtJunctions();
    model.addFunctionalLines();
    Trace t;
    double angle = 0.0;
    WallFace* face = model.nearestFace(inside, angle);
    // Without a nearest face the result has a null contour and is not closed, so a test must check
    // closed before it reads the contour.
    if (face == nullptr) return t;
    t.contour.reset(model.traceClosedContour(face, angle, t.correction, true));
    // The trail left in the model, not the returned points, tells whether the trace closed: a
    // failed trace leaves it null. The area of an open trace stays 0.
    t.closed = model.contourTrail != nullptr;
    if (t.closed) t.area = polygonArea(t.contour.get());
    return t;
  }
  // The lines run end to end and meet in exactly equal corner points, counter-clockwise when x0 <
  // x1 and y0 < y1.
  void rectangleRoom(double x0, double y0, double x1, double y1) {
    wallLine({x0, y0, 0}, {x1, y0, 0});
    wallLine({x1, y0, 0}, {x1, y1, 0});
    wallLine({x1, y1, 0}, {x0, y1, 0});
    wallLine({x0, y1, 0}, {x0, y0, 0});
  }
};

TEST_F(FloorContoursTest, ARoomWithAWindowTracesItsFourCorners) {
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({150, 0, 0}, {400, 0, 0});
  wallLine({400, 0, 0}, {400, 300, 0});
  wallLine({400, 300, 0}, {0, 300, 0});
  wallLine({0, 300, 0}, {0, 0, 0});
  ads_name o;
  TagSpec w = window(100, 150, -30);  // the wall lies below the room
  opening(w, o);
  Trace t = traceRoomAt({200, 150, 0});
  ASSERT_TRUE(t.closed);
  // The window bridges the gap from x 100 to 150, so the two lower wall pieces count as one side
  // and the jambs add no corners.
  EXPECT_EQ(countNodes(t.contour.get()), 4);
  EXPECT_NEAR(t.area, 120000.0, 1e-6);
}

// Two rooms side by side: the middle wall ends inside the outer walls' faces.
TEST_F(FloorContoursTest, ATJunctionTurnsOnceTheFacesAreSplit) {
  rectangleRoom(0, 0, 400, 300);
  wallLine({200, 0, 0}, {200, 300, 0});
  Trace t = traceRoomAt({100, 150, 0});
  ASSERT_TRUE(t.closed);
  EXPECT_EQ(countNodes(t.contour.get()), 4);
  // The middle wall at x = 200 halves the room of 400 by 300, which leaves 200 * 300 = 60000.
  EXPECT_NEAR(t.area, 60000.0, 1e-6);
  Trace unsplit = traceRoomAt({100, 150, 0}, false);
  // The unsplit trace may stay open or close with another area; only a closed contour of the
  // correct area is ruled out.
  EXPECT_FALSE(unsplit.closed && std::fabs(unsplit.area - 60000.0) < 1.0) << "without the split the trace runs past the junction";
}

TEST_F(FloorContoursTest, AFunctionalLineSplitsARoom) {
  rectangleRoom(0, 0, 400, 300);
  Groups g;
  g.text(RTDXF0, "LINE").text(8, "TRLV2DFUNL$0").point(10, {250, 0, 0}).point(11, {250, 300, 0});
  ads_name f;
  ASSERT_TRUE(makeEntity(g.take(), f));
  // The line at x = 250 leaves 250 * 300 = 75000 on its left and 150 * 300 = 45000 on its right.
  struct Case {
    Point3 inside;
    double area;
  } cases[] = {{{100, 150, 0}, 75000.0}, {{300, 150, 0}, 45000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside.x);
    Trace t = traceRoomAt(c.inside);
    ASSERT_TRUE(t.closed);
    EXPECT_NEAR(t.area, c.area, 1e-6);
  }
}

// A wall of two sides (y = 0 and y = 30) stops on both sides of a pillar wider than the
// wall; the room below runs around the pillar's lower side.
TEST_F(FloorContoursTest, WallsEndingOnAPillarCloseTheRoomAroundIt) {
  for (double y : {0.0, 30.0}) {
    wallLine({0, y, 0}, {700, y, 0});
    wallLine({760, y, 0}, {1000, y, 0});
  }
  wallLine({0, -500, 0}, {1000, -500, 0});
  wallLine({0, -500, 0}, {0, 0, 0});
  wallLine({1000, -500, 0}, {1000, 0, 0});
  ads_name p;
  pillar(square(700, -15, 760, 45), p);
  Trace t = traceRoomAt({500, -250, 0});
  ASSERT_TRUE(t.closed);
  // Besides the four outer corners, the contour steps around the pillar at (700,0), (700,-15),
  // (760,-15) and (760,0). The pillar reaches 15 into the room over a width of 60, which takes 900
  // off the area.
  EXPECT_EQ(countNodes(t.contour.get()), 8);
  EXPECT_NEAR(t.area, 500000.0 - 60.0 * 15.0, 1e-6);
}

TEST_F(FloorContoursTest, AFreeStandingPillarKeepsItsOwnFaces) {
  rectangleRoom(0, 0, 400, 300);
  ads_name p;
  pillar(square(100, 100, 130, 130), p);
  CFACCIATE model;
  model.build(false, false, nullptr);
  model.addPillars();
  // The pillar's faces stay on a list of their own, so the count of the room's wall faces does not
  // change.
  EXPECT_EQ(countNodes(model.pillarFaces), 4);
  EXPECT_EQ(countNodes(model.faces), 4);
}

// A room of a straight wall and a half circle of radius 100: the chords and the area
// between them and the arc make up the half disc.
TEST_F(FloorContoursTest, ACurvedRoomGivesChordsAndTheirAreaCorrection) {
  wallLine({-100, 0, 0}, {100, 0, 0});
  wallArc({0, 0, 0}, 100, 0.0, piValue);
  Trace t = traceRoomAt({0, 50, 0});
  ASSERT_TRUE(t.closed);
  EXPECT_GT(countNodes(t.contour.get()), 4) << "the arc comes as chord points";
  EXPECT_GT(t.correction, 0.0) << "positive for a counter-clockwise contour";
  // The chords cut segments off the half disc and the correction gives them back, so the sum is
  // exact whatever the number of chords.
  EXPECT_NEAR(t.area + t.correction, piValue * 100 * 100 / 2, 1e-6);
  for (const PointNode* p = t.contour.get(); p != nullptr; p = p->next) {
    // Points at y = 0 are the ends where the arc meets the straight wall, and one of them may
    // begin the straight edge, so only the points above are required to carry the arc code.
    if (std::fabs(p->point.y) > 1e-9) {
      EXPECT_EQ(p->edgeCode, kEdgeArc);
    }
  }
}

TEST_F(FloorContoursTest, AFaceChainAroundACircle) {
  wallArc({0, 0, 0}, 100, 0.0, piValue);
  wallArc({0, 0, 0}, 100, piValue, 0.0);
  for (int chords : {0, 12}) {
    SCOPED_TRACE(chords);
    CFACCIATE model;
    model.build(false, false, nullptr);
    double correction = 0.0;
    PointList chain(model.traceFaceChain(model.faces, correction, chords, true, 10.0));
    ASSERT_NE(chain, nullptr);
    // With 0 no number of chords is prescribed, so the node count is checked only for 12.
    if (chords > 1) {
      EXPECT_EQ(countNodes(chain.get()), chords);
    }
    // Both divisions must give the full disc: fewer chords make a smaller polygon and a larger
    // correction.
    EXPECT_NEAR(polygonArea(chain.get()) + correction, piValue * 100 * 100, 1e-6);
    EXPECT_EQ(model.faces, nullptr) << "the chained faces moved to the scratch list";
  }
}

TEST_F(FloorContoursTest, AnOpenChainGoesBackUnlessKeptOpen) {
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({100, 0, 0}, {100, 100, 0});
  for (bool keepOpen : {false, true}) {
    SCOPED_TRACE(keepOpen);
    CFACCIATE model;
    model.build(true, false, nullptr);
    double correction = 0.0;
    PointList chain(model.traceFaceChain(model.faces, correction, 0, keepOpen, -1.0));
    // Two faces joined at (100,0) give three points, and these are returned whether or not the
    // chain is kept open. The flag decides only if the faces stay off the model's list.
    EXPECT_EQ(countNodes(chain.get()), 3);
    EXPECT_EQ(countNodes(model.faces), keepOpen ? 0 : 2);
  }
}

// A room whose boundary runs into a closed loop beside it: the trace meets the loop's face
// again instead of coming back to its start.
TEST_F(FloorContoursTest, AFaceMetTwiceIsAContourRecognitionError) {
  wallLine({0, 0, 0}, {0, -100, 0});
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({100, 0, 0}, {100, 100, 0});
  wallLine({100, 100, 0}, {0, 0, 0});
  CFACCIATE model;
  model.build(true, false, nullptr);
  WallFace* stick = nullptr;
  for (WallFace* f = model.faces; f != nullptr; f = f->next) {
    if (f->start.y == -100 || f->end.y == -100) stick = f;
  }
  ASSERT_NE(stick, nullptr);
  // The direction in which the model built the face is not assumed. The first swap, if needed,
  // puts the free tip (0,-100) at the start, and the second turns the face so that it starts at
  // (0,0), the corner it shares with the triangle.
  if (stick->start.y != -100) std::swap(stick->start, stick->end);
  std::swap(stick->start, stick->end);  // the trace starts from the loop's corner
  double angle = 0.0, correction = 0.0;
  PointList open(model.traceClosedContour(stick, angle, correction, true));
  EXPECT_EQ(model.contourTrail, nullptr);
  EXPECT_NE(trlvhost::transcript().text().find("Contour recognition error"), std::string::npos) << trlvhost::transcript().text();
}

TEST_F(FloorContoursTest, NearestAndOppositeFaces) {
  wallLine({0, 0, 0}, {400, 0, 0});
  wallLine({0, 30, 0}, {400, 30, 0});
  CFACCIATE model;
  model.build(true, false, nullptr);
  double angle = 0.0;
  WallFace* near = model.nearestFace({200, -50, 0}, angle);
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->start.y, 0.0);
  // The point lies 50 below the face, so the direction is straight down, 270 degrees.
  EXPECT_NEAR(angle, 1.5 * piValue, 1e-9) << "from the face towards the point";
  // A point on the face has no side to look from, so callers must be ready for null even where
  // walls exist.
  EXPECT_EQ(model.nearestFace({200, 30, 0}, angle), nullptr) << "a point on a face";
  double distance = 0.0;
  WallFace* across = model.oppositeFace({200, 0, 0}, near, distance, angle, true);
  ASSERT_NE(across, nullptr);
  EXPECT_EQ(across->start.y, 30.0);
  EXPECT_NEAR(distance, 30.0, 1e-9);
  EXPECT_NEAR(angle, piValue / 2, 1e-9);
  // The two faces are 30 apart, so a limit of 20 rules out the only candidate.
  model.maxWallThickness = 20.0;
  EXPECT_EQ(model.oppositeFace({200, 0, 0}, near, distance, angle, true), nullptr) << "thicker than a wall";
}

TEST_F(FloorContoursTest, OpeningsOnAFace) {
  TagSpec w = window(100, 150);
  w.outlines = {{{100, 0, 0}, {150, 0, 0}, {150, 0, 200}}, {{100, 30, 0}, {150, 30, 0}, {150, 30, 200}}};
  ads_name o;
  opening(w, o);
  std::unique_ptr<OpeningTag, decltype(&freeOpeningTags)> tag(readOpeningTag(o), freeOpeningTags);
  ASSERT_NE(tag, nullptr);
  const Point3 sideA[2] = {{0, 30, 0}, {400, 30, 0}};
  const Point3 sideB[2] = {{0, 0, 0}, {400, 0, 0}};
  // These compare pointers: the function returns the tag's own outline, not a copy, so the result
  // lives only as long as the tag.
  EXPECT_EQ(openingOutlineOnFace(sideA, tag.get()), tag->cutA);
  EXPECT_EQ(openingOutlineOnFace(sideB, tag.get()), tag->cutB);
  // The fraction is the share of the opening's width of 50 that the segment covers: up to x = 120
  // it is 20 / 50 = 0.4, and from x = 140 it is 10 / 50 = 0.2.
  struct Case {
    const char* name;
    Point3 a, b;
    double fraction;
  } cases[] = {
      {"whole opening on the segment", {0, 0, 0}, {400, 0, 0}, 1.0},
      {"segment ends inside the opening", {0, 0, 0}, {120, 0, 0}, 0.4},
      {"segment starts inside it, other side", {140, 30, 0}, {400, 30, 0}, 0.2},
      {"segment beside the opening", {200, 0, 0}, {400, 0, 0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(openingFractionOnSegment(tag.get(), c.a, c.b), c.fraction, 1e-9);
  }
}

TEST_F(FloorContoursTest, AnOpenContourIsShownRedWithItsMessage) {
  PointList open(newPointNode(0, 0, 0, 1, 0, 0, 0));
  appendPoint(&open.get()->next, {100, 0, 0}, 1, 0, 0);
  drawContour(open.get(), 1, true);
  EXPECT_NE(trlvhost::transcript().text().find("The selected contour is not closed"), std::string::npos);
}

// A face 400 long and 300 high in its plane frame, with one opening whose outline on the
// face (side B) is given; the polygons and outlines as the 3D mesh hands them over.
class FacePolygonsTest : public FloorWallsTest {
 protected:
  void SetUp() override {
    FloorWallsTest::SetUp();
    m_tag.kind = kOpeningStraight;
    // P1 and P2 lie on the side at y = 30, P3 and P4 on the side at y = 0. The face runs along the
    // latter, which is why the tests fill cutB.
    m_tag.P1 = {100, 30, 0}, m_tag.P2 = {150, 30, 0}, m_tag.P3 = {100, 0, 0}, m_tag.P4 = {150, 0, 0};
    m_face.start = {0, 0, 0};
    m_face.end = {400, 0, 0};
  }
  void TearDown() override {
    // A cut that used the opening has already left this list null. The tag is a member of the
    // fixture, so only the references to it and its outline are released here.
    freeOpeningRefs(m_face.openings);
    m_face.openings = nullptr;
    m_tag.cutB = freePoints(m_tag.cutB);
    FloorWallsTest::TearDown();
  }
  // The caller gets a bare node chain and must hand it on to an owner, such as a contour, the
  // tag's outline or the cutting function.
  static PointNode* polygon(const Points& points) {
    PointNode* head = nullptr;
    for (const Point3& p : points) appendPoint(&head, p, 1, 0, 0);
    return head;
  }
  // Frees the previous outline and reference before setting new ones, so a loop can call it for
  // each case, including after a cut that used the reference up.
  void withOutline(const Points& outline) {
    m_tag.cutB = freePoints(m_tag.cutB);
    m_tag.cutB = polygon(outline);
    freeOpeningRefs(m_face.openings);
    m_face.openings = new OpeningRef{&m_tag, nullptr};
  }
  OpeningTag m_tag;
  WallFace m_face;
};

TEST_F(FacePolygonsTest, AnOpeningFromBottomToTopSplitsTheFace) {
  // The outline passes the face's lower and upper edge by 10, so it crosses the polygon completely
  // and leaves the pieces x 0 to 100 and 150 to 400.
  withOutline(square(100, -10, 150, 310));
  ContourList pieces(splitFacePolygonsAtOpenings(newContour(polygon(square(0, 0, 400, 300))), &m_face));
  ASSERT_EQ(countNodes(pieces.get()), 2);
  std::vector<double> areas;
  for (ContourNode* c = pieces.get(); c != nullptr; c = c->next) areas.push_back(polygonArea(c->head));
  // Sorting keeps the test independent of the order in which the pieces are listed.
  std::sort(areas.begin(), areas.end());
  EXPECT_NEAR(areas[0], 100.0 * 300, 1e-6);
  EXPECT_NEAR(areas[1], 250.0 * 300, 1e-6);
  EXPECT_EQ(m_face.openings, nullptr) << "the opening was used";
}

TEST_F(FacePolygonsTest, NotchesAndHoles) {
  struct Case {
    const char* name;
    Points outline;
    double area;
    bool stillReferenced;
  } cases[] = {
      {"a door reaching the floor is a notch", square(100, -10, 150, 200), 120000.0 - 50 * 200, false},
      {"a window inside the wall stays for a hole", square(100, 50, 150, 200), 120000.0, true},
      {"an opening beside the face changes nothing", square(500, 50, 550, 200), 120000.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    withOutline(c.outline);
    // The split runs first and must leave the reference in place, because the cut below finds the
    // opening through it.
    ContourList unsplit(splitFacePolygonsAtOpenings(newContour(polygon(square(0, 0, 400, 300))), &m_face));
    EXPECT_EQ(countNodes(unsplit.get()), 1) << "no opening crosses it from edge to edge";
    PointList cut(cutOpeningsFromFace(polygon(square(0, 0, 400, 300)), &m_face));
    EXPECT_NEAR(polygonArea(cut.get()), c.area, 1e-6);
    // A reference that remains marks an opening not yet worked into the polygon. That holds for
    // the window inside the wall and also for the opening that misses the face.
    EXPECT_EQ(m_face.openings != nullptr, c.stillReferenced);
  }
}

}  // namespace
}  // namespace trlv::test
