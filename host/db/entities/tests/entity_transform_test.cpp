// transformBy of each kind: translate, rotate a quarter turn, mirror and scale.
#include <gtest/gtest.h>

#include <cmath>

#include "entity_samples.h"
#include "entity_test_support.h"
#include "testing/test_tolerances.h"

namespace enttest {
namespace {

// Coordinates computed through sines and cosines agree to this.
constexpr double kTol = trlvhost::test::kEntityRoundOff;

const AcGeMatrix3d kMove = AcGeMatrix3d::translation({10, 20, 0});
// Counter-clockwise seen from above: (x, y) goes to (-y, x).
const AcGeMatrix3d kQuarterTurn = AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis);
// About the Y axis: x becomes -x.
const AcGeMatrix3d kMirror = AcGeMatrix3d::mirroring({0, 0, 0}, {0, 1, 0});
// In a product the right factor acts first, so kQuarterTurn * kDouble scales and then turns.
const AcGeMatrix3d kDouble = AcGeMatrix3d::scaling(2.0);

// A default matrix is the identity, so this doubles x and leaves y and z alone. Such an uneven
// scale turns a circle into an ellipse, which no radius can describe; that is why arcs and circles
// must refuse it.
AcGeMatrix3d stretchX() {
  AcGeMatrix3d m;
  m(0, 0) = 2.0;
  return m;
}

void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

// Angles a whole turn apart are the same direction, so -pi/2 and 3pi/2 pass as equal.
void expectAngle(double actual, double expected) {
  double d = std::remainder(actual - expected, 2 * 3.141592653589793);
  EXPECT_NEAR(d, 0.0, kTol);
}

// One row: what to build, the transform, the status it must return and how to judge the result. A
// refused transform needs no check of its own, because the test then compares the entity with its
// state before.
struct Case {
  const char* name;
  EntityFactory make;
  AcGeMatrix3d xform;
  Acad::ErrorStatus status;
  std::function<void(AcDbEntity&)> check;  // null when the transform is refused
};

AcDbEntity* unitLine() { return new AcDbLine({1, 0, 0}, {2, 1, 0}); }
// Runs about (1,0) from (2,0) to (1,1).
AcDbEntity* quarterArc() { return new AcDbArc({1, 0, 0}, 1.0, 0.0, kHalfPi); }

// The cast is not checked at run time, so a row may use this only with a factory that makes a
// line. The same holds for the other helpers and the lambdas in the table.
void lineIs(AcDbEntity& e, const AcGePoint3d& start, const AcGePoint3d& end) {
  auto& line = static_cast<AcDbLine&>(e);
  expectPoint(line.startPoint(), start);
  expectPoint(line.endPoint(), end);
}

void arcIs(AcDbEntity& e, const AcGePoint3d& center, double radius, double start, double end) {
  auto& arc = static_cast<AcDbArc&>(e);
  expectPoint(arc.center(), center);
  EXPECT_NEAR(arc.radius(), radius, kTol);
  expectAngle(arc.startAngle(), start);
  expectAngle(arc.endAngle(), end);
}

// The upper half of the ellipse about (3, 0) with semi-axes 2 and 1, from (5, 0) to (1, 0).
AcDbEntity* halfEllipse() {
  return new AcDbEllipse({3, 0, 0}, AcGeVector3d::kZAxis, {2, 0, 0}, 0.5, 0.0, 2 * kHalfPi);
}

void ellipseEndsAre(AcDbEntity& e, const AcGePoint3d& start, const AcGePoint3d& end,
                    const AcGePoint3d& middle) {
  auto& ellipse = static_cast<AcDbEllipse&>(e);
  AcGePoint3d p;
  // ASSERT leaves only this helper, not the test that called it; the loop goes on with the next
  // row.
  ASSERT_EQ(ellipse.getStartPoint(p), Acad::eOk);
  expectPoint(p, start);
  ASSERT_EQ(ellipse.getEndPoint(p), Acad::eOk);
  expectPoint(p, end);
  // The half ellipse covers parameters 0 to pi, so pi/2 is its middle. It tells the right half
  // from the other one, which has the same ends.
  ASSERT_EQ(ellipse.getPointAtParam(kHalfPi, p), Acad::eOk);
  expectPoint(p, middle);
}

// The expected values are the source points carried through the matrix by hand. For the half
// ellipse turned and scaled, the start (5,0) doubles to (10,0) and turns to (0,10), the end (1,0)
// becomes (0,2), and the middle (3,1) becomes (6,2) and then (-2,6). For the arc turned, the
// centre (1,0) goes to (0,1) and both angles grow by pi/2.
const Case kCases[] = {
    {"line moved", unitLine, kMove, Acad::eOk, [](AcDbEntity& e) { lineIs(e, {11, 20, 0}, {12, 21, 0}); }},
    {"line turned", unitLine, kQuarterTurn, Acad::eOk, [](AcDbEntity& e) { lineIs(e, {0, 1, 0}, {-1, 2, 0}); }},
    {"line mirrored", unitLine, kMirror, Acad::eOk, [](AcDbEntity& e) { lineIs(e, {-1, 0, 0}, {-2, 1, 0}); }},
    {"line scaled", unitLine, kDouble, Acad::eOk, [](AcDbEntity& e) { lineIs(e, {2, 0, 0}, {4, 2, 0}); }},
    {"arc turned", quarterArc, kQuarterTurn, Acad::eOk,
     [](AcDbEntity& e) { arcIs(e, {0, 1, 0}, 1.0, kHalfPi, 2 * kHalfPi); }},
    // The image runs from (-1,1) back to (-2,0): counter-clockwise from pi/2 to pi.
    {"arc mirrored swaps its angles", quarterArc, kMirror, Acad::eOk,
     [](AcDbEntity& e) { arcIs(e, {-1, 0, 0}, 1.0, kHalfPi, 2 * kHalfPi); }},
    {"arc scaled", quarterArc, kDouble, Acad::eOk, [](AcDbEntity& e) { arcIs(e, {2, 0, 0}, 2.0, 0.0, kHalfPi); }},
    {"arc stretched is refused", quarterArc, stretchX(), Acad::eNotApplicable, nullptr},
    // The image is the same set of points: the mirrored normal keeps the parameters.
    {"elliptical arc mirrored keeps its ends", halfEllipse, kMirror, Acad::eOk,
     [](AcDbEntity& e) { ellipseEndsAre(e, {-5, 0, 0}, {-1, 0, 0}, {-3, 1, 0}); }},
    {"elliptical arc turned and scaled", halfEllipse, kQuarterTurn * kDouble, Acad::eOk,
     [](AcDbEntity& e) { ellipseEndsAre(e, {0, 10, 0}, {0, 2, 0}, {-2, 6, 0}); }},
    {"ellipse stretched is refused", halfEllipse, stretchX(), Acad::eNotApplicable, nullptr},
    {"circle stretched is refused", [] { return new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 1.0); },
     stretchX(), Acad::eNotApplicable, nullptr},
    {"polyline mirrored flips its bulges",
     [] {
       auto* p = new AcDbPolyline();
       // The sign of a bulge gives the side to which the arc bends along the direction of travel.
       // A mirror swaps the sides but keeps the vertex order, so 0.5 must become -0.5.
       p->addVertexAt(0, {1, 0}, 0.5);
       p->addVertexAt(1, {2, 0});
       return p;
     },
     kMirror, Acad::eOk,
     [](AcDbEntity& e) {
       auto& p = static_cast<AcDbPolyline&>(e);
       AcGePoint3d first;
       double bulge = 0.0;
       p.getPointAt(0, first);
       p.getBulgeAt(0, bulge);
       expectPoint(first, {-1, 0, 0});
       EXPECT_NEAR(bulge, -0.5, kTol);
     }},
    {"polyline with arcs stretched is refused",
     [] {
       auto* p = new AcDbPolyline();
       // A half circle stretched along x is no circular arc any more, and a bulge can describe
       // only circular arcs.
       p->addVertexAt(0, {0, 0}, 1.0);
       p->addVertexAt(1, {1, 0});
       return p;
     },
     stretchX(), Acad::eNotApplicable, nullptr},
    {"text turned", [] { return new AcDbText({1, 0, 0}, "A", AcDbObjectId::kNull, 2.0); }, kQuarterTurn,
     Acad::eOk,
     [](AcDbEntity& e) {
       auto& t = static_cast<AcDbText&>(e);
       // The insertion point is turned about the origin, not about the text, so (1,0) moves to
       // (0,1) while the height stays.
       expectPoint(t.position(), {0, 1, 0});
       expectAngle(t.rotation(), kHalfPi);
       EXPECT_NEAR(t.height(), 2.0, kTol);
     }},
    {"text mirrored is backward", [] { return new AcDbText({1, 0, 0}, "A"); }, kMirror, Acad::eOk,
     [](AcDbEntity& e) { EXPECT_TRUE(static_cast<AcDbText&>(e).isMirroredInX()); }},
    {"insert scaled and turned",
     [] {
       auto* r = new AcDbBlockReference();
       // Only the reference's own fields are checked, so no block of this name has to exist.
       r->setBlockName("B");
       r->setPosition({1, 0, 0});
       return r;
     },
     kQuarterTurn * kDouble, Acad::eOk,
     [](AcDbEntity& e) {
       auto& r = static_cast<AcDbBlockReference&>(e);
       // (1,0) doubles to (2,0) and then turns to (0,2).
       expectPoint(r.position(), {0, 2, 0});
       expectAngle(r.rotation(), kHalfPi);
       EXPECT_NEAR(r.scaleFactors().sx, 2.0, kTol);
       EXPECT_NEAR(r.scaleFactors().sy, 2.0, kTol);
     }},
    {"insert mirrored keeps its place through a negative scale",
     [] {
       auto* r = new AcDbBlockReference();
       r->setBlockName("B");
       r->setPosition({1, 0, 0});
       return r;
     },
     kMirror, Acad::eOk,
     [](AcDbEntity& e) {
       auto& r = static_cast<AcDbBlockReference&>(e);
       // The reference starts with unit scale and no rotation, so its transform is the bare
       // translation. Whole matrices are compared because one mirror can be stored in more than
       // one way: x scaled by -1 without rotation equals y scaled by -1 with a rotation of pi.
       AcGeMatrix3d expected = kMirror * AcGeMatrix3d::translation({1, 0, 0});
       EXPECT_TRUE(r.blockTransform().isEqualTo(expected));
     }},
    {"face turned", [] { return new AcDbFace({1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}); }, kQuarterTurn,
     Acad::eOk,
     [](AcDbEntity& e) {
       AcGePoint3d p;
       // Indices start at 0, so this is the third corner, (2,1), which turns to (-1,2).
       static_cast<AcDbFace&>(e).getVertexAt(2, p);
       expectPoint(p, {-1, 2, 0});
     }},
    {"solid moved", [] { return new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}); }, kMove, Acad::eOk,
     [](AcDbEntity& e) {
       AcGePoint3d p;
       // The fourth corner (1,1) moved by (10,20).
       static_cast<AcDbSolid&>(e).getPointAt(3, p);
       expectPoint(p, {11, 21, 0});
     }},
    {"hatch mirrored",
     [] {
       auto* h = new AcDbHatch();
       h->appendLoop(AcDbHatch::kExternal, {{1, 0}, {2, 0}, {2, 1}}, {});
       return h;
     },
     kMirror, Acad::eOk,
     [](AcDbEntity& e) {
       std::int32_t type = 0;
       std::vector<AcGePoint2d> vertices;
       std::vector<double> bulges;
       ASSERT_EQ(static_cast<AcDbHatch&>(e).getLoopAt(0, type, vertices, bulges), Acad::eOk);
       // The second vertex (2,0) is still the second after the mirror, so the order of the loop is
       // kept as well.
       expectPoint({vertices[1].x, vertices[1].y, 0}, {-2, 0, 0});
     }},
    {"viewport turned is refused", [] { return new AcDbViewport(); }, kQuarterTurn, Acad::eNotApplicable, nullptr},
    {"viewport moved", [] { return new AcDbViewport(); }, kMove, Acad::eOk,
     [](AcDbEntity& e) { expectPoint(static_cast<AcDbViewport&>(e).centerPoint(), {10, 20, 0}); }},
    {"dimension turned",
     [] { return new AcDbRotatedDimension(0.0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}); }, kQuarterTurn, Acad::eOk,
     [](AcDbEntity& e) {
       auto& d = static_cast<AcDbRotatedDimension&>(e);
       // The first extension line starts at the origin, which a turn leaves in place, so the
       // second one at (1,0) is the point that shows the turn.
       expectPoint(d.xLine2Point(), {0, 1, 0});
       expectAngle(d.rotation(), kHalfPi);
     }},
};

