// The editing actions of EDITSLABS and EZPROF on the jig's contours.
#include <cmath>

#include "core/geometry/host_services.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "coverings/contours/contour_input.h"
#include "coverings/editing/covering_editor.h"
#include "coverings/model/plane_slope.h"
#include "edapi.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv {

namespace {

constexpr int kOsnapEndpoint = 1;
constexpr int kOsnapNearest = 512;

constexpr ContourPrompts kHolePrompts = {
    "", "",
    "\nSpecify the first vertex of the hole [Contour/Invisible/Object] or Enter to exit:",
    "\nSpecify the vertex number %d or Enter to exit[Invisible/Undo]:",
    "\nSelect the closed contour of the hole:",
};

// Leaves out untouched on failure. A base point draws the rubber band; without one, null is passed
// and from is not used. RSG_NONULL refuses a bare Enter.
bool askPoint(const Point3* base, const char* prompt, Point3& out) {
  ads_point from = {0.0, 0.0, 0.0}, got;
  if (base != nullptr) from[0] = base->x, from[1] = base->y, from[2] = base->z;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(base != nullptr ? from : nullptr, prompt, got) != RTNORM) return false;
  out = {got[0], got[1], got[2]};
  return true;
}

// One drag in the state with the prompt, the preview shown.
int dragIn(AJIG_COP& jig, int state, const char* prompt) {
  jig.state = state;
  jig.setDispPrompt(prompt);
  return jig.dragState();
}

// Succeeds for a sloped covering too, without moving its vertices, because the rebuild must still
// apply the thickness, layer and flags from the dialog. For a horizontal one, soffit already
// includes the floor elevation, added by editCovering when the covering is floor-linked.
bool horizontalProperties(CoveringEdit& edit) {
  if (edit.horizontal) {
    for (ContourNode* c = edit.jig.contours.get(); c != nullptr; c = c->next) {
      for (PointNode* v = c->head; v != nullptr; v = v->next) v->point.z = edit.soffit;
    }
  }
  return true;
}

// The drag works on the move list that selectMovePoints fills, so it runs only when that selection
// succeeds.
bool moveVertices2d(CoveringEdit& edit) { return edit.jig.selectMovePoints() && dragMovedVertices(edit.jig); }

bool tilt(CoveringEdit& edit) {
  if (!edit.jig.tiltPlane()) return false;
  // A tilted covering no longer follows a floor: the link is dropped and the elevation becomes 0,
  // the value editCovering gives every unlinked covering.
  edit.covering->floorLinked = false;
  edit.elevation = 0.0;
  return true;
}

// Takes the number of the last contour that has vertices, not the largest one; 0 when there is
// none. With contours numbered 1 and 2 followed by an empty one it answers 2, so addHole numbers
// the new hole 3.
int lastContourNumber(const ContourNode* contours) {
  int number = 0;
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    if (c->head != nullptr) number = c->head->contourIndex;
  }
  return number;
}

bool addHole(CoveringEdit& edit) {
  AJIG_COP& jig = edit.jig;
  const int number = lastContourNumber(jig.contours.get()) + 1;
  jig.contourNumber = number;
  jig.pointCount = 1;
  jig.state = AJIG_COP::kHoleVertex;
  jig.startContour(jig.lastPoint);
  ContourInputRules rules{kHolePrompts, PickedHoleZ::JigPlane, true, true};
  rules.endOnClosedContour = true;
  if (runContourInput(jig, rules) == ContourInputEnd::Cancelled) return false;
  ContourNode* hole = jig.lastContour();
  // The last contour is the new hole only if it carries the new number; otherwise the input added
  // nothing usable. Duplicates are removed before counting, so four picks with two on the same
  // spot leave three vertices and pass, while three such picks leave two and are refused.
  if (hole->head != nullptr && hole->head->contourIndex == number) {
    hole->head = removeDuplicatePoints(hole->head);
    if (countNodes(hole->head) > 2) return true;
  }
  printMessage("\nThere are not enough points");
  return false;
}

// The hatch erased while vertices are added: made again on the covering's new contours, or
// brought back as it was when no vertex was added or the new one could not be made.
void restoreHatch(CoveringEdit& edit, bool changed) {
  CFALDA& c = *edit.covering;
  const double offset = c.verticalThickness();
  if (!changed || !createHatch3D(edit.jig.contours.get(), c.hatchLayer.c_str(), &c.hatchAngle, &c.hatchScale,
                                 &offset, c.hatchPattern.c_str(), static_cast<HatchKind>(c.hatchKind))) {
    acdbEntDel(c.hatchEntity);  // toggles the erasure back
  }
}

bool addVertices(CoveringEdit& edit) {
  AJIG_COP& jig = edit.jig;
  // The nearest snap helps to hit an edge. The user's own mode is kept here, put back while the
  // new vertex is positioned, and restored for good after the loop.
  const int osmode = swapIntSysVar("OSMODE", kOsnapNearest);
  const int hatchKind = edit.covering->hatchKind;
  if (hatchKind != 0) acdbEntDel(edit.covering->hatchEntity);
  edit.covering->hatchKind = 0;  // the hatch follows once, at the end
  bool changed = false;
  jig.startPreview();
  while (dragIn(jig, AJIG_COP::kPickEdge, "\nSelect the edge in which to insert a new vertex:") ==
         AJIG_COP::kPickEdge) {
    PointNode* made = jig.insertVertexOnEdge(jig.acquired);
    // The pick was on no edge: ask again with the nearest snap still set.
    if (made == nullptr) continue;
    swapIntSysVar("OSMODE", osmode);
    jig.current = made;
    // Ending this drag also ends the command's loop; the vertices placed in earlier rounds are
    // already in the drawing.
    if (dragIn(jig, AJIG_COP::kOnPlane, "\nSpecify the position of the new point:") != AJIG_COP::kOnPlane) break;
    rebuildCovering(edit);
    changed = true;
    swapIntSysVar("OSMODE", kOsnapNearest);
  }
  jig.dropPreview();
  swapIntSysVar("OSMODE", osmode);
  edit.covering->hatchKind = hatchKind;
  if (hatchKind != 0) restoreHatch(edit, changed);
  return false;  // each inserted vertex was rebuilt at once
}

