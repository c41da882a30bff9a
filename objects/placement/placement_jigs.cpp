// The sampler and update of the free placement jig, by state.
#include "objects/placement/placement_jigs.h"

#include "core/geometry/tolerance.h"
#include "objects/expressions/expressions.h"
#include "objects/parameters/ask_parameters.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/placement_sections.h"

namespace trlv {
namespace {

// Samples the cursor for the free placement jig and moves its preview. The sampler stores the new
// point or angle with the change since the last sample, and update applies just that change, so
// the two must stay in step. The state selects what is acquired and is also how Enter, cancel and
// keywords reach the loops that run the jig. Accepting an empty response is what lets Enter arrive
// as kNull. The helpers at the end rebuild and shift the outline those loops show.
const AcEdJig::UserInputControls kControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted);

bool samePlace(const Point3& a, const Point3& b) {
  return AcGePoint3d(a.x, a.y, a.z).isEqualTo(AcGePoint3d(b.x, b.y, b.z));
}

}  // namespace

AJIG_PRJ::AJIG_PRJ() : preview(std::make_unique<TRLV_PRJ>()) {}

AcEdJig::DragStatus AJIG_PRJ::samplePoint(bool fromFirst) {
  setUserInputControls(kControls);
  AcGePoint3d at(current.x, current.y, current.z);
  const DragStatus status =
      fromFirst ? acquirePoint(at, AcGePoint3d(first.x, first.y, first.z)) : acquirePoint(at);
  current = {at.x, at.y, at.z};
  // For an unmoved cursor the move is cleared as well, so that a later update cannot apply the
  // previous one twice.
  if (status == kNormal && samePlace(current, previous)) {
    move = {};
    return kNoChange;
  }
  // The z part is zero, so the preview follows the cursor in plan; its height is set by the
  // routine that runs the jig.
  move = {current.x - previous.x, current.y - previous.y, 0.0};
  previous = current;
  return status;
}

AcEdJig::DragStatus sampleAngle(AcEdJig& jig, const Point3& base, double& angle,
                                double& lastAngle, double& change) {
  jig.setUserInputControls(kControls);
  const AcEdJig::DragStatus status = jig.acquireAngle(angle, AcGePoint3d(base.x, base.y, base.z));
  // The host answers the same angle for an unmoved cursor: exact comparison on purpose.
  if (status == AcEdJig::kNormal && angle == lastAngle) {
    change = 0.0;
    return AcEdJig::kNoChange;
  }
  // The change is relative to the last angle: going from 30 to 45 degrees turns the preview by 15,
  // not by 45.
  change = angle - lastAngle;
  lastAngle = angle;
  return status;
}

AcEdJig::DragStatus AJIG_PRJ::sampler() {
  DragStatus status = kNormal;
  switch (state) {
    case kFirstPoint:
      setKeywordList(keywords.c_str());
      lastState = state;
      status = samplePoint(false);
      // Returning here keeps the state and first untouched while the cursor rests.
      if (status == kNoChange) return status;
      first = current;
      if (status == kKW1) state = kChangeFixedPoint;
      if (status == kKW2) state = kModify;
      if (status == kKW3) state = kReplace;
      if (status == kCancel) state = kCancelled;
      if (status == kNull) state = kEnterAtFirst;
      return status;
    case kSecondPoint:
      setKeywordList("");
      lastState = state;
      status = samplePoint(false);
      if (status == kCancel) state = kCancelled;
      if (status == kNull) {
        // Enter confirms the first point, so the cursor's present place is thrown away; setting
        // kDone ends the caller's loop.
        current = first;
        state = kDone;
      }
      return status;
    case kRotation:
      lastState = state;
      status = sampleAngle(*this, current, angle, lastAngle, angleChange);
      if (status == kCancel) state = kCancelled;
      if (status == kNull) {
        // Enter means no rotation. Moving on to kSecondPoint is the signal by which the calling
        // loops tell it from a given angle, and they then finish.
        state = kSecondPoint;
        angle = 0.0;
      }
      return status;
    case kSinglePoint:
      status = samplePoint(useBasePoint);
      // Without a base point the point given is the one the confirmation prompt keeps.
      if (!useBasePoint && status != kNoChange) first = current;
      if (status == kCancel) state = kCancelled;
      if (status == kNull) {
        // The flag outlives the state change: jigRotation uses it to cancel when there is no base
        // point and to return 0 when there is one.
        emptyAnswer = true;
        if (useBasePoint) state = kSecondPoint;
      }
      return status;
    default:
      return kNormal;
  }
}

bool AJIG_PRJ::update() {
  if (state == kFirstPoint || state == kSecondPoint || state == kSinglePoint) {
    // Both calls build on the preview's present position, so passing a total instead of the last
    // change would add up with each sample.
    preview->translate(move);
  } else if (state == kRotation) {
    preview->rotate(angleChange, current);
  }
  return true;
}

std::vector<Point3> dragOutlineAt(const ObjectContext& context, double z) {
  std::vector<Point3> points;
  // Each list entry is read as a point, so the outline must hold nothing but point values; their z
  // is replaced by the height asked for. An empty list gives an empty outline.
  for (const resbuf* rb = context.dragOutline.get(); rb != nullptr; rb = rb->rbnext) {
    points.push_back({rb->resval.rpoint[0], rb->resval.rpoint[1], z});
  }
  return points;
}

void shiftPoints(std::vector<Point3>& points, double dx, double dy) {
  for (Point3& p : points) {
    p.x += dx;
    p.y += dy;
  }
}

bool modifyFromJig(ObjectContext& context, double unitFactor, bool rereadFixedPoints) {
  // A cancelled dialogue returns before anything is recomputed, and jigInsertionPoint then ends
  // the placement.
  if (askParameters(true, context) == -1) return false;
  // The new values are evaluated before the sections are reread, so that fixed points and outline
  // follow the modified parameters; the caller must then rebuild its preview.
  evaluateComputedParameters(context.parameters, unitFactor, nullptr);
  if (rereadFixedPoints) parseFixpSection(context, false);
  parseDragSection(context);
  return true;
}

}  // namespace trlv
