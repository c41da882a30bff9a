// The prompts the profile commands share.
#include "coverings/profiles/profile_prompts.h"

#include <string>

#include "core/geometry/host_services.h"
#include "core/geometry/polygon_input.h"
#include "core/geometry/polygon_orientation.h"
#include "coverings/profiles/sweep_path.h"
#include "edapi.h"

namespace trlv {

namespace {

// Collects the points of a path and the base point of a profile, then shifts the profile so that
// the base becomes its origin. The input results are folded into a few codes or a bool, so a
// caller cannot tell a cancel from an empty answer.
constexpr const char* kNextPointLabel = "[Undo]Point number";

}  // namespace

int inputPathPoints(const char* keyword, const char* firstPrompt, PointList& pathOut) {
  printMessage(kClosedGenerationHint);
  std::string answered;
  PointNode* points = nullptr;
  bool closedInPlan = false;
  const int count = inputPolygonPoints(keyword, firstPrompt, kNextPointLabel, answered, points,
                                       closedInPlan, true, false);
  // Owned from here on whichever way the function returns; fewer than two points are dropped again
  // below.
  pathOut.reset(points);
  if (count == kPolygonInputKeyword) return RTKWORD;
  if (count == 1) printMessage(kTooFewPointsMessage);
  if (count < 2) {
    pathOut.reset();
    return RTNONE;
  }
  return RTNORM;
}

bool askBasePoint(const char* prompt, Point3& out) {
  ads_point answer;
  // Holds for the next acedGet call only, so it must stay directly before acedGetPoint.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, prompt, answer) != RTNORM) return false;
  out = {answer[0], answer[1], answer[2]};
  return true;
}

void placeAtBase(PointList& polygon, const Point3& base) {
  for (PointNode* p = polygon.get(); p != nullptr; p = p->next) {
    p->point = {p->point.x - base.x, p->point.y - base.y, 0.0};
  }
  polygon.reset(orientPolygon(kOrientCounterClockwise, polygon.release(), nullptr));
}

TemporaryVectors::~TemporaryVectors() { (void)acedRedraw(nullptr, 0); }

}  // namespace trlv
