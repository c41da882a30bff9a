// Face records: which corners make a triangle or a quadrilateral, the plane turned toward
// the viewer, and the splits and clips of faces with the visibility of their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "views/face_node.h"
#include "views/face_split.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Checks how four corners and four edge ints become face records, and how faces are cut before
// they are stored. makeFaceNode is tested alone first, then the clip at a plane, the split of a
// quadrilateral and the split at a jog, and last addFaces, which puts the records into a view's
// list. The cutting functions share one layout: each face out takes four consecutive slots of
// corners and ints, a triangle included, and slot k holds the int of the edge from corner k to the
// next. Callers provide eight slots, enough for two faces.
constexpr double kClose = 1e-9;

bool samePt(const Point3& a, const Point3& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 &&
         std::fabs(a.z - b.z) < 1e-9;
}

struct FaceCase {
  const char* name;
  Face4 face;
  bool valid;
  bool triangle;
  std::array<int, 3> order;  // stored corners by input index (triangles) or 0,1,2
  std::array<int, 3> ints;   // stored visibility of edges 0..2
};

class FaceRecords : public ViewTest {};

TEST_F(FaceRecords, CornerPatternsGiveTriangleQuadOrNothing) {
  const Point3 a{0, 0, 5}, b{10, 0, 5}, c{10, 10, 5}, d{0, 10, 5};
  // A triangle starts at the corner after the coinciding pair and keeps the pair's second corner.
  // With corner 0 on 1 the order is 2, 3, 1 and the ints are 3, 4, 2: the int 1 belonged to the
  // edge of no length and is dropped. With corner 2 on 3 the closing edge takes the 5 of corner 3,
  // not the 0 of corner 2.
  const FaceCase cases[] = {
      {"quadrilateral", {{a, b, c, d}, {1, 2, 3, 4}}, true, false, {0, 1, 2}, {1, 2, 3}},
      {"corner 0 on 1", {{a, a, c, d}, {1, 2, 3, 4}}, true, true, {2, 3, 1}, {3, 4, 2}},
      {"corner 1 on 2", {{a, b, b, d}, {1, 2, 3, 4}}, true, true, {3, 0, 2}, {4, 1, 3}},
      {"drawn as triangle", {{a, b, c, c}, {1, 2, 0, 5}}, true, true, {0, 1, 3}, {1, 2, 5}},
      {"corner 3 on 0", {{a, b, c, a}, {1, 2, 3, 4}}, true, true, {1, 2, 0}, {2, 3, 1}},
      {"two pairs coincide", {{a, a, c, c}, {1, 1, 1, 1}}, false, true, {}, {}},
      {"corner 0 on 1 and 2", {{a, a, a, d}, {1, 1, 1, 1}}, false, true, {}, {}},
      {"corner 1 on 2, 1 on 3", {{a, b, b, b}, {1, 1, 1, 1}}, false, true, {}, {}},
      {"all in one line", {{a, {5, 0, 5}, b, {20, 0, 5}}, {1, 1, 1, 1}}, false, false, {}, {}},
      {"triangle in one line", {{a, {5, 0, 5}, b, b}, {1, 1, 1, 1}}, false, true, {}, {}},
  };
  for (const FaceCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    FaceNode f;
    makeFaceNode(f, fc.face.c.data(), fc.face.v.data(), 3, "WALLS");
    ASSERT_EQ(f.valid, fc.valid);
    // For a rejected face only the valid flag is compared; the order and ints of those rows are
    // empty.
    if (!fc.valid) continue;
    EXPECT_EQ(f.triangle, fc.triangle);
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(samePt(f.corners[k], fc.face.c[fc.order[k]])) << k;
      EXPECT_EQ(f.visibility[k], fc.ints[k]) << k;
    }
    // A triangle leaves the fourth slot zeroed, so code that reads all four corners would meet the
    // origin there.
    if (fc.triangle) {
      EXPECT_TRUE(samePt(f.corners[3], {0, 0, 0}));
      EXPECT_EQ(f.visibility[3], 0);
    }
    EXPECT_EQ(f.layer, "WALLS");
    EXPECT_EQ(f.colour, 3);
  }
}

