// Parsing a stair definition and creating the stair.
#include "stairs/stair_definition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "edapi.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_options_dialog.h"

namespace trlv {

namespace {

constexpr int kSideColour = 1;
// The step along an arc that gives its leaving direction, radians.
constexpr double kLeavingStep = 0.001;

using EntityName = std::array<std::int64_t, 2>;

// A LINE or ARC of the definition with its two end points.
struct DefinitionCurve {
  EntityName name;
  int kind = 0;  // 0 line, 1 arc, -1 another type
  Point3 p1, p2;  // line ends, or centre and (radius, start, end)
  Point3 ends[2];
};

bool readCurve(const EntityName& name, DefinitionCurve& c, int* colour) {
  std::string type;
  getEntityTypeColor(name.data(), type, colour);
  c.name = name;
  if (type == "LINE" && getLinePoints(name.data(), c.ends)) {
    c.kind = 0;
    c.p1 = c.ends[0];
    c.p2 = c.ends[1];
    return true;
  }
  ArcData arc;
  if (type == "ARC" && getArcData(name.data(), arc)) {
    c.kind = 1;
    arc.centre.z = 0.0;
    c.p1 = arc.centre;
    c.p2 = {arc.radius, arc.startAngle, arc.endAngle};
    double values[3] = {arc.radius, arc.startAngle, arc.endAngle};
    arcEndPoints(arc.centre, values, c.ends[0], c.ends[1]);
    return true;
  }
  c.kind = -1;
  return false;
}

// The element of the curve walked from the end `start` (0 or 1).
StairDefinitionElement elementFrom(const DefinitionCurve& c, int start, double chord) {
  const Point3& q1 = c.ends[start];
  const Point3& q2 = c.ends[1 - start];
  Point3 p1 = c.kind == 1 ? c.p1 : q1, p2 = c.kind == 1 ? c.p2 : q2;
  return newStairElement(p1, p2, q1, q2, c.kind, c.name.data(), false, chord);
}

// The direction in which the curve leaves its start end: an arc leaves its start-angle point
// counter-clockwise and its end-angle point clockwise, along the chord of a small step.
double leavingDirection(const DefinitionCurve& c, int start) {
  if (c.kind == 0) return planAngle(c.ends[start], c.ends[1 - start]);
  double at = start == 0 ? c.p2.y : c.p2.z;
  Point3 ahead;
  polarPoint(c.p1, start == 0 ? at + kLeavingStep : at - kLeavingStep, c.p2.x, ahead);
  return planAngle(c.ends[start], ahead);
}

// Which end of the curve coincides with the point: 0, 1, or -1.
int endAt(const DefinitionCurve& c, const Point3& p) {
  if (samePoint(c.ends[0], p, true)) return 0;
  if (samePoint(c.ends[1], p, true)) return 1;
  return -1;
}

class DefinitionParser {
 public:
  DefinitionParser(CSCALA& model, const ads_name selection) : m_model(model) {
    m_selection[0] = selection[0];
    m_selection[1] = selection[1];
    std::int32_t n = 0;
    acedSSLength(selection, &n);
    for (std::int32_t i = 0; i < n; ++i) {
      EntityName e{};
      if (acedSSName(selection, i, e.data()) == RTNORM) m_remaining.push_back(e);
    }
  }

  bool run(const ads_name firstTread) {
    take(EntityName{firstTread[0], firstTread[1]});
    DefinitionCurve tread;
    if (!readCurve({firstTread[0], firstTread[1]}, tread, nullptr) || tread.kind != 0) return false;
    for (Point3& p : tread.ends) p.z = 0.0;
    m_tread = tread;
    m_model.treads = {elementFrom(tread, 0, 0)};
    return findSides() && extendSides() && orderRisers() && finish();
  }

 private:

  void take(const EntityName& e) {
    (void)acedSSDel(e.data(), m_selection);  // a name the set no longer holds changes nothing
    for (auto it = m_remaining.begin(); it != m_remaining.end(); ++it) {
      if (*it == e) {
        m_remaining.erase(it);
        return;
      }
    }
  }

