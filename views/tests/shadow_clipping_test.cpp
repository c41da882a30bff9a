// Shadow clipping: the tolerant point test, containment, the shadow of a caster on a receiver
// and the part of a shadow a nearer contour leaves visible.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/point_in_polygon.h"
#include "views/shadow_polygons.h"
#include "views/tests/shadow_test_polygons.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Areas of shadows built from exact corners agree to this (square units).
constexpr double kAreaTolerance = 1e-6;

// Tests the polygon operations that make shadows, from the tolerant point test through containment
// to casting and hiding. Outlines are linked lists of points; casting intersects a caster with a
// receiver, and hiding subtracts a nearer contour from the shadow, each giving a list of contour
// pieces. Both may insert crossing nodes into the polygon they work on or change its head, so the
// tests call them through a helper that hands the list over and takes it back. An empty result
// from hiding means that nothing was cut, which is also the answer for a fully covered shadow;
// containment tells the two apart.
class ShadowClipping : public ViewTest {};

// Every piece has three vertices or more and lies on its receiving plane z = depth.
void expectWholePiecesAtDepth(const ContourNode* pieces, double depth) {
  // An empty list passes without a single check, so callers test the number of pieces or their
  // area separately.
  for (; pieces != nullptr; pieces = pieces->next) {
    EXPECT_GE(countNodes(pieces->head), 3);
    for (const PointNode* v = pieces->head; v != nullptr; v = v->next)
      EXPECT_NEAR(v->point.z, depth, kAreaTolerance) << "a shadow lies on its receiving plane";
  }
}

TEST_F(ShadowClipping, SamePointXYIncludesItsBoundsAndIgnoresZ) {
  const double tol = 0.25;
  // This is the next double above 1.25. The values 1, 0.25, 0.75 and 1.25 are exact in binary, so
  // the differences equal the tolerance exactly and the cases can tell "at most" from "less than".
  const double beyond = std::nextafter(1.25, 2.0);
  struct Case {
    const char* name;
    Point3 b;
    bool same;
  } cases[] = {
      {"exactly tol apart in x and y", {1.25, 1.25, 0}, true},
      {"exactly tol apart the other way", {0.75, 0.75, 0}, true},
      {"a hair beyond in x", {beyond, 1.0, 0}, false},
      {"a hair beyond in y", {1.0, beyond, 0}, false},
      {"far in z only", {1.0, 1.0, 1e6}, true},
  };
  const Point3 a{1.0, 1.0, 0.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(samePointXY(a, c.b, tol), c.same);
    // The answer must not depend on which point comes first.
    EXPECT_EQ(samePointXY(c.b, a, tol), c.same);
  }
}

TEST_F(ShadowClipping, BoundaryBandIsTheWideToleranceAlongTheWholeEdge) {
  // Beside the middle of a long edge the band stays as narrow as at its ends (0.1 here).
  PointList box = rectangle(0, 0, 9, 22);
  // The two modes differ only within the band along an edge, where one answers 2 and the other 0.
  // At y = 21.95 the side y = 22 is 0.05 away, so the point is on it; at y = 21.5 it is 0.5 away
  // and plainly inside in both modes.
  struct Case {
    const char* name;
    Point3 at;
    int onIsTwo, onIsOut;
  } cases[] = {
      {"half a unit inside the middle of the 9-long side", {4.5, 21.5, 0}, 1, 1},
      {"within the tolerance of that side", {4.5, 21.95, 0}, 2, 0},
      {"exactly the tolerance inside a corner's side", {0.1, 11, 0}, 2, 0},
      {"half a unit outside", {4.5, 22.5, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shadowPointInPolygon(c.at, box.get(), kBoundaryOnIsTwo), c.onIsTwo);
    EXPECT_EQ(shadowPointInPolygon(c.at, box.get(), kBoundaryOnIsOut), c.onIsOut);
  }
}

TEST_F(ShadowClipping, PolygonInsideTable) {
  const PointList square = rectangle(0, 0, 10, 10);
  // The L lacks the square from (5, 5) to (10, 10). All its corners are therefore in or on the
  // full square, while the square's corner (10, 10) is outside the L, which makes containment hold
  // one way only.
  const PointList l = polygonOf({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}});
  struct Case {
    const char* name;
    PointList a;
    // Borrowed from the square or the L above, which outlive the table; polygon a belongs to the
    // case itself.
    PointNode* b;
    int inside;
  } cases[] = {
      {"itself", rectangle(0, 0, 10, 10), square.get(), 1},
      {"nested", rectangle(2, 2, 8, 8), square.get(), 1},
      {"sharing a side, inside", rectangle(0, 2, 4, 8), square.get(), 1},
      {"partly overlapping", rectangle(5, 5, 15, 15), square.get(), 0},
      {"wholly outside", rectangle(20, 20, 30, 30), square.get(), 0},
      {"the larger in the smaller", rectangle(-5, -5, 15, 15), square.get(), 0},
      {"L-shape's hull against the L", rectangle(0, 0, 10, 10), l.get(), 0},
      {"L-shape in its hull", polygonOf({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}}),
       square.get(), 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPolygonInside(c.a.get(), c.b), c.inside);
  }
}

