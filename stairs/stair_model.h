// The in-memory stair model: the stair options, the definition element lists (treads and the
// two sides), the plan curves of both representations and the outlines the generator derives.
// One model is built for one command and never stored; the drawing keeps a stair in the
// extended data of its INSERT.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

// The drawing variables the stair options come from (and, when accepted, go back to).
namespace stairvar {
inline constexpr int kFloorElevation = 0;
inline constexpr int kUnitFactor = 5;
inline constexpr int kSlabThickness = 32;
inline constexpr int kBaseLayer = 149;
inline constexpr int kUseRiser = 150;
inline constexpr int kFloorDistance = 151;
inline constexpr int kTreadLayer = 152;
inline constexpr int kRiserLayer = 153;
inline constexpr int kStructureLayer = 154;
inline constexpr int kTreadLinesLayer = 155;
inline constexpr int kCutLinesLayer = 156;
inline constexpr int kPathLinesLayer = 157;
inline constexpr int kNosingKind = 158;
inline constexpr int kStructureKind = 159;
inline constexpr int kStartMode = 160;
inline constexpr int kArrivalMode = 161;
inline constexpr int kNosingLength = 162;
inline constexpr int kNosingThickness = 163;
inline constexpr int kTreadThickness = 164;
inline constexpr int kRiserThickness = 165;
inline constexpr int kLandingThickness = 166;
inline constexpr int kFlightThickness = 167;
inline constexpr int kCutPlaneHeight = 168;
inline constexpr int kCutLineDistance = 169;
inline constexpr int kArrowSize = 173;
inline constexpr int kHeadroom = 174;
inline constexpr int kLastTreadOnArrival = 175;
inline constexpr int kDeductionHeight = 178;
inline constexpr int kFlightRiserThickness = 202;
inline constexpr int kFlightTreadThickness = 203;
inline constexpr int kOutlinesLayer = 205;
inline constexpr int kPathStartKind = 207;
inline constexpr int kPathStartSize = 208;
inline constexpr int kParapetRightStart = 284;
inline constexpr int kParapetLeftStart = 285;
inline constexpr int kParapetRightArrival = 286;
inline constexpr int kParapetLeftArrival = 287;
inline constexpr int kCutLineSlope = 288;
}  // namespace stairvar

enum StairStructure : int { kFilled = 0, kSteps = 1, kFlight = 2, kOnlyTreads = 3 };
enum StairNosing : int { kRounded = 0, kMitered = 1 };

// The order of the model's layer names.
enum StairLayer : int {
  kLayerBase = 0, kLayerTreads, kLayerRisers, kLayerStructure, kLayerTreadLines,
  kLayerCutLines, kLayerPathLines, kLayerOutlines, kStairLayerCount
};
// A layer field holds at most this many characters.
inline constexpr std::size_t kStairLayerChars = 259;

// One chord of an arc element, from the element's start towards its end.
struct StairApproxSegment {
  int kind = 0;
  Point3 start;
  Point3 end;
};

// The underside plane of a step, through three points (z = height at a plan point).
struct StairPlane {
  Point3 p[3];
  bool set = false;
  // The plane's height over the plan point; the first point's z for a vertical or unset plane.
  double heightAt(double x, double y) const;
};

// One line or arc of the definition. Arc: P1 the centre; P2 radius, start and end angle.
struct StairDefinitionElement {
  int kind = 0;  // 0 line, 1 arc
  Point3 P1, P2;
  Point3 Q1, Q2;  // where the element starts and ends when its list is walked
  std::vector<StairApproxSegment> approximation;  // arcs only, from Q1 to Q2
  std::array<std::int64_t, 2> source{0, 0};       // the LINE or ARC it was made from
  StairPlane planes[2];
  bool landing = false;
};
using StairElements = std::vector<StairDefinitionElement>;

