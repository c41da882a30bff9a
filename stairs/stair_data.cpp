// Reading and writing the stair data group and its companions.
#include "stairs/stair_data.h"

#include <cstring>

#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "objects/records/xdata_items.h"
#include "stairs/stair_geometry.h"

namespace trlv {

namespace {

// One value of the group: exactly one of the members is set.
struct StairValue {
  // The group type the value must have: 1040 for reals, 1070 for integers and flags, 1000 for
  // layer names. applyValue refuses any other.
  int code;
  // Pointers to members let one table drive both ReadStairXData and WriteStairXData, so the two
  // cannot disagree about the order.
  double CSCALA::*real = nullptr;
  int CSCALA::*integer = nullptr;
  bool CSCALA::*flag = nullptr;
  // An index into the model's layers; -1 marks a value that is not a layer, since 0 may be a real
  // index.
  int layer = -1;
  int lowest = 0, highest = 0;  // the integers a field takes
};

// These helpers fill StairValue by position, so the order of its members must not change without
// them.
StairValue real(double CSCALA::*m) { return {1040, m}; }
// The range starts at 0: integer(m, 1) takes 0 and 1, and a stored 2 leaves the field as it was.
StairValue integer(int CSCALA::*m, int highest) { return {1070, nullptr, m, nullptr, -1, 0, highest}; }
StairValue flag(bool CSCALA::*m) { return {1070, nullptr, nullptr, m}; }
StairValue layer(int which) { return {1000, nullptr, nullptr, nullptr, which}; }

// The order here is the stored layout. A value is known only by its position, so moving or
// inserting one would misread the stairs already in drawings; new ones belong at the end, with
// kStairValueCount raised to match. Left unfilled, an entry would have code 0 and stop the reading
// there.
const StairValue kValues[kStairValueCount] = {
    real(&CSCALA::chordLength),          real(&CSCALA::startOffset),
    flag(&CSCALA::useRiser),             real(&CSCALA::floorDistance),
    integer(&CSCALA::nosingKind, 1),     integer(&CSCALA::structureKind, 3),
    flag(&CSCALA::lastTreadOnArrival),   real(&CSCALA::nosingLength),
    real(&CSCALA::nosingThickness),      real(&CSCALA::treadThickness),
    real(&CSCALA::riserThickness),       real(&CSCALA::landingThickness),
    real(&CSCALA::flightThickness),      real(&CSCALA::startElevation),
    real(&CSCALA::arrivalElevation),     real(&CSCALA::headroom),
    real(&CSCALA::slabThickness),        integer(&CSCALA::startMode, 2),
    integer(&CSCALA::arrivalMode, 2),    real(&CSCALA::cutPlaneHeight),
    layer(kLayerTreads),                 layer(kLayerRisers),
    layer(kLayerStructure),              layer(kLayerTreadLines),
    layer(kLayerCutLines),               layer(kLayerPathLines),
    layer(kLayerOutlines),               real(&CSCALA::flightTreadThickness),
    real(&CSCALA::flightRiserThickness), real(&CSCALA::pathStartSize),
    integer(&CSCALA::pathStartKind, 2),  real(&CSCALA::arrowSize),
    real(&CSCALA::cutLineDistance),      real(&CSCALA::parapetRightStart),
    real(&CSCALA::parapetLeftStart),     real(&CSCALA::parapetRightArrival),
    real(&CSCALA::parapetLeftArrival),   real(&CSCALA::cutLineSlope),
};

// Accepts null, so that callers can test the end of the chain without a check of their own.
bool isBrace(const resbuf* rb, const char* which) {
  return rb != nullptr && rb->restype == 1002 && rb->resval.rstring != nullptr &&
         std::strcmp(rb->resval.rstring, which) == 0;
}

// The groups' types as the host gives them: 1040 real, 1070 short, 1000 text, 1010 point.
bool applyValue(CSCALA& model, const StairValue& v, const resbuf& rb) {
  // A false return ends the reading of values, as positions after a mismatch could no longer be
  // trusted to match the table.
  if (rb.restype != v.code) return false;
  if (v.real != nullptr) model.*v.real = rb.resval.rreal;
  if (v.flag != nullptr) model.*v.flag = rb.resval.rint > 0;
  // An integer out of range is skipped but still counts as read, so the values after it keep their
  // positions.
  if (v.integer != nullptr && rb.resval.rint >= v.lowest && rb.resval.rint <= v.highest) {
    model.*v.integer = rb.resval.rint;
  }
  if (v.layer >= 0 && rb.resval.rstring != nullptr) model.setLayer(v.layer, rb.resval.rstring);
  return true;
}

// Reads the values up to the first list; a group of another type than its value ends them.
const resbuf* readValues(CSCALA& model, const resbuf* rb) {
  while (rb != nullptr && rb->restype != 1040 && rb->restype != 1001) rb = rb->rbnext;
  for (const StairValue& v : kValues) {
    // A brace or the next application name means the group was written with fewer values; the
    // remaining fields keep what the model already had.
    if (rb == nullptr || rb->restype == 1002 || rb->restype == 1001) break;
    // rb stays on the refused group, and nextList then searches from there for the first brace.
    if (!applyValue(model, v, *rb)) break;
    rb = rb->rbnext;
  }
  return rb;
}

Point3 pointOf(const resbuf& rb) { return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]}; }

