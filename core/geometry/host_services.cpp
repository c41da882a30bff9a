// The host and module services the geometry library calls beyond geometry.
#include "core/geometry/host_services.h"

#include "adsapi.h"
#include "core/records/scale_table.h"
#include "edapi.h"

namespace trlv {

void printMessage(const char* text) { acutPrintf("%s", text); }

void showAlert(const char* text) { acedAlert(text); }

void drawVector(const Point3& from, const Point3& to, int colour, bool highlight) {
  ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  acedGrDraw(a, b, colour, highlight ? 1 : 0);
}

bool makeEntity(const resbuf* list) { return acdbEntMake(list) == RTNORM; }

double plotScaleChord() { return getScaleValue(0); }

}  // namespace trlv