// One curve of a plan representation: code 1-10 a LINE p1-p2; 0 and below an ARC (centre
// p1; radius, start and end angle in p2); 11 and above a CIRCLE (centre p1, radius p2.x).
struct StairPlanCurve {
  int code = 1;
  Point3 p1, p2;
  bool startsAtStartAngle = false;  // parapet arcs: their side arc starts at its start angle
};
using StairPlanCurves = std::vector<StairPlanCurve>;

// The layer slot of a curve code: 1 tread lines, 2 above the cut, 3 path lines, 4 outlines.
int planCurveSlot(int code);

using StairOutlines = std::vector<PointList>;

class CSCALA {
 public:
  // [working drawing] The options of a new stair, from the drawing variables.
  CSCALA();
  // Writes the options back to the drawing variables when settingsChanged is set.
  virtual ~CSCALA();
  CSCALA(const CSCALA&) = delete;
  CSCALA& operator=(const CSCALA&) = delete;

  bool settingsChanged = false;
  int nosingKind = 0;
  int structureKind = 1;
  int startMode = 0;
  int arrivalMode = 1;
  int pathStartKind = 0;
  double deductionHeight = 140;
  double headroom = 210;
  double pathStartSize = 10;
  PointList deductionOutline;
  PointList islandOutline;
  PointList holeOutline;
  StairElements sideB;
  StairElements sideA;
  StairElements treads;
  StairPlanCurves startPlan;
  StairPlanCurves arrivalPlan;
  StairPlanCurves scratchPlan;
  StairOutlines stepOutlines;
  StairOutlines structurePlanes;
  double flightRiserThickness = 0;
  double flightTreadThickness = 0;
  double unitFactor = 1;
  double chordLength = 0;
  double arrowSize = 15;
  double startElevation = 0;
  double arrivalElevation = 0;
  double cutPlaneHeight = 140;
  double cutLineDistance = 7;
  double parapetRightStart = 0, parapetLeftStart = 0;
  double parapetRightArrival = 0, parapetLeftArrival = 0;
  double cutLineSlope = 0.17;
  double startOffset = 0;
  double floorDistance = 300;
  double riserHeight = 0;
  double slabThickness = 25;
  double nosingLength = 2;
  double nosingThickness = 3;
  double treadThickness = 13;
  double riserThickness = 15;
  double landingThickness = 20;
  double flightThickness = 15;
  int treadCount = 0;
  std::array<std::string, kStairLayerCount> layers;
  Point3 endFaceTop[2];
  Point3 endFaceBottom[2];
  bool useRiser = false;
  bool lastTreadOnArrival = false;
  bool planFlag = false;

  // The number of risers the tread lines give: treadCount, one fewer with the last tread on
  // the arrival elevation.
  int riserCount() const { return treadCount - (lastTreadOnArrival ? 1 : 0); }
  // Sets a layer field, cut to the field's capacity.
  void setLayer(int which, const std::string& name);
};

// An element made from its points; an arc gets its approximation by the chord length.
StairDefinitionElement newStairElement(const Point3& p1, const Point3& p2, const Point3& q1,
                                       const Point3& q2, int kind,
                                       const std::int64_t source[2], bool landing,
                                       double chordLength);
// The arc split into chords of the chord length, running from Q1 to Q2.
void approximateArcElement(StairDefinitionElement& element, double chordLength);
// True when every arc of the model's sides has its approximation; otherwise, after the
// message "\nThe approximation for the curved wall is too high", false: the model's chord
// length breaks the bound of arc approximations (a stored value the stair cannot be built by).
bool stairArcsApproximated(const CSCALA& model);
// Moves the element from coordinates relative to the insertion point into the world: the
// insertion point added in plan, then rotated about it by the angle; z becomes 0.
void elementToWorld(StairDefinitionElement& element, const Point3& insertion, double angle,
                    double chordLength);
// Subtracts (dx, dy) from every point of the list.
void translateElements(StairElements& list, double dx, double dy);

}  // namespace trlv
