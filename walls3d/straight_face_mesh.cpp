// The mesh of a straight wall face: its outline from the segments' heights, the linked slabs
// or the coverings above, cut at the openings and filled in the wall-plane frame; and the
// vertical strips whose tops follow the coverings.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/tolerance.h"
#include "coverings/slabs/wall_links.h"
#include "walls/openings/opening_outlines.h"
#include "walls3d/wall_mesh.h"
#include "walls3d/wall_mesh_frame.h"

namespace trlv {
namespace {

std::int32_t drawn(bool visible) { return visible ? kEdgeDrawn : kEdgeHidden; }
bool bottomVisible(const FaceSegment& s) { return s.edgeCode == 0 || s.edgeCode == 1; }
bool topVisible(const FaceSegment& s) { return s.edgeCode == 0 || s.edgeCode == 2; }
bool differ(double a, double b) { return std::fabs(a - b) > drawingTolerance; }

Point3 at(const Point3& p, double z) { return {p.x, p.y, z}; }

// A plane's height at the point, lifted clear of it when the plane passes through the point,
// so that the wall keeps a sliver of height there.
double heightUnder(const CoveringPlane& plane, const Point3& p) {
  double z = planeHeightAt(plane, p);
  return std::fabs(z - p.z) <= drawingTolerance ? z + 3.0 * drawingTolerance : z;
}

// The pieces of a split list (end to start), each one's two ends at the height the choice
// gives, in the list's order.
template <class ZOf>
Outline piecesAlong(const PointNode* split, ZOf zOf) {
  Outline out;
  for (const PointNode* p = split; p != nullptr && p->next != nullptr; p = p->next) {
    double zs[2];
    zOf(p->point, p->next->point, zs);
    out.push_back({at(p->point, zs[0]), kEdgeDrawn});
    out.push_back({at(p->next->point, zs[1]), kEdgeDrawn});
  }
  return out;
}

// The bottom from the face end back to its start: the corners the segments' bottoms give,
// with a drawn vertical step where two bottoms differ in height.
Outline segmentBottom(const WallFace& face) {
  Outline forward;
  const FaceSegment* s = face.segments;
  forward.push_back({at(face.start, s->bottomZ), kEdgeDrawn});
  for (; s->next != nullptr; s = s->next) {
    const FaceSegment& n = *s->next;
    bool step = differ(s->bottomZ, n.bottomZ);
    if (!step && bottomVisible(*s) == bottomVisible(n)) continue;
    forward.push_back({at(s->end, s->bottomZ), drawn(bottomVisible(*s))});
    if (step) forward.push_back({at(s->end, n.bottomZ), kEdgeDrawn});
  }
  forward.push_back({at(face.end, s->bottomZ), drawn(bottomVisible(*s))});
  std::reverse(forward.begin(), forward.end());
  return forward;
}

// The top from the face start to its end, stepping where the segments' tops differ.
Outline segmentTop(const WallFace& face) {
  Outline top;
  const FaceSegment* s = face.segments;
  top.push_back({at(face.start, s->topZ), drawn(topVisible(*s))});
  for (; s->next != nullptr; s = s->next) {
    const FaceSegment& n = *s->next;
    bool step = differ(s->topZ, n.topZ);
    if (!step && topVisible(*s) == topVisible(n)) continue;
    if (step) top.push_back({at(s->end, s->topZ), kEdgeDrawn});
    top.push_back({at(s->end, n.topZ), drawn(topVisible(n))});
  }
  top.push_back({at(face.end, s->topZ), kEdgeDrawn});
  return top;
}

// The bottom (end to start) or top (start to end) along the slabs linked on that side.
Outline slabEdgeThroughCoverings(const WallFace& face, const CoveringPlane* planes, double defaultZ, bool rule,
                                 bool upper) {
  PointList split(splitWallEdgeByCoverings(face, planes));
  Outline edge = piecesAlong(split.get(), [&](const Point3& a, const Point3& b, double zs[2]) {
    const CoveringPlane* plane = nearestCovering(planes, a, b, rule, upper);
    zs[0] = plane != nullptr ? heightUnder(*plane, a) : defaultZ;
    zs[1] = plane != nullptr ? heightUnder(*plane, b) : defaultZ;
  });
  if (upper) std::reverse(edge.begin(), edge.end());
  return edge;
}

// The top over start-end (start to end) under the lowest covering of each stretch, or at
// defaultZ where none covers it.
Outline coveringTop(const Point3& start, const Point3& end, const CoveringPlane* coverings, double defaultZ) {
  PointList split(splitSegmentAtOutlines(start, end, coverings));
  Outline top = piecesAlong(split.get(), [&](const Point3& a, const Point3& b, double zs[2]) {
    const CoveringPlane* plane = lowestCoveringAt(a, b, coverings);
    zs[0] = plane != nullptr ? heightUnder(*plane, a) : defaultZ;
    zs[1] = plane != nullptr ? heightUnder(*plane, b) : defaultZ;
  });
  std::reverse(top.begin(), top.end());
  return top;
}

// One side's edge from the linked slabs; false when the face has no link on that side.
bool linkedEdge(const WallFace& face, double elevation, double floorHeight, bool upper, Outline& edge) {
  bool rule = false;
  double value = floorHeight;
  CoveringPlaneList planes(linkedCoveringPlanes(face, elevation, rule, value, upper));
  if (!planes) return false;
  edge = slabEdgeThroughCoverings(face, planes.get(), elevation + value, rule, upper);
  return true;
}

void meshFace(WallFace& face, const char* layer, double elevation, double floorHeight,
              const CoveringPlane* coverings) {
  WallFrame frame;
  if (face.segments == nullptr || !wallFrame(face.start, face.end, frame)) return;
  markFaceAutoMesh(face, coverings != nullptr ? kMeshToCoverings : kMeshOwnHeights);
  Outline outline;
  if (!linkedEdge(face, elevation, floorHeight, false, outline)) outline = segmentBottom(face);
  Outline top;
  if (!linkedEdge(face, elevation, floorHeight, true, top)) {
    top = coverings != nullptr ? coveringTop(face.start, face.end, coverings, elevation + floorHeight)
                               : segmentTop(face);
  }
  outline.insert(outline.end(), top.begin(), top.end());
  OpeningsInFrame openings(face, frame);
  PointNode* polygon = outlineInFrame(outline, frame);
  if (coverings != nullptr) {
    fillFramePolygon(polygon, &face, frame, layer);
    return;
  }
  ContourList pieces(splitFacePolygonsAtOpenings(newContour(polygon), &face));
  for (ContourNode* piece = pieces.get(); piece != nullptr; piece = piece->next) {
    fillFramePolygon(std::exchange(piece->head, nullptr), &face, frame, layer);
  }
}

}  // namespace

double planeHeightAt(const CoveringPlane& plane, const Point3& p) {
  return -(plane.a * p.x + plane.b * p.y + plane.d) / plane.c;
}

PointNode* splitSegmentAtOutlines(const Point3& start, const Point3& end, const CoveringPlane* coverings) {
  return splitWallEdgeByCoverings(start, end, coverings);
}

const CoveringPlane* lowestCoveringAt(const Point3& a, const Point3& b, const CoveringPlane* coverings) {
  if (coverings == nullptr) return nullptr;
  return nearestCovering(coverings, a, b, false, true);
}

bool openingZRange(const OpeningTag& tag, double& lowest, double& highest) {
  if (tag.cutB == nullptr) return false;
  lowest = highest = tag.cutB->point.z;
  for (const PointNode* p = tag.cutB; p != nullptr; p = p->next) {
    lowest = std::min(lowest, p->point.z);
    highest = std::max(highest, p->point.z);
  }
  return true;
}

void meshStraightFace(WallFace& face, const char* layer, double elevation, double floorHeight) {
  meshFace(face, layer, elevation, floorHeight, nullptr);
}

void meshStraightFaceToCoverings(WallFace& face, const char* layer, double elevation, double floorHeight,
                                 const CoveringPlane* coverings) {
  meshFace(face, layer, elevation, floorHeight, coverings);
}

void meshWallStrip(const Point3& start, const Point3& end, StripEdges edges, const char* layer, double baseZ,
                   double height, const CoveringPlane* coverings) {
  WallFrame frame;
  if (!wallFrame(start, end, frame)) return;
  Outline outline = coveringTop(start, end, coverings, baseZ + height);
  if (outline.empty()) return;
  outline.back().edgeCode = drawn(edges.end);
  outline.push_back({end, drawn(edges.bottom)});
  outline.push_back({start, drawn(edges.start)});
  fillFramePolygon(outlineInFrame(outline, frame), nullptr, frame, layer);
}

}  // namespace trlv
