// A straight wall face's hatch outline cut at its openings.
#include "utilities/hatch/straight_wall_face.h"

#include "core/geometry/point_in_polygon.h"

namespace trlv {
namespace {

// Cuts a straight wall face's polygon into hatch pieces with holes. Polygon and openings are taken
// into the face's plane frame, split and cut there, and only the finished pieces go back to world
// coordinates.
constexpr int kOnEdgeInside = 1;  // pointInPolygonArea's answer for a point on an edge

void mapPoints(const Matrix4& m, PointNode* points) {
  for (PointNode* p = points; p != nullptr; p = p->next) {
    // The source is copied because the result is written to the same point.
    const Point3 from = p->point;
    transformPoint(m, from, p->point);
  }
}

// The outline as a hole: a copy in reverse order, every edge drawn.
PointNode* holeOf(const PointNode* outline) {
  PointNode* hole = reversePoints(copyPointList(outline));
  for (PointNode* p = hole; p != nullptr; p = p->next) p->edgeCode = 0;
  return hole;
}

ContourList pieceWithHoles(HatchedWallFace& face, PointNode* piece) {
  ContourList loops(newContour(face.cutOpenings(piece)));
  ContourNode* tail = loops.get();
  for (const PointNode* outline : face.openingOutlines()) {
    // Tested against the piece after cutting, so an opening worked into its boundary is judged by
    // the new outline.
    if (outline == nullptr || pointInPolygonArea(outline->point, loops->head, kOnEdgeInside) == 0) continue;
    tail->next = newContour(holeOf(outline));
    tail = tail->next;
  }
  return loops;
}

}  // namespace

std::vector<ContourList> straightFacePieces(HatchedWallFace& face, PointList polygon) {
  std::vector<ContourList> pieces;
  // The z difference is left out, so the frame's x axis stays level.
  const Point3 along = {face.end.x - face.start.x, face.end.y - face.start.y, 0.0};
  Matrix4 toFace, toWorld;
  if (!matrixFromAxes(face.start, along, {0.0, 0.0, 1.0}, toFace) || !invertMatrix(toFace, toWorld)) return pieces;
  mapPoints(toFace, polygon.get());
  face.mapOpeningOutlines(toFace);
  ContourList split(face.splitAtOpenings(newContour(polygon.release())));
  for (ContourNode* c = split.get(); c != nullptr; c = c->next) {
    PointNode* piece = c->head;
    // The piece now belongs to the call below; clearing the head keeps split from freeing it too.
    c->head = nullptr;
    pieces.push_back(pieceWithHoles(face, piece));
  }
  // Mapped back last, since the hole tests above need pieces and openings in the same frame.
  for (ContourList& loops : pieces) {
    for (ContourNode* c = loops.get(); c != nullptr; c = c->next) mapPoints(toWorld, c->head);
  }
  return pieces;
}

}  // namespace trlv
