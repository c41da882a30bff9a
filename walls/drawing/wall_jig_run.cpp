// The run of the wall jig: the first point, the answer of each drag, undo, finish and cancel.
#include <cstring>

#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "walls/drawing/wall_jig.h"
#include "walls/drawing/wall_lines.h"
#include "walls/editing/wall_side_data.h"

namespace trlv {

namespace {

// LASTPOINT is where relative input such as @3,0 is measured from, so each accepted point must be
// stored here before the next prompt.
void setLastPoint(const Point3& p) {
  ads_point point;
  toAdsPoint(p, point);
  swapPointSysVar("LASTPOINT", point, nullptr);
}

// The name is zeroed because acdbEntDel toggles: a second call on the same name would bring the
// erased entity back.
void erase(ads_name name) {
  if (name[0] != 0 || name[1] != 0) acdbEntDel(name);
  name[0] = name[1] = 0;
}

// The keyword answered last, empty when none.
std::string lastKeyword() {
  char word[64] = "";
  return acedGetInput(word, sizeof word) == RTNORM ? word : "";
}

}  // namespace

// Gives the first segment its axis start in one of three ways: a head line, a point (perhaps on an
// existing wall), or a distance along a selected wall. False ends the run before anything is
// drawn; the selected wall is split only after the distance is known, so a refused distance leaves
// it whole.
bool AJIG_MURO::firstPoint() {
  TRLV_MUROJ& first = dragged();
  // Both prompts run at the jig's elevation. There is no return between here and the restoring
  // call, so the user's ELEVATION comes back on each path.
  double saved = swapRealSysVar("ELEVATION", m_elevation, true);
  ads_point point;
  acedInitGet(RSG_GETZ, "Header Select");
  int status = acedGetPoint(nullptr, "\n[Header/<Select>]First point:", point);
  std::string keyword = status == RTKWORD ? lastKeyword() : "";
  if (keyword == "Header") {
    first.headAtStart = true;
    m_closeAllowed = false;
    acedInitGet(RSG_NONULL | RSG_GETZ, nullptr);
    status = acedGetPoint(nullptr, "\nFirst point:", point);
  }
  swapRealSysVar("ELEVATION", saved, true);
  if (status == RTNORM) {
    first.axisStart = {point[0], point[1], m_elevation};
    if (!first.headAtStart && findWallAt(first.axisStart, m_start, false)) {
      splitWall(m_start, first.axisStart);
      m_closeAllowed = false;
    }
  } else if (keyword == "Select" || (status == RTNONE && keyword.empty())) {
    if (!selectWall(m_start, false)) return false;
    ads_point base;
    toAdsPoint(m_start.ends[0], base);
    double along = 0.0;
    if (acedGetDist(base, "\nDistance:", &along) != RTNORM) return false;
    // The distance runs from the end nearer the pick towards the other: with ends (0,0) and (5,0)
    // and a distance of 2, the wall starts at (2,0).
    polarPoint(m_start.ends[0], planAngle(m_start.ends[0], m_start.ends[1]), along, first.axisStart);
    first.axisStart.z = m_elevation;
    splitWall(m_start, first.axisStart);
    m_closeAllowed = false;
  } else {
    return false;
  }
  m_acquired = first.axisStart;
  setLastPoint(first.axisStart);
  return true;
}

// The application name is registered before any side is written, since extended data needs a
// registered name. After a cancel nothing is left to do here, because cancel() has already cleaned
// up.
void AJIG_MURO::run(bool showOptions) {
  if (!loadOptions(dragged(), showOptions)) return;
  xdata::registerApplication(xdata::kWallType);
  if (!firstPoint()) return;
  while (m_state != kFinish && m_state != kCancelled) {
    setStatePrompt();
    act(dragWithElevation());
  }
  if (m_state == kFinish) finish();
}

void AJIG_MURO::act(DragStatus status) {
  switch (m_state) {
    case kNextPoint:
      actNextPoint(status);
      return;
    case kWallLength:
      m_wallLength = distance2d(dragged().axisStart, m_acquired);
      m_state = diagonalEnd() ? kDiagonal : kNextPoint;
      return;
    case kDiagonal:
      // A cancel keeps the last diagonal; until a valid one, the wall-length point.
      writeAndContinue(m_triangleValid ? m_triangleEnd : m_acquired);
      m_arcAllowed = true;
      return;
    case kArriveDistance:
      if (status == kCancel) {
        cancel();
        return;
      }
      writeAndContinue(m_triangleEnd);
      // Set after writeAndContinue, which itself puts the state back to kNextPoint.
      m_state = kFinish;
      return;
    default:
      actArc(status);
  }
}

void AJIG_MURO::actNextPoint(DragStatus status) {
  TRLV_MUROJ& s = dragged();
  switch (status) {
    case kNormal:
      acceptPoint(m_acquired, false);
      return;
    case kKW1:
      actSelectArrive();
      return;
    case kKW2:
      loadOptions(s, true);
      return;
    case kKW3:
      undo();
      return;
    case kKW4:
      // The flag goes on the dragged segment, which is not written yet; finish() reads it there
      // and draws the head across the last written one.
      s.headAtEnd = true;
      m_state = kFinish;
      return;
    case kKW5:
      m_triangleValid = false;
      m_state = kWallLength;
      return;
    case kKW6:
      // The sixth keyword means an arc only while arcs are allowed; otherwise it means close, like
      // the seventh. m_arcAllowed also implies a written segment, so previous() is not null here.
      if (m_arcAllowed) {
        s.kind = TRLV_MUROJ::kCurved;
        s.anticlockwise = true;
        m_direction = planAngle(previous()->axisStart, s.axisStart);
        m_distance = 0.0;
        m_state = kChord;
        return;
      }
      [[fallthrough]];
    case kKW7:
      s.closeWall = true;
      m_state = kFinish;
      return;
    case kNull:
      m_state = kFinish;
      return;
    default:
      cancel();
  }
}

// ANGDIR follows the arc's sense, 0 for anticlockwise and 1 for clockwise, so that typed angles
// turn the same way. The arc is then recomputed from the current values; with a chord below EPS
// there is none yet.
void AJIG_MURO::reverse() {
  TRLV_MUROJ& s = dragged();
  s.anticlockwise = !s.anticlockwise;
  swapIntSysVar("ANGDIR", s.anticlockwise ? 0 : 1);
  if (m_state == kCentreAngle) {
    updateCentreAngle();
  } else if (m_chord >= EPS) {
    updateArc();
  }
}

// An arc goes either kChord, kSagitta, kRotation or kCentre, kCentreAngle; the last step of both
// writes the segment through the default case. A cancel drops only the arc, keeping the segments
// already drawn.
void AJIG_MURO::actArc(DragStatus status) {
  TRLV_MUROJ& s = dragged();
  if (status == kCancel) {
    s.kind = TRLV_MUROJ::kStraight;
    swapRealSysVar("ANGBASE", 0.0, true);
    m_state = kNextPoint;
    return;
  }
  // While the chord is asked the first keyword selects the centre method, so reverse is the
  // second; in the other arc states it is the first.
  bool reverseAsked = (m_state == kChord && status == kKW2) || (m_state != kChord && status == kKW1);
  if (reverseAsked) {
    m_savedState = m_state;
    reverse();
    m_state = m_savedState;
    return;
  }
  if (m_state == kChord && status == kKW1) {
    m_state = kCentre;
    return;
  }
  if (status != kNormal) return;
  switch (m_state) {
    case kChord:
      // A chord shorter than EPS has no direction, so the state stays and the chord is asked
      // again.
      if (m_chord >= EPS) m_state = kSagitta;
      return;
    case kSagitta:
      m_state = kRotation;
      return;
    case kCentre:
      m_angle = 0.0;
      // Angles are now measured from the radius through the arc's start: with the centre at (0,0)
      // and the start at (0,5), the base is a quarter turn and a typed 90 means a quarter of arc.
      swapRealSysVar("ANGBASE", planAngle(m_acquired, s.axisStart), true);
      m_state = kCentreAngle;
      return;
    default:
      swapRealSysVar("ANGBASE", 0.0, true);
      writeAndContinue(m_triangleEnd);
      m_arcAllowed = false;
  }
}

void AJIG_MURO::actSelectArrive() {
  m_state = kNextPoint;
  if (!selectWall(m_arrive, true)) {
    m_arrive = ExistingWall{};
    return;
  }
  Point3 middle;
  midPoint(m_arrive.ends[0], m_arrive.ends[1], middle);
  // The middle is only a provisional cut; joinWall later moves both inner ends to the new sides. A
  // wall from 0 to 10 is cut at 5, and sides meeting it at 2 and 3 leave 0 to 2 and 3 to 10.
  splitWall(m_arrive, middle);
  m_distanceBase = m_arrive.ends[0];
  m_distance = -1.0;
  m_state = kArriveDistance;
}

bool AJIG_MURO::diagonalEnd() {
  ads_point base, point;
  toAdsPoint(dragged().axisStart, base);
  for (;;) {
    acedInitGet(RSG_NONULL | RSG_GETZ, nullptr);
    if (acedGetPoint(base, "\nEndpoint of the diagonal:", point) != RTNORM) return false;
    m_diagonalEnd = {point[0], point[1], m_elevation};
    if (distance2d(m_diagonalEnd, dragged().axisStart) >= EPS) return true;
    acutPrintf("\nSpecified point is invalid");
  }
}

// The sides are joined to an existing wall before they are written. Without one, m_arrive is
// emptied so that the later joinWall in finish() does nothing.
void AJIG_MURO::acceptPoint(const Point3& end, bool /*arcWritten*/) {
  bool arrives = findWallAt(end, m_arrive, true);
  if (arrives) {
    splitWall(m_arrive, end);
    joinWall(dragged(), m_arrive, false);
  } else {
    m_arrive = ExistingWall{};
  }
  writeAndContinue(end);
  if (arrives) m_state = kFinish;
}

// Writes the dragged segment and pushes a new one starting at its end, so m_segments holds one
// entry more than m_segmentCount. The reference s survives the push because the vector holds
// pointers, not segments.
void AJIG_MURO::writeAndContinue(const Point3& end) {
  TRLV_MUROJ& s = dragged();
  ads_name head;
  makeWallSides(s, m_elevation, m_pendingLayers, head);
  if (m_segmentCount == 0 && (head[0] != 0 || head[1] != 0)) {
    m_headLine[0] = head[0];
    m_headLine[1] = head[1];
  }
  // An arc may follow only a straight segment, whose direction it starts from.
  m_arcAllowed = !s.isCurved();
  auto next = std::make_unique<TRLV_MUROJ>();
  next->continueFrom(s);
  next->axisStart = end;
  m_segments.push_back(std::move(next));
  m_acquired = end;
  setLastPoint(end);
  ++m_segmentCount;
  m_state = kNextPoint;
}

// Drops the unwritten segment and makes the last written one dragged again, straight and with its
// lines erased. Its sides are redrawn to its old end until the cursor moves.
void AJIG_MURO::undo() {
  if (m_segmentCount == 0) return;
  Point3 ended = dragged().axisStart;
  m_segments.pop_back();
  TRLV_MUROJ& s = dragged();
  erase(s.side1Entity);
  erase(s.side2Entity);
  s.kind = TRLV_MUROJ::kStraight;
  s.anticlockwise = true;
  --m_segmentCount;
  if (m_segmentCount == 0) erase(m_headLine);
  m_arcAllowed = previous() != nullptr && !previous()->isCurved();
  m_acquired = ended;
  setStraightSides(ended, s, m_justification, m_elevation);
  setLastPoint(s.axisStart);
}

// Entries never written have zero names, which erase() skips, and restoreWall() skips walls that
// were not split.
void AJIG_MURO::cancel() {
  for (auto& segment : m_segments) {
    erase(segment->side1Entity);
    erase(segment->side2Entity);
  }
  erase(m_headLine);
  restoreWall(m_start);
  restoreWall(m_arrive);
  m_state = kCancelled;
}

// Works on the last written segment, since the dragged one has no lines. Its sides are first
// rebuilt to the end point, then joined, then sent to the drawing; rebuilding after the joins
// would lose them.
void AJIG_MURO::finish() {
  TRLV_MUROJ* last = previous();
  if (last == nullptr) return;
  TRLV_MUROJ& s = dragged();
  const Point3 end = s.axisStart;
  if (last->isCurved()) {
    // The wall's end is the second angle of an anticlockwise arc and the first angle of a
    // clockwise one.
    for (SegmentSide* side : {&last->side1, &last->side2}) {
      (last->anticlockwise ? side->secondAngle : side->firstAngle) = planAngle(side->centre, end);
    }
  } else {
    setStraightSides(end, *last, m_justification, m_elevation);
  }
  // With three entries A, B and the dragged one, last is B at index 1 and its neighbour A is at
  // index 0, that is size minus 3.
  if (m_segments.size() >= 3) JoinWallSegments(*last, *m_segments[m_segments.size() - 3]);
  joinWall(*last, m_arrive, false);
  // Two entries mean a single written segment, which is both first and last and so must meet the
  // starting wall too.
  if (m_segments.size() == 2) joinWall(*last, m_start, true);
  updateSideEntities(*last);
  if (s.headAtEnd) {
    Point3 ends[2];
    for (int i = 0; i < 2; ++i) {
      const SegmentSide& side = i == 0 ? last->side1 : last->side2;
      if (last->isCurved()) {
        polarPoint(side.centre, last->anticlockwise ? side.secondAngle : side.firstAngle, side.radius, ends[i]);
      } else {
        ends[i] = side.end;
      }
    }
    ads_point from, to;
    toAdsPoint(ends[0], from);
    toAdsPoint(ends[1], to);
    from[2] = to[2] = m_elevation;
    makeWallLine(from, to, last->layerName, wallSideXData(last->typeName));
  }
  // Two written segments are the least that a third can close. The dragged segment becomes that
  // closing one; joining it changes the sides of both neighbours, so their existing lines are
  // updated as well.
  if (s.closeWall && m_segmentCount >= 2) {
    TRLV_MUROJ& first = *m_segments.front();
    s.kind = TRLV_MUROJ::kStraight;
    setStraightSides(first.axisStart, s, m_justification, m_elevation);
    JoinWallSegments(s, *last);
    JoinWallSegments(first, s);
    updateSideEntities(*last);
    updateSideEntities(first);
    ads_name head;
    makeWallSides(s, m_elevation, m_pendingLayers, head);
  }
}

}  // namespace trlv