  bool onlyArcsAndLines() const {
    acutPrintf("\nYou can select only arcs and lines to define the stair model");
    return false;
  }

  enum SideCandidate { kSideCurve, kOther, kRefused };
  // Only entities of the sides' colour may be sides, and those must be lines or arcs.
  SideCandidate sideCandidate(std::size_t i, DefinitionCurve& c) const {
    int colour = 0;
    bool curve = readCurve(m_remaining[i], c, &colour);
    if (colour != kSideColour) return kOther;
    if (!curve) {
      onlyArcsAndLines();
      return kRefused;
    }
    return kSideCurve;
  }

  void reverseTread() {
    std::swap(m_tread.ends[0], m_tread.ends[1]);
    m_model.treads = {elementFrom(m_tread, 0, 0)};
  }

  // What a walk over the side curves does after one curve.
  enum class Walk { Next, Taken, Restart, Stop };

  // Visits the remaining curves of the sides' colour in selection order; false when one of
  // them is neither a line nor an arc.
  template <class Visit>
  bool walkSideCurves(Visit visit) {
    for (std::size_t i = 0; i < m_remaining.size();) {
      DefinitionCurve c;
      SideCandidate candidate = sideCandidate(i, c);
      if (candidate == kRefused) return false;
      Walk step = candidate == kOther ? Walk::Next : visit(c);
      if (step == Walk::Stop) break;
      if (step == Walk::Next) ++i;
      if (step == Walk::Restart) i = 0;
    }
    return true;
  }

  bool findSides() {
    bool haveA = false, haveB = false;
    bool screened = walkSideCurves([&](const DefinitionCurve& c) {
      const StairDefinitionElement& t = m_model.treads.front();
      int start = endAt(c, t.P1);
      bool atA = start >= 0;
      if (!atA) start = endAt(c, t.P2);
      if (start < 0) return Walk::Next;
      if ((atA && haveA) || (!atA && haveB)) {
        take(c.name);
        return Walk::Taken;
      }
      if (!haveA && !haveB) {
        double turn = std::fmod(leavingDirection(c, start) - planAngle(t.P1, t.P2) + 4 * piValue, 2 * piValue);
        if (turn > piValue) {
          reverseTread();
          atA = !atA;
        }
      }
      (atA ? m_model.sideA : m_model.sideB).push_back(elementFrom(c, start, m_model.chordLength));
      (atA ? haveA : haveB) = true;
      take(c.name);
      return haveA && haveB ? Walk::Stop : Walk::Taken;
    });
    if (!screened) return false;
    if (haveA && haveB) return true;
    acutPrintf("\nCannot recognize the two sides of the stair");
    return false;
  }

  bool extendSides() {
    return walkSideCurves([&](const DefinitionCurve& c) {
      StairElements* side = &m_model.sideA;
      int start = endAt(c, m_model.sideA.back().Q2);
      if (start < 0) {
        side = &m_model.sideB;
        start = endAt(c, m_model.sideB.back().Q2);
      }
      if (start < 0) return Walk::Next;
      side->push_back(elementFrom(c, start, m_model.chordLength));
      take(c.name);
      return Walk::Restart;
    });
  }

  // A riser line of the definition and where it crosses the two sides, measured along them
  // from the first tread; reached when both distances are not negative.
  struct RiserCrossing {
    EntityName name;
    bool reached = false;
    double along = 0.0;
    Point3 onA, onB;
  };

