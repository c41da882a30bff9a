// The pickers of a stair's side and corner for handrails: the stair's handrail records, the
// side under the pick first.
#include <algorithm>
#include <cmath>

#include "core/geometry/entity_access.h"
#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_picker_prompts.h"
#include "objects/placement/host_pickers.h"

namespace trlv {
namespace {

const PickerPrompts kSidePrompts = {
    "\nSelect the stair on the side where to insert the handrail:",
    "\nSelect the stair on the side where to insert the handrail or [Modify parameters/Replace]:",
    "\nSelect the stair on the side where to insert the handrail or Enter to exit:",
    "\nSelect the stair on the side where to insert the handrail or Enter to accept the previous "
    "position:"};
const PickerPrompts kCornerPrompts = {
    "\nSelect the stair where to insert the corner handrail:",
    "\nSelect the stair where to insert the corner handrail or [Modify parameters/Replace]:",
    "\nSelect the stair where to insert the corner handrail or Enter to exit:",
    "\nSelect the stair where to insert the corner handrail or Enter to accept the previous "
    "position:"};

// The order of r1 to r6 in a record as the insertion writes them, as HandrailData indices.
constexpr int kRecordValueIndex[6] = {0, 1, 2, 5, 3, 4};
constexpr int kRadius = 3;   // r5: below 0 marks the corner record
constexpr int kArcFlag = 4;  // r6
constexpr int kAngle = 6;    // r7

double realOr(resbuf* list, int code, double fallback) {
  const resbuf* group = findGroup(list, code);
  return group ? group->resval.rreal : fallback;
}

// One record from the item after its "{"; the node after its "}" (null at the end).
const resbuf* readRecord(const resbuf* item, double xScale, HandrailData& record) {
  int value = 0, point = 0;
  for (; item != nullptr && !(item->restype == 1002 && item->resval.rstring[0] == '}');
       item = item->rbnext) {
    if (item->restype == 1040 && value < 7) {
      const int index = value < 6 ? kRecordValueIndex[value] : kAngle;
      record.values[index] = item->resval.rreal;
      ++value;
    } else if ((item->restype == 1010 || item->restype == 1011) && point < 4) {
      record.points[point++] = {item->resval.rpoint[0], item->resval.rpoint[1],
                                item->resval.rpoint[2]};
    }
  }
  record.values[kArcFlag] = std::fabs(record.values[kArcFlag]) >= drawingTolerance ? 1.0 : 0.0;
  record.values[kAngle] *= xScale;
  return item ? item->rbnext : nullptr;
}

// The stair's rotation, scale and handrail records: the side records (corner false) in front
// of the list one after the other, or the first corner record alone. -1 with the message when
// the stair has no handrail data.
int readStairRecords(ObjectContext& context, const ads_name stair, bool corner, double& rotation) {
  ResbufPtr data = getAppXData(stair, xdata::kHandrailRecords);
  resbuf* app = data ? findXDataApp(data.get(), xdata::kHandrailRecords) : nullptr;
  if (app == nullptr) {
    acutPrintf("\nThe stair doesn't have enough information to insert the handrail");
    return -1;
  }
  rotation = realOr(data.get(), 50, 0.0);
  for (int i = 0; i < 3; ++i) context.scale[i] = realOr(data.get(), 41 + i, 1.0);
  context.mirrored = context.scale[0] < 0.0;
  context.handrails.clear();
  const resbuf* item = app->rbnext;
  while (item != nullptr && !(item->restype == 1002 && item->resval.rstring[0] == '{')) {
    item = item->rbnext;
  }
  while (item != nullptr) {
    HandrailData record;
    item = readRecord(item->rbnext, context.scale[0], record);
    const bool isCorner = record.values[kRadius] < 0.0;
    if (isCorner == corner) context.handrails.insert(context.handrails.begin(), record);
    if (corner && isCorner) break;
    while (item != nullptr && item->restype != 1002) item = item->rbnext;
  }
  return 1;
}

// Whether the point, moved vertically onto the record's plane, lies on its side.
bool liesOnSide(const HandrailData& record, Point3 point) {
  const Point3 plane[3] = {record.points[1], record.points[2], record.points[3]};
  double a, b, c, d;
  // A vertical plane has no height at a point: skipped like three points on a line.
  if (!planeFromPoints(plane, a, b, c, d) || std::fabs(c) < EPS) return false;
  point.z = -(a * point.x + b * point.y + d) / c;
  if (record.values[kArcFlag] == 1.0) {  // the flag is set to exactly 0 or 1 above
    return std::fabs(distance3d(point, plane[2]) - std::fabs(record.values[kRadius])) <
           drawingTolerance;
  }
  return isPointOnSegment(point, plane[0], plane[1]);
}

// Puts the record of the side under the point first; false when no side holds it.
bool sideFirst(ObjectContext& context, const Point3& point) {
  auto& records = context.handrails;
  auto match = std::find_if(records.begin(), records.end(),
                            [&](const HandrailData& r) { return liesOnSide(r, point); });
  if (match == records.end()) return false;
  std::rotate(records.begin(), match, records.end());
  return true;
}

int takeSide(ObjectContext& context, const ads_name stair, const Point3& picked) {
  double rotation = 0.0;
  if (readStairRecords(context, stair, false, rotation) != 1) return -1;
  Point3 point = picked;
  snapPoint(picked, "_NEAR", point);
  while (!sideFirst(context, point)) {
    acutPrintf("\nI cannot find the side of the stair");
    acedInitGet(RSG_NONULL, nullptr);
    ads_point again;
    if (acedGetPoint(nullptr, "\nSelect the stair on the side where to insert the handrail:",
                     again) != RTNORM) {
      return -1;
    }
    point = {again[0], again[1], again[2]};
    snapPoint(point, "_NEAR", point);
  }
  context.handrails.front().values[kAngle] += rotation;
  return 1;
}

}  // namespace

int pickStairSide(ObjectContext& context, int cycle) {
  return pickWithPrompts(context, cycle, kSidePrompts, kAskAgain,
                         [&](const ads_name stair, const Point3& at) {
    return takeSide(context, stair, at);
  });
}

int pickStairCorner(ObjectContext& context, int cycle) {
  return pickWithPrompts(context, cycle, kCornerPrompts, kAskAgain,
                         [&](const ads_name stair, const Point3&) {
    double rotation = 0.0;
    if (readStairRecords(context, stair, true, rotation) != 1) return -1;
    if (context.handrails.empty()) {
      acutPrintf("\nThe stair doesn't have information to insert the corner handrail");
      return -1;
    }
    context.handrails.front().values[kAngle] += rotation;
    return 1;
  });
}

}  // namespace trlv
