// The primitives that fill areas: SPOLIG (3DFACE entities covering a plane polygon) and
// HATCH (a hatch kept until the block is closed).
#include "adsapi.h"
#include "core/geometry/plane_faces.h"
#include "core/geometry/polygon_orientation.h"
#include "objects/draw/draw_primitives.h"
#include "objects/records/layer_codes.h"

namespace trlv {
namespace {

constexpr int kHatchFailed = -5001;

// count point groups appended to the list, vertex numbers from 1. False on a bad group.
bool readPointList(int count, ObjectContext& context, PointList& points) {
  PointNode* head = nullptr;
  bool ok = true;
  for (int v = 1; ok && v <= count; ++v) {
    Point3 point;
    ok = readPointGroup(point, context) == 1;
    if (ok) appendPoint(&head, point, kEdgeStraight, v, 0);  // every outline edge drawn
  }
  // Handed over even after a bad group, so the nodes read so far are owned by the caller's list
  // and freed with it.
  points.reset(head);
  return ok;
}

// The vertices mapped by the matrix, each put in front, so in reverse order.
PointNode* mappedReversed(const PointNode* head, const Matrix4& matrix) {
  PointNode* mapped = nullptr;
  for (; head != nullptr; head = head->next) {
    Point3 p;
    transformPoint(matrix, head->point, p);
    // Edge code and vertex number travel with the point, and the source list is left unchanged.
    // The reversed order is harmless because the caller passes the result to orientPolygon.
    PointNode* node = newPointNode(p.x, p.y, p.z, head->edgeCode, head->vertexIndex, 0, 0);
    node->next = mapped;
    mapped = node;
  }
  return mapped;
}

}  // namespace

int drawSpoligPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, true, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  Point3 origin, xAxis, yAxis;
  if (readPointGroup(origin, context) != 1 || readPointGroup(xAxis, context) != 1 ||
      readPointGroup(yAxis, context) != 1 || !skipToNextLine(*context.lines)) {
    return -1;
  }
  int count = 0;
  PointList points;
  if (!readCountLine(context, &count, 1) || !readPointList(count, context, points)) return -1;
  // The list is released first because removing points may change its head; reset then takes the
  // head that comes back.
  points.reset(removeDuplicatePoints(points.release()));
  Matrix4 toPlane, fromPlane;
  // Both directions are needed, so axes that give no invertible matrix fail before any face is
  // made.
  if (!matrixFromAxes(origin, xAxis, yAxis, toPlane) || !invertMatrix(toPlane, fromPlane)) {
    return -1;
  }
  PointNode* polygon = orientPolygon(kOrientCounterClockwise,
                                     mappedReversed(points.get(), toPlane), nullptr);
  ContourList contour(newContour(polygon));
  triangulateToFaces(head.layer.c_str(), contour.get(), joinHolesToOutline(contour.get()),
                     fromPlane);
  return kPrimitiveDone;
}

int readHatchPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  int flag = readGenerationFlag(context);
  HatchPrimitive hatch;
  if (readDefinitionLine(hatch.layer, kWholeLineChars, *context.lines, false) == nullptr) {
    return kHatchFailed;
  }
  applyLayerRenames(context, hatch.layer);
  // A hatch that will not be drawn still has its layer name, pattern and count line read and
  // checked, so errors there fail it all the same.
  bool draw = flag != 0 &&
              resolveLayerCode(groupFilter, hatch.layer, &context, catalogue, false, 0.0);
  if (acdbSNValid(hatch.layer.c_str(), 0) != RTNORM) return -1;
  int count = 0;
  if (readDefinitionLine(hatch.pattern, kWholeLineChars, *context.lines, false) == nullptr ||
      !readCountLine(context, &count, 1)) {
    return kHatchFailed;
  }
  if (!draw) return kPrimitiveDone;
  Point3 values;  // scale, angle, unused
  if (readPointGroup(values, context) != 1 || !readPointList(count, context, hatch.boundary)) {
    return kHatchFailed;
  }
  hatch.scale = values.x;
  hatch.angle = values.y;
  // Put in front, so hatches read as A, B are later built as B, A. The move hands over the
  // boundary list.
  context.hatches.insert(context.hatches.begin(), std::move(hatch));
  return kPrimitiveDone;
}

}  // namespace trlv
