// The covering commands' input loop: what each state the jig's drag left does.
#include "coverings/contours/contour_input.h"

#include "core/geometry/host_points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/sysvar_helpers.h"
#include "coverings/slabs/slab_holes.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

namespace {

// Runs the interactive input of an outer contour and its holes. Each turn sets a prompt, lets the
// jig drag, and acts on the state the drag left, which changes the contour list and decides
// whether to go on. The jig carries the shared state: the vertex being dragged, the point count,
// the contour number and the list, whose last contour is the unfinished one. One of the start
// functions, or equivalent setup, must come before the loop, which drops that unfinished contour
// on a normal end.
void setLastPoint(const Point3& p) {
  ads_point point;
  toAdsPoint(p, point);
  // LASTPOINT always takes a point; a refusal would only leave the previous one.
  (void)swapPointSysVar("LASTPOINT", point, nullptr);
}

void setPrompt(AJIG_COP& jig, const ContourPrompts& prompts) {
  const bool first = jig.pointCount <= 1;
  if (jig.state == AJIG_COP::kOuterVertex || jig.state == AJIG_COP::kVertex) {
    jig.setDispPrompt(first ? prompts.outerFirst : prompts.outerLater, jig.pointCount);
  } else {
    jig.setDispPrompt(first ? prompts.holeFirst : prompts.holeLater, jig.pointCount);
  }
}

void acceptVertex(AJIG_COP& jig) {
  ++jig.pointCount;
  const Point3 at = jig.current->point;
  jig.appendRubberBand(at);
  setLastPoint(at);
  jig.basePoint = at;
}

void toggleInvisible(AJIG_COP& jig) {
  // Any negative code becomes 1 and any other becomes -1, so a code of 0 also turns into -1.
  jig.current->edgeCode = jig.current->edgeCode < 0 ? 1 : -1;
  jig.state = jig.previousState;
}

void undoVertex(AJIG_COP& jig) {
  ContourNode* contour = jig.lastContour();
  PointNode* before = prevVertex(contour->head, jig.current);
  // When prevVertex gives back the same node there is no earlier vertex, and undo only restores
  // the state.
  if (before != jig.current) {
    // With A and B accepted and C being dragged, B takes C's position, C is removed and B is
    // dragged on; the base point returns to A.
    before->point = jig.current->point;
    removePoint(&contour->head, jig.current);
    jig.current = before;
    --jig.pointCount;
    PointNode* earlier = prevVertex(contour->head, before);
    if (earlier != before) {
      setLastPoint(earlier->point);
      jig.basePoint = earlier->point;
    }
  }
  jig.state = jig.previousState;
}

void closeContour(AJIG_COP& jig) {
  ContourNode* contour = jig.lastContour();
  // Copied before the dragged vertex is removed, since the next contour starts at this position.
  const Point3 at = jig.current->point;
  removePoint(&contour->head, jig.current);
  ++jig.contourNumber;
  jig.state = AJIG_COP::kHoleVertex;
  jig.startContour(at);
  jig.pointCount = 1;
}

// The plane of the hole just taken (the contour before the one being drawn).
bool pickedHolePlane(AJIG_COP& jig, double plane[4]) {
  // takePickedHole has already started a new contour, so the hole is the last but one: in outer,
  // hole, unfinished the walk stops at hole.
  ContourNode* hole = jig.contours.get();
  while (hole->next != nullptr && hole->next->next != nullptr) hole = hole->next;
  return polygonPlane(hole->head, plane[0], plane[1], plane[2], plane[3]);
}

// "Contour" or "Object": true when a hole was taken.
bool pickHole(AJIG_COP& jig, const ContourInputRules& rules, bool object) {
  ads_name entity = {0, 0};
  PointNode* polygon = nullptr;
  if (object) {
    polygon = pickHoleObject(entity);
  } else {
    int ok = 1;
    polygon = selectContourEntities(ok, rules.prompts.holeContour, 0, false);
  }
  // Set before the null test, so a failed pick also goes back to asking for hole vertices.
  jig.state = AJIG_COP::kHoleVertex;
  if (polygon == nullptr) return false;
  takePickedHole(jig, polygon, rules.pickedZ);
  double plane[4];
  if (object && rules.projectObjectPolygon && pickedHolePlane(jig, plane) && plane[2] != 0.0) {  // exact: vertical
    projectHolePolygon(entity, plane);
  }
  return true;
}

// Acts on the state the drag left; false when the loop ends (refused set when the rule's
// check ended it).
bool act(AJIG_COP& jig, const ContourInputRules& rules, bool& refused) {
  switch (jig.state) {
    case AJIG_COP::kHoleVertex:
    case AJIG_COP::kOuterVertex:
    case AJIG_COP::kVertex:
      acceptVertex(jig);
      // The check runs after the vertex is accepted, so a refusal does not take it back out of the
      // contour.
      refused = rules.refuseVertices != nullptr &&
                rules.refuseVertices(jig.lastContour()->head);
      return !refused;
    case AJIG_COP::kInvisible:
      toggleInvisible(jig);
      return true;
    case AJIG_COP::kUndo:
      undoVertex(jig);
      return true;
    case AJIG_COP::kHoleContour:
    case AJIG_COP::kHoleObject:
      // A failed pick keeps the loop running whatever endOnPickedHole says.
      return !pickHole(jig, rules, jig.state == AJIG_COP::kHoleObject) || !rules.endOnPickedHole;
    case AJIG_COP::kContourClosed:
      closeContour(jig);
      return !rules.endOnClosedContour;
    default:
      return false;
  }
}

}  // namespace