TEST_F(ShadowClipping, BridgeEdgesAreMarkedInPairs) {
  // An outline with a square hole joined at (2,2) by the bridge (0,0)-(2,2).
  PointList ring = polygonOf({{0, 0, 0}, {2, 2, 0}, {2, 4, 0}, {4, 4, 0}, {4, 2, 0}, {2, 2, 0},
                              {0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}});
  // The ring repeats (0,0): the last vertex closes onto the head, which is that point.
  ASSERT_TRUE(markBridgeEdges(ring.get()));
  // A mark sits on the vertex where a bridge edge starts. Vertex 0 starts the way out from (0,0)
  // to (2,2), and vertex 5, the second visit to (2,2), starts the way back to (0,0).
  int index = 0, marked = 0;
  for (const PointNode* v = ring.get(); v != nullptr; v = v->next, ++index) {
    const bool bridge = index == 0 || index == 5;
    EXPECT_EQ(v->mark != 0, bridge) << "vertex " << index;
    marked += v->mark != 0;
  }
  EXPECT_EQ(marked, 2);
  PointList plain = rectangle(0, 0, 1, 1);
  // No edge of a plain outline is run along twice, so there is nothing to mark.
  EXPECT_FALSE(markBridgeEdges(plain.get()));
}

// Runs an operation that may change the head of the held polygon.
template <class Operation>
ContourList clipHeld(PointList& held, Operation operation) {
  // The holder gives up the list while the operation runs, because the operation takes the head by
  // reference and may put another node there. Afterwards the holder takes whichever node is then
  // first.
  PointNode* head = held.release();
  ContourList pieces(operation(head));
  held.reset(head);
  return pieces;
}

// The caster's plane z = h is (0, 0, 1, -h); the user values hold its height above the
// receiver.
PointList casterAt(double x0, double y0, double x1, double y1, double height) {
  // The outline stays at z = 0 and the height is carried only by the user value of each vertex: a
  // height of 3 gives four points with z = 0 and user value 3.
  PointList outline = rectangle(x0, y0, x1, y1, 0.0);
  for (PointNode* v = outline.get(); v != nullptr; v = v->next) v->userValue = height;
  return outline;
}

// The plane is built from casterZ alone and not read from the caster, so the value has to agree
// with the height given to casterAt.
ContourList castOnto(PointNode* caster, PointList& receiver, double casterZ) {
  return clipHeld(receiver, [&](PointNode*& b) {
    return intersectShadowPolygon(caster, b, 0, 0, 1, -casterZ);
  });
}

TEST_F(ShadowClipping, CasterOnReceiverGivesTheirCommonPart) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    double area;
    int pieces;
  } cases[] = {
      {"overlapping a corner", 5, 5, 15, 15, 25.0, 1},
      {"across the middle", -5, 4, 15, 6, 20.0, 1},
      {"inside the receiver", 2, 2, 4, 4, 4.0, 1},
      {"beside it", 20, 0, 30, 10, 0.0, 0},
      {"covering it", -5, -5, 15, 15, 100.0, 1},
  };
  // The expected areas are those of the common rectangle: the corner case shares 5 to 10 both
  // ways, 5 x 5 = 25, and the strip across shares 10 x 2 = 20. A caster covering the receiver
  // gives the receiver's 100, not its own 400.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList caster = casterAt(c.x0, c.y0, c.x1, c.y1, 3.0);
    PointList receiver = rectangle(0, 0, 10, 10);
    ContourList pieces = castOnto(caster.get(), receiver, 3.0);
    EXPECT_EQ(countNodes(pieces.get()), c.pieces);
    EXPECT_NEAR(piecesArea(pieces.get()), c.area, kAreaTolerance);
    expectWholePiecesAtDepth(pieces.get(), 0.0);
    EXPECT_EQ(countNodes(receiver.get()), 4) << "the receiver loses its crossing nodes again";
  }
}

