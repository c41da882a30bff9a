// EDITWALL: a wall side, or a stretch of it, moved parallel to itself by a displacement or to
// a new wall width; the wall LINEs are rewritten to the new position.
#include <cmath>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/editing/wall_side_edit.h"
#include "walls/editing/wall_side_jig.h"
#include "walls/entity_names.h"

namespace trlv {
namespace {

// Moves a wall side in four stages: pick a line, choose the stretch of its face, drag the new
// position, then rewrite the lines. Nothing is rewritten until the drag has been accepted and the
// openings lifted. The jig and the stretch hold pointers to faces of the wall model, so the model
// has to outlive both.
constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing

// A pick point may lie slightly off the line, so it is moved to the nearest point on an object;
// false when there is nothing to snap to.
bool snapNear(const ads_point at, Point3& snapped) {
  ads_point near;
  if (acedOsnap(at, "_NEAR", near) != RTNORM) return false;
  snapped = {near[0], near[1], near[2]};
  return true;
}

// A single preselected wall LINE, picked at LASTPOINT.
bool preselectedSide(ads_name line, Point3& pick, double& elevation) {
  HeldSelection preselected;
  preselected.hold(acedSSGet("_I", nullptr, nullptr, nullptr, preselected.fill()) == RTNORM);
  // More than one preselected entity would be ambiguous, so that case, like any failure below,
  // falls back to asking for a pick.
  if (preselected.length() != 1 || !preselected.name(0, line)) return false;
  ads_point last;
  return swapPointSysVar("LASTPOINT", nullptr, last) == RTNORM &&
         checkWallEntity(line, "LINE", false, elevation, false, false) && snapNear(last, pick);
}

bool pickSide(ads_name line, Point3& pick, double& elevation) {
  if (preselectedSide(line, pick, elevation)) return true;
  for (;;) {
    ads_point at;
    const int status = acedEntSel("\nSelect a line of the wall side you want to modify:", line, at);
    if (status == RTCAN) return false;
    if (status != RTNORM) {
      if (status == RTERROR && swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
      return false;
    }
    // An entity that fails the wall check, or a point that cannot be snapped, asks again rather
    // than ending the command.
    if (checkWallEntity(line, "LINE", true, elevation, false, false) && snapNear(at, pick)) return true;
  }
}

// The stretch of the face: the whole of it on Enter, else from the end nearer to the pick by
// the distance and width asked. False on cancel or error.
bool askStretch(const WallFace& face, const Point3& pick, double elevation, Point3& a, Point3& b) {
  const bool startNearer = distance2d(pick, face.start) <= distance2d(pick, face.end);
  const Point3& p = startNearer ? face.start : face.end;
  const Point3& q = startNearer ? face.end : face.start;
  ScopedElevation atFloor(elevation);
  ads_point from;
  toAdsPoint(p, from);
  double offset = 0.0;
  const int status = acedGetDist(from, "\nDistance to the niche or overhang/Enter to move the whole wall side:", &offset);
  if (status == RTNONE) {
    a = face.start;
    b = face.end;
    return true;
  }
  double width = 0.0;
  if (status != RTNORM) return false;
  // Enter means the whole side at the first prompt but has no meaning for the width, so it is
  // refused here.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetDist(nullptr, "\nWidth of the niche or overhang:", &width) != RTNORM) return false;
  Point3 first, second;
  const double towardQ = planAngle(p, q);
  polarPoint(p, towardQ, offset, first);
  polarPoint(first, towardQ, width, second);
  // a must be the point nearer the face's start, because the caller compares a with the start and
  // b with the end. On a face from 0 to 10 picked at 8, offset 2 and width 3 give first = 8 and
  // second = 5, so a = 5 and b = 8.
  const bool firstNearStart = distance3d(first, face.start) <= distance3d(second, face.start);
  a = firstNearStart ? first : second;
  b = firstNearStart ? second : first;
  return true;
}

// The first other straight face whose span holds the point.
WallFace* neighbourAt(const CFACCIATE& model, const WallFace* face, const Point3& end) {
  for (WallFace* f = model.faces; f != nullptr; f = f->next) {
    if (f != face && f->kind == kFaceStraight && isPointOnSegment(end, f->start, f->end)) return f;
  }
  return nullptr;
}

bool anyOpeningCut(const WallFace& face, const Point3& a, const Point3& b) {
  for (const OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
    // State 1 means just one jamb lies on the stretch; 0 and 2 (none or both) pass. Openings that
    // are not straight count as 1, so one on this face blocks the edit wherever the stretch is.
    if (openingState(*ref->tag, a, b) == 1) return true;
  }
  return false;
}

// Drags the new position; false on cancel.
bool dragStretch(AJIG_EMURO& jig, const Point3& middle, const Point3& footOnOpposite) {
  for (;;) {
    // Set on each pass because a keyword may have changed the mode, and with it the prompt.
    jig.setDispPrompt("%s", jig.modePrompt());
    const AcEdJig::DragStatus status = jig.drag();
    if (status == AcEdJig::kCancel) return false;
    if (jig.mode == kDragDisplacement && status == AcEdJig::kKW1) {
      jig.outward = !jig.outward;
    } else if (jig.mode == kDragDisplacement && status == AcEdJig::kKW2) {
      jig.mode = kDragWidth;
      // The base point changes with the mode: a width is measured from the opposite face, a
      // displacement from the middle of the stretch.
      jig.basePoint = footOnOpposite;
    } else if (jig.mode == kDragWidth && status == AcEdJig::kKW1) {
      jig.mode = kDragDisplacement;
      jig.basePoint = middle;
    } else {
      return true;
    }
  }
}

}  // namespace

void cmd_EDITWALL() {
  ads_name line;
  Point3 pick;
  double elevation = 0.0;
  if (!pickSide(line, pick, elevation)) return;
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  model.build(true, false, nullptr);
  AJIG_EMURO jig;
  jig.elevation = elevation;
  jig.face = model.findFace(line);
  WallFace* opposite = jig.face == nullptr ? nullptr
                                           : model.oppositeFace(pick, jig.face, jig.oppositeDistance, jig.crossAngle, true);
  if (opposite == nullptr) {
    acutPrintf("\nI cannot find the other wall side");
    return;
  }
  SideStretch stretch;
  stretch.face = jig.face;
  stretch.elevation = elevation;
  if (!askStretch(*jig.face, pick, elevation, stretch.a, stretch.b)) return;
  // A neighbour is looked up only where the stretch reaches the face's end. Elsewhere it stays
  // null and the moved side is joined back to the old one by a short line.
  if (samePoint(stretch.a, jig.face->start, true)) jig.startNeighbour = neighbourAt(model, jig.face, jig.face->start);
  if (samePoint(stretch.b, jig.face->end, true)) jig.endNeighbour = neighbourAt(model, jig.face, jig.face->end);
  if (anyOpeningCut(*jig.face, stretch.a, stretch.b)) {
    acutPrintf("\nIn the wall stretch there is an opening partially contained");
    return;
  }
  Point3 middle, foot;
  midPoint(stretch.a, stretch.b, middle);
  perpendicularFoot(middle, opposite->start, opposite->end, foot);
  jig.width = distance2d(middle, foot);
  jig.basePoint = middle;
  // a and b stay on the old side, while c and d start there and hold the new position once the
  // drag ends.
  jig.preview->a = jig.preview->c = stretch.a;
  jig.preview->b = jig.preview->d = stretch.b;
  if (!dragStretch(jig, middle, foot)) return;
  stretch.c = jig.preview->c;
  stretch.d = jig.preview->d;
  if (samePoint(stretch.c, stretch.a, true)) return;
  stretch.startNeighbour = jig.startNeighbour;
  stretch.endNeighbour = jig.endNeighbour;
  // Read before any rewriting, since the first segment may be erased while copies of it are still
  // to be made.
  stretch.lineData = readWithAllXData(jig.face->segments->entity);
  std::vector<LiftedOpening> lifted;
  // Openings are lifted before the lines are cut and put back after, in that order; if lifting
  // fails the lines stay as they are.
  if (!stretch.lineData || !liftOpenings(stretch, lifted)) return;
  rewriteSideLines(stretch);
  replaceOpenings(stretch, lifted);
}

}  // namespace trlv
