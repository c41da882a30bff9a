// pickSectionObject: the section objects of the drawing ("TMS_SEZ", "TMS_SEZ2", "TMS_SEZS"),
// parametric objects whose definition name and parameters give a section line, a camera and
// the up direction of the view.
#include <strings.h>

#include <cmath>

#include "adsapi.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "docapi.h"
#include "edapi.h"
#include "views/view_definition.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

constexpr const char* kNotSection = "\nSelected object is not a section object";
constexpr int kFixedItems = 8;  // the items of the object data before the parameter pairs
constexpr int kMissedPick = 7;

enum SectionKind { kNone = 0, kStraight = 1, kBroken = 2, kTilted = 3 };

int sectionKind(const char* definition) {
  static constexpr const char* kNames[3] = {"TMS_SEZ", "TMS_SEZ2", "TMS_SEZS"};
  for (int i = 0; i < 3; ++i)
    if (definition && strcasecmp(definition, kNames[i]) == 0) return i + 1;
  return kNone;
}

bool numberOf(const resbuf* item, double& value) {
  if (item->restype == 1040) value = item->resval.rreal;
  else if (item->restype == 1070) value = item->resval.rint;
  else return false;
  return true;
}

// The value of a user parameter: the pairs of a 1070 number and its value that follow the
// fixed items, read two groups at a time.
bool parameterValue(const resbuf* app, int number, double& value) {
  const resbuf* item = app->rbnext;
  for (int i = 0; i < kFixedItems && item; ++i) item = item->rbnext;
  for (; item && item->rbnext; item = item->rbnext->rbnext) {
    if (item->restype == 1001) return false;
    if (item->restype == 1070 && item->resval.rint == number) return numberOf(item->rbnext, value);
  }
  return false;
}

struct Picked {
  ResbufPtr data;
  const resbuf* app = nullptr;
  int kind = kNone;
};

// Asks until a section object is picked; kind kNone when the user cancelled.
Picked pickUntilSection() {
  for (;;) {
    acedInitGet(RSG_NONULL, nullptr);
    ads_name entity;
    ads_point at;
    int rc = acedEntSel("\nSelect a section object:", entity, at);
    if (rc == RTERROR) {
      resbuf err;
      if (acedGetVar("ERRNO", &err) == RTNORM && err.resval.rint == kMissedPick) continue;
    }
    if (rc != RTNORM) return {};
    ResbufPtr apps(acutBuildList(RTSTR, xdata::kParameters, 0));
    Picked picked;
    picked.data.reset(acdbEntGetX(entity, apps.get()));
    picked.app = findXDataApp(picked.data.get(), xdata::kParameters);
    const resbuf* definition = picked.app ? picked.app->rbnext : nullptr;
    if (definition && definition->restype == 1000)
      picked.kind = sectionKind(definition->resval.rstring);
    if (picked.kind != kNone) return picked;
    acutPrintf(kNotSection);
  }
}

Point3 groupPoint(resbuf* list, int code) {
  const resbuf* g = findGroup(list, code);
  return g ? Point3{g->resval.rpoint[0], g->resval.rpoint[1], g->resval.rpoint[2]} : Point3{};
}

double groupReal(resbuf* list, int code) {
  const resbuf* g = findGroup(list, code);
  return g ? g->resval.rreal : 0.0;
}

}  // namespace

int pickSectionObject(Point3& p3, Point3& camera, Point3& p1, Point3& p2) {
  Picked picked = pickUntilSection();
  if (picked.kind == kNone) return kNone;
  Point3 q = groupPoint(picked.data.get(), 10);
  double theta = groupReal(picked.data.get(), 50);
  const double quarter = piValue / 2;
  if (picked.kind == kStraight) {
    p1 = q;
    polarPoint(q, theta, 10.0, p2);
    polarPoint(q, theta - quarter, 10.0, camera);
    p3 = {q.x, q.y, q.z + 100.0};
    return kStraight;
  }
  if (picked.kind == kBroken) {
    double r = 0.0;
    if (!parameterValue(picked.app, 42, r)) {
      acutPrintf(kNotSection);
      return kNone;
    }
    double d = std::fabs(r);
    p3 = {r, 0.0, 0.0};
    polarPoint(q, theta + quarter, d / 2, p1);
    polarPoint(q, theta - quarter, d / 2, p2);
    polarPoint(q, theta - quarter, 2 * d, camera);
    return kBroken;
  }
  double h = 0.0, tilt = 0.0;
  if (!parameterValue(picked.app, 38, h) || !parameterValue(picked.app, 39, tilt)) {
    acutPrintf(kNotSection);
    return kNone;
  }
  tilt = tilt * piValue / 180.0;
  p1 = {q.x, q.y, q.z + h};
  polarPoint(p1, theta, 1.0, p2);
  polarPoint(p1, theta + quarter, std::cos(tilt), p3);
  p3.z = p1.z + std::sin(tilt);
  Point3 n = crossProduct(difference(p2, p1), difference(p3, p1));
  camera = {p1.x + n.x, p1.y + n.y, p1.z + n.z};
  return kTilted;
}

}  // namespace trlv
