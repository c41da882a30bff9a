// Closed outlines picked in the drawing for the covering contours.
#include "walls/model/contour_pickers.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/floors/floor_table.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_services.h"
#include "core/geometry/polyline_curves.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/wall_entity.h"
#include "core/records/scale_table.h"
#include "edapi.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// Turns one pick in the drawing into a closed polygon. selectContourEntities branches on the
// picked entity's type: a circle is divided directly, while lines, arcs and lightweight polylines
// first become a curve list that chainFromFirst joins, starting from its head.
// selectFloorPerimeter instead takes a wall line or arc and traces the face chain of a temporary
// floor model. Both ask again after a missed or unsuitable pick.
const char* const kOnlyCurvesMessage = "\nYou can select only arcs, circles, lines and polylines";
const char* const kNotAWallMessage = "\nThe selected object is not a line or arc representing a wall";

namespace {

constexpr int kMissedPick = 7;  // ERRNO of a pick that hit nothing
constexpr int kMinimumPolygon = 3;
constexpr int kPlotScaleChordValue = 0;  // the scale value holding the arc chord

// Missed makes the callers ask again; Failed and Cancelled both end the picking, but
// selectContourEntities clears ok for Cancelled alone.
enum class Pick { Picked, Missed, Failed, Cancelled };

// One entity pick, the point snapped onto the entity when it can be.
Pick pickEntity(const char* prompt, ads_name entity, Point3& point) {
  ads_point at;
  const int status = acedEntSel(prompt, entity, at);
  if (status == RTCAN) return Pick::Cancelled;
  if (status != RTNORM) return swapIntSysVar("ERRNO", -1) == kMissedPick ? Pick::Missed : Pick::Failed;
  ads_point snapped;
  // The pick point may lie anywhere within the pick box, so the nearest point on the entity
  // replaces it. When the snap finds nothing, the raw point stands.
  if (acedOsnap(at, "_NEAR", snapped) == RTNORM) {
    for (int i = 0; i < 3; ++i) at[i] = snapped[i];
  }
  point = {at[0], at[1], at[2]};
  return Pick::Picked;
}

std::string entityType(const ads_name entity) {
  std::string type;
  getEntityTypeColor(entity, type);
  return type;
}

PointNode* circlePolygon(const ads_name circle, int segments) {
  ArcData arc;
  if (!getCircle(circle, arc)) return nullptr;
  // A chord that spans the angle pi / segments divides the circle into 2 x segments parts. With
  // segments 4 and radius 10 the angle is 45 degrees, the chord 20 x sin(22.5 degrees) = 7.65, and
  // 8 parts result. With segments 1 the chord would be the diameter, which encloses no area, hence
  // the limit of 2.
  const double chord = segments < 2 ? getScaleValue(kPlotScaleChordValue)
                                    : 2.0 * arc.radius * std::sin(std::numbers::pi / (2.0 * segments));
  PointList points(removeDuplicatePoints(
      arcToPoints(chord, arc.centre, arc.radius, 0.0, 2.0 * std::numbers::pi, nullptr, true, nullptr)));
  if (countNodes(points.get()) < kMinimumPolygon) {
    showAlert(kArcApproximationAlert);
    return nullptr;
  }
  for (PointNode* v = points.get(); v != nullptr; v = v->next) v->edgeCode = kEdgeArc;
  return points.release();
}

// Chains the curves from the first into a polygon; consumes them.
PointNode* chainFromFirst(CurveList curves, int segments, bool acceptOpen) {
  // The list must not be empty: its head is dereferenced at once to give the first points and the
  // two open ends, and the chaining then searches the rest. The list stays owned here and is freed
  // on return.
  Point3 start, end;
  PointNode* first = startSegmentPoints(*curves, segments, start, end);
  if (first == nullptr) {
    showAlert(kArcApproximationAlert);
    return nullptr;
  }
  return chainCurves(segments, curves->next, start, end, first, kMinimumPolygon, acceptOpen,
                     getScaleValue(kPlotScaleChordValue), nullptr);
}

CurveList linesAndArcs(const ads_name picked) {
  ResbufPtr filter(acutBuildList(RTDXF0, "LINE,ARC", 0));
  ads_name all;
  // "X" searches the whole drawing, so the outline may run beyond the visible view.
  if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return nullptr;
  CurveList curves(curvesFromSelection(picked, all));
  // The curve nodes hold copied coordinates, not entity names, so the set can be released before
  // they are used.
  acedSSFree(all);
  return curves;
}

// The meaning of the six values depends on the kind: both end points for a line; centre, radius,
// start and end angle for an arc, which also passes its normal. On false, curve is left as it was.
bool curveOf(const ads_name entity, CurveNode*& curve) {
  const std::string type = entityType(entity);
  if (type == "LINE") {
    Point3 ends[2];
    if (!getLinePoints(entity, ends)) return false;
    const double values[6] = {ends[0].x, ends[0].y, ends[0].z, ends[1].x, ends[1].y, ends[1].z};
    curve = newCurveNode(values, nullptr, kCurveLine, nullptr);
    return true;
  }
  if (type == "ARC") {
    ArcData arc;
    Point3 normal;
    if (!getArcData(entity, arc, &normal)) return false;
    const double values[6] = {arc.centre.x, arc.centre.y, arc.centre.z,
                              arc.radius,   arc.startAngle, arc.endAngle};
    curve = newCurveNode(values, &normal, kCurveArc, nullptr);
    return true;
  }
  return false;
}

// The closed chain of the floor's wall faces from the face of the wall entity; null, with the
// open chain shown and its message, when there is no face or the chain does not close.
PointNode* traceFloorPerimeter(const ads_name wall, double elevation, int segments, double maxChord) {
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  model.build(false, false, nullptr);
  model.addPillars();
  // Looked up only after the pillars are added, because joining a pillar's faces to the walls can
  // free wall faces and would leave an earlier pointer dangling.
  WallFace* face = model.findFace(wall);
  double correction = 0.0;
  PointList chain(face != nullptr ? model.traceFaceChain(face, correction, segments, false, maxChord) : nullptr);
  // Without keepOpen the faces of an open chain go back to the model: only a closed chain
  // leaves its faces in the scratch list.
  if (chain && model.chainScratch != nullptr) return chain.release();
  drawContour(chain.get(), 1, true);
  return nullptr;
}

}  // namespace

