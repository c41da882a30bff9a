// registerFace: a face's triangles become drawn edges and hiders, and, when asked, the
// lines where it cuts through the faces registered before it.
#include <cmath>
#include <string>

#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/face_layer_map.h"
#include "views/face_split.h"
#include "views/hidden_line_index.h"
#include "views/hidden_lines.h"
#include "views/view_state.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

// Turns one face into one or two triangles and enters each into the view: its edges as segments to
// draw and, unless the face stands on edge, a hider that can cover other lines. Both triangles of
// a quadrilateral share one face number, group and plane, but each gets a region of its own. Cuts
// with other faces are sought before the new hider is filed, so a triangle never meets itself. The
// two halves of one face do meet, and drop out as parallel.
int faceTriangles(const FaceNode& f, FaceTriangle out[2]) {
  if (f.triangle) {
    out[0] = {{f.corners[0], f.corners[1], f.corners[2]},
              {f.visibility[0], f.visibility[1], f.visibility[2]}};
    return 1;
  }
  return quadTriangles(f.corners.data(), f.visibility.data(), out);
}

// The chord a line cuts from a triangle: two points, and how many of them are corners.
bool triangleChord(const CSezione& view, const AcGeLine3d& line, const Point3 (&corners)[3],
                   Point3 chord[2], int& vertexHits) {
  int found = 0;
  vertexHits = 0;
  for (int i = 0; i < 3 && found < 2; ++i) {
    AcGePoint3d a = toGe(corners[i]), b = toGe(corners[(i + 1) % 3]), hit;
    if (!line.intersectWith(AcGeLineSeg3d(a, b), hit, drawingGeTol)) continue;
    Point3 x = fromGe(hit);
    if (!isPointOnSegment(x, corners[i], corners[(i + 1) % 3])) continue;
    // A line through a corner meets both edges there, and the second hit is the same point, which
    // must not count as the other end of the chord.
    if (found == 1 && hit.isEqualTo(toGe(chord[0]), view.tolerance)) continue;
    if (hit.isEqualTo(a, view.tolerance) || hit.isEqualTo(b, view.tolerance)) ++vertexHits;
    chord[found++] = x;
  }
  // Two corner hits mean that the line runs along an edge of the triangle, so it gives no chord.
  // One corner and a point on the opposite edge are accepted.
  return found == 2 && vertexHits <= 1;
}

void addIntersections(CSezione& view, const HidingFace& added, const FaceTriangle& tri,
                      const FaceNode& f, int region, int group) {
  AcGeTol parallel;
  parallel.setEqualPoint(view.minLength);
  parallel.setEqualVector(0.001);
  AcGeVector3d normal(added.a, added.b, added.c);
  const Point3 mine[3] = {tri.p[0], tri.p[1], tri.p[2]};
  // The index gives only candidates near the box. Regions, boxes and normals are compared next, so
  // that planes are intersected only for pairs that can meet.
  for (const auto& filed : hiddenLineIndex(view).hiders.near(added.bounds)) {
    const HidingFace* other = filed.item;
    if (!comparedRegions(region, filed.region) || !overlap3(added.bounds, other->bounds)) continue;
    if (normal.isParallelTo(AcGeVector3d(other->a, other->b, other->c), parallel)) continue;
    AcGeLine3d line;
    if (!added.plane.intersectWith(other->plane, line, drawingGeTol)) continue;
    Point3 chord[2], otherChord[2], common[2];
    int hits = 0;
    if (!triangleChord(view, line, mine, chord, hits)) continue;
    const Point3 theirs[3] = {other->corners[0], other->corners[1], other->corners[2]};
    if (!triangleChord(view, line, theirs, otherChord, hits)) continue;
    // Each triangle has its own chord on the common line; only the stretch that lies in both is a
    // visible cut.
    if (!commonChordPart(otherChord, chord, common)) continue;
    // The number -1 ties the line to no single face, unlike the edges, which carry the number of
    // theirs.
    addSegment(view, common[0], common[1], f.colour, -1, region, group);
  }
}

void addEdges(CSezione& view, const FaceTriangle& tri, const FaceNode& f, int number,
              int region, int group) {
  for (int i = 0; i < 3; ++i) {
    // The sign of the edge value decides: 0 is not drawn, a negative value is drawn in the section
    // colour, and a positive one in the colour of the face.
    if (tri.e[i] == 0) continue;
    int colour = tri.e[i] < 0 ? kSectionColour : f.colour;
    addSegment(view, tri.p[i], tri.p[(i + 1) % 3], colour, number, region, group);
  }
}

}  // namespace

void registerFace(CSezione& view, const FaceNode& face) {
  int number = ++view.faceCount;
  std::string layer = face.layer;
  // Works on a copy, so the name in the face stays as it was; the group is looked up by the mapped
  // name.
  mapFaceLayer(view.faceLayerMap, layer);
  int group = lookupStringValue(layer.c_str(), view.faceGroups.get());
  FaceTriangle tris[2];
  int n = faceTriangles(face, tris);
  for (int t = 0; t < n; ++t) {
    int region = viewRegion(view, tris[t].p, 3);
    addEdges(view, tris[t], face, number, region, group);
    // With c near 0 the plane stands along z and covers no area in the view: its edges are drawn,
    // but it hides nothing.
    if (std::fabs(face.c) < drawingTolerance) continue;
    auto* hider = new HidingFace;
    hider->plane = face.plane;
    hider->a = face.a;
    hider->b = face.b;
    hider->c = face.c;
    hider->d = face.d;
    // The hider has room for four corners, so the third is repeated.
    hider->corners = {tris[t].p[0], tris[t].p[1], tris[t].p[2], tris[t].p[2]};
    hider->bounds = cellBox(tris[t].p, 3, view.cellSize);
    hider->faceNumber = number;
    if (view.faceIntersections) addIntersections(view, *hider, tris[t], face, region, group);
    // The new hider goes to the front of its region's list and is filed in the index as well. Both
    // hold the same pointer and have to stay in step.
    hider->next = view.hiders[region];
    view.hiders[region] = hider;
    hiddenLineIndex(view).fileHider(hider, region);
  }
}

}  // namespace trlv
