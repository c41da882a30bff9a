// Pieces of lightweight polylines for BREAK.
#include "cmds/edit_polyline_pieces.h"

#include <algorithm>
#include <cmath>

#include "cmds/edit_tolerance.h"
#include "db/entities/entity_geometry.h"

namespace trlvhost {
namespace {

struct Segments {
  const AcDbPolyline& polyline;
  unsigned count;  // segments of the polyline

  unsigned vertexAt(unsigned segment) const { return segment % polyline.numVerts(); }
  // The OCS point at a parameter (which may pass the end of a closed polyline).
  AcGePoint2d pointAt(double param) const {
    CurvePath path;
    polyline.getCurvePath(path);
    AcGePoint3d world;
    // Past the end of a closed polyline the parameters go on from its first vertex.
    path.pointAtParam(param > count ? param - count : param, world);
    world.transformBy(AcGeMatrix3d::worldToPlane(polyline.normal()));
    return {world.x, world.y};
  }
};

double interpolate(double a, double b, double f) { return a + (b - a) * f; }

}  // namespace

std::vector<LwVertex> polylinePiece(const AcDbPolyline& polyline, double from, double to) {
  const unsigned n = polyline.numVerts();
  const Segments segments{polyline, polyline.isClosed() ? n : n - 1};
  std::vector<LwVertex> piece;
  double p = from;
  while (p < to - kPieceLengthTolerance) {
    const unsigned segment = static_cast<unsigned>(std::floor(p + kPieceLengthTolerance));
    const double next = std::min(to, static_cast<double>(segment + 1));
    const double f0 = std::max(0.0, p - segment), f1 = next - segment;
    const unsigned v = segments.vertexAt(segment);
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    polyline.getBulgeAt(v, bulge);
    polyline.getWidthsAt(v, startWidth, endWidth);
    LwVertex vertex;
    vertex.point = segments.pointAt(p);
    // The included angle of an arc part is the same fraction of the segment's angle.
    vertex.bulge = std::tan(std::atan(bulge) * (f1 - f0));
    vertex.startWidth = interpolate(startWidth, endWidth, f0);
    vertex.endWidth = interpolate(startWidth, endWidth, f1);
    piece.push_back(vertex);
    p = next;
  }
  LwVertex last;
  last.point = segments.pointAt(to);
  piece.push_back(last);
  return piece;
}

Acad::ErrorStatus setPolylineVertices(AcDbPolyline& polyline, const std::vector<LwVertex>& vertices) {
  Acad::ErrorStatus es = polyline.setClosed(false);
  while (es == Acad::eOk && polyline.numVerts() > 0) es = polyline.removeVertexAt(polyline.numVerts() - 1);
  for (std::size_t i = 0; es == Acad::eOk && i < vertices.size(); ++i) {
    const LwVertex& v = vertices[i];
    es = polyline.addVertexAt(static_cast<unsigned>(i), v.point, v.bulge, v.startWidth, v.endWidth);
  }
  return es;
}

}  // namespace trlvhost
