// GROOF: a gable roof over the gutter side and a point on the opposite side, with or without
// half-hips; every pitch a roof covering of the main slope.
#include "core/commands/command_handlers.h"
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
  if (jig.gableOutcome != kGableFits) {
    acutPrintf("%s", kHalfHipsDoNotFit);
    return;
  }
  makeRoofPitches(roof, pitchFaces(jig.contours.get()), setupOn(var::kMakeHatch));
}

}  // namespace trlv
