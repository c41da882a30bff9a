// Face records: the reduction of four corners to a triangle or a quadrilateral, and the
// plane whose normal points toward the viewer.
#include "views/face_node.h"

#include "core/geometry/collinear.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "views/view_list.h"
#include "views/view_vectors.h"
#include "views/view_state.h"

namespace trlv {
namespace {

bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

// The corner order of the triangle left when edge i collapses, or false when a second pair
// of corners coincides and nothing of a face is left.
bool triangleOrder(const Point3 c[4], int i, int order[3]) {
  // Row i leaves out corner i and puts its twin, corner i + 1, last. Each kept corner thus still
  // owns the visibility of the edge that leaves it: for i = 0 the order 2, 3, 1 carries edges 2-3,
  // 3-0 and 1-2.
  static constexpr int kOrders[4][3] = {{2, 3, 1}, {3, 0, 2}, {0, 1, 3}, {1, 2, 0}};
  // Later cases test fewer pairs because coincidentEdgeIndex returns the first coincident edge, so
  // the edges before i are already known to be distinct.
  switch (i) {
    case 0:
      if (same(c[2], c[3]) || same(c[0], c[2]) || same(c[0], c[3])) return false;
      break;
    case 1:
      if (same(c[0], c[3]) || same(c[1], c[3])) return false;
      break;
    case 2:
      if (same(c[2], c[0])) return false;
      break;
    default:
      if (same(c[3], c[1])) return false;
      break;
  }
  for (int k = 0; k < 3; ++k) order[k] = kOrders[i][k];
  return true;
}

// The plane through p, q, r, turned so that its normal has z <= 0 (toward the viewer).
AcGePlane viewerPlane(const Point3& p, const Point3& q, const Point3& r) {
  AcGePlane plane(toGe(p), toGe(q), toGe(r));
  // Swapping the last two points reverses the turn and with it the normal.
  if (plane.normal().z > 0.0) plane = AcGePlane(toGe(p), toGe(r), toGe(q));
  return plane;
}

bool setPlane(FaceNode& f) {
  const auto& c = f.corners;
  if (!collinear3(c[0], c[1], c[2], drawingTolerance)) {
    f.plane = viewerPlane(c[0], c[1], c[2]);
    return true;
  }
  // A quadrilateral whose first three corners lie in a line can still span a plane through its
  // fourth; a triangle has no other corner to try.
  if (f.triangle || collinear3(c[1], c[2], c[3], drawingTolerance)) return false;
  f.plane = viewerPlane(c[1], c[2], c[3]);
  return true;
}

}  // namespace

int coincidentEdgeIndex(const Point3 corners[4]) {
  for (int i = 0; i < 4; ++i)
    if (same(corners[i], corners[(i + 1) % 4])) return i;
  return -1;
}

int faceCoincidentEdgeIndex(const AcGePoint3d corners[4]) {
  Point3 copy[4];
  for (int i = 0; i < 4; ++i) copy[i] = {corners[i].x, corners[i].y, corners[i].z};
  return coincidentEdgeIndex(copy);
}

bool isNextCorner(int i, int j, bool triangle) {
  int last = triangle ? 2 : 3;
  return j == (i == last ? 0 : i + 1);
}

void makeFaceNode(FaceNode& face, const Point3 corners[4], const int visibility[4], int colour,
                  const char* layer) {
  // Stays false through both early returns below, which is how addFaces learns that the face has
  // collapsed.
  face.valid = false;
  face.triangle = true;
  int i = coincidentEdgeIndex(corners);
  if (i < 0) {
    face.triangle = false;
    for (int k = 0; k < 4; ++k) {
      face.corners[k] = corners[k];
      face.visibility[k] = visibility[k];
    }
  } else {
    int order[3];
    if (!triangleOrder(corners, i, order)) return;
    for (int k = 0; k < 3; ++k) {
      face.corners[k] = corners[order[k]];
      face.visibility[k] = visibility[order[k]];
    }
    // The unused fourth slot is zeroed, so a triangle is told by face.triangle and not by
    // comparing its last two corners.
    face.corners[3] = {0.0, 0.0, 0.0};
    face.visibility[3] = 0;
  }
  if (!setPlane(face)) return;
  face.valid = true;
  face.plane.getCoefficients(face.a, face.b, face.c, face.d);
  face.layer = layer ? layer : "";
  face.colour = colour;
  face.marks = {};
  face.next = nullptr;
}

void addFaces(CSezione& view, const Point3* corners, const int* visibility, int n,
              const char* layer, int colour) {
  for (int f = 0; f < n; ++f) {
    Point3 c[4];
    for (int k = 0; k < 4; ++k) {
      c[k] = corners[4 * f + k];
      if (view.axonometricSection) {
        Point3 world;
        // The corner goes from section coordinates back to world before the axonometric matrix
        // applies; the two steps cannot be swapped.
        transformPoint(view.sectionInverse, c[k], world);
        transformPoint(view.axonometricMatrix, world, c[k]);
      }
    }
    auto* face = new FaceNode;
    makeFaceNode(*face, c, visibility + 4 * f, colour, layer);
    if (!face->valid) {
      delete face;
      continue;
    }
    // The list now owns the record until freeFaceList; faces end up in the reverse of their input
    // order.
    face->next = view.faces;
    view.faces = face;
    // Widens by the input corners, not face->corners, whose zeroed fourth entry would pull the
    // origin into the extents of a triangle.
    for (const Point3& p : c) view.widenExtents(p);
  }
}

void freeFaceList(FaceNode*& head) { freeNodeList(head); }

}  // namespace trlv