// The elements of one "{" ... "}" list from rb (at its "{"); rb ends after the list, or at
// the group that broke it.
StairElements readList(const resbuf*& rb) {
  StairElements list;
  if (!isBrace(rb, "{")) return list;
  rb = rb->rbnext;
  while (rb != nullptr && !isBrace(rb, "}")) {
    // One element is four groups in a row: kind, landing flag, P1 and P2. The copy loop stops at
    // the end of the chain, so a non-null g[3] proves that the other three exist; that is why it
    // is tested first.
    const resbuf* g[4] = {rb, nullptr, nullptr, nullptr};
    for (int i = 1; i < 4 && g[i - 1] != nullptr; ++i) g[i] = g[i - 1]->rbnext;
    if (g[3] == nullptr || g[0]->restype != 1070 || g[1]->restype != 1070 ||
        g[2]->restype != 1010 || g[3]->restype != 1010) {
      rb = nullptr;  // a broken list: what was read stands, nothing more is
      return list;
    }
    StairDefinitionElement e;
    // Any kind other than 1 is read as a straight line.
    e.kind = g[0]->resval.rint == 1 ? 1 : 0;
    e.landing = g[1]->resval.rint > 0;
    e.P1 = pointOf(*g[2]);
    e.P2 = pointOf(*g[3]);
    list.push_back(e);
    rb = g[3]->rbnext;
  }
  // Steps over the closing brace. When the chain ended without one, rb is already null and the
  // lists after this one come out empty.
  if (rb != nullptr) rb = rb->rbnext;
  return list;
}

const resbuf* nextList(const resbuf* rb) {
  while (rb != nullptr && !isBrace(rb, "{") && rb->restype != 1001) rb = rb->rbnext;
  // The search stops at an opening brace, at the next application name (1001) or at the end, so
  // type 1002 here can only be the brace.
  return rb != nullptr && rb->restype == 1002 ? rb : nullptr;
}

// Places a side's elements in the world and orients each arc from where the side arrives.
void placeSide(CSCALA& model, StairElements& side, const Point3& insertion, double angle,
               const Point3& start) {
  // Carries the point where the side has arrived, which decides the direction of the next arc.
  Point3 previous = start;
  for (StairDefinitionElement& e : side) {
    e.Q1 = e.P1;
    e.Q2 = e.P2;
    elementToWorld(e, insertion, angle, model.chordLength);
    if (e.kind == 1) {
      double values[3] = {e.P2.x, e.P2.y, e.P2.z};
      arcEndPoints(e.P1, values, e.Q1, e.Q2);
      // An arc's ends may come out against the walk. With previous at (5,0), Q1 at (0,5) and Q2 at
      // (5,0), the swap makes the side enter at (5,0) and leave at (0,5), which becomes previous
      // for the next element. Straight elements are not turned: they run from P1 to P2.
      if (samePoint(e.Q2, previous, false)) std::swap(e.Q1, e.Q2);
      approximateArcElement(e, model.chordLength);
    } else {
      e.Q1 = e.P1;
      e.Q2 = e.P2;
    }
    previous = e.Q2;
  }
}

// withCode puts an edge code before each point, so a reader must know which layout a group has.
// Without withZ the height is not displaced: with d (100,50,3), the point (1,2,0) is written as
// (101,52,0).
void addOutline(XdataItems& group, const PointNode* head, const Point3& d, bool withCode, bool withZ) {
  for (const PointNode* n : nodesFromLast(head)) {
    if (withCode) group.integer(n->edgeCode);
    group.worldPoint({n->point.x + d.x, n->point.y + d.y, n->point.z + (withZ ? d.z : 0.0)});
  }
}

// The chain must not be null.
resbuf* lastOf(resbuf* chain) {
  while (chain->rbnext != nullptr) chain = chain->rbnext;
  return chain;
}

