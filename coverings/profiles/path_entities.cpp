// The path of a profile sweep picked in the drawing.
#include "coverings/profiles/path_entities.h"

#include <cmath>
#include <string>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/polyline_curves.h"
#include "docapi.h"
#include "edapi.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

const char* const kPathPickPrompt =
    "\nSelect an entity of the definition curve, near the origin point:";
const char* const kPathEntityKindMessage =
    "\nThe definition curve can be made only of lines, arcs and polilines";

namespace {

constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing
constexpr int kChordRule = 0;   // arcs cut by the longest chord, not into equal parts
constexpr int kLeastPathPoints = 2;

bool pickMissed() {
  resbuf value{};
  return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == kMissedPick;
}

// The angular distance between two directions, in [0, pi].
double angularDistance(double a, double b) {
  return std::fabs(std::remainder(a - b, 2.0 * piValue));
}

// The first curve's points from the end nearer to the pick; reversed tells whether that is
// the curve's own end. Null after the alert when an arc cannot be approximated.
PointNode* firstCurvePoints(const CurveNode& curve, const Point3& picked, double chord,
                            bool& reversed) {
  if (curve.kind == kCurveLine) {
    const Point3 s = curveStart(curve), e = curveEnd(curve);
    reversed = distance3d(picked, e) < distance3d(picked, s);
    PointNode* points = nullptr;
    appendPoint(&points, reversed ? e : s, kEdgeStraight, 0, 0);
    appendPoint(&points, reversed ? s : e, kEdgeStraight, 0, 0);
    return points;
  }
  const Point3 centre = arcCentre(curve);
  PointNode* points = arcToPoints(chord, centre, curve.values[3], curve.values[4], curve.values[5],
                                  nullptr, true, &curve.normal);
  if (points == nullptr) {
    showAlert(kArcApproximationAlert);
    return nullptr;
  }
  for (PointNode* p = points; p != nullptr; p = p->next) p->edgeCode = kEdgeArc;
  Point3 inPlane = picked, planeCentre = centre;
  worldToEntity(picked, curve.normal, inPlane);
  worldToEntity(centre, curve.normal, planeCentre);
  const double pickAngle = planAngle(planeCentre, inPlane);
  reversed =
      angularDistance(pickAngle, curve.values[5]) < angularDistance(pickAngle, curve.values[4]);
  return reversed ? reversePoints(points) : points;
}

// The curves of the picked entity's kind, the picked one first; null asks again.
CurveNode* pickedCurves(const ads_name entity, const std::string& type, const Point3& picked) {
  if (type == "LWPOLYLINE") return polylineCurves(entity, picked);
  ResbufPtr filter(acutBuildList(RTDXF0, "LINE,ARC", 0));
  ads_name all;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return nullptr;
  CurveNode* curves = curvesFromSelection(entity, all);
  acedSSFree(all);
  return curves;
}

// The chain from the first curve of the list through the others.
PointNode* chainFromFirst(CurveNode* curves, const Point3& picked, double chord,
                          CurveList* curvesOut) {
  bool reversed = false;
  PointNode* first = firstCurvePoints(*curves, picked, chord, reversed);
  if (first == nullptr) return nullptr;
  Point3 start = first->point, end = lastNode(first)->point;
  CurveNode* used = curvesOut != nullptr ? copyCurveAlong(*curves, reversed) : nullptr;
  curves->kind = kCurveAttached;
  PointNode* path = chainCurves(kChordRule, curves, start, end, first, kLeastPathPoints, true,
                                chord, used != nullptr ? &used->next : nullptr);
  if (curvesOut != nullptr) curvesOut->reset(used);
  return path;
}

}  // namespace

int selectPathEntities(double arcsApproximation, PointList& pathOut, CurveList* curvesOut) {
  for (;;) {
    ads_name entity;
    ads_point pick;
    const int status = acedEntSel(kPathPickPrompt, entity, pick);
    if (status == RTERROR && pickMissed()) continue;
    if (status != RTNORM) return RTCAN;
    std::string type;
    getEntityTypeColor(entity, type);
    if (type != "LINE" && type != "ARC" && type != "LWPOLYLINE") {
      printMessage(kPathEntityKindMessage);
      continue;
    }
    ads_point onEntity;
    if (acedOsnap(pick, "_nea", onEntity) != RTNORM) {
      for (int i = 0; i < 3; ++i) onEntity[i] = pick[i];
    }
    const Point3 picked{onEntity[0], onEntity[1], onEntity[2]};
    CurveList curves(pickedCurves(entity, type, picked));
    if (!curves) continue;
    pathOut.reset(chainFromFirst(curves.get(), picked, arcsApproximation, curvesOut));
    return pathOut ? RTNORM : RTCAN;
  }
}

}  // namespace trlv
