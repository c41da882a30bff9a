// The wall-plane frame and the filling of outlines in it.
#include "walls3d/wall_mesh_frame.h"

#include <cmath>

#include "core/geometry/contour_list.h"
#include "core/geometry/plane_faces.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "walls/openings/opening_outlines.h"

namespace trlv {

// Turns a vertical stretch of wall into a flat filling job: outlines are moved into a frame where
// x runs along the wall and y is the height above its start, filled there, and the resulting faces
// taken back to the world. wallFrame comes first, since the other steps need its matrices.
// OpeningsInFrame has to be alive while fillFramePolygon works on the same face, so that polygon
// and openings share coordinates; its destructor then gives the face its own outlines and
// references back.
bool wallFrame(const Point3& start, const Point3& end, WallFrame& frame) {
  double length = std::hypot(end.x - start.x, end.y - start.y);
  if (length < drawingTolerance) return false;
  Point3 along{(end.x - start.x) / length, (end.y - start.y) / length, 0.0};
  return matrixFromAxes(start, along, Point3{0.0, 0.0, 1.0}, frame.toFrame) &&
         invertMatrix(frame.toFrame, frame.toWorld);
}

PointNode* outlineInFrame(const Outline& outline, const WallFrame& frame) {
  PointNode* head = nullptr;
  for (const OutlineVertex& v : outline) {
    Point3 p;
    transformPoint(frame.toFrame, v.point, p);
    appendPoint(&head, p, v.edgeCode, 0, 0);
  }
  return removeDuplicatePoints(head);
}

OpeningsInFrame::OpeningsInFrame(WallFace& face, const WallFrame& frame)
    : m_face(face), m_refs(copyOpeningRefs(face.openings)) {
  const Point3 line[2] = {face.start, face.end};
  Point3 wallPlane;
  transformPoint(frame.toFrame, face.start, wallPlane);
  for (OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
    PointNode* outline = openingOutlineOnFace(line, ref->tag);
    bool seen = false;
    for (const auto& saved : m_saved) seen = seen || saved.first == outline;
    // Two references can lead to the same outline, which must be mapped once only. With the start
    // at (10,0,0) and the wall along x, (12,0,1) becomes (2,1,0); a second mapping would send it
    // to x = -8.
    if (outline == nullptr || seen) continue;
    m_saved.emplace_back(outline, PointList(copyPointList(outline)));
    for (PointNode* p = outline; p != nullptr; p = p->next) {
      Point3 mapped;
      transformPoint(frame.toFrame, p->point, mapped);
      mapped.z = wallPlane.z;
      p->point = mapped;
    }
  }
}

OpeningsInFrame::~OpeningsInFrame() {
  for (auto& [outline, original] : m_saved) {
    const PointNode* from = original.get();
    for (PointNode* p = outline; p != nullptr && from != nullptr; p = p->next, from = from->next) p->point = from->point;
  }
  // Frees what cutting left on the face; the copy taken before any cutting replaces it.
  freeOpeningRefs(m_face.openings);
  m_face.openings = m_refs;
}

namespace {

// The openings left on the face whose outline lies inside the polygon, as holes numbered
// after it; appended to the contours.
void addHoles(ContourNode* contours, WallFace& face, PointNode* polygon) {
  const Point3 line[2] = {face.start, face.end};
  ContourNode* tail = contours;
  std::int32_t number = 1;
  for (const OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
    const PointNode* outline = openingOutlineOnFace(line, ref->tag);
    // The first point stands for the whole opening, because openings crossing the polygon were
    // already cut out as notches.
    if (countNodes(outline) <= 2 || pointInPolygonArea(outline->point, polygon, 0) != 1) continue;
    PointNode* hole = orientPolygon(kOrientCounterClockwise, copyPointList(outline), nullptr);
    for (PointNode* p = hole; p != nullptr; p = p->next) p->contourIndex = number;
    ++number;
    tail->next = newContour(hole);
    tail = tail->next;
  }
}

}  // namespace

void fillFramePolygon(PointNode* polygon, WallFace* face, const WallFrame& frame, const char* layer) {
  polygon = orientPolygon(kOrientCounterClockwise, removeDuplicatePoints(polygon), nullptr);
  if (face != nullptr) polygon = cutOpeningsFromFace(polygon, face);
  // Cutting may leave nothing to fill; the polygon is freed here because no contour list owns it
  // yet.
  if (countNodes(polygon) < 3) {
    freePoints(polygon);
    return;
  }
  ContourList contours(newContour(polygon));
  if (face != nullptr) addHoles(contours.get(), *face, polygon);
  triangulateToFaces(layer, contours.get(), joinHolesToOutline(contours.get()), frame.toWorld);
}

}  // namespace trlv