CurveNode* curvesFromSelection(const ads_name picked, const ads_name selection) {
  CurveNode* head = nullptr;
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) != RTNORM) length = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    CurveNode* curve = nullptr;
    // The picked entity is skipped here and put in front after the loop. For a set A, B, P, C with
    // P picked, prepending gives C, B, A and the result is P, C, B, A.
    if (acedSSName(selection, i, entity) != RTNORM || (entity[0] == picked[0] && entity[1] == picked[1])) continue;
    if (!curveOf(entity, curve)) continue;
    curve->next = head;
    head = curve;
  }
  CurveNode* first = nullptr;
  if (curveOf(picked, first)) {
    first->next = head;
    head = first;
  }
  return head;
}

PointNode* selectContourEntities(int& ok, const char* prompt, int segments, bool acceptOpen) {
  ok = 1;
  for (;;) {
    ads_name entity;
    Point3 at;
    const Pick pick = pickEntity(prompt, entity, at);
    if (pick == Pick::Cancelled) ok = 0;
    if (pick == Pick::Missed) continue;
    if (pick != Pick::Picked) return nullptr;
    const std::string type = entityType(entity);
    if (type == "CIRCLE") return circlePolygon(entity, segments);
    CurveList curves;
    if (type == "LINE" || type == "ARC") {
      curves = linesAndArcs(entity);
    } else if (type == "LWPOLYLINE") {
      curves.reset(polylineCurves(entity, at));
      // A polyline that yields no curves leads to a new prompt, whereas a line or arc without
      // curves ends the call with null below.
      if (!curves) continue;
    } else {
      printMessage(kOnlyCurvesMessage);
      continue;
    }
    if (!curves) return nullptr;
    return chainFromFirst(std::move(curves), segments, acceptOpen);
  }
}

PointNode* selectFloorPerimeter(int segments, double maxChord, ads_name entityOut,
                                Point3* pointOut) {
  ads_name wall;
  Point3 at;
  double elevation = 0.0;
  for (;;) {
    const Pick pick = pickEntity("\nSelect the external perimeter of the floor:", wall, at);
    if (pick == Pick::Missed) continue;
    if (pick != Pick::Picked) return nullptr;
    const std::string type = entityType(wall);
    // The type test comes first, so the wall check runs just for lines and arcs. The elevation it
    // is handed then selects the floor to trace.
    if ((type == "LINE" || type == "ARC") &&
        checkWallEntity(wall, type.c_str(), false, elevation, false, false)) {
      break;
    }
    printMessage(kNotAWallMessage);
  }
  // The outputs are written before tracing, so they hold the pick even when no closed perimeter is
  // found; a cancelled or failed pick leaves them untouched.
  if (entityOut != nullptr) {
    entityOut[0] = wall[0];
    entityOut[1] = wall[1];
  }
  if (pointOut != nullptr) *pointOut = at;
  return traceFloorPerimeter(wall, elevation, segments, maxChord);
}

}  // namespace trlv