bool removeVertices(CoveringEdit& edit) {
  AJIG_COP& jig = edit.jig;
  // The scoped setting gives the user's snap mode back on every way out of the function.
  ScopedIntSysVar osmode("OSMODE", kOsnapEndpoint);
  jig.startPreview();
  int state;
  while ((state = dragIn(jig, AJIG_COP::kPickVertex, "\nSelect the vertex you want remove:")) ==
         AJIG_COP::kPickVertex) {
    // A pick that hits no vertex is passed over and the loop asks again.
    if (PointNode* vertex = jig.findVertex(jig.acquired)) jig.removeVertex(vertex);
  }
  jig.dropPreview();
  // The removals exist only in the jig until the covering is rebuilt, so any ending other than
  // kEnd discards all of them.
  return state == AJIG_COP::kEnd;
}

// Keeps the direction of the slope and changes only its steepness, turning the plane about a
// vertex the user picks. A horizontal plane has no direction to keep, so it is refused. The
// vertices take their new heights from the plane at the end; their plan positions stay.
bool changeSlope(CoveringEdit& edit) {
  double* p = edit.jig.plane;
  if (std::fabs(p[0]) < EPS && std::fabs(p[1]) < EPS) {
    printMessage("\nYou cannot modify slope value if its original value is zero");
    return false;
  }
  PointNode* fixed = nullptr;
  // A point that is not on a vertex asks again; cancelling leaves the plane unchanged.
  for (Point3 at; fixed == nullptr;) {
    if (!askPoint(nullptr, "\nFixed point:", at)) return false;
    fixed = edit.jig.findVertex(at);
  }
  if (edit.slopePercent == 0.0) {  // exact: the user typed 0
    p[0] = p[1] = 0.0;
    p[2] = 1.0;
  } else {
    // The uphill direction depends on the signs of a and b relative to c. Since the new c comes
    // from a length and loses the old sign, a and b are turned round first when c was negative.
    if (p[2] < 0.0) p[0] = -p[0], p[1] = -p[1];
    // The steepness of the plane is the length of (a, b) divided by c. With a = 0.3, b = 0.4 and
    // 25 percent, the length is 0.5 and c becomes 0.5 / 0.25 = 2.
    p[2] = std::sqrt(p[0] * p[0] + p[1] * p[1]) / (edit.slopePercent / 100.0);
  }
  // Chooses d so that the fixed vertex stays on the plane. Continuing with c = 2, a vertex at (10,
  // 0, 3) gives d = -(3 + 0 + 6) = -9.
  p[3] = -(p[0] * fixed->point.x + p[1] * fixed->point.y + p[2] * fixed->point.z);
  edit.jig.setZFromPlane();
  return true;
}

bool toggleEdges(CoveringEdit& edit) {
  edit.covering->hatchKind = 0;  // the hatch is left as it is
  // Each call handles one edge and the loop stops at the first false. The covering is rebuilt
  // afterwards even if no edge was toggled.
  while (edit.jig.toggleEdgeVisibility()) {
  }
  return true;
}

}  // namespace

// The move list must be filled before the call. Base and last point both begin at the start point,
// so the drag starts from a zero displacement.
bool dragMovedVertices(AJIG_COP& jig) {
  Point3 start;
  if (!askPoint(nullptr, "\nSpecify the start point of the translation:", start)) return false;
  jig.basePoint = jig.lastPoint = start;
  jig.startPreview();
  const int state = dragIn(jig, AJIG_COP::kMoveVertices, "\nSpecify the end point of the translation:");
  jig.dropPreview();
  return state != AJIG_COP::kCancelled;
}

// True makes editCovering rebuild the covering from the jig. False skips that rebuild, also for an
// unknown action.
bool runEditAction(CoveringEdit& edit, int action) {
  switch (action) {
    case kEditProperties: return horizontalProperties(edit);
    case kMoveVertices2d: return moveVertices2d(edit);
    case kTiltPlane: return tilt(edit);
    case kAddHole: return addHole(edit);
    case kRemoveHole: return edit.jig.removeHoleByVertex();
    case kAddVertex: return addVertices(edit);
    case kRemoveVertex: return removeVertices(edit);
    case kChangeSlope: return changeSlope(edit);
    case kToggleEdges: return toggleEdges(edit);
    default: return false;
  }
}

void rebuildCovering(CoveringEdit& edit) {
  // The slope is measured on the first contour, which must exist, and is stored before the update
  // that uses the model.
  CFALDA& c = *edit.covering;
  // After a tilt or a new slope the top faces stand at the thickness of the new plane.
  c.slope = planeSlopeDegrees(edit.jig.contours->head, c.slope);
  // A user break leaves the covering as it was; nothing more to do.
  (void)c.update(edit.entity, edit.elevation, edit.jig.contours.get());
}

}  // namespace trlv