class EntityTransformTest : public EntityTest {};

TEST_F(EntityTransformTest, EachKindFollowsTheTransform) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> entity = make(c.make);
    // Taken before the transform, as text, because transformBy changes the entity in place.
    std::string before = describeFields(*entity, &db);
    ASSERT_EQ(entity->transformBy(c.xform), c.status);
    // A row with nullptr holds an empty std::function, which tests as false.
    if (c.check) {
      c.check(*entity);
    } else {
      EXPECT_EQ(describeFields(*entity, &db), before) << "a refused transform changed the entity";
    }
  }
}

// An arc mirrored still runs through the mirror images of its ends and its middle.
TEST_F(EntityTransformTest, MirroredArcPassesThroughTheMirroredPoints) {
  AcDbArc arc({3, 1, 0}, 2.0, 0.3, 2.0);
  AcGePoint3d start, end, mid;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  // 1.15 is halfway between the angles 0.3 and 2.0; an arc's parameter is its angle. The three
  // points are taken now because the mirror below changes the arc itself.
  arc.getPointAtParam(1.15, mid);
  ASSERT_EQ(arc.transformBy(kMirror), Acad::eOk);
  double param = 0.0;
  // Only membership is checked, since a mirrored arc may run from the image of its end to the
  // image of its start.
  EXPECT_EQ(arc.getParamAtPoint(kMirror * start, param), Acad::eOk);
  EXPECT_EQ(arc.getParamAtPoint(kMirror * end, param), Acad::eOk);
  // The rest of the same circle has the same two ends, so only the middle point proves that the
  // right part was kept.
  EXPECT_EQ(arc.getParamAtPoint(kMirror * mid, param), Acad::eOk);
}

}  // namespace
}  // namespace enttest
