// GROOF: a gable roof over the gutter side and a point on the opposite side, with or without
// half-hips; every pitch a roof covering of the main slope.
#include <cmath>

#include "core/commands/command_handlers.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "coverings/contours/contour_jig.h"
#include "coverings/model/covering_settings.h"
#include "coverings/roofs/roof_dialogs.h"
#include "coverings/roofs/roof_pitches.h"
#include "coverings/roofs/roof_settings.h"

namespace trlv {

namespace {

constexpr int kOsnapEndpoint = 1;

constexpr const char* kPointPrompts[] = {
    "\nFirst endpoint of the gutter side:",
    "\nSecond endpoint of the gutter side:",
    "\nSelect a point on the opposite side:",
};

constexpr const char* kHalfHipsDoNotFit = "\nThe front slabs do not fit the roof.";
constexpr const char* kNoGutter = "\nThe gutter side has no length.";
constexpr const char* kOppositeOnGutter = "\nThe opposite side lies on the gutter line.";

// The gutter side and the point opposite span a rectangle: a gutter of no length, or an
// opposite point on its line (within drawingTolerance), gives pitches of no plan area.
const char* definitionFault(const Point3 (&points)[3]) {
  const Point3& a = points[0];
  const Point3& b = points[1];
  const double length = distance2d(a, b);
  if (length <= drawingTolerance) return kNoGutter;
  const double across = std::fabs((b.x - a.x) * (points[2].y - a.y) - (b.y - a.y) * (points[2].x - a.x)) / length;
  return across <= drawingTolerance ? kOppositeOnGutter : nullptr;
}

GableSettings gableSettings() {
  GableSettings s;
  s.halfHips = setupOn(var::kHalfHips);
  s.halfHipByWidth = setupOn(var::kHalfHipByWidth);
  s.gutterAtWall = setupOn(var::kElevationAtWall);
  s.frontalOverhang = setupNumber(var::kFrontOverhang);
  s.halfHipEaveLength = setupNumber(var::kHalfHipLength);
  s.halfHipEaveElevation = setupNumber(var::kHalfHipElevation);
  s.frontalSlope = setupNumber(var::kFrontSlope);
  s.overhang = setupNumber(var::kEaveOverhang);
  s.slope = setupNumber(var::kSlopePercent);
  s.gutterElevation = setupNumber(var::kEaveElevation);
  return s;
}

// The three points dragged with the preview; false on cancel.
bool dragDefinitionPoints(AJIG_COP& jig) {
  jig.startPreview();
  for (jig.state = AJIG_COP::kDefinitionFirst; jig.state <= AJIG_COP::kDefinitionThird; ++jig.state) {
    jig.setDispPrompt(kPointPrompts[jig.state - AJIG_COP::kDefinitionFirst]);
    if (jig.dragState() == AJIG_COP::kCancelled) break;
  }
  jig.dropPreview();
  return jig.state != AJIG_COP::kCancelled;
}

// The contours with more than two distinct vertices.
std::vector<RoofFace> pitchFaces(const ContourNode* contours) {
  std::vector<RoofFace> faces;
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    PointList distinct(removeDuplicatePoints(copyPointList(c->head)));
    if (countNodes(distinct.get()) <= 2) continue;
    faces.emplace_back();
    for (const PointNode* v = distinct.get(); v != nullptr; v = v->next) faces.back().push_back(v->point);
  }
  return faces;
}

}  // namespace

void cmd_GROOF() {
  CDlgTCAP dialog;
  if (!runOptionsDialog(dialog)) return;
  CFALDA roof;
  setRoofTemplate(roof);
  AJIG_COP jig;
  jig.gable = gableSettings();
  if (setupOn(var::kOsnapEndpoint)) jig.setOsmode(kOsnapEndpoint);
  jig.gablePreviewInit();
  if (!dragDefinitionPoints(jig)) return;
  if (const char* fault = definitionFault(jig.definitionPoints)) {
    acutPrintf("%s", fault);
    return;
  }
  if (jig.gableOutcome != kGableFits) {
    acutPrintf("%s", kHalfHipsDoNotFit);
    return;
  }
  makeRoofPitches(roof, pitchFaces(jig.contours.get()), setupOn(var::kMakeHatch));
}

}  // namespace trlv