TEST_F(FaceRecords, PlaneNormalPointsTowardTheViewerWhicheverWayTheFaceTurns) {
  struct Case {
    const char* name;
    Face4 face;
    double a, b, c, d;
  };
  // The plane is a*x + b*y + c*z + d = 0 with a unit normal: at depth 5 that is -1 * 5 + 5 = 0.
  // The tilted face has z = x, so a and c are equal and opposite and d is 0. In the third row
  // corners 0, 1 and 2 lie in one line, so they alone cannot give the normal.
  const Case cases[] = {
      {"counter-clockwise", {{{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}}}, 0, 0, -1, 5},
      {"clockwise", {{{{0, 0, 5}, {0, 10, 5}, {10, 10, 5}, {10, 0, 5}}}}, 0, 0, -1, 5},
      {"first three in a line", {{{{0, 0, 5}, {5, 0, 5}, {10, 0, 5}, {5, 5, 5}}}}, 0, 0, -1, 5},
      {"tilted", {{{{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}}}},
       std::sqrt(0.5), 0, -std::sqrt(0.5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaceNode f;
    makeFaceNode(f, c.face.c.data(), c.face.v.data(), 1, "0");
    ASSERT_TRUE(f.valid);
    EXPECT_LE(f.plane.normal().z, 0.0);
    EXPECT_NEAR(f.a, c.a, kClose);
    EXPECT_NEAR(f.b, c.b, kClose);
    EXPECT_NEAR(f.c, c.c, kClose);
    EXPECT_NEAR(f.d, c.d, kClose);
  }
}

TEST_F(FaceRecords, CoincidentEdgeIsTheFirstCornerEqualToTheNextOne) {
  // q lies 0.0005 from p and counts as the same point, while the corner 0.01 away in the last row
  // does not. In the first row r appears twice but at corners 1 and 3, which are not neighbours,
  // so the answer is -1.
  const Point3 p{1, 2, 3}, q{1, 2, 3.0005}, r{4, 5, 6}, s{7, 8, 9};
  struct Case {
    std::array<Point3, 4> c;
    int expected;
  };
  const Case cases[] = {{{p, r, s, r}, -1}, {{p, q, r, s}, 0}, {{r, p, q, s}, 1},
                        {{r, s, p, q}, 2},  {{p, r, s, q}, 3}, {{p, q, q, s}, 0},
                        {{p, {1, 2, 3.01}, r, s}, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(coincidentEdgeIndex(c.c.data()), c.expected);
    AcGePoint3d ge[4];
    for (int i = 0; i < 4; ++i) ge[i] = {c.c[i].x, c.c[i].y, c.c[i].z};
    // The overload for AcGe points has to give the same index as the one for Point3.
    EXPECT_EQ(faceCoincidentEdgeIndex(ge), c.expected);
  }
  // The last argument says whether the face is a triangle: the corner after 2 is then 0, and 3 is
  // no corner at all. The order counts too, so 0 does not come before 1 when asked as (1, 0).
  EXPECT_TRUE(isNextCorner(2, 0, true));
  EXPECT_FALSE(isNextCorner(2, 3, true));
  EXPECT_TRUE(isNextCorner(2, 3, false));
  EXPECT_TRUE(isNextCorner(3, 0, false));
  EXPECT_FALSE(isNextCorner(1, 0, false));
}

// The plan area covered by the faces out, and each of their edges checked: an edge on the
// cut line carries -1, an edge on the given diagonal line 0, every other edge the int of
// the input edge it lies on.
double facesArea(const Point3* out, int count) {
  double area = 0.0;
  // Steps by four slots for triangles as well, since they are stored with four corners.
  for (int t = 0; t < count; ++t) area += planArea(out + 4 * t);
  return area;
}

class FaceClipping : public ViewTest {};

// A square 10 x 10 in plan with the depth z = gx*x + gy*y + z0, cut at z = 0.
TEST_F(FaceClipping, KeepsThePartBehindThePlaneWithCutEdges) {
  struct Case {
    const char* name;
    double gx, gy, z0;
    int count;
    double area;
  };
  // With z = x + y - 5 only the corner at the origin is in front. The cut takes off a triangle
  // with legs of 5, area 12.5, and leaves 87.5 in five corners, which need two faces. With z = x +
  // y - 15 the same triangle at the opposite corner is all that stays.
  const Case cases[] = {
      {"all in front", 0, 0, -1, 0, 0.0},
      {"all behind", 0, 0, 1, 2, 100.0},
      {"one corner behind", 1, 1, -15, 1, 12.5},
      {"two corners behind", 1, 0, -5, 2, 50.0},
      {"three corners behind", 1, 1, -5, 2, 87.5},
      {"one corner on the plane", 1, 1, -20, -1, 0.0},
  };
  const AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto corner = [&c](double x, double y) { return Point3{x, y, c.gx * x + c.gy * y + c.z0}; };
    const Point3 in[4] = {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)};
    const int vis[4] = {1, 2, 3, 4};
    Point3 out[8];
    int outVis[8];
    int n = clipFaceAtPlane(in, vis, out, outVis, plane, 0.0);
    // A negative count means that the number of faces is left open: a corner that only touches the
    // plane may give no face or faces without area. The area check and the valid flag below cover
    // both outcomes.
    if (c.count >= 0) {
      EXPECT_EQ(n, c.count);
    }
    EXPECT_NEAR(facesArea(out, n), c.area, 1e-9);
    for (int t = 0; t < n; ++t) {
      FaceNode f;
      makeFaceNode(f, out + 4 * t, outVis + 4 * t, 1, "0");
      if (c.area == 0.0) {
        EXPECT_FALSE(f.valid) << "a face of no size was kept";
      }
      for (int k = 0; k < 4; ++k) {
        const Point3& p = out[4 * t + k];
        EXPECT_GE(p.z, -1e-9);
        const Point3& q = out[4 * t + (k + 1) % 4];
        // Both ends at depth 0 mark an edge made by the cut. The samePt test keeps out the
        // repeated corner of a triangle, whose edge has no length.
        bool onCut = std::fabs(p.z) < 1e-9 && std::fabs(q.z) < 1e-9 && !samePt(p, q);
        if (onCut) {
          EXPECT_EQ(outVis[4 * t + k], -1);
        }
      }
    }
  }
}

TEST_F(FaceClipping, TwoOppositeEdgesCutGiveTwoTrianglesWithAnInvisibleDiagonal) {
  const Point3 in[4] = {{0, 0, -5}, {10, 0, 5}, {10, 10, 5}, {0, 10, -5}};
  const int vis[4] = {1, 2, 3, 4};
  Point3 out[8];
  int outVis[8];
  const AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // Depth is x - 5, so the half from x = 5 to 10 stays. The checks below fit a face divided from
  // corner 0 to corner 2 and then cut: (5,0), (10,0), (10,10), (5,5) and (5,5), (10,10), (5,10).
  // Each piece has its own cut edge, which makes two, and they share the diagonal on x = y.
  ASSERT_EQ(clipFaceAtPlane(in, vis, out, outVis, plane, 0.0), 2);
  int cut = 0, diagonal = 0;
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k < 4; ++k) {
      const Point3& p = out[4 * t + k];
      const Point3& q = out[4 * t + (k + 1) % 4];
      // An edge of no length at x = 5 would otherwise be counted as a cut edge.
      if (samePt(p, q)) continue;
      int v = outVis[4 * t + k];
      if (std::fabs(p.x - 5) < 1e-9 && std::fabs(q.x - 5) < 1e-9) {
        EXPECT_EQ(v, -1);
        ++cut;
      } else if (std::fabs((p.x - p.y) - (q.x - q.y)) < 1e-9 && std::fabs(p.x - p.y) < 1e-9) {
        EXPECT_EQ(v, 0);
        ++diagonal;
      } else if (std::fabs(p.x - 10) < 1e-9 && std::fabs(q.x - 10) < 1e-9) {
        EXPECT_EQ(v, 2);
      } else if (std::fabs(p.y) < 1e-9 && std::fabs(q.y) < 1e-9) {
        EXPECT_EQ(v, 1);
      } else if (std::fabs(p.y - 10) < 1e-9 && std::fabs(q.y - 10) < 1e-9) {
        EXPECT_EQ(v, 3);
      }
    }
  }
  EXPECT_EQ(cut, 2);
  EXPECT_GE(diagonal, 1);
}