TEST_F(ShadowClipping, CastShadowAreaKeepsUnderTranslationAndMirror) {
  PointList caster = polygonOf({{-3, 1, 0}, {6, -2, 0}, {8, 7, 0}, {2, 12, 0}});
  // The corner at (4, 6) makes the receiver concave, and every side of the caster is slanted, so
  // the crossings do not simply fall on shared corners.
  PointList receiver = polygonOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {4, 6, 0}, {0, 10, 0}});
  // Caster and receiver get the same move, which leaves their position relative to each other
  // unchanged, so the common area must stay the same.
  const auto areaOf = [&](double dx, double dy, bool mirror) {
    PointList c = moved(caster.get(), dx, dy, mirror);
    PointList r = moved(receiver.get(), dx, dy, mirror);
    // The temporary list of pieces lives until the end of this statement, long enough for the area
    // to be summed.
    return piecesArea(castOnto(c.get(), r, 0.0).get());
  };
  const double area = areaOf(0, 0, false);
  // Without this, an operation that found no shadow at all would pass, as zero equals zero in
  // every comparison below.
  ASSERT_GT(area, 1.0);
  EXPECT_NEAR(areaOf(137.5, -41.25, false), area, kAreaTolerance);
  EXPECT_NEAR(areaOf(0, 0, true), area, kAreaTolerance);
  EXPECT_NEAR(areaOf(-12.5, 3.0, true), area, kAreaTolerance);
}

TEST_F(ShadowClipping, CoveringCasterShadesTheReceiverUnlessItRisesNearerTheLight) {
  // Receiver z = 0; the caster's plane at z = -2 (toward the light) and at z = 2 (beyond).
  struct Case {
    const char* name;
    double receiverTopZ;  // the z of the receiver's far side
    int pieces;
  } cases[] = {
      {"flat receiver", 0.0, 1},
      {"receiver rising past the caster's plane", 3.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The caster reaches 5 units past the receiver on every side, so no edges cross and only
    // containment and depth can decide the result.
    PointList caster = casterAt(-5, -5, 15, 15, 2.0);
    // In the rising case z goes from 0 at y = 0 to 3 at y = 10, passing the caster's plane z = 2
    // at about y = 6.7, and no shadow is expected on any part of the receiver.
    PointList receiver =
        polygonOf({{0, 0, 0}, {10, 0, 0}, {10, 10, c.receiverTopZ}, {0, 10, c.receiverTopZ}});
    ContourList pieces = castOnto(caster.get(), receiver, 2.0);
    ASSERT_EQ(countNodes(pieces.get()), c.pieces);
    if (c.pieces == 1) {
      EXPECT_NEAR(piecesArea(pieces.get()), 100.0, kAreaTolerance);
    }
  }
}

TEST_F(ShadowClipping, CasterDippingBelowTheReceiverCastsNothingThere) {
  // The outlines are those of the corner case that yields an area of 25 at height 3, so the empty
  // result here is due to the negative height alone.
  PointList caster = casterAt(5, 5, 15, 15, -1.0);
  PointList receiver = rectangle(0, 0, 10, 10);
  EXPECT_EQ(castOnto(caster.get(), receiver, -1.0).get(), nullptr);
}

// Receiver and shadow at z = 10 (0, 0, 1, -10); hiders at their own depth.
const PlaneCoefficients kReceiving{0, 0, 1, -10};

// The coefficients are those of ax + by + cz + d = 0, so depth 4 becomes (0, 0, 1, -4).
PlaneCoefficients depthPlane(double z) { return {0, 0, 1, -z}; }

// As in casting, the plane is passed apart from the outline, so hiderZ has to match the depth
// given to the hider's vertices.
ContourList hide(PointList& shadow, PointNode* hider, double hiderZ) {
  return clipHeld(shadow, [&](PointNode*& s) {
    return subtractHidingContour(s, hider, depthPlane(hiderZ), kReceiving);
  });
}

TEST_F(ShadowClipping, HiderInFrontCutsTheShadowAlongItsOutline) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    double area;
  } cases[] = {
      {"over a corner", 5, 5, 15, 15, 75.0},
      {"across the middle", -5, 4, 15, 6, 80.0},
      {"over one side", -5, -5, 15, 5, 50.0},
  };
  // What remains is the shadow's 100 less the common part: 100 - 25 = 75 over the corner, 100 - 20
  // = 80 across the middle and 100 - 50 = 50 over one side. The area is summed over all pieces, so
  // a shadow cut into two strips needs no case of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList shadow = rectangle(0, 0, 10, 10, 10.0);
    PointList hider = rectangle(c.x0, c.y0, c.x1, c.y1, 4.0);
    ContourList pieces = hide(shadow, hider.get(), 4.0);
    ASSERT_NE(pieces.get(), nullptr);
    EXPECT_NEAR(piecesArea(pieces.get()), c.area, kAreaTolerance);
    // The pieces must stay at the shadow's depth of 10, even where their new corners come from a
    // hider at depth 4.
    expectWholePiecesAtDepth(pieces.get(), 10.0);
  }
}