// A plane written as one group, or as two when a vertex starts a second contour.
void addStructurePlane(XdataItems& group, const PointNode* head, const Point3& d) {
  std::vector<const PointNode*> nodes;
  for (const PointNode* n = head; n != nullptr; n = n->next) nodes.push_back(n);
  // k becomes the index of the first vertex of the second contour, or the node count when there is
  // only one contour.
  std::size_t k = 0;
  while (k < nodes.size() && nodes[k]->contourIndex == 0) ++k;
  auto put = [&](const PointNode* n) { group.worldPoint({n->point.x + d.x, n->point.y + d.y, n->point.z + d.z}); };
  group.brace(true);
  if (k == nodes.size()) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) put(*it);
    group.brace(false);
    return;
  }
  // Runs from k down to 0. With six nodes and k = 3 the first group is 3, 2, 1, 0 and the second
  // is 0, 5, 4, 3: nodes 0 and k are in both groups, and the edge between them is where the plane
  // is divided.
  for (std::size_t i = k + 1; i-- > 0;) put(nodes[i]);
  group.brace(false);
  group.brace(true);
  put(nodes[0]);
  for (std::size_t i = nodes.size(); i-- > k;) put(nodes[i]);
  group.brace(false);
}

// The plan point where the height reaches z on a-b (linear in z).
Point3 atHeight(const Point3& a, const Point3& b, double z) {
  // The heights of a and b must differ. From z 100 at x 0 to z 300 at x 10, the height 150 gives t
  // = 0.25 and x = 2.5.
  double t = (z - a.z) / (b.z - a.z);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0};
}

PointList cleanOutline(PointNode* head) {
  // Duplicates go first, because an edge of no length has no direction by which to judge whether a
  // vertex is straight. Both calls may return another head, so only the last one is kept.
  head = removeDuplicatePoints(head);
  return PointList(removeStraightVertices(head, true));
}

}  // namespace

void ReadStairXData(CSCALA& model, const resbuf* data, const Point3& insertionPoint,
                    double insertionAngle, int riserCountAdjustment) {
  const resbuf* rb = findXDataApp(const_cast<resbuf*>(data), xdata::kStair);
  // Without the stair's group the model is left untouched; past this point the three lists are
  // replaced, even by empty ones.
  if (rb == nullptr) return;
  rb = readValues(model, rb->rbnext);
  rb = nextList(rb);
  model.treads = readList(rb);
  rb = nextList(rb);
  model.sideA = readList(rb);
  rb = nextList(rb);
  model.sideB = readList(rb);
  for (StairDefinitionElement& t : model.treads) {
    // Treads are straight whatever was stored, and this must be settled before the element is
    // placed according to its kind.
    t.kind = 0;
    elementToWorld(t, insertionPoint, insertionAngle, model.chordLength);
    t.Q1 = t.P1;
    t.Q2 = t.P2;
  }
  // Side A starts at P1 of the first tread and side B at P2, so the treads have to be in world
  // coordinates before the sides are placed.
  Point3 firstA = model.treads.empty() ? insertionPoint : model.treads.front().P1;
  Point3 firstB = model.treads.empty() ? insertionPoint : model.treads.front().P2;
  placeSide(model, model.sideA, insertionPoint, insertionAngle, firstA);
  placeSide(model, model.sideB, insertionPoint, insertionAngle, firstB);
  for (StairDefinitionElement& t : model.treads) {
    // A copy of the tread line, so that the second call still gets the original ends if the first
    // one moves t.P1.
    Point3 line[2] = {t.P1, t.P2};
    distanceAlongSide(t.P1, model.sideA, line);
    distanceAlongSide(t.P2, model.sideB, line);
    t.Q1 = t.P1;
    t.Q2 = t.P2;
  }
  model.treadCount = static_cast<int>(model.treads.size());
  if (riserCountAdjustment > -10) {
    // With riserCount() 17, an adjustment of 1 and a floor distance of 272, the height is 272 / 16
    // = 17.
    int risers = model.riserCount() - riserCountAdjustment;
    // A stair of fewer risers than its data claims keeps the riser height unknown.
    if (risers > 0) model.riserHeight = model.floorDistance / risers;
  }
  model.stepOutlines = buildStepOutlines(model, model.treads, false, 0.0);
}