TEST_F(FaceClipping, TriangleKeepsItsClosingEdgeFlag) {
  // A 3DFACE drawn as a triangle: the fourth corner on the third, the closing edge flag 7.
  const Point3 in[4] = {{0, 0, -5}, {10, 0, 5}, {10, 10, 5}, {10, 10, 5}};
  const int vis[4] = {1, 2, 0, 7};
  Point3 out[8];
  int outVis[8];
  const AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // The triangle has area 50 and loses (0,0), (5,0), (5,5), which is 12.5. The rest has four
  // corners and fits in one face of 37.5.
  ASSERT_EQ(clipFaceAtPlane(in, vis, out, outVis, plane, 0.0), 1);
  EXPECT_NEAR(planArea(out), 37.5, 1e-9);
  // Set once the shortened edge on x = y has been found, so the test cannot pass by never reaching
  // the comparison.
  bool closing = false;
  for (int k = 0; k < 4; ++k) {
    const Point3& p = out[k];
    const Point3& q = out[(k + 1) % 4];
    if (std::fabs(p.x - p.y) < 1e-9 && std::fabs(q.x - q.y) < 1e-9 && !samePt(p, q)) {
      EXPECT_EQ(outVis[k], 7);
      closing = true;
    }
  }
  EXPECT_TRUE(closing);
}

