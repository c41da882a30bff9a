// The host and module services the geometry library calls, bound weakly so that the library
// links before the editor, the entity API and the scale table do; a missing function answers
// failure.
#include "core/geometry/host_services.h"

#include "adsapi.h"

// The platform's signatures.
int acutPrintf(const char* format, ...) __attribute__((weak));
int acedAlert(const char* text) __attribute__((weak));
int acedGrDraw(const ads_point from, const ads_point to, int colour, int highlight)
    __attribute__((weak));
int acdbEntMake(const resbuf* list) __attribute__((weak));
// Value k of the current plot scale record; 0 on any failure.
double getScaleValue(int k) __attribute__((weak));

void printMessage(const char* text) {
  if (acutPrintf != nullptr) acutPrintf("%s", text);
}

void showAlert(const char* text) {
  if (acedAlert != nullptr) acedAlert(text);
}

void drawVector(const Point3& from, const Point3& to, int colour, bool highlight) {
  if (acedGrDraw == nullptr) return;
  ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  acedGrDraw(a, b, colour, highlight ? 1 : 0);
}

bool makeEntity(const resbuf* list) {
  return acdbEntMake != nullptr && acdbEntMake(list) == RTNORM;
}

double plotScaleChord() { return getScaleValue != nullptr ? getScaleValue(0) : 0.0; }
