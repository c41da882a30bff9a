// TRLVPSURF: a planar polygon digitised point by point, made into triangular 3D faces lying
// in the plane of its points.
#include <cmath>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "utilities/common/point_sequence.h"

namespace trlv {
namespace {

Point3 minus(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 cross(const Point3& a, const Point3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Point3 unit(const Point3& v) {
  const double length = std::sqrt(dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

// The world-to-plane matrix of the plane through origin with the unit normal: x along the
// direction to toward projected into the plane (any direction in it when that is too short).
Matrix4 planeFrame(const Point3& origin, const Point3& toward, const Point3& normal) {
  Point3 along = minus(toward, origin);
  const double off = dot(along, normal);
  along = {along.x - off * normal.x, along.y - off * normal.y, along.z - off * normal.z};
  if (std::sqrt(dot(along, along)) < EPS) along = std::fabs(normal.x) < 0.9 ? cross(normal, {1, 0, 0}) : cross(normal, {0, 1, 0});
  const Point3 x = unit(along), y = cross(normal, x);
  Matrix4 m;
  identityMatrix(m);
  const Point3 rows[3] = {x, y, normal};
  for (int r = 0; r < 3; ++r) {
    m[4 * r] = rows[r].x;
    m[4 * r + 1] = rows[r].y;
    m[4 * r + 2] = rows[r].z;
    m[4 * r + 3] = -dot(rows[r], origin);
  }
  return m;
}

// The layer of a picked object, or the current one for Enter; false on cancel.
bool surfaceLayer(std::string& layer) {
  PickedEntity picked;
  switch (pickEntity("\nSelect an object on layer you want use or Enter to use current layer:", PickMode::Nested, picked)) {
    case PickOutcome::Cancelled: return false;
    case PickOutcome::Picked: layer = entityText(picked.name, 8); break;
    case PickOutcome::Enter: layer = currentLayer(); break;
  }
  if (layer.empty()) layer = "0";
  return true;
}

}  // namespace

void cmd_PSURF() {
  std::string layer;
  if (!surfaceLayer(layer)) return;
  PointList points;
  const int count = inputPointSequence("\nSelect the first point of the surface:", points);
  if (count <= 0) return;
  if (count < 3) {
    acutPrintf("\nYou have to select at least three point");
    return;
  }
  double a = 0, b = 0, c = 0, d = 0;
  if (!polygonPlane(points.get(), a, b, c, d)) {
    acutPrintf("\nI cannot calculate the definition plane");
    return;
  }
  const PointNode* second = points->next;
  const Matrix4 toPlane = planeFrame(second->point, second->next->point, unit({a, b, c}));
  Matrix4 back;
  if (!invertMatrix(toPlane, back)) return;  // an orthonormal frame always inverts
  for (PointNode* p = points.get(); p != nullptr; p = p->next) {
    Point3 local;
    transformPoint(toPlane, p->point, local);
    p->point = {local.x, local.y, 0.0};
  }
  PointNode* polygon = orientPolygon(kOrientCounterClockwise, points.release(), nullptr);
  int index = 0;
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->vertexIndex = index++;
  (void)writeFaces(layer.c_str(), triangulatePolygon(polygon, index - 1, back));  // faces the host refuses are left out
}

}  // namespace trlv
