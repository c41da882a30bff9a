// Splitting quadrilaterals into triangles and cutting triangles at a plane of constant depth
// or at x = 0. Both cuts share one rule: the corner alone on its side of the plane and the
// two crossing points make one piece, the two others and the crossings the other.
#include "views/face_split.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/geometry/plan_orientation.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/face_node.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

using Triangle = FaceTriangle;

void storeFace(Point3* out, int* outVis, const Point3 (&c)[4], const int (&v)[4]) {
  std::copy(c, c + 4, out);
  std::copy(v, v + 4, outVis);
}

void storeTriangle(const Triangle& t, Point3* out, int* outVis) {
  storeFace(out, outVis, {t.p[0], t.p[1], t.p[2], t.p[2]}, {t.e[0], t.e[1], t.e[2], t.e[2]});
}

// The int of the edge joining triangle corners i and j.
int edgeBetween(const Triangle& t, int i, int j) { return isNextCorner(i, j, true) ? t.e[i] : t.e[j]; }

// The diagonal 0-2 lies inside the quadrilateral unless corners 1 and 3 lie on one side of
// it: then the reflex corner is 1 or 3 and only the diagonal 1-3 is inside.
bool splitAlongFirstDiagonal(const Point3 c[4]) {
  Side s1 = planSide(c[0], c[2], c[1]), s3 = planSide(c[0], c[2], c[3]);
  return s1 != s3 || s1 == Side::On;
}

// The rotation of a face with a coincident edge k into its one triangle.
Triangle rotatedTriangle(const Point3 c[4], const int v[4], int k) {
  int i0 = (k + 2) % 4, i1 = (k + 3) % 4, i2 = k, i3 = (k + 1) % 4;
  return {{c[i0], c[i1], c[i2]}, {v[i0], v[i1], v[i3]}};
}

using SideTest = std::function<bool(const Point3&)>;
using CrossingOf = std::function<Point3(const Point3&, const Point3&)>;

// The crossing of an edge computed from its ends in one fixed order, so that two triangles
// sharing the edge get the same point.
Point3 crossing(const Point3& a, const Point3& b, const CrossingOf& cross) {
  bool ordered = std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  return ordered ? cross(a, b) : cross(b, a);
}

struct Pieces {
  int count = 0;               // 1: the triangle is whole on one side, 2: it was cut
  bool wholeOnFirst = false;   // for count 1
  Point3 first[4], second[4];  // the pieces on the first and on the second side
  int firstVis[4], secondVis[4];
};

Pieces cutTriangle(const Triangle& t, const SideTest& onFirst, const CrossingOf& cross,
                   int cutInt) {
  Pieces out;
  bool s[3] = {onFirst(t.p[0]), onFirst(t.p[1]), onFirst(t.p[2])};
  if (s[0] == s[1] && s[1] == s[2]) {
    out.count = 1;
    out.wholeOnFirst = s[0];
    return out;
  }
  int lone = s[0] == s[1] ? 2 : (s[0] == s[2] ? 1 : 0);
  int p0 = lone == 0 ? 1 : 0, p1 = lone == 2 ? 1 : 2;
  Point3 i0 = crossing(t.p[lone], t.p[p0], cross), i1 = crossing(t.p[lone], t.p[p1], cross);
  int toP0 = edgeBetween(t, lone, p0), toP1 = edgeBetween(t, lone, p1);
  Point3 lonePiece[4] = {t.p[lone], i0, i1, i1};
  int loneVis[4] = {toP0, cutInt, toP1, toP1};
  Point3 pairPiece[4] = {t.p[p0], i0, i1, t.p[p1]};
  int pairVis[4] = {toP0, cutInt, toP1, edgeBetween(t, p0, p1)};
  bool loneFirst = s[lone];
  std::copy(lonePiece, lonePiece + 4, loneFirst ? out.first : out.second);
  std::copy(loneVis, loneVis + 4, loneFirst ? out.firstVis : out.secondVis);
  std::copy(pairPiece, pairPiece + 4, loneFirst ? out.second : out.first);
  std::copy(pairVis, pairVis + 4, loneFirst ? out.secondVis : out.firstVis);
  out.count = 2;
  return out;
}

// The point where the line from p to q meets the plane, or fallback when it runs parallel.
Point3 planeCrossing(const AcGePlane& plane, const Point3& p, const Point3& q,
                     const Point3& fallback) {
  AcGePoint3d hit;
  if (!plane.intersectWith(AcGeLine3d(toGe(p), toGe(q)), hit, drawingGeTol)) return fallback;
  return fromGe(hit);
}

}  // namespace