class QuadSplit : public ViewTest {};

TEST_F(QuadSplit, ConvexIsKeptOrSplitAlongTheFirstDiagonal) {
  const Point3 in[4] = {{0, 0, 1}, {10, 0, 1}, {10, 10, 2}, {0, 10, 2}};
  const int vis[4] = {1, 2, 3, 4};
  Point3 out[8];
  int outVis[8];
  ASSERT_EQ(splitQuad(true, in, vis, out, outVis), 1);
  EXPECT_TRUE(std::equal(in, in + 4, out, samePt));
  // With false even a convex quadrilateral is split, into corners 0, 1, 2 and 2, 3, 0.
  ASSERT_EQ(splitQuad(false, in, vis, out, outVis), 2);
  EXPECT_TRUE(samePt(out[2], in[2]) && samePt(out[6], in[0]));
  // Each triangle has two outer edges with their own ints, then 0 for the diagonal and 0 for the
  // filler slot.
  const int expected[8] = {1, 2, 0, 0, 3, 4, 0, 0};
  EXPECT_TRUE(std::equal(outVis, outVis + 8, expected));
}

// An arrowhead with its reflex corner at each of the four places: the two triangles cover
// the quadrilateral exactly (their areas add up to its own) and its one inner diagonal is
// invisible.
TEST_F(QuadSplit, ArrowheadIsSplitAlongTheDiagonalInsideIt) {
  const Point3 arrow[4] = {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {2, 4, 0}};  // reflex at 1
  for (int shift = 0; shift < 4; ++shift) {
    SCOPED_TRACE(shift);
    Point3 in[4];
    for (int k = 0; k < 4; ++k) in[k] = arrow[(k + shift) % 4];
    const int vis[4] = {1, 1, 1, 1};
    Point3 out[8];
    int outVis[8];
    ASSERT_EQ(splitQuad(true, in, vis, out, outVis), 2);
    // The arrowhead has area 6, and the diagonal from (2,1) to (2,4) gives two triangles of 3. The
    // other diagonal runs outside the shape and would give 2 and 8, so the sum tells the two
    // apart.
    EXPECT_NEAR(facesArea(out, 2), planArea(in), 1e-9);
  }
}