TEST_F(ShadowClipping, HiderWhollyInsideInFrontLeavesARingWithABridgedHole) {
  PointList shadow = rectangle(0, 0, 10, 10, 10.0);
  PointList hider = rectangle(3, 3, 6, 6, 4.0);
  ContourList pieces = hide(shadow, hider.get(), 4.0);
  // The hole is joined to the outline by a bridge, so the result is one ring. The bridge is run
  // along once each way and adds no area, which leaves 100 - 9 = 91.
  ASSERT_EQ(countNodes(pieces.get()), 1);
  EXPECT_NEAR(piecesArea(pieces.get()), 91.0, kAreaTolerance);
  // Four outline corners, four hole corners, and the bridge's two ends repeated.
  EXPECT_EQ(countNodes(pieces->head), 10);
  int marked = 0;
  for (const PointNode* v = pieces->head; v != nullptr; v = v->next) marked += v->mark != 0;
  EXPECT_EQ(marked, 2) << "both edges of the bridge carry its mark";
}

TEST_F(ShadowClipping, HiderBehindTheShadowCutsNothing) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
  } cases[] = {
      {"over a corner", 5, 5, 15, 15},
      {"wholly inside", 3, 3, 6, 6},
  };
  // Both outlines do cut the shadow when they lie at depth 4, so only the depth of 14, behind the
  // shadow's 10, can account for the empty result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList shadow = rectangle(0, 0, 10, 10, 10.0);
    PointList hider = rectangle(c.x0, c.y0, c.x1, c.y1, 14.0);
    EXPECT_EQ(hide(shadow, hider.get(), 14.0).get(), nullptr);
    EXPECT_EQ(countNodes(shadow.get()), 4) << "the shadow loses the crossing nodes again";
  }
}

TEST_F(ShadowClipping, HiderBesideOrCoveringTheShadowLeavesItUncut) {
  PointList shadow = rectangle(0, 0, 10, 10, 10.0);
  PointList beside = rectangle(20, 0, 30, 10, 4.0);
  EXPECT_EQ(hide(shadow, beside.get(), 4.0).get(), nullptr);
  PointList covering = rectangle(-5, -5, 15, 15, 4.0);
  // The shadow is wholly hidden here, yet the result is as empty as for the contour beside it, so
  // an empty result must not be read as fully visible.
  EXPECT_EQ(hide(shadow, covering.get(), 4.0).get(), nullptr);
  // The covering outline is laid at the shadow's own depth for the containment test.
  PointList projected = rectangle(-5, -5, 15, 15, 10.0);
  EXPECT_EQ(isPolygonInside(shadow.get(), projected.get()), 1)
      << "the caller tells a covered shadow by containment";
}

}  // namespace
}  // namespace trlv::test
