// The wall jig: its options, prompts, cursor samples and the geometry each sample gives.
#include "walls/drawing/wall_jig.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_record.h"
#include "walls/drawing/wall_lines.h"
#include "walls/drawing/wall_options_dialog.h"

namespace trlv {

namespace {

// Follows the cursor while a wall is drawn and turns each sample into the sides of the dragged
// segment. The state ties three steps together and must be handled in all of them: the prompt with
// its keywords, the value the sampler acquires, and the way update finds the end of the axis. A
// repeated sample is reported as no change. After new geometry, update joins the segment to the
// one before it, or to m_start when there is none.
Point3 fromGe(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
AcGePoint3d toGe(const Point3& p) { return AcGePoint3d(p.x, p.y, p.z); }

struct StatePrompt {
  int state;
  const char* prompt;
  const char* keywords;
};

// The prompts of the arc, triangle and arrive states; the next-point prompt depends on the
// segments drawn (nextPointPrompt).
constexpr StatePrompt kPrompts[] = {
    {AJIG_MURO::kChord, "\n[Angle/Reverse the rotation direction]Chord length:", "Angle Reverse"},
    {AJIG_MURO::kSagitta, "\n[Reverse the rotation direction]Sagitta:", "Reverse"},
    {AJIG_MURO::kRotation, "\n[Reverse the rotation direction]Rotation angle:", "Reverse"},
    {AJIG_MURO::kCentre, "\n[Reverse the rotation direction]Center:", "Reverse"},
    {AJIG_MURO::kCentreAngle, "\n[Reverse the rotation direction]Angle:", "Reverse"},
    {AJIG_MURO::kWallLength, "\nWall length:", nullptr},
    {AJIG_MURO::kDiagonal, "\nDiagonal length:", nullptr},
    {AJIG_MURO::kArriveDistance, "\nDistance:", nullptr},
};

}  // namespace

// With both angle settings at zero, typed angles count anticlockwise from the x axis, as the plane
// geometry here expects; the old values are kept for the destructor. The list starts with one
// segment because entity reads the last element without a check.
AJIG_MURO::AJIG_MURO()
    : m_savedAngBase(swapRealSysVar("ANGBASE", 0.0, true)), m_savedAngDir(swapIntSysVar("ANGDIR", 0)) {
  m_segments.push_back(std::make_unique<TRLV_MUROJ>());
}

AJIG_MURO::~AJIG_MURO() {
  swapRealSysVar("ANGBASE", m_savedAngBase, true);
  swapIntSysVar("ANGDIR", m_savedAngDir);
}

// The last segment is the one being dragged, so the one before it exists only from two segments
// on.
TRLV_MUROJ* AJIG_MURO::previous() const {
  return m_segments.size() >= 2 ? m_segments[m_segments.size() - 2].get() : nullptr;
}

AcDbEntity* AJIG_MURO::entity() const { return m_segments.back().get(); }

bool AJIG_MURO::loadOptions(TRLV_MUROJ& segment, bool showDialog) {
  // The dialog runs before the variables are read, so that its choices take effect at once; a
  // cancel returns with the segment untouched.
  if (showDialog && !showWallOptionsDialog()) return false;
  getSetupReal(kFloorElevationIndex, m_elevation);
  getSetupText(kLastWallTypeVar, segment.typeName);
  std::string key;
  getSetupText(kWallLayerVar, key);
  getSetupReal(kStartThicknessVar, segment.startThickness);
  getSetupReal(kEndThicknessVar, segment.endThickness);
  int cleanup = 0, justification = 1;
  getSetupInt(kWallCleanupVar, cleanup);
  getSetupInt(kJustificationVar, justification);
  m_cleanup = cleanup != 0;
  // 0 gives left, 2 gives right, and any other value, including the preset 1, gives centre.
  m_justification = justification == 0   ? WallJustification::Left
                    : justification == 2 ? WallJustification::Right
                                         : WallJustification::Centre;
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // a missing catalogue leaves the key as the layer name
  LayerRecord record;
  // key is passed in before the segment takes it as its layer name, so the order of this call and
  // the assignment below matters.
  makeCatalogueLayer(key, catalogue, true, m_elevation, true, &record);
  if (record.isNew) m_pendingLayers.push_back(record);
  segment.layerName = key;
  return true;
}

void AJIG_MURO::setStatePrompt() {
  int controls = kAccept3dCoordinates;
  if (m_state == kNextPoint) {
    std::string prompt = "\n[Select]Next point:";
    std::string keywords = "Select";
    if (m_segmentCount == 1) {
      prompt = "\n[Undo/Arc/Options/Select/Header/Triangle]Next point:";
      keywords = "Select Options Undo Header Triangle Arc";
    } else if (m_segmentCount >= 2) {
      // The bracketed prompt and the keyword list are built from the same two flags and must stay
      // in step. With both allowed, the prompt reads Undo/Arc/Close/Options/Select/Header/Triangle
      // and the list holds the same seven words.
      std::string offered = std::string(m_arcAllowed ? "Arc/" : "") + (m_closeAllowed ? "Close/" : "");
      prompt = "\n[Undo/" + offered + "Options/Select/Header/Triangle]Next point:";
      keywords = std::string("Select Options Undo Header Triangle") + (m_arcAllowed ? " Arc" : "") +
                 (m_closeAllowed ? " Close" : "");
    }
    // Enter counts as an answer only once a segment has been drawn.
    if (m_segmentCount > 0) controls |= kNullResponseAccepted;
    setDispPrompt("%s", prompt.c_str());
    setKeywordList(keywords.c_str());
    setUserInputControls(static_cast<UserInputControls>(controls));
    return;
  }
  for (const StatePrompt& p : kPrompts) {
    if (p.state != m_state) continue;
    setDispPrompt("%s", p.prompt);
    // An empty list clears the keywords left by an earlier state.
    setKeywordList(p.keywords != nullptr ? p.keywords : "");
  }
  setUserInputControls(static_cast<UserInputControls>(controls));
}

AcEdJig::DragStatus AJIG_MURO::samplePoint(const Point3& base) {
  AcGePoint3d point;
  DragStatus status = acquirePoint(point, toGe(base));
  if (status != kNormal) return status;
  // The height is flattened before the comparison, so a cursor that moves only in z counts as no
  // change and the stored point lies on the floor.
  point.z = m_elevation;
  if (point.isEqualTo(toGe(m_acquired))) return kNoChange;
  m_previousAcquired = m_acquired;
  m_acquired = fromGe(point);
  return kNormal;
}

namespace {

// A distance or an angle sample: no change when it equals the last.
AcEdJig::DragStatus sampledValue(AcEdJig::DragStatus status, const double& value, double& last) {
  if (status != AcEdJig::kNormal) return status;
  if (value == last) return AcEdJig::kNoChange;  // exact: the same answer read again
  last = value;
  return AcEdJig::kNormal;
}

}  // namespace

AcEdJig::DragStatus AJIG_MURO::sampler() {
  const Point3& start = dragged().axisStart;
  double value = 0.0;  // read by sampledValue only after the acquisition has set it
  switch (m_state) {
    case kNextPoint:
    case kWallLength:
    case kCentre:
      return samplePoint(start);
    case kDiagonal:
      return samplePoint(m_diagonalEnd);
    case kChord:
      return sampledValue(acquireDist(value, toGe(start)), value, m_distance);
    case kSagitta:
      return sampledValue(acquireDist(value, toGe(m_chordMiddle)), value, m_sagitta);
    case kArriveDistance:
      return sampledValue(acquireDist(value, toGe(m_distanceBase)), value, m_distance);
    case kRotation:
      return sampledValue(acquireAngle(value, toGe(start)), value, m_direction);
    case kCentreAngle:
      // The base is the centre picked earlier: angle samples go to m_angle and leave m_acquired
      // alone, which updateCentreAngle relies on as well.
      return sampledValue(acquireAngle(value, toGe(m_acquired)), value, m_angle);
    default:
      return kCancel;
  }
}

void AJIG_MURO::updateArc() {
  TRLV_MUROJ& s = dragged();
  Point3 end, centre;
  polarPoint(s.axisStart, m_direction, m_chord, end);
  // The ends swap places for an anticlockwise segment, so the centre helper receives them in the
  // order that fits the turn.
  const Point3& from = s.anticlockwise ? end : s.axisStart;
  const Point3& to = s.anticlockwise ? s.axisStart : end;
  // When no centre can be found, the segment keeps the sides of the last good sample.
  if (!arcCentreFromSagitta(from, to, m_sagitta, centre)) return;
  centre.z = m_elevation;
  s.side1.centre = s.side2.centre = centre;
  setArcSides(s.axisStart, end, s, m_justification);
  m_triangleEnd = end;
}

void AJIG_MURO::updateCentreAngle() {
  TRLV_MUROJ& s = dragged();
  Point3 centre = m_acquired, end;
  // The start is turned about the centre by the sampled angle at the same radius. With centre
  // (0,0), start (10,0) and a quarter turn, the end is (0,10).
  polarPoint(centre, planAngle(centre, s.axisStart) + m_angle, distance2d(centre, s.axisStart), end);
  end.z = m_elevation;
  s.side1.centre = s.side2.centre = centre;
  setArcSides(s.axisStart, end, s, m_justification);
  m_triangleEnd = end;
}

bool AJIG_MURO::trianglePoint(const Point3& cursor, Point3& end) const {
  const Point3& s = dragged().axisStart;
  double a = distance2d(m_diagonalEnd, s);
  double d = distance2d(m_diagonalEnd, cursor);
  double b = m_wallLength;
  // A side of no length, or three lengths that cannot close, gives no triangle: with a = 3, b = 4
  // and d = 8, b + a - d is -1.
  if (a < EPS || d < EPS || b + a - d < EPS || b - a + d < EPS || a - b + d < EPS) return false;
  // The law of cosines gives the angle at the start: a = 3, b = 4, d = 5 yields 0 and so 90
  // degrees. The clamp is needed because rounding can push the value just past 1 or -1, where acos
  // has no result.
  double gamma = std::acos(std::clamp((a * a + b * b - d * d) / (2 * a * b), -1.0, 1.0));
  // The side of the line S-P the cursor lies on: the sine of the angle from P->S to P->Q.
  double cross = (s.x - m_diagonalEnd.x) * (cursor.y - m_diagonalEnd.y) -
                 (s.y - m_diagonalEnd.y) * (cursor.x - m_diagonalEnd.x);
  // The wall is turned towards the side where the cursor is. With s at (0,0), the diagonal end at
  // (3,0), the cursor at (3,5) and b = 4, cross is -15, so gamma is added and the end lands at
  // (0,4), 5 away from the diagonal end.
  polarPoint(s, planAngle(s, m_diagonalEnd) + (cross >= 0 ? -gamma : gamma), b, end);
  end.z = m_elevation;
  return true;
}

bool AJIG_MURO::update() {
  TRLV_MUROJ& s = dragged();
  bool onStart = distance2d(m_acquired, s.axisStart) < EPS;
  switch (m_state) {
    case kNextPoint:
    case kWallLength:
      // A cursor on the start gives no direction, so the last geometry stays.
      if (onStart) return true;
      setStraightSides(m_acquired, s, m_justification, m_elevation);
      break;
    case kDiagonal: {
      Point3 end;
      // Lengths that form no triangle leave the wall as the last good sample drew it.
      if (!trianglePoint(m_acquired, end)) return true;
      m_triangleEnd = end;
      m_triangleValid = true;
      setStraightSides(end, s, m_justification, m_elevation);
      break;
    }
    case kChord:
      if (m_distance < EPS) return true;
      // The chord gets its own copy because m_distance is used again for the arrive distance. Half
      // the chord as sagitta starts the arc as a semicircle: a chord of 10 gives a sagitta of 5.
      m_chord = m_distance;
      m_sagitta = m_chord / 2.0;
      polarPoint(s.axisStart, m_direction, m_chord / 2.0, m_chordMiddle);
      updateArc();
      break;
    case kSagitta:
    // The sampler has already stored the new sagitta or direction, so the arc only needs to be
    // worked out again.
    case kRotation:
      updateArc();
      break;
    case kCentre:
      if (onStart) return true;
      // A picked centre also starts as a semicircle. With the start at (0,0) and the centre at
      // (5,0), the chord is 10, the sagitta 5 and the direction 0, so the arc ends at (10,0).
      m_chord = 2.0 * distance2d(s.axisStart, m_acquired);
      m_sagitta = m_chord / 2.0;
      m_direction = planAngle(s.axisStart, m_acquired);
      updateArc();
      break;
    case kCentreAngle:
      updateCentreAngle();
      break;
    case kArriveDistance: {
      Point3 end;
      // The end slides along the direction of the arrival wall: from a base at (0,0), with that
      // wall along x and a distance of 3, it is (3,0).
      polarPoint(m_distanceBase, planAngle(m_arrive.ends[0], m_arrive.ends[1]), m_distance, end);
      end.z = m_elevation;
      m_triangleEnd = end;
      setStraightSides(end, s, m_justification, m_elevation);
      // The sides must be set first, as this join works on them; the join with the earlier segment
      // or m_start follows below.
      joinWall(s, m_arrive, false);
      break;
    }
    default:
      return true;
  }
  // The early returns above skip this step, since sides that have not changed are still joined. A
  // join can also alter the earlier segment, which the jig is not dragging, so its side entities
  // are updated separately.
  if (TRLV_MUROJ* before = previous()) {
    JoinWallSegments(s, *before);
    updateSideEntities(*before);
  } else {
    joinWall(s, m_start, true);
  }
  return true;
}

AcEdJig::DragStatus AJIG_MURO::dragWithElevation() {
  // The current elevation is set to the floor for the drag alone and put back before the status is
  // returned, whatever that status is.
  double saved = swapRealSysVar("ELEVATION", m_elevation, true);
  DragStatus status = drag();
  swapRealSysVar("ELEVATION", saved, true);
  return status;
}

}  // namespace trlv
