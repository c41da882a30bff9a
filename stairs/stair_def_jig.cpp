// The stair definition jig: prompts and keywords rebuilt after every input, the drag of
// straight and arc pieces, Undo, and the command loop.
#include "stairs/stair_def_jig.h"

#include <cmath>
#include <cstdio>
#include <strings.h>
#include <sstream>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"

namespace trlv {

namespace {

// Snap, width and tread live in the setup under these numbers: the constructor reads them and the
// destructor writes them back, so the next STAIRDEF starts with the last settings.
constexpr int kSnapVariable = 170;
constexpr int kWidthVariable = 171;
constexpr int kTreadVariable = 172;
constexpr int kDecimalsVariable = 16;
constexpr std::size_t kInputChars = 134;
// Indexed by m_alignment, so the order fixes what its values 0, 1 and 2 mean.
const char* const kAlignments[3] = {"Left", "Center", "Right"};

// The height is dropped, since the whole definition is drawn in plan.
Point3 fromGe(const AcGePoint3d& p) { return {p.x, p.y, 0.0}; }
AcGePoint3d toGe(const Point3& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The keyword at the drag status's position in the list.
std::string keywordAt(const std::string& list, int status) {
  // The host reports a keyword only by its place in the list: in "Create Width Tread", kKW1 + 1 is
  // "Width". The list must therefore be the one that was set when the input was taken. A status
  // beyond the list gives an empty word, on which actOn changes no setting.
  std::istringstream words(list);
  std::string word;
  for (int k = AcEdJig::kKW1; words >> word; ++k) {
    if (k == status) return word;
  }
  return {};
}

std::string formatted(double value) {
  int decimals = 2;
  getSetupInt(kDecimalsVariable, decimals);
  char text[64];
  // A negative number of decimals is taken as 0, because printf would treat a negative precision
  // as none given and print six.
  std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, value);
  return text;
}

}  // namespace

AJIG_CMD_SCALA::AJIG_CMD_SCALA() : m_preview(std::make_unique<TRLV_OBJ_SCALAJ>()) {
  // The drag needs angles counted counterclockwise from the X axis and points at elevation 0. The
  // user's own values are kept for the destructor, which restores them however the command ends.
  m_savedAngdir = swapIntSysVar("ANGDIR", 0);
  m_savedAngbase = swapRealSysVar("ANGBASE", 0.0, true);
  m_savedElevation = swapRealSysVar("ELEVATION", 0.0, true);
  int snap = 0;
  getSetupInt(kSnapVariable, snap);
  m_snap = snap >= 1;
  getSetupReal(kWidthVariable, m_width);
  getSetupReal(kTreadVariable, m_tread);
  // The path always has a last piece, the one being drawn, and head() relies on it.
  path().emplace_back();
}

AJIG_CMD_SCALA::~AJIG_CMD_SCALA() {
  swapIntSysVar("ANGDIR", m_savedAngdir);
  swapRealSysVar("ANGBASE", m_savedAngbase, true);
  swapRealSysVar("ELEVATION", m_savedElevation, true);
  setSetupInt(kSnapVariable, m_snap ? 1 : 0);
  setSetupReal(kWidthVariable, m_width);
  setSetupReal(kTreadVariable, m_tread);
}

// The jig keeps ownership of the preview; the host only borrows it for the drag.
AcDbEntity* AJIG_CMD_SCALA::entity() const { return m_preview.get(); }

void AJIG_CMD_SCALA::buildStraightPrompt() {
  // The order matters to keywordAt, while the prompt below is only for reading. The toggles name
  // the state they switch to: with snap on the keyword is "Off". "oN" puts its capital on N so
  // that its shortcut differs from the O of "Off". Arc needs a start point and so is not offered
  // for the first one.
  m_keywords = std::string("Create Width Tread Alignment ") + (m_snap ? "Off" : "oN") + " " +
               (m_flight ? "Landing" : "Flight") + " Undo" + (m_firstPoint ? "" : " Arc");
  m_prompt = std::string("\n[Create/Width/Tread/Alignment/") + (m_firstPoint ? "" : "Arc/") +
             (m_snap ? "snap Off/" : "snap oN/") + (m_flight ? "Landing/" : "Flight/") + "Undo]" +
             (m_firstPoint ? "From point:" : "To point:");
  setKeywordList(m_keywords.c_str());
  // The prompt goes through "%s" because setDispPrompt takes a format, in which a percent sign
  // would have a meaning.
  setDispPrompt("%s", m_prompt.c_str());
}

void AJIG_CMD_SCALA::buildArcPrompt() {
  const char* mode = m_flight ? "Landing" : "Flight";
  m_keywords = std::string("Reverse Width Tread Alignment ") + (m_snap ? "Off" : "oN") + " " + mode + " " +
               (m_threePoint ? "Center" : "3point") + " Undo";
  const char* ask = m_state == kArcAngle ? "Angle:"
                    : m_threePoint       ? "Specify second point of arc:"
                                         : "Specify center point of arc:";
  m_prompt = std::string("\n[Width/Tread/Alignment/Reverse/") + (m_snap ? "snap Off/" : "snap oN/") + mode +
             "/" + (m_threePoint ? "Center/" : "3point/") + "Undo]" + ask;
  setKeywordList(m_keywords.c_str());
  setDispPrompt("%s", m_prompt.c_str());
}

void AJIG_CMD_SCALA::askLength(const char* what, double& value) {
  // Zero and negative lengths are refused by the host. This holds for the next input call only, so
  // it is repeated for each question.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  std::string prompt = std::string("\nNew value for stair ") + what + "<" + formatted(value) + ">:";
  double answer = 0;
  // Enter or cancel keeps the current value.
  if (acedGetDist(nullptr, prompt.c_str(), &answer) == RTNORM) value = answer;
}

void AJIG_CMD_SCALA::askAlignment() {
  acedInitGet(0, "Left center right");
  std::string prompt = std::string("\nAlignment point[Left/Center/Right]<") + kAlignments[m_alignment] + ">:";
  char answer[kInputChars] = "";
  if (acedGetKword(prompt.c_str(), answer, sizeof answer) != RTNORM) return;
  for (int k = 0; k < 3; ++k) {
    // Compared without case, because the keyword list above spells the words differently from
    // kAlignments.
    if (strcasecmp(answer, kAlignments[k]) == 0) m_alignment = k;
  }
}

// The keyword's action; the prompt is rebuilt after it.
bool AJIG_CMD_SCALA::actOn(DragStatus status) {
  // False means that a point or angle was given and the caller may accept it; true means that the
  // input has been dealt with here.
  if (status == kNormal) return false;
  if (status == kCancel) {
    m_state = kCancelled;
    return true;
  }
  if (status == kNull) {
    if (!arcMode()) m_state = kFinish;
    return true;
  }
  const std::string word = keywordAt(m_keywords, status);
  if (word == "Create") m_state = kCreate;
  else if (word == "Width") askLength("width", m_width);
  else if (word == "Tread") askLength("tread", m_tread);
  else if (word == "Alignment") askAlignment();
  else if (word == "Off" || word == "oN") m_snap = word == "oN";
  else if (word == "Landing" || word == "Flight") m_flight = word == "Flight";
  else if (word == "Undo") m_state = kUndo;
  else if (word == "Arc" || word == "3point") m_threePoint = true, m_state = kSecondPoint;
  else if (word == "Center") m_threePoint = false, m_state = kCentre;
  else if (word == "Reverse") {
    head().counterclockwise = !head().counterclockwise;
    // ANGDIR follows the arc's direction, so that the dragged angle grows the way the arc turns.
    swapIntSysVar("ANGDIR", head().counterclockwise ? 0 : 1);
  }
  // Needed after each keyword, since the list depends on the snap, the flight and the arc mode
  // that may just have changed.
  buildPrompt();
  return true;
}

bool AJIG_CMD_SCALA::firstPoint() {
  for (;;) {
    // Set again on each pass, as acedInitGet lasts for one input call only.
    acedInitGet(RSG_NONULL, m_keywords.c_str());
    ads_point p;
    int status = acedGetPoint(nullptr, m_prompt.c_str(), p);
    if (status == RTNORM) {
      // All the points start out equal, so nothing later compares against an unset one.
      head().start = m_lastAccepted = m_sample = m_previousSample = {p[0], p[1], 0.0};
      m_firstPoint = false;
      buildStraightPrompt();
      return true;
    }
    if (status != RTKWORD) return false;
    char word[kInputChars] = "";
    acedGetInput(word, sizeof word);
    std::string list = m_keywords;
    // Turns the typed word back into the status a drag would have reported, so that actOn serves
    // both kinds of input: "Width", second in the list, becomes kKW1 + 1.
    int index = kKW1;
    for (std::istringstream words(list); words;) {
      std::string w;
      if (!(words >> w) || w == word) break;
      ++index;
    }
    actOn(static_cast<DragStatus>(index));
    if (m_state == kCreate || m_state == kCancelled) return false;
    // Undo has nothing to take back before the first point, so its state is cleared and the point
    // is asked again.
    m_state = kStraight;
  }
}

AcEdJig::DragStatus AJIG_CMD_SCALA::samplePoint(const Point3& base, bool keywords) {
  setKeywordList(keywords ? m_keywords.c_str() : "");
  // Enter is accepted only for straight pieces, where it finishes the path.
  setUserInputControls(m_state == kStraight ? kNullResponseAccepted : static_cast<UserInputControls>(0));
  AcGePoint3d got;
  DragStatus status = acquirePoint(got, toGe(base));
  if (status != kNormal) return status;
  Point3 p = fromGe(got);
  if (m_state == kStraight && m_snap && m_tread > 0) {
    double d = distance2d(base, p);
    // Rounds down to whole treads: with a tread of 30, a point 100 away is moved to 90 on the same
    // line. Closer than one tread it falls on the base itself. The test for d > 0 below avoids a
    // division by zero.
    double snapped = std::floor(d / m_tread) * m_tread;
    if (d > 0) p = {base.x + (p.x - base.x) * snapped / d, base.y + (p.y - base.y) * snapped / d, 0.0};
  }
  // Reporting no change spares the host a rebuild and redraw. The first sample has nothing to be
  // compared with and goes through.
  if (m_hasSample && samePoint(p, m_previousSample, false)) return kNoChange;
  m_hasSample = true;
  m_previousSample = m_sample = p;
  return kNormal;
}

AcEdJig::DragStatus AJIG_CMD_SCALA::sampleAngle() {
  setKeywordList(m_keywords.c_str());
  setUserInputControls(static_cast<UserInputControls>(0));
  double angle = 0;
  DragStatus status = acquireAngle(angle, toGe(m_centre));
  if (status != kNormal) return status;
  double a = ArcTreadAngle(head(), m_tread);
  if (m_snap && a > kStairPathEpsilon) {
    const double turn = 2 * piValue;
    // Whole treads are counted in the arc's direction. With a = 0.5, a counterclockwise 1.7
    // becomes 1.5; a clockwise 5.0 is 1.283 short of the full turn, which holds two treads, and
    // becomes 2 * pi - 1.0 = 5.283.
    angle = head().counterclockwise ? a * std::floor(angle / a) : turn - a * std::floor((turn - angle) / a);
  }
  if (angle == m_previousAngle) return kNoChange;  // exactly the last sample: nothing moved
  m_previousAngle = m_angle = angle;
  return kNormal;
}

AcEdJig::DragStatus AJIG_CMD_SCALA::sampler() {
  switch (m_state) {
    case kStraight:
    case kSecondPoint:
    case kCentre:
      return samplePoint(head().start, true);
    case kThirdPoint:
      return samplePoint(m_secondPoint, false);
    case kArcAngle:
      return sampleAngle();
    default:
      return kCancel;
  }
}

void AJIG_CMD_SCALA::rebuildRisers(std::size_t index) {
  StairPathSegment& s = path()[index];
  bool isHead = index + 1 == path().size();
  // The piece being drawn follows the current settings; earlier ones keep the tread stored by
  // closeHead. A tread of -1 marks a landing.
  double tread = isHead ? (m_flight ? m_tread : -1.0) : s.tread;
  buildRisers(s, tread, index == 0);
}

void AJIG_CMD_SCALA::updateStraight() {
  placeStraight(head(), m_sample, m_alignment, m_width);
  if (path().size() > 1) {
    // Joining may also change the sides of the previous piece, so its risers are rebuilt along
    // with those of the head.
    joinWithPrevious(path()[path().size() - 2], head());
    rebuildRisers(path().size() - 2);
  }
  rebuildRisers(path().size() - 1);
}

bool AJIG_CMD_SCALA::updateArc(bool threePoints) {
  bool placed = threePoints ? placeArcThrough(head(), m_secondPoint, m_sample, m_alignment, m_width)
                            : placeArcSweep(head(), m_centre, m_angle, m_alignment, m_width);
  if (!placed) return false;
  // Here the three points decide which way the arc turns, so ANGDIR is set after the placement.
  if (threePoints) swapIntSysVar("ANGDIR", head().counterclockwise ? 0 : 1);
  if (path().size() > 1) {
    joinWithPrevious(path()[path().size() - 2], head());
    rebuildRisers(path().size() - 2);
  }
  rebuildRisers(path().size() - 1);
  return true;
}

bool AJIG_CMD_SCALA::update() {
  switch (m_state) {
    case kStraight:
      updateStraight();
      return true;
    case kThirdPoint:
      return updateArc(true);
    case kArcAngle:
      return updateArc(false);
    default:
      return true;
  }
}

void AJIG_CMD_SCALA::closeHead() {
  head().width = m_width;
  // undo() reads these back, and recognises a landing by the negative tread.
  head().tread = m_flight ? m_tread : -1.0;
}

bool AJIG_CMD_SCALA::refusesTooManyRisers() const {
  const StairPath& p = path();
  // Only the last two pieces are checked, as they are the only ones an update rebuilds.
  for (std::size_t k = p.size() > 1 ? p.size() - 2 : 0; k < p.size(); ++k) {
    if (p[k].askedRisers > kMaxFlightRisers) {
      acutPrintf("\n%.0f:%s", p[k].askedRisers, "Too much number of risers.");
      return true;
    }
  }
  return false;
}

void AJIG_CMD_SCALA::acceptStraight() {
  m_lastAccepted = m_sample;
  // Must come before the push, after which head() is the new piece.
  closeHead();
  StairPathSegment next;
  next.start = m_sample;
  path().push_back(next);
}

void AJIG_CMD_SCALA::acceptArc() {
  Point3 next;
  // The next piece starts where the arc leaves, which is not the picked point in general, so the
  // sample is moved there as well.
  arcExit(head(), m_alignment, next);
  closeHead();
  StairPathSegment straight;
  straight.start = next;
  path().push_back(straight);
  m_lastAccepted = m_sample = m_previousSample = next;
  m_state = kStraight;
  buildStraightPrompt();
}

// Back to a straight head with no risers: the arc being drawn is given up.
static void dropArc(StairPathSegment& s) {
  s.kind = 0;
  s.risers.clear();
  s.side1[0] = s.side1[1] = s.side2[0] = s.side2[1] = s.start;
}

bool AJIG_CMD_SCALA::dragThreePoint() {
  // Nothing is shown yet, because one point does not determine an arc. The flag is restored right
  // after the drag, whatever its outcome.
  m_preview->drawFlag = false;
  DragStatus status = drag();
  m_preview->drawFlag = true;
  if (status != kNormal) {
    int before = m_state;
    actOn(status);
    // Undo and cancel only leave the arc here. The state is reset before run() can see it, so the
    // command itself goes on.
    if (m_state == kUndo || m_state == kCancelled) {
      m_state = kStraight;
      buildStraightPrompt();
    } else if (m_state == before) {
      return false;  // a setting changed: ask the second point again
    }
    return false;
  }
  m_secondPoint = m_sample;
  m_state = kThirdPoint;
  setKeywordList("");
  setDispPrompt("%s", "\nSpecify third point of arc:");
  for (;;) {
    status = drag();
    // Cancel goes back one step, to the second point, and not out of the arc.
    if (status == kCancel) {
      dropArc(head());
      m_state = kSecondPoint;
      buildArcPrompt();
      return false;
    }
    if (status == kNormal && head().kind == 1 && !refusesTooManyRisers()) return true;
  }
}

bool AJIG_CMD_SCALA::dragCentre() {
  m_preview->drawFlag = false;
  DragStatus status = drag();
  m_preview->drawFlag = true;
  if (status != kNormal) {
    actOn(status);
    if (m_state == kUndo || m_state == kCancelled) {
      m_state = kStraight;
      buildStraightPrompt();
    }
    return false;
  }
  m_centre = m_sample;
  StairPathSegment& h = head();
  h.kind = 1;
  // For an arc the first entry of each side is the centre. Centre and radii have to stand before
  // the angle drag, which places the sweep from them.
  h.side1[0] = h.side2[0] = m_centre;
  setArcRadii(h, distance2d(m_centre, h.start), m_alignment, m_width);
  m_state = kArcAngle;
  buildArcPrompt();
  // With the base angle pointing from the centre to the start, the dragged angle is the sweep of
  // the arc itself. ANGBASE goes back to 0 on both ways out of the loop.
  double base = vectorAngle(h.start.y - m_centre.y, h.start.x - m_centre.x);
  swapRealSysVar("ANGBASE", base, true);
  // NaN equals nothing, so the first angle sampled is never reported as unchanged.
  m_previousAngle = std::nan("");
  for (;;) {
    status = drag();
    if (status == kNormal && head().kind == 1 && std::fabs(m_angle) >= kStairPathEpsilon &&
        !refusesTooManyRisers()) {
      break;
    }
    // The angle was too small or gave too many risers, so it is dragged again.
    if (status == kNormal) continue;
    int before = m_state;
    actOn(status);
    if (status == kCancel || m_state == kUndo) {
      swapRealSysVar("ANGBASE", 0.0, true);
      dropArc(head());
      m_state = kCentre;
      buildArcPrompt();
      return false;
    }
    (void)before;  // a setting changed: the angle is asked again
  }
  swapRealSysVar("ANGBASE", 0.0, true);
  return true;
}

void AJIG_CMD_SCALA::runArc() {
  bool accepted = m_state == kSecondPoint ? dragThreePoint() : dragCentre();
  if (accepted) acceptArc();
}

void AJIG_CMD_SCALA::undo() {
  // The sample is put on the start of the open piece, so that the point just given up is not used
  // further.
  m_sample = head().start;
  if (path().size() < 2) {
    m_state = kStraight;
    buildStraightPrompt();
    return;
  }
  // Drops the open piece; the last accepted one becomes the head again and brings back its own
  // width and tread. For a landing the tread stays as it is, since -1 is no length to restore.
  path().pop_back();
  m_width = head().width;
  m_flight = head().tread >= 0;
  if (m_flight) m_tread = head().tread;
  m_threePoint = true;
  m_state = head().kind == 1 ? kSecondPoint : kStraight;
  buildPrompt();
}

bool AJIG_CMD_SCALA::finishPath() {
  // A single piece is still open and was never accepted, so there is nothing to finish.
  if (path().size() < 2) return false;
  // The open piece is dropped, and its start is the end of the last accepted one.
  Point3 end = head().start;
  path().pop_back();
  StairPathSegment& h = head();
  if (h.kind == 1) {
    (h.counterclockwise ? h.side1[1].z : h.side1[1].y) = h.endAngle;
    (h.counterclockwise ? h.side2[1].z : h.side2[1].y) = h.endAngle;
  } else {
    // Dragging the open piece had joined this one to it. Placing it again gives its end back its
    // own shape, after which the joint with the piece before it has to be made anew.
    placeStraight(h, end, m_alignment, h.width);
    if (path().size() > 1) joinWithPrevious(path()[path().size() - 2], h);
  }
  buildRisers(h, h.tread, path().size() == 1);
  return true;
}

void AJIG_CMD_SCALA::run() {
  buildStraightPrompt();
  if (!firstPoint()) return;
  while (m_state != kFinish && m_state != kCreate && m_state != kCancelled) {
    if (m_state == kUndo) {
      undo();
    } else if (m_state == kStraight) {
      DragStatus status = drag();
      // Only a given point reaches the riser check, and a refused one leaves the piece open for
      // another drag.
      if (!actOn(status) && !refusesTooManyRisers()) acceptStraight();
    } else {
      runArc();
    }
  }
  // A cancelled path creates nothing, and finishPath is then not even called.
  if (m_state == kCancelled || !finishPath()) return;
  createEntities(m_state == kCreate);
}

}  // namespace trlv