  bool measureRiser(const EntityName& name, RiserCrossing& riser) const {
    DefinitionCurve c;
    if (!readCurve(name, c, nullptr) || c.kind != 0) {
      acutPrintf("\nYou can represent stair risers only with lines entities");
      return false;
    }
    Point3 line[2] = {c.ends[0], c.ends[1]};
    bool crossesA = false, crossesB = false;
    double a = distanceAlongSide(riser.onA, m_model.sideA, line, &crossesA);
    double b = distanceAlongSide(riser.onB, m_model.sideB, line, &crossesB);
    // A line beside the stair meets the sides only on its prolongation: the bounded line
    // must reach one side at least.
    const bool reachesASide =
        isPointOnSegment(riser.onA, line[0], line[1]) || isPointOnSegment(riser.onB, line[0], line[1]);
    if (!crossesA || !crossesB || !reachesASide) {
      // Without both crossings the line would be taken for the first tread.
      acutPrintf("\nA riser line does not cross both sides of the stair");
      return false;
    }
    riser.name = name;
    riser.reached = a >= 0 && b >= 0;
    riser.along = a + b;
    return true;
  }

  // The treads in the order of their distance along the sides (the nearest first, equal ones
  // in selection order); a riser line before the first tread is left out. Each line is read
  // and measured once.
  bool orderRisers() {
    std::vector<RiserCrossing> risers(m_remaining.size());
    for (std::size_t i = 0; i < m_remaining.size(); ++i) {
      if (!measureRiser(m_remaining[i], risers[i])) return false;
    }
    std::stable_sort(risers.begin(), risers.end(),
                     [](const RiserCrossing& x, const RiserCrossing& y) { return x.along < y.along; });
    for (const RiserCrossing& r : risers) {
      if (r.reached) m_model.treads.push_back(newStairElement(r.onA, r.onB, r.onA, r.onB, 0, r.name.data(), false, 0));
      (void)acedSSDel(r.name.data(), m_selection);  // a name the set no longer holds changes nothing
    }
    m_remaining.clear();
    return true;
  }

  // Each side's element at the last tread ends there; the elements after it stay.
  void cutSide(StairElements& side, int end) {
    const StairDefinitionElement& last = m_model.treads.back();
    Point3 line[2] = {last.P1, last.P2}, at;
    int k = findSideElementAt(side, end, line, at);
    if (k < 0) return;
    StairDefinitionElement& e = side[static_cast<std::size_t>(k)];
    at.z = e.Q2.z;
    if (e.kind != 1) {
      e.Q2 = e.P2 = at;
      return;
    }
    Point3 startPoint;
    polarPoint(e.P1, e.P2.y, e.P2.x, startPoint);
    (samePoint(startPoint, e.Q1, false) ? e.P2.z : e.P2.y) = planAngle(e.P1, at);
    e.Q2 = at;
    approximateArcElement(e, m_model.chordLength);
  }

  bool finish() {
    orderTreadEnds(m_model.sideB, m_model.treads, m_model.sideA);
    cutSide(m_model.sideA, 0);
    cutSide(m_model.sideB, 1);
    return true;
  }

  CSCALA& m_model;
  ads_name m_selection;
  std::vector<EntityName> m_remaining;
  DefinitionCurve m_tread;
};

void eraseSources(const StairElements& list) {
  for (const StairDefinitionElement& e : list) {
    if (e.source[0] != 0 || e.source[1] != 0) (void)acdbEntDel(e.source.data());
  }
}

}  // namespace

bool ParseStairDefinition(CSCALA& model, const ads_name selection, const ads_name firstTread) {
  DefinitionParser parser(model, selection);
  return parser.run(firstTread);
}

void BuildStairFromSelection(const ads_name selection, const ads_name firstTread) {
  CSCALA model;
  if (!ParseStairDefinition(model, selection, firstTread) || !stairArcsApproximated(model)) return;
  model.treadCount = static_cast<int>(model.treads.size());
  if (model.treadCount < 2) {
    acutPrintf("\nThe stair must have at least two rises");
    return;
  }
  model.stepOutlines = buildStepOutlines(model, model.treads, false, 0.0);
  if (!runStairOptionsLoop(model)) return;
  model.settingsChanged = true;
  // The definition goes only once the stair stands in its place.
  if (!GenerateStairBlocks(model, 0.0)) return;
  eraseSources(model.sideB);
  eraseSources(model.sideA);
  eraseSources(model.treads);
}

}  // namespace trlv
