// Writing the stair's 3D faces.
#include "stairs/stair_faces.h"

#include "core/geometry/collinear.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_frames.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"
#include "adsapi.h"
#include "stairs/stair_geometry.h"

namespace trlv {

namespace {

// Numbers the polygon's vertices and triangulates it under the matrix.
void triangulateAndWrite(PointNode* polygon, const Matrix4& matrix, const std::string& layer) {
  int index = 0;
  for (PointNode* n = polygon; n != nullptr; n = n->next) {
    n->vertexIndex = index++;
    n->contourIndex = 0;
  }
  if (index < 3) {
    freePoints(polygon);
    return;
  }
  writeFaces(layer.c_str(), triangulatePolygon(polygon, index - 1, matrix));
}

bool samePlanPoint(const Point3& a, const Point3& b) { return samePoint(a, b, false); }

}  // namespace

void writeOutlineFaces(const StairOutlines& outlines, const std::string& layer) {
  Matrix4 identity;
  identityMatrix(identity);
  for (const PointList& outline : outlines) {
    PointNode* polygon = nullptr;
    for (const PointNode* n = outline.get(); n != nullptr; n = n->next) {
      if (n->mark == kDroppedMark) continue;
      polygon = [&] {
        PointNode* node = newPointNode(n->point.x, n->point.y, n->point.z, n->edgeCode, 0, 0, 0);
        node->next = polygon;
        return node;
      }();
    }
    polygon = orientPolygon(kOrientCounterClockwise, polygon, nullptr);
    triangulateAndWrite(polygon, identity, layer);
  }
}

void writeVerticalFace(const std::vector<Point3>& points, const std::string& layer) {
  if (points.size() < 3) return;
  Matrix4 toPlane, toWorld;
  double a, b, c, d;
  bool framed = false;
  for (std::size_t k = 2; k < points.size() && !framed; ++k) {
    framed = verticalPlaneFrame(points[0], points[1], points[k], a, b, c, d, toPlane, toWorld);
  }
  if (!framed) return;
  PointNode* polygon = nullptr;
  for (const Point3& p : points) {
    Point3 local;
    transformPoint(toPlane, p, local);
    // The frame's translation is the origin unrotated, so the plane's points share a local z
    // that is not 0 in general: keep it, or the faces come back beside the plane.
    appendPoint(&polygon, local, 0, 0, 0);
  }
  polygon = orientPolygon(kOrientCounterClockwise, polygon, nullptr);
  triangulateAndWrite(polygon, toWorld, layer);
}

void writeQuadFace(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                   const std::string& layer, int flags) {
  ResbufPtr face(acutBuildList(RTDXF0, "3DFACE", 8, layer.c_str(), 62, 256, 10, &a.x, 11, &b.x,
                               12, &c.x, 13, &d.x, 70, flags, 0));
  (void)acdbEntMake(face.get());  // a refused face leaves the rest of the block as it is
}

std::vector<std::vector<Point3>> verticalRuns(const std::vector<PointNode*>& profile) {
  std::vector<std::vector<Point3>> runs;
  std::vector<Point3> run;
  for (const PointNode* n : profile) {
    const Point3& p = n->point;
    if (!run.empty() && samePoint(run.back(), p, true)) continue;
    // The run's plane is set by its first two points apart in plan.
    const Point3* a = run.empty() ? nullptr : &run.front();
    const Point3* b = nullptr;
    for (const Point3& q : run) {
      if (a != nullptr && !samePlanPoint(*a, q)) {
        b = &q;
        break;
      }
    }
    Point3 pa = a != nullptr ? Point3{a->x, a->y, 0} : Point3{};
    Point3 pb = b != nullptr ? Point3{b->x, b->y, 0} : Point3{};
    Point3 pp{p.x, p.y, 0};
    if (b != nullptr && !collinear3(pa, pb, pp, drawingTolerance)) {
      Point3 joint = run.back();
      runs.push_back(run);
      run = {joint};
    }
    run.push_back(p);
  }
  if (run.size() > 1) runs.push_back(run);
  return runs;
}

}  // namespace trlv
