// TRLVDPLAN, TRLVDPROOM and TRLVDV: plan, room and vertex dimensions, each gathering its
// points its own way and drawing them as one chain along a straight dimension line.
#include <cmath>
#include <limits>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/dimensions/dialogs/ask_settings.h"
#include "rooms/dimensions/dialogs/plan_dimensions_dialog.h"
#include "rooms/dimensions/dialogs/room_dimensions_dialog.h"
#include "rooms/dimensions/dimension_line.h"
#include "rooms/dimensions/dimension_points.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {
namespace {

constexpr const char* kLinePointPrompt = "\nSpecify a point on the dimension line:";
constexpr const char* kNoFacades = "\nThere are not facades that intersects with the dimension direction";
constexpr const char* kFirstOriginPrompt = "\nSpecify the first origin point:";
constexpr const char* kNextOriginPrompt = "\nSpecify the next origin point:";
constexpr double kPlanReach = 1000.0;     // x the unit factor: the dimension line's half length
constexpr double kRoomReach = 100000.0;   // x the unit factor: beyond any room
constexpr int kVertexSnap = 33;           // end points and intersections
constexpr int kTemporaryColour = 1;
// Below the single-precision epsilon a sine or cosine is taken for zero.
constexpr double kAxisEpsilon = std::numeric_limits<float>::epsilon();

// The angle of the option, the aligned one asked; false when the user gave up.
bool lineAngle(int orientation, double& angle) {
  angle = orientationAngle(orientation);
  return orientation != dimvar::kAligned || AskDimensionLineAngle(angle, false);
}

bool askLinePoint(Point3& point, bool acceptEnter) {
  ads_point at;
  acedInitGet(acceptEnter ? 0 : RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, kLinePointPrompt, at) != RTNORM) return false;
  point = {at[0], at[1], at[2]};
  return true;
}

// The two points reach x the unit factor away from the point on both sides along the angle.
void lineThrough(const Point3& point, double angle, double reach, Point3 ends[2]) {
  polarPoint(point, angle, reach, ends[0]);
  polarPoint(point, angle + piValue, reach, ends[1]);
}

// The line of the plan and vertex dimensions: its style and layer those of the plan.
DimensionLine planLine(const Point3& point, double angle, const char* keyword, double elevation) {
  DimensionLine line;
  line.unitFactor = setupReal(dimvar::kUnitFactor);
  lineThrough(point, angle, line.unitFactor * kPlanReach, line.ends);
  line.angle = angle;
  line.keyword = keyword;
  line.style = setupText(dimvar::kPlanStyle);
  line.elevation = elevation;
  line.extension = setupReal(dimvar::kExtension);
  line.minimum = setupReal(dimvar::kShortestLength);
  return line;
}

}  // namespace

void cmd_DPLAN() {
  CDlgQe dialog;
  if (!askDimensionSettings(dialog)) return;
  double elevation = setupReal(dimvar::kFloorElevation);
  const int orientation = setupInt(dimvar::kPlanAngle);
  double angle = 0.0;
  Point3 point;
  if (!lineAngle(orientation, angle) || !askLinePoint(point, true)) return;
  DimensionLine line = planLine(point, angle, orientationKeyword(orientation), elevation);
  PointList points(dialog.pointsMode() == CDlgQe::kIntersectionMode
                       ? CollectFenceIntersections(setupInt(dimvar::kIntersectionLines), elevation, angle)
                       : CollectFacadePoints(line.ends, elevation, setupInt(dimvar::kPlanOpenings)));
  if (!points) return;
  // The layer is that of the current floor, the chain at the facade's floor.
  line.layer = makeDimensionLayer(dimvar::kPlanLayer, line.elevation);
  line.elevation = elevation;
  drawDimensionLine(std::move(points), line);
}

void cmd_DPROOM() {
  CDlgQPunto dialog;
  if (!askDimensionSettings(dialog)) return;
  const double elevation = setupReal(dimvar::kFloorElevation);
  const int orientation = setupInt(dimvar::kRoomAngle);
  double angle = 0.0;
  if (!lineAngle(orientation, angle)) return;
  CFACCIATE model;
  model.build(false, false, nullptr);
  model.addPillars();
  model.splitFacesAtJunctions();
  Point3 point;
  while (askLinePoint(point, true)) {
    point.z = elevation;  // the line runs on the floor, where its faces lie
    DimensionLine line;
    line.unitFactor = setupReal(dimvar::kUnitFactor);
    lineThrough(point, angle, line.unitFactor * kRoomReach, line.ends);
    PointList points(CollectRoomSectionPoints(model.faces, line.ends, setupInt(dimvar::kRoomOpenings)));
    if (!points) {
      acutPrintf(kNoFacades);
      continue;
    }
    line.angle = angle;
    line.keyword = orientationKeyword(orientation);
    line.layer = makeDimensionLayer(dimvar::kRoomLayer, elevation);
    line.style = setupText(dimvar::kRoomStyle);
    line.elevation = elevation;
    line.minimum = setupReal(dimvar::kShortestLength);
    line.linePoint = &point;
    drawDimensionLine(std::move(points), line);
  }
}

namespace {

const char* vertexKeyword(double angle) {
  if (std::fabs(std::sin(angle)) < kAxisEpsilon) return orientationKeyword(dimvar::kHorizontal);
  if (std::fabs(std::cos(angle)) < kAxisEpsilon) return orientationKeyword(dimvar::kVertical);
  return orientationKeyword(dimvar::kAligned);
}

// The origin points the user picks in order; null on cancel.
PointNode* pickOrigins() {
  const ScopedIntSysVar snap("OSMODE", kVertexSnap);
  acutPrintf(kFirstOriginPrompt);
  PointList points;
  for (;;) {
    ads_point at;
    const int status = acedGetPoint(nullptr, nullptr, at);
    if (status == RTNONE) return points.release();
    if (status != RTNORM) return nullptr;
    points.reset(addUniquePoint(points.release(), {at[0], at[1], at[2]}, true));
    acutPrintf(kNextOriginPrompt);
  }
}

void drawTemporaryLine(const Point3 ends[2]) {
  ads_point from, to;
  toAdsPoint(ends[0], from);
  toAdsPoint(ends[1], to);
  acedGrDraw(from, to, kTemporaryColour, 1);
}

}  // namespace

void cmd_DV() {
  double angle = 0.0;
  if (!AskDimensionLineAngle(angle, true)) return;
  Point3 point;
  if (!askLinePoint(point, false)) return;
  const double elevation = setupReal(dimvar::kFloorElevation);
  DimensionLine line = planLine(point, angle, vertexKeyword(angle), elevation);
  drawTemporaryLine(line.ends);
  PointList points(pickOrigins());
  if (countNodes(points.get()) >= 2) {
    line.layer = makeDimensionLayer(dimvar::kPlanLayer, elevation);
    drawDimensionLine(std::move(points), line);
  }
  acedRedraw(nullptr, 1);  // the temporary line goes
}

}  // namespace trlv
