// The structure under the steps: filled, steps, flight or only treads, and the side faces
// that close it along the two sides.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "stairs/stair_data.h"
#include "stairs/stair_faces.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_geometry.h"

namespace trlv {

namespace {

// Two treads whose directions make a cosine below this turn a flight: a landing between.
constexpr double kLandingCosine = 0.2;
// The largest height difference, in drawing units, at which two undersides still count as one
// plane.
constexpr double kCoplanarTolerance = 0.001;

Point3 lowered(const Point3& p, double z) { return {p.x, p.y, z}; }

// The tread moved by the riser thickness away from the foot, each end onto its side and
// held back at the next tread's end.
StairDefinitionElement movedTread(const CSCALA& m, const StairDefinitionElement& t,
                                  const StairDefinitionElement& next) {
  // The copy keeps the tread's other data; the End entries below hold references into it, so
  // assigning e.point changes w itself.
  StairDefinitionElement w = t;
  double turn = planAngle(t.P1, t.P2) + piValue / 2.0;
  Point3 line[2];
  polarPoint(t.P1, turn, m.riserThickness, line[0]);
  polarPoint(t.P2, turn, m.riserThickness, line[1]);
  Point3 nextLine[2] = {next.P1, next.P2}, at;
  struct End {
    const StairElements& side;
    Point3& point;
    const Point3& held;
  };
  End ends[2] = {{m.sideA, w.P1, next.P1}, {m.sideB, w.P2, next.P2}};
  for (End& e : ends) {
    bool crossed = false;
    Point3 moved;
    double along = distanceAlongSide(moved, e.side, line, &crossed);
    double limit = distanceAlongSide(at, e.side, nextLine);
    // Both distances run along the same side, so they can be compared. If the moved line meets the
    // side at 2.05 and the next tread at 2.03, the end is held at the next tread's point; the same
    // happens when the moved line misses the side.
    e.point = !crossed || along > limit ? e.held : moved;
  }
  // Q1 and Q2 still hold the unmoved tread's values from the copy, so they are set to the new
  // ends.
  w.Q1 = w.P1;
  w.Q2 = w.P2;
  return w;
}

// The first and last treads bound the stair and stay in place. Of five treads only the second,
// third and fourth are moved, each against the original position of its successor.
StairElements workingTreads(const CSCALA& m) {
  StairElements list;
  for (std::size_t k = 0; k < m.treads.size(); ++k) {
    bool inner = k > 0 && k + 1 < m.treads.size();
    list.push_back(inner ? movedTread(m, m.treads[k], m.treads[k + 1]) : m.treads[k]);
  }
  return list;
}

// The back edge of an outline: its first pair of code-3 points.
bool backEdge(const PointNode* outline, Point3 out[2]) {
  for (const PointNode* n = outline; n != nullptr && n->next != nullptr; n = n->next) {
    if (n->edgeCode == kBackCode && n->next->edgeCode == kBackCode) {
      out[0] = n->point;
      out[1] = n->next->point;
      return true;
    }
  }
  return false;
}

void arrivalBottom(CSCALA& m, const StairOutlines& outlines) { findArrivalEdge(m, outlines, m.endFaceBottom); }

std::vector<PointNode*> profileOf(const StairOutlines& outlines, bool sideB) { return sideRun(outlines, sideB); }

// Both segments handed over are the tread's line at z, so z alone fixes the height of the plane.
void horizontalPlane(StairPlane& plane, const Point3& p1, const Point3& p2, double z) {
  Point3 s[2] = {lowered(p1, z), lowered(p2, z)};
  planeFromSegments(s, s, plane.p);
  plane.set = true;
}

// Comparing heights at b's defining points is enough, since planes that agree at three points not
// in one line agree everywhere.
bool samePlane(const StairPlane& a, const StairPlane& b) {
  for (const Point3& p : b.p) {
    if (std::fabs(a.heightAt(p.x, p.y) - p.z) > kCoplanarTolerance) return false;
  }
  return true;
}

// Needs at least one tread, which buildFlightStructure checks. The first tread is made a landing
// with its underside at the start offset; the loop leaves the planes of the last one alone.
// Landing flags are only set here, so those already present survive.
void setFlightPlanes(CSCALA& m) {
  const double b = m.startOffset, r = m.riserHeight;
  StairDefinitionElement& first = m.treads.front();
  first.landing = true;
  horizontalPlane(first.planes[0], first.P1, first.P2, b);
  first.planes[1] = first.planes[0];
  for (std::size_t k = 1; k + 1 < m.treads.size(); ++k) {
    StairDefinitionElement& t = m.treads[k];
    const StairDefinitionElement& u = m.treads[k + 1];
    // The tread's number from 1, so that i * r + b is the height of its top: tread 4 with a riser
    // of 0.17 and an offset of 0 lies at 0.68.
    double i = static_cast<double>(k) + 1;
    double cosine = std::cos(planAngle(t.P1, t.P2) - planAngle(u.P1, u.P2));
    // Treads sharing an end point, or turning by more than about 78 degrees, make a landing. A
    // turn of 90 degrees has cosine 0 and qualifies; one of 60 degrees has 0.5 and stays in the
    // flight.
    if (distance2d(t.P1, u.P1) < drawingTolerance || distance2d(t.P2, u.P2) < drawingTolerance ||
        cosine < kLandingCosine) {
      t.landing = true;
    }
    // Written for every inner tread, then replaced further down when the tread belongs to a
    // sloping part.
    horizontalPlane(t.planes[0], t.P1, t.P2, i * r + b - m.landingThickness);
    t.planes[1] = t.planes[0];
    if (t.landing) continue;
    double run = (distance2d(t.P1, u.P1) + distance2d(t.P2, u.P2)) / 2.0;
    double depth = flightUndersideDepth(m, m.flightThickness, run);
    // The underside rises by one riser across the tread and never sinks below the start offset.
    // With r = 0.17, b = 0 and a depth of 0.30, tread 4 runs from 0.21 to 0.38, while tread 2 is
    // clamped to 0 at its front and ends at 0.04.
    double low = std::max(b, (i - 1) * r + b - depth), high = std::max(b, i * r + b - depth);
    // Four corners at two heights need not be coplanar where treads fan out, so the underside is
    // split along the diagonal from t.P1 to u.P2. The first plane holds the front edge and u.P2,
    // the second t.P1 and the back edge. A segment with equal ends stands for the single corner.
    Point3 s1[2] = {lowered(u.P2, high), lowered(u.P2, high)}, t1[2] = {lowered(t.P1, low), lowered(t.P2, low)};
    Point3 s2[2] = {lowered(t.P1, low), lowered(t.P1, low)}, t2[2] = {lowered(u.P1, high), lowered(u.P2, high)};
    StairPlane p1, p2;
    planeFromSegments(s1, t1, p1.p);
    planeFromSegments(s2, t2, p2.p);
    p1.set = p2.set = true;
    t.planes[0] = p1;
    t.planes[1] = p2;
  }
}

// Merges steps with a common underside into one outline, so the planes must be set before. If
// treads 4 to 8 lie on one slope, only tread 4 enters the list. A landing that follows a landing
// is moved by the riser thickness, because a riser face stands between their two levels.
StairElements flightWorkingTreads(const CSCALA& m) {
  StairElements list = {m.treads.front()};
  for (std::size_t k = 1; k + 1 < m.treads.size(); ++k) {
    const StairDefinitionElement& t = m.treads[k];
    if (t.landing && m.treads[k - 1].landing) {
      StairDefinitionElement w = movedTread(m, t, m.treads[k + 1]);
      list.push_back(w);
    } else if (!t.landing && samePlane(list.back().planes[1], t.planes[0])) {
      continue;  // the two steps share one underside
    } else {
      list.push_back(t);
    }
  }
  if (m.treads.size() > 1) list.push_back(m.treads.back());
  return list;
}

// Each point's height from its tread's underside: the first plane up to the back edge, the
// second from it on.
void liftOntoPlanes(StairOutlines& outlines, const StairElements& working) {
  // Outline k takes its heights from working[k], so the list must be the one the outlines were
  // built from.
  for (std::size_t k = 0; k < outlines.size() && k < working.size(); ++k) {
    const StairDefinitionElement& t = working[k];
    bool second = false;
    for (PointNode* n = outlines[k].get(); n != nullptr; n = n->next) {
      // Once the first back point is met the second plane applies to the end of the outline, back
      // points included.
      if (n->edgeCode == kBackCode) second = true;
      const StairPlane& plane = second ? t.planes[1] : t.planes[0];
      n->point.z = plane.heightAt(n->point.x, n->point.y);
    }
  }
}

// Each run of the top profile closed by the points of the bottom profile in its plane.
void closeSideRuns(const std::vector<PointNode*>& top, const std::vector<PointNode*>& bottom,
                   const std::string& layer) {
  for (std::vector<Point3> run : verticalRuns(top)) {
    Point3 a{run.front().x, run.front().y, 0}, b{run.back().x, run.back().y, 0};
    std::vector<Point3> below;
    for (const PointNode* n : bottom) {
      Point3 p{n->point.x, n->point.y, 0};
      double total = distance2d(a, b), parts = distance2d(a, p) + distance2d(p, b);
      // A bottom point belongs to the run if the detour through it is no longer than the straight
      // way. Between (0,0) and (3,0) the point (1,0) gives 1 + 2 = 3 and is kept; (1,1) gives
      // about 3.65 and is left out.
      if (std::fabs(total - parts) <= drawingTolerance) below.push_back(n->point);
    }
    // The top goes from a to b, so the bottom is appended backwards to return to a; in forward
    // order the face would cross itself.
    run.insert(run.end(), below.rbegin(), below.rend());
    writeVerticalFace(run, layer);
  }
}

}  // namespace

// Compares in plan only, as the underside lies lower than the tread. When there is nothing to
// search or no point matches, out keeps its former values.
void findArrivalEdge(const CSCALA& m, const StairOutlines& outlines, Point3 out[2]) {
  if (outlines.empty() || m.treads.empty()) return;
  const StairDefinitionElement& last = m.treads.back();
  PointNode* head = outlines.back().get();
  for (PointNode* n = head; n != nullptr; n = n->next) {
    if (samePoint(n->point, last.P1, false) || samePoint(n->point, last.P2, false)) {
      out[0] = n->point;
      out[1] = nextVertex(head, n)->point;
      return;
    }
  }
}

void buildFilledStructure(CSCALA& m) {
  const std::string& layer = m.layers[kLayerStructure];
  std::vector<PointNode*> b = profileOf(m.stepOutlines, true), a = profileOf(m.stepOutlines, false);
  for (const auto* profile : {&b, &a}) {
    for (std::vector<Point3> run : verticalRuns(*profile)) {
      // The back point is dropped first and the front point second, so the ring runs along the
      // profile, down, back and up.
      run.push_back(lowered(run.back(), m.startOffset));
      run.push_back(lowered(run.front(), m.startOffset));
      writeVerticalFace(run, layer);
    }
  }
  PointNode* bottom = nullptr;
  // Side A backwards and then side B forwards makes one closed ring: a3, a2, a1, b1, b2, b3.
  for (auto it = a.rbegin(); it != a.rend(); ++it) appendPoint(&bottom, lowered((*it)->point, m.startOffset), 0, 0, 0);
  for (PointNode* n : b) appendPoint(&bottom, lowered(n->point, m.startOffset), 0, 0, 0);
  StairOutlines base;
  base.emplace_back(bottom);
  writeOutlineFaces(base, layer);
  if (!a.empty() && !b.empty()) {
    // The end face's top edge must have been set before this, as the bottom edge is its copy at
    // the start offset.
    m.endFaceBottom[0] = lowered(m.endFaceTop[0], m.startOffset);
    m.endFaceBottom[1] = lowered(m.endFaceTop[1], m.startOffset);
  }
  // A filled stair has no underside of its own, so the step profiles also stand in for the lower
  // ones.
  buildStairPolygons(m, a, b, a, b);
}

void buildStepStructure(CSCALA& m, bool onlyTreads) {
  const std::string& layer = m.layers[kLayerStructure];
  StairElements working = workingTreads(m);
  m.structurePlanes = buildStepOutlines(m, working, false, m.treadThickness);
  arrivalBottom(m, m.structurePlanes);
  writeOutlineFaces(m.structurePlanes, layer);
  // Each outline is tied to the next by a quad from its back edge to the next one's first edge.
  // The next outline's first point faces back[1], which gives the order back[0], back[1], n0, n1
  // without a twist.
  for (std::size_t k = 0; k + 1 < m.structurePlanes.size(); ++k) {
    Point3 back[2];
    if (!backEdge(m.structurePlanes[k].get(), back)) continue;
    const PointNode* next = m.structurePlanes[k + 1].get();
    if (next == nullptr || next->next == nullptr) continue;
    Point3 n0 = next->point, n1 = next->next->point;
    if (onlyTreads) {  // the back of the tread slab, not of a riser
      n0 = lowered(back[1], back[1].z + m.treadThickness);
      n1 = lowered(back[0], back[0].z + m.treadThickness);
    }
    writeQuadFace(back[0], back[1], n0, n1, layer, 0);
  }
}

void buildFlightStructure(CSCALA& m) {
  if (m.treads.size() < 2) return;
  const std::string& layer = m.layers[kLayerStructure];
  setFlightPlanes(m);
  StairElements working = flightWorkingTreads(m);
  // The thickness is 0 because liftOntoPlanes replaces every height; the arrival edge is read only
  // after that, so that it gets the final z.
  m.structurePlanes = buildStepOutlines(m, working, false, 0.0);
  liftOntoPlanes(m.structurePlanes, working);
  arrivalBottom(m, m.structurePlanes);
  writeOutlineFaces(m.structurePlanes, layer);
  for (std::size_t k = 0; k + 1 < m.structurePlanes.size(); ++k) {
    Point3 back[2];
    const PointNode* next = m.structurePlanes[k + 1].get();
    if (!backEdge(m.structurePlanes[k].get(), back) || next == nullptr || next->next == nullptr) continue;
    // Heights count in this test: adjoining slopes meet and need no face, while a step between two
    // levels gets one.
    bool meets = samePoint(back[0], next->next->point, true) && samePoint(back[1], next->point, true);
    if (!meets) writeQuadFace(back[0], back[1], next->point, next->next->point, layer, 0);
  }
}

void buildTreadSideFaces(CSCALA& m) {
  const std::string& layer = m.layers[kLayerStructure];
  for (std::size_t k = 0; k < m.stepOutlines.size() && k < m.structurePlanes.size(); ++k) {
    StairOutlines top, bottom;
    // The outlines own their point lists, so each step is copied into a list of its own instead of
    // sharing the model's pointers.
    top.emplace_back(copyPointList(m.stepOutlines[k].get()));
    bottom.emplace_back(copyPointList(m.structurePlanes[k].get()));
    for (bool sideB : {true, false}) closeSideRuns(profileOf(top, sideB), profileOf(bottom, sideB), layer);
  }
}

// Reads the structure planes, so the structure must be built first. Separate treads are closed
// step by step, since their undersides do not form one continuous profile; the stair polygons get
// the full profiles in either case.
void buildSideFaces(CSCALA& m, bool onlyTreads) {
  std::vector<PointNode*> topB = profileOf(m.stepOutlines, true), topA = profileOf(m.stepOutlines, false);
  std::vector<PointNode*> lowB = profileOf(m.structurePlanes, true), lowA = profileOf(m.structurePlanes, false);
  if (onlyTreads) {
    buildTreadSideFaces(m);
  } else {
    closeSideRuns(topB, lowB, m.layers[kLayerStructure]);
    closeSideRuns(topA, lowA, m.layers[kLayerStructure]);
  }
  buildStairPolygons(m, topA, topB, lowA, lowB);
}

}  // namespace trlv