class JogSplit : public ViewTest {
 protected:
  // Splits the rectangle from x0 to x1 (y 0 to 10, edge ints 1 to 4) at x = 0.
  int split(double x0, double x1) {
    const Point3 in[4] = {{x0, 0, 1}, {x1, 0, 1}, {x1, 10, 1}, {x0, 10, 1}};
    const int vis[4] = {1, 2, 3, 4};
    const AcGePlane jog(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    // The side the jog's normal points to, here x > 0, goes to a and the other side to b.
    return splitFaceAtJog(in, vis, a, av, b, bv, jog);
  }
  Point3 a[8], b[8];
  int av[8], bv[8];
};

TEST_F(JogSplit, PiecesGoToTheirSidesWithInvisibleEdgesAlongTheJog) {
  ASSERT_EQ(split(-5, 5), 2);
  EXPECT_NEAR(facesArea(a, 2), 50.0, 1e-9);
  EXPECT_NEAR(facesArea(b, 2), 50.0, 1e-9);
  for (int k = 0; k < 8; ++k) {
    EXPECT_GE(a[k].x, -1e-9);
    EXPECT_LE(b[k].x, 1e-9);
  }
  auto checkEdges = [](const Point3* f, const int* v) {
    for (int k = 0; k < 8; ++k) {
      const Point3& p = f[k];
      // The next corner is taken within the same group of four: slot 3 goes back to 0 and slot 7
      // to 4.
      const Point3& q = f[(k % 4 == 3) ? k - 3 : k + 1];
      if (samePt(p, q)) continue;
      int expected = -2;  // an edge inside the face (a diagonal) is not checked here
      // Edges along the jog carry 0, unlike the -1 of a section cut, because the face goes on at
      // the other side and no line belongs there.
      if (std::fabs(p.x) < 1e-9 && std::fabs(q.x) < 1e-9) expected = 0;
      if (std::fabs(p.y) < 1e-9 && std::fabs(q.y) < 1e-9) expected = 1;
      if (std::fabs(p.y - 10) < 1e-9 && std::fabs(q.y - 10) < 1e-9) expected = 3;
      if (std::fabs(std::fabs(p.x) - 5) < 1e-9 && std::fabs(p.x - q.x) < 1e-9)
        expected = p.x > 0 ? 2 : 4;
      if (expected != -2) {
        EXPECT_EQ(v[k], expected) << k;
      }
    }
  };
  checkEdges(a, av);
  checkEdges(b, bv);
}

TEST_F(JogSplit, FaceOnOneSideIsPassedOnWhole) {
  // The count is 2 even though nothing lies at x < 0: the empty side is filled with faces of no
  // area whose ints are all 0.
  ASSERT_EQ(split(1, 5), 2);
  EXPECT_NEAR(facesArea(a, 2), 40.0, 1e-9);
  EXPECT_NEAR(facesArea(b, 2), 0.0, 1e-12);
  EXPECT_TRUE(std::all_of(bv, bv + 8, [](int v) { return v == 0; }));
}

class FaceList : public ViewTest {};

TEST_F(FaceList, ValidFacesJoinTheListAndWidenTheExtents) {
  // The second face has two coinciding pairs of corners and is rejected. It must not touch the
  // extents either: its 60 would show up in the maxima.
  const Point3 corners[8] = {{0, 0, 1}, {10, 0, 1}, {10, 5, 3}, {0, 5, 3},
                             {50, 50, 50}, {50, 50, 50}, {60, 60, 60}, {60, 60, 60}};
  const int vis[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  CSezione view;
  addFaces(view, corners, vis, 2, "0", 5);
  ASSERT_NE(view.faces, nullptr);
  EXPECT_EQ(view.faces->next, nullptr) << "the face of two points was kept";
  // The three minima come first, then the three maxima.
  const std::array<double, 6> extents{0, 0, 1, 10, 5, 3};
  EXPECT_EQ(view.extents, extents);
}

TEST_F(FaceList, AxonometryMapsCornersBackThroughTheSectionAndIntoTheSecondView) {
  CSezione view;
  view.axonometricSection = true;
  translationMatrix(view.sectionInverse, {100, 0, 0});
  scalingMatrix(view.axonometricMatrix, {2, 2, 2});
  const Point3 corners[4] = {{0, 0, 1}, {10, 0, 1}, {10, 5, 1}, {0, 5, 1}};
  const int vis[4] = {1, 1, 1, 1};
  addFaces(view, corners, vis, 1, "0", 5);
  ASSERT_NE(view.faces, nullptr);
  // The shift of the inverse section is applied before the scale: (10 + 100) * 2 = 220, whereas
  // the other order would give 120. The extents below are taken from the mapped corners as well.
  EXPECT_TRUE(samePt(view.faces->corners[1], {220, 0, 2}));
  EXPECT_DOUBLE_EQ(view.extents[0], 200);
  EXPECT_DOUBLE_EQ(view.extents[3], 220);
}

}  // namespace
}  // namespace trlv::test