// Puts the polygon in place of the unfinished contour's points and starts a new contour at the
// dragged position. The contour list holds the polygon afterwards, so the caller must not free it.
// A z choice other than the two tested leaves the heights as picked.
void takePickedHole(AJIG_COP& jig, PointNode* polygon, PickedHoleZ z) {
  for (PointNode* v = polygon; v != nullptr; v = v->next) {
    v->contourIndex = jig.contourNumber;
    if (z == PickedHoleZ::BaseHeight) v->point.z = jig.baseHeight + jig.zOffset;
    if (z == PickedHoleZ::JigPlane) v->point.z = jig.planeZ(v->point);
  }
  ContourNode* contour = jig.lastContour();
  // Must be copied before freePoints, which releases the points of the contour being drawn.
  const Point3 at = jig.current->point;
  freePoints(contour->head);
  contour->head = polygon;
  ++jig.contourNumber;
  jig.startContour(at);
  jig.pointCount = 1;
}

void startOuterByPoints(AJIG_COP& jig) {
  ads_point last = {0.0, 0.0, 0.0};
  // LASTPOINT always answers; should it not, the rubber band starts at the origin.
  (void)swapPointSysVar("LASTPOINT", nullptr, last);
  jig.state = AJIG_COP::kOuterVertex;
  jig.contourNumber = 0;
  jig.pointCount = 1;
  jig.startContour({last[0], last[1], last[2]});
}

void startVerticesByPoints(AJIG_COP& jig) {
  startOuterByPoints(jig);
  jig.state = AJIG_COP::kVertex;
}

void startWithOuterContour(AJIG_COP& jig, PointNode* polygon) {
  jig.state = AJIG_COP::kHoleVertex;
  jig.contourNumber = 0;
  // This one-point contour is a placeholder: takePickedHole needs a last contour and a current
  // vertex to replace. The polygon becomes contour 0 and must not be null.
  jig.startContour(polygon->point);
  takePickedHole(jig, polygon, PickedHoleZ::BaseHeight);
}

ContourInputEnd runContourInput(AJIG_COP& jig, const ContourInputRules& rules) {
  jig.startPreview();
  bool refused = false;
  do {
    setPrompt(jig, rules.prompts);
    jig.dragState();
  } while (act(jig, rules, refused));
  jig.dropPreview();
  // The vertex belongs to the unfinished contour freed below, so the pointer would otherwise
  // dangle.
  jig.current = nullptr;
  if (refused) return ContourInputEnd::Refused;
  if (jig.state == AJIG_COP::kCancelled) return ContourInputEnd::Cancelled;
  ContourNode* outer = jig.contours.get();
  // A single contour is the unfinished one, so nothing was closed or picked. Past this test
  // beforeLast->next is not null, which the walk below relies on.
  if (outer->next == nullptr) return ContourInputEnd::EndedUnstarted;
  ContourNode* beforeLast = outer;
  while (beforeLast->next->next != nullptr) beforeLast = beforeLast->next;
  freeContours(beforeLast->next);
  // Cleared so that the list does not end in the contour just freed.
  beforeLast->next = nullptr;
  return ContourInputEnd::Ended;
}

}  // namespace trlv