int splitQuad(bool keepConvex, const Point3 corners[4], const int visibility[4], Point3 out[8],
              int outVisibility[8]) {
  const Point3* c = corners;
  const int* v = visibility;
  Point3 hit;
  bool convex = intersectLines2d(c[0], c[2], c[1], c[3], hit, drawingGeTol, true);
  if (keepConvex && convex) {
    std::copy(c, c + 4, out);
    std::copy(v, v + 4, outVisibility);
    return 1;
  }
  if (convex || splitAlongFirstDiagonal(c)) {
    storeFace(out, outVisibility, {c[0], c[1], c[2], c[2]}, {v[0], v[1], 0, 0});
    storeFace(out + 4, outVisibility + 4, {c[2], c[3], c[0], c[0]}, {v[2], v[3], 0, 0});
  } else {
    storeFace(out, outVisibility, {c[0], c[1], c[3], c[3]}, {v[0], 0, v[3], v[3]});
    storeFace(out + 4, outVisibility + 4, {c[1], c[2], c[3], c[3]}, {v[1], v[2], 0, 0});
  }
  return 2;
}

int quadTriangles(const Point3 corners[4], const int visibility[4], FaceTriangle out[2]) {
  Point3 pts[8];
  int vis[8];
  splitQuad(false, corners, visibility, pts, vis);
  for (int t = 0; t < 2; ++t)
    out[t] = {{pts[4 * t], pts[4 * t + 1], pts[4 * t + 2]},
              {vis[4 * t], vis[4 * t + 1], vis[4 * t + 3]}};
  return 2;
}

int clipFaceAtPlane(const Point3 corners[4], const int visibility[4], Point3 out[8],
                    int outVisibility[8], const AcGePlane& plane, double depth) {
  Point3 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  int v[4] = {visibility[0], visibility[1], visibility[2], visibility[3]};
  int k = coincidentEdgeIndex(c);
  Triangle tris[2];
  int n = 1;
  if (k < 0) {
    int behind = 0, lone = 0;
    for (int i = 0; i < 4; ++i)
      if (c[i].z > depth) ++behind, lone = i;
    if (behind == 1) {
      c[(lone + 2) % 4] = c[(lone + 1) % 4];
      k = coincidentEdgeIndex(c);
    } else {
      n = quadTriangles(c, v, tris);
    }
  }
  if (k >= 0) tris[0] = rotatedTriangle(c, v, k);
  auto kept = [depth](const Point3& p) { return p.z >= depth; };
  auto cross = [&plane, depth](const Point3& p, const Point3& q) {
    Point3 dropped = p.z < depth ? p : q;
    return planeCrossing(plane, p, q, {dropped.x, dropped.y, depth});
  };
  int count = 0;
  for (int t = 0; t < n; ++t) {
    Pieces pieces = cutTriangle(tris[t], kept, cross, -1);
    if (pieces.count == 1) {
      if (pieces.wholeOnFirst) storeTriangle(tris[t], out + 4 * count, outVisibility + 4 * count), ++count;
      continue;
    }
    std::copy(pieces.first, pieces.first + 4, out + 4 * count);
    std::copy(pieces.firstVis, pieces.firstVis + 4, outVisibility + 4 * count);
    ++count;
  }
  return count;
}

int splitFaceAtJog(const Point3 corners[4], const int visibility[4], Point3 sideA[8],
                   int sideAVisibility[8], Point3 sideB[8], int sideBVisibility[8],
                   const AcGePlane& plane) {
  Triangle tris[2];
  int k = coincidentEdgeIndex(corners);
  int n = 1;
  if (k < 0)
    n = quadTriangles(corners, visibility, tris);
  else
    tris[0] = rotatedTriangle(corners, visibility, k);
  std::fill(sideB, sideB + 8, Point3{});
  std::fill(sideBVisibility, sideBVisibility + 8, 0);
  auto onA = [](const Point3& p) { return p.x >= 0.0; };
  auto cross = [&plane](const Point3& p, const Point3& q) {
    Point3 start = p.x < 0.0 ? p : q;
    return planeCrossing(plane, p, q, {0.0, start.y, start.z});
  };
  for (int t = 0; t < n; ++t) {
    Pieces pieces = cutTriangle(tris[t], onA, cross, 0);
    if (pieces.count == 1) {
      storeTriangle(tris[t], sideA + 4 * t, sideAVisibility + 4 * t);
      continue;
    }
    std::copy(pieces.first, pieces.first + 4, sideA + 4 * t);
    std::copy(pieces.firstVis, pieces.firstVis + 4, sideAVisibility + 4 * t);
    std::copy(pieces.second, pieces.second + 4, sideB + 4 * t);
    std::copy(pieces.secondVis, pieces.secondVis + 4, sideBVisibility + 4 * t);
  }
  return n;
}

}  // namespace trlv
