// askViewDefinition: the section line and camera, a section object, the current view, or an
// axonometry of a section, turned into the view matrices of the CSezione.
#include "views/view_definition.h"

#include <cstring>

#include "adsapi.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "views/view_state.h"

namespace trlv {
namespace {

constexpr const char* kSamePoints = "\nThe specified points cannot be the same";

Point3 fromAds(const ads_point p) { return {p[0], p[1], p[2]}; }

void toAds(const Point3& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

Point3 raised(const Point3& p, double dz) { return {p.x, p.y, p.z + dz}; }

// The points (0,0,0), (1,0,0) and (0,1,0) of the current view's display system, in world.
void currentViewAxes(Point3& origin, Point3& xPoint, Point3& yPoint) {
  resbuf from, to;
  from.restype = RTSHORT;
  // AutoCAD's code 2 is the display system of the current viewport and code 0 the world.
  from.resval.rint = 2;
  to.restype = RTSHORT;
  to.resval.rint = 0;
  const ads_point in[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  Point3* out[3] = {&origin, &xPoint, &yPoint};
  for (int i = 0; i < 3; ++i) {
    ads_point world;
    // The 0 before the result asks for a point, not a displacement, so the offset of the display
    // system's origin is included. The caller gets the axes as differences from the first point.
    acedTrans(in[i], &from, &to, 0, world);
    *out[i] = fromAds(world);
  }
}

bool buildFromCurrentView(Matrix4& matrix) {
  Point3 origin, xPoint, yPoint, camera;
  currentViewAxes(origin, xPoint, yPoint);
  // The camera needs no value beforehand: mode 1 computes it from the drawing's extents, and so
  // fails in a drawing without any.
  return buildViewMatrix(matrix, xPoint, origin, yPoint, camera, 1);
}

// The model is cut as the section says and drawn as the current view shows it.
bool axonometrySteps(CSezione& view) {
  // The view matrix must already be built here. Its inverse leads from section coordinates back to
  // world, from where the second matrix leads to the drawn view.
  if (!invertMatrix(view.viewMatrix, view.sectionInverse)) return false;
  view.axonometricSection = true;
  return buildFromCurrentView(view.axonometricMatrix);
}

bool brokenSectionSteps(CSezione& view, const Point3& p3, Point3& camera, const Point3& p1,
                        const Point3& p2) {
  // For this kind of object p3.x is a signed depth, not a coordinate; its sign chooses the end of
  // the line that becomes the view's origin.
  view.brokenDepth = p3.x;
  Point3 a;
  const Point3& o = view.brokenDepth < 0 ? p1 : p2;
  if (view.brokenDepth < 0)
    polarPoint(p1, planAngle(p2, p1) - piValue / 2, 10.0, a);
  else
    polarPoint(p2, planAngle(p1, p2) + piValue / 2, 10.0, a);
  // The horizontal axis is at right angles to the line p1-p2, so the view looks along that line.
  // The two lengths of 10 give only directions, since buildViewMatrix scales both axes to length
  // 1.
  if (!buildViewMatrix(view.viewMatrix, a, o, raised(o, 10.0), camera, 0)) return false;
  view.brokenSection = true;
  view.brokenPoint = p2;
  return true;
}

bool sectionLine(CSezione& view, Point3 p1) {
  ads_point base, answer;
  toAds(p1, base);
  if (acedGetPoint(base, "\nSecond point of the section line:", answer) != RTNORM) return false;
  Point3 p2 = fromAds(answer);
  // Picks snapped to objects may have a height; flattened, the line stays at right angles to the
  // vertical axis built from p1.
  p1.z = p2.z = 0.0;
  if (distance3d(p1, p2) < EPS) {
    acutPrintf(kSamePoints);
    return false;
  }
  ads_point from, to;
  toAds(p1, from);
  toAds(p2, to);
  acedGrDraw(from, to, 1, 0);
  if (acedGetPoint(nullptr, "\nSpecify the camera point:", answer) != RTNORM) return false;
  Point3 camera = fromAds(answer), foot;
  camera.z = 0.0;
  perpendicularFoot(camera, p1, p2, foot);
  // A camera on the line has no side to look from.
  if (distance3d(camera, foot) < EPS) {
    acutPrintf(kSamePoints);
    return false;
  }
  // The x axis runs from p1 to p2, and buildViewMatrix turns only the depth axis. The order of the
  // ends therefore decides whether the view is mirrored, and must not depend on which end was
  // picked first.
  if (angleBetween(camera, p2, camera, p1) > piValue) swapPoint(p1, p2);
  return buildViewMatrix(view.viewMatrix, p2, p1, raised(p1, 100.0), camera, 0);
}

bool sectionObject(CSezione& view, bool axonometry) {
  Point3 p1, p2, p3, camera;
  int kind = pickSectionObject(p3, camera, p1, p2);
  if (kind == 0) return false;
  if (kind == 2) {
    if (!brokenSectionSteps(view, p3, camera, p1, p2)) return false;
  } else if (!buildViewMatrix(view.viewMatrix, p2, p1, p3, camera, 0)) {
    return false;
  }
  // Kind 3 is drawn as an axonometry even when the user did not ask for one.
  if (axonometry || kind == 3) return axonometrySteps(view);
  return true;
}

}  // namespace

bool askViewDefinition(CSezione& view) {
  // No RSG_NONULL here, so that Enter comes back as RTNONE and leads to the object selection.
  acedInitGet(0, "View Axonometric");
  ads_point answer;
  int rc = acedGetPoint(
      nullptr, "\nFirst point of the section line, Enter to select an object [View/Axonometric]:",
      answer);
  if (rc == RTNORM) return sectionLine(view, fromAds(answer));
  if (rc == RTNONE) return sectionObject(view, false);
  if (rc != RTKWORD) return false;
  char keyword[32] = "";
  acedGetInput(keyword, sizeof keyword);
  if (std::strcmp(keyword, "Axonometric") == 0) return sectionObject(view, true);
  view.axonometricSection = false;
  return buildFromCurrentView(view.viewMatrix);
}

}  // namespace trlv