resbuf* WriteStairXData(const CSCALA& model, const Point3& d) {
  XdataItems stair(xdata::kStair);
  for (const StairValue& v : kValues) {
    if (v.real != nullptr) stair.real(model.*v.real);
    if (v.integer != nullptr) stair.integer(model.*v.integer);
    if (v.flag != nullptr) stair.integer(model.*v.flag ? 1 : 0);
    if (v.layer >= 0) stair.text(model.layers[static_cast<std::size_t>(v.layer)]);
  }
  for (const StairElements* list : {&model.treads, &model.sideA, &model.sideB}) {
    stair.brace(true);
    for (const StairDefinitionElement& e : *list) {
      stair.integer(e.kind);
      stair.integer(list == &model.treads && e.landing ? 1 : 0);
      // The plan lines get no displacement, unlike the companion outlines: P1 and P2 must already
      // be relative to the INSERT, because the reader applies insertion and angle to them.
      stair.point(e.P1);
      stair.point(e.P2);
    }
    stair.brace(false);
  }
  resbuf* chain = acutBuildList(-3, 0);
  resbuf* tail = chain;
  // tail is kept on the last node, so that each group is linked behind the one before it and the
  // -3 marker stays at the head.
  auto append = [&](XdataItems& group) {
    tail->rbnext = group.before(nullptr);
    tail = lastOf(tail);
  };
  append(stair);
  if (model.islandOutline) {
    XdataItems island(xdata::kHatchIslands);
    addOutline(island, model.islandOutline.get(), d, false, false);
    append(island);
  }
  if (model.deductionOutline) {
    XdataItems deduction(xdata::kDeductionPolygon);
    addOutline(deduction, model.deductionOutline.get(), d, false, false);
    append(deduction);
  }
  if (model.holeOutline) {
    XdataItems hole(xdata::kSlabHole);
    addOutline(hole, model.holeOutline.get(), d, true, false);
    append(hole);
  }
  if (!model.structurePlanes.empty()) {
    XdataItems planes(xdata::kStructurePlanes);
    for (const PointList& plane : model.structurePlanes) addStructurePlane(planes, plane.get(), d);
    append(planes);
  }
  return chain;
}

// Both runs must be ordered from the bottom of the stair up. The island takes the whole ring, the
// deduction only the part up to the deduction height, and the hole only the part from which the
// headroom under the slab would be too small.
void buildStairPolygons(CSCALA& model, const std::vector<PointNode*>& holeRunA,
                        const std::vector<PointNode*>& holeRunB,
                        const std::vector<PointNode*>& outlineRunA,
                        const std::vector<PointNode*>& outlineRunB) {
  PointNode* island = nullptr;
  PointNode* deduction = nullptr;
  auto walk = [](const std::vector<PointNode*>& a, const std::vector<PointNode*>& b) {
    std::vector<const PointNode*> ring(a.begin(), a.end());
    // B is added backwards so that the ring does not cross itself: a0 a1 a2 and b0 b1 b2 give a0
    // a1 a2 b2 b1 b0.
    ring.insert(ring.end(), b.rbegin(), b.rend());
    return ring;
  };
  // A run is walked up (A) or down (B); the point where the height passes the deduction
  // height lies between a kept point and its successor up the run.
  auto deductRun = [&](const std::vector<PointNode*>& run, bool down) {
    std::size_t n = run.size();
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t i = down ? n - 1 - k : k;
      const Point3& p = run[i]->point;
      if (p.z > model.deductionHeight) continue;
      bool rises = i + 1 < n && run[i + 1]->point.z > model.deductionHeight;
      Point3 cross = rises ? atHeight(p, run[i + 1]->point, model.deductionHeight) : Point3{};
      // Going down, the crossing comes before the lower point; going up, after it. For heights 0,
      // 100, 200 and a limit of 150, the way up gives 0, 100, 150 and the way down 150, 100, 0.
      if (rises && down) appendPoint(&deduction, cross, 0, 0, 0);
      appendPoint(&deduction, {p.x, p.y, 0.0}, 0, 0, 0);
      if (rises && !down) appendPoint(&deduction, cross, 0, 0, 0);
    }
  };
  for (const PointNode* n : walk(outlineRunA, outlineRunB)) {
    appendPoint(&island, {n->point.x, n->point.y, 0.0}, 0, 0, 0);
  }
  deductRun(outlineRunA, false);
  deductRun(outlineRunB, true);
  PointNode* hole = nullptr;
  // With a floor distance of 300, a slab of 30 and a headroom of 200 this is 70: from there the
  // slab's underside at 270 is just 200 above. Points below are dropped, with no crossing point
  // computed.
  double lowest = model.floorDistance - (model.slabThickness + model.headroom);
  for (const PointNode* n : walk(holeRunA, holeRunB)) {
    if (n->point.z >= lowest) appendPoint(&hole, {n->point.x, n->point.y, 0.0}, 1, 0, 0);
  }
  model.islandOutline = cleanOutline(island);
  model.deductionOutline = cleanOutline(deduction);
  model.holeOutline = cleanOutline(hole);
}

}  // namespace trlv
