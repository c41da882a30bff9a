// Splitting and clipping faces given as four corners and four edge visibility ints (see
// face_node.h). Outputs hold four corners and four ints per face.
#pragma once

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

// A convex quadrilateral is copied unchanged when keepConvex is set (1); otherwise two
// triangles along the diagonal that lies inside it, the diagonal invisible (2).
int splitQuad(bool keepConvex, const Point3 corners[4], const int visibility[4], Point3 out[8],
              int outVisibility[8]);
// A triangle of a face: corners and the visibility of the edge from each to the next.
struct FaceTriangle {
  Point3 p[3];
  int e[3];
};

// The two triangles of splitQuad without keeping, the diagonal's visibility 0.
int quadTriangles(const Point3 corners[4], const int visibility[4], FaceTriangle out[2]);
// Keeps the part at z >= depth; the edges cut by the plane get -1. The number of faces out
// (up to 2); a face left wholly in front gives none.
int clipFaceAtPlane(const Point3 corners[4], const int visibility[4], Point3 out[8],
                    int outVisibility[8], const AcGePlane& plane, double depth);
// Splits at x = 0 and keeps both sides: for each triangle, the piece at x >= 0 (or the whole
// triangle when it lies on one side) in the first output and the piece at x < 0 in the
// second, whose slot stays all zeros when the triangle lies on one side. The edges along
// x = 0 are invisible. Returns the number of triangles (1 or 2).
int splitFaceAtJog(const Point3 corners[4], const int visibility[4], Point3 sideA[8],
                   int sideAVisibility[8], Point3 sideB[8], int sideBVisibility[8],
                   const AcGePlane& plane);

}  // namespace trlv
