// The mean height and the wall surface of a room under the roof pitches: the part of the room
// each pitch covers cut into triangles, each standing as high as the pitch over its centroid.
#include <cmath>
#include <cstdio>

#include "core/geometry/angles.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"
#include "rooms/attic/ear_triangles.h"
#include "rooms/attic/polygon_clip.h"
#include "rooms/attic/triangle_block.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

constexpr int kHeightField = 70;

PointNode* atElevation(PointNode* polygon, double z) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->point.z = z;
  return polygon;
}

// A counter-clockwise copy of the outline at the elevation.
PointList orientedCopy(const PointNode* outline, double z) {
  return PointList(
      atElevation(orientPolygon(kOrientCounterClockwise, copyPointList(outline), nullptr), z));
}

AtticTriangle measureTriangle(const PointNode* corners, const RoofPlaneNode& pitch,
                              double floorElevation) {
  AtticTriangle t;
  const PointNode* p = corners;
  for (int i = 0; i < 3; p = p->next, ++i) {
    t.corners[i] = p->point;
    t.cornerHeights[i] = pitchHeight(pitch, p->point.x, p->point.y);
  }
  const Point3 (&c)[3] = t.corners;
  t.centroid = {(c[0].x + c[1].x + c[2].x) / 3.0, (c[0].y + c[1].y + c[2].y) / 3.0, 0.0};
  t.height = pitchHeight(pitch, t.centroid.x, t.centroid.y);
  const double alpha = angleBetween(c[0], c[1], c[0], c[2]);
  t.area = std::fabs(std::sin(alpha)) * 0.5 * distance2d(c[0], c[1]) * distance2d(c[0], c[2]);
  t.volume = t.area * (t.height - floorElevation);
  return t;
}

// The first edge of the room outline holding both points; null when none does.
const PointNode* roomEdgeHolding(const PointNode* room, const Point3& p, const Point3& q) {
  for (const PointNode* r = room; r != nullptr; r = r->next) {
    const Point3& s = (r->next != nullptr ? r->next : room)->point;
    if (isPointOnSegment2d(p, r->point, s, drawingTolerance) &&
        isPointOnSegment2d(q, r->point, s, drawingTolerance)) {
      return r;
    }
  }
  return nullptr;
}

// The walls of the room under the pitch: the edges of the covered part that lie on the room's
// outline, each as high as the pitch over its middle.
double wallsUnderPitch(const PointNode* covered, const PointNode* room, const RoofPlaneNode& pitch,
                       double floorElevation) {
  double walls = 0.0;
  for (const PointNode* p = covered; p != nullptr; p = p->next) {
    const Point3& q = (p->next != nullptr ? p->next : covered)->point;
    if (roomEdgeHolding(room, p->point, q) == nullptr) continue;
    Point3 middle;
    midPoint(p->point, q, middle);
    walls += distance2d(p->point, q) * (pitchHeight(pitch, middle.x, middle.y) - floorElevation);
  }
  return walls;
}

// Whether another covering stands lower than the pitch over the whole part of the room the
// pitch covers (every vertex of that part within the other's outline, its boundary included,
// and lower by more than drawingTolerance there; planes being flat, lower at the vertices is
// lower all over). The room's ceiling there is that covering, as a floor slab is under the
// roof: counting both would add the roof's height to the slab's.
bool underLowerCovering(const RoofPlaneNode* pitches, const RoofPlaneNode& pitch,
                        const PointNode* covered) {
  for (const RoofPlaneNode* other = pitches; other != nullptr; other = other->next) {
    if (other == &pitch) continue;
    bool lower = true;
    for (const PointNode* p = covered; p != nullptr && lower; p = p->next) {
      const double x = p->point.x, y = p->point.y;
      lower = pitchHeight(*other, x, y) < pitchHeight(pitch, x, y) - drawingTolerance &&
              pointInPolygon(p->point, other->outline, kBoundaryOnIsTwo) != 0;
    }
    if (lower) return true;
  }
  return false;
}

TriangleStyle triangleStyle(const CCALCVANI& room) {
  TriangleStyle style{room.tableName,         room.roomNumber,        room.roomUse,
                      room.decimals,          room.triangleTextHeight, room.floorElevation,
                      room.triangleLineLayer, room.triangleTextLayer, room.triangleBlockLayer};
  floorLayerName(style.blockLayer, room.floorElevation);
  return style;
}

// The volume under the pitch over the covered part, its triangles drawn when the room's
// triangle flag is on, numbered on from triangleNumber.
double coveredVolume(const CCALCVANI& room, const PointNode* covered, const RoofPlaneNode& pitch,
                     int& triangleNumber) {
  ContourList triangles(triangulateEars(covered));
  const TriangleStyle style = triangleStyle(room);
  double volume = 0.0;
  for (const ContourNode* t = triangles.get(); t != nullptr; t = t->next) {
    if (countNodes(t->head) < 3) continue;
    const AtticTriangle triangle = measureTriangle(t->head, pitch, room.floorElevation);
    volume += triangle.volume;
    if (room.triangleFlag == 0) continue;
    insertTriangleBlock(triangle, triangleNumber, style);  // a refused block only goes undrawn
    ++triangleNumber;
  }
  return volume;
}

}  // namespace

void CCALCVANI::computeAtticHeights(const PointNode* outline) {
  meanHeight = surface = 0.0;
  if (countNodes(outline) < 3) return;
  PointList room = orientedCopy(outline, floorElevation);
  int triangleNumber = 1;
  double volume = 0.0;
  for (const RoofPlaneNode* pitch = roofPlanes.get(); pitch != nullptr; pitch = pitch->next) {
    PointList pitchOutline = orientedCopy(pitch->outline, floorElevation);
    PointList covered(clipPolygonToPolygon(pitchOutline.get(), room.get()));
    if (!covered || underLowerCovering(roofPlanes.get(), *pitch, covered.get())) continue;
    atElevation(covered.get(), floorElevation);
    volume += coveredVolume(*this, covered.get(), *pitch, triangleNumber);
    surface += wallsUnderPitch(covered.get(), room.get(), *pitch, floorElevation);
  }
  const double area = polygonArea(room.get());
  meanHeight = area > 0.0 ? volume / area : 0.0;
}

void CCALCVANI::takeAtticHeights(const PointNode* outline) {
  computeAtticHeights(outline);
  CDefEti* field = findField(definition, kHeightField);
  if (field == nullptr) return;
  char text[512];  // "%f" of the largest finite real takes 316 characters
  std::snprintf(text, sizeof text, "%f", meanHeight);
  field->value = text;
}

}  // namespace trlv
