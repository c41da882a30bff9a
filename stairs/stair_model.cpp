// The stair model: defaults from the drawing variables, their write-back, and the elementary
// operations on definition elements.
#include "stairs/stair_model.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {

namespace {

using namespace stairvar;

// Entry i fills layer slot i, so the order must match the StairLayer enum.
constexpr int kLayerVariables[kStairLayerCount] = {kBaseLayer,       kTreadLayer,
                                                   kRiserLayer,      kStructureLayer,
                                                   kTreadLinesLayer, kCutLinesLayer,
                                                   kPathLinesLayer,  kOutlinesLayer};

void rotateAbout(Point3& p, const Point3& centre, double angle) {
  // Both offsets are taken before p is overwritten; the result always has z 0.
  double dx = p.x - centre.x, dy = p.y - centre.y;
  double c = std::cos(angle), s = std::sin(angle);
  p = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, 0.0};
}

}  // namespace

double StairPlane::heightAt(double x, double y) const {
  Point3 u{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
  Point3 v{p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
  // The normal is the cross product of the two edges from p[0]. For (0,0,0), (1,0,1) and (0,1,0)
  // it is (-1, 0, 1), and the height at (3,5) is 0 - (-1 * 3) / 1 = 3.
  double nx = u.y * v.z - u.z * v.y, ny = u.z * v.x - u.x * v.z, nz = u.x * v.y - u.y * v.x;
  // A tiny nz means a vertical plane or three points in a row; dividing by it would give no usable
  // height.
  if (!set || std::fabs(nz) < 1e-12) return p[0].z;
  return p[0].z - (nx * (x - p[0].x) + ny * (y - p[0].y)) / nz;
}

// Codes 14, 4 and -4 all give slot 4, so a circle, a line and an arc of one sort share a layer.
int planCurveSlot(int code) { return code > 10 ? code - 10 : std::abs(code); }

CSCALA::CSCALA() {
  nosingKind = setupInt(kNosingKind);
  structureKind = setupInt(kStructureKind);
  startMode = setupInt(kStartMode);
  arrivalMode = setupInt(kArrivalMode);
  pathStartKind = setupInt(kPathStartKind);
  deductionHeight = setupReal(kDeductionHeight);
  headroom = setupReal(kHeadroom);
  pathStartSize = setupReal(kPathStartSize);
  flightRiserThickness = setupReal(kFlightRiserThickness);
  flightTreadThickness = setupReal(kFlightTreadThickness);
  unitFactor = setupReal(kUnitFactor);
  // The chord length comes from the scale table, not from a drawing variable, and the destructor
  // does not write it back.
  chordLength = getScaleValue(0);
  arrowSize = setupReal(kArrowSize);
  startElevation = setupReal(kFloorElevation);
  // Both elevations start equal.
  arrivalElevation = startElevation;
  cutPlaneHeight = setupReal(kCutPlaneHeight);
  cutLineDistance = setupReal(kCutLineDistance);
  parapetRightStart = setupReal(kParapetRightStart);
  parapetLeftStart = setupReal(kParapetLeftStart);
  parapetRightArrival = setupReal(kParapetRightArrival);
  parapetLeftArrival = setupReal(kParapetLeftArrival);
  cutLineSlope = setupReal(kCutLineSlope);
  floorDistance = setupReal(kFloorDistance);
  slabThickness = setupReal(kSlabThickness);
  nosingLength = setupReal(kNosingLength);
  nosingThickness = setupReal(kNosingThickness);
  treadThickness = setupReal(kTreadThickness);
  riserThickness = setupReal(kRiserThickness);
  landingThickness = setupReal(kLandingThickness);
  flightThickness = setupReal(kFlightThickness);
  for (int i = 0; i < kStairLayerCount; ++i) {
    // A new string for each layer keeps one name from carrying over into the next slot.
    std::string text;
    getSetupText(kLayerVariables[i], text);
    setLayer(i, text);
  }
  // Zero and negative values both read as false.
  useRiser = setupInt(kUseRiser) > 0;
  lastTreadOnArrival = setupInt(kLastTreadOnArrival) > 0;
}

CSCALA::~CSCALA() {
  // Destroying the model is what saves the options, so settingsChanged must be set before it goes
  // out of scope. Layer names, elevations, unit factor, arrow size, slab thickness and deduction
  // height are read by the constructor but not written here. An option that is to persist needs a
  // line in both places.
  if (!settingsChanged) return;
  setSetupInt(kUseRiser, useRiser ? 1 : 0);
  setSetupReal(kFloorDistance, floorDistance);
  setSetupInt(kNosingKind, nosingKind);
  setSetupInt(kStructureKind, structureKind);
  setSetupInt(kStartMode, startMode);
  setSetupInt(kArrivalMode, arrivalMode);
  setSetupReal(kNosingLength, nosingLength);
  setSetupReal(kNosingThickness, nosingThickness);
  setSetupReal(kTreadThickness, treadThickness);
  setSetupReal(kRiserThickness, riserThickness);
  setSetupReal(kLandingThickness, landingThickness);
  setSetupReal(kFlightThickness, flightThickness);
  setSetupReal(kHeadroom, headroom);
  setSetupInt(kLastTreadOnArrival, lastTreadOnArrival ? 1 : 0);
  setSetupReal(kFlightRiserThickness, flightRiserThickness);
  setSetupReal(kFlightTreadThickness, flightTreadThickness);
  setSetupInt(kPathStartKind, pathStartKind);
  setSetupReal(kPathStartSize, pathStartSize);
  setSetupReal(kCutPlaneHeight, cutPlaneHeight);
  setSetupReal(kCutLineDistance, cutLineDistance);
  setSetupReal(kParapetRightStart, parapetRightStart);
  setSetupReal(kParapetLeftStart, parapetLeftStart);
  setSetupReal(kParapetRightArrival, parapetRightArrival);
  setSetupReal(kParapetLeftArrival, parapetLeftArrival);
  setSetupReal(kCutLineSlope, cutLineSlope);
}

void CSCALA::setLayer(int which, const std::string& name) {
  // `which` is not checked and must be a valid StairLayer below kStairLayerCount.
  layers[static_cast<std::size_t>(which)] = name.substr(0, kStairLayerChars);
}

StairDefinitionElement newStairElement(const Point3& p1, const Point3& p2, const Point3& q1,
                                       const Point3& q2, int kind,
                                       const std::int64_t source[2], bool landing,
                                       double chordLength) {
  StairDefinitionElement e;
  e.kind = kind;
  e.P1 = p1;
  e.P2 = p2;
  e.Q1 = q1;
  e.Q2 = q2;
  // Without a source the pair stays 0, 0.
  if (source != nullptr) e.source = {source[0], source[1]};
  e.landing = landing;
  // This comes after Q1 is set, because the approximation takes its direction from Q1.
  if (kind == 1) approximateArcElement(e, chordLength);
  return e;
}

void approximateArcElement(StairDefinitionElement& element, double chordLength) {
  // Old chords are cleared first, so the function can be called again after the arc has changed.
  element.approximation.clear();
  PointList points(arcToPoints(chordLength, element.P1, element.P2.x, element.P2.y,
                               element.P2.z, nullptr, true, nullptr));
  std::vector<Point3> chain;
  for (PointNode* n = points.get(); n != nullptr; n = n->next) chain.push_back(n->point);
  Point3 atStart;
  polarPoint(element.P1, element.P2.y, element.P2.x, atStart);
  // The chain must start at Q1. If the point at the start angle is not Q1, the element is walked
  // from its end angle and the chain is turned round.
  if (!samePoint(atStart, element.Q1, false)) std::reverse(chain.begin(), chain.end());
  // A chain of n points gives n - 1 chords; fewer than two points leave the approximation empty,
  // which stairArcsApproximated reports.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    element.approximation.push_back({0, chain[i - 1], chain[i]});
  }
}

bool stairArcsApproximated(const CSCALA& model) {
  auto approximated = [](const StairElements& side) {
    // Lines pass without chords, and an empty side passes too.
    return std::all_of(side.begin(), side.end(), [](const StairDefinitionElement& e) {
      return e.kind != 1 || !e.approximation.empty();
    });
  };
  if (approximated(model.sideA) && approximated(model.sideB)) return true;
  acutPrintf("\nThe approximation for the curved wall is too high");
  return false;
}

void elementToWorld(StairDefinitionElement& element, const Point3& insertion, double angle,
                    double chordLength) {
  auto place = [&](Point3& p) {
    // Adding the insertion point first makes the rotation act on the original relative offset.
    // With insertion (100,50) and 90 degrees, (10,0) becomes (110,50) and then (100,60).
    p = {p.x + insertion.x, p.y + insertion.y, 0.0};
    rotateAbout(p, insertion, angle);
  };
  if (element.kind != 1) {
    place(element.P1);
    place(element.P2);
    place(element.Q1);
    place(element.Q2);
    return;
  }
  Point3 ends[2];
  double values[3] = {element.P2.x, element.P2.y, element.P2.z};
  // The arc's end points are computed from the relative centre, so this must happen before P1 is
  // moved. The new angles are then read back from the placed centre and ends; the radius in P2.x
  // does not change.
  arcEndPoints(element.P1, values, ends[0], ends[1]);
  place(element.P1);
  for (Point3& p : ends) place(p);
  element.P2.y = planAngle(element.P1, ends[0]);
  element.P2.z = planAngle(element.P1, ends[1]);
  place(element.Q1);
  place(element.Q2);
  // The chords are built anew from the placed arc, which needs the moved Q1 to find their
  // direction.
  approximateArcElement(element, chordLength);
}

void translateElements(StairElements& list, double dx, double dy) {
  auto move = [&](Point3& p) {
    // The offset is subtracted: passing the coordinates of a point moves that point to the origin.
    p.x -= dx;
    p.y -= dy;
  };
  for (StairDefinitionElement& e : list) {
    move(e.P1);
    if (e.kind != 1) {
      move(e.P2);
      // A line's walking ends are copied from the moved P1 and P2, not moved themselves.
      e.Q1 = e.P1;
      e.Q2 = e.P2;
      continue;
    }
    // An arc's P2 holds its radius and angles, which a translation leaves alone, so only the
    // centre, the walking ends and the chords move.
    move(e.Q1);
    move(e.Q2);
    for (StairApproxSegment& s : e.approximation) {
      move(s.start);
      move(s.end);
    }
  }
}

}  // namespace trlv
