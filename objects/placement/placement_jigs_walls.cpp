// The straight-wall distance jig and the curved-wall angle jig with their routines.
#include "objects/placement/placement_jigs_walls.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/placement/placement_jigs.h"

namespace trlv {
namespace {

// Two drag loops place an opening in a wall, by distance along a straight one and by angle about
// the centre of a curved one. In both, the sampler records the user's answer as a state, update
// moves the preview by the change since the last sample, and the routine acts on a keyword and
// drags again. Since only changes are applied, a rebuilt preview and the jig's last value must
// agree before the next drag. The results are computed from the sampled distance or angle, not
// read back from the preview.
const AcEdJig::UserInputControls kControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted);

constexpr double kInsideLineProbe = 100.0;  // any length: the line is taken as infinite

// Makes the first FIXP point of the kind current; nothing when there is none.
void selectFirstOfKind(ObjectContext& context, int kind) {
  // Counts from 1, as fixedPointIndex does.
  int index = 1;
  for (const PointNode* node = context.fixedPoints.get(); node != nullptr;
       node = node->next, ++index) {
    if (node->vertexIndex == kind) {
      context.fixedPointIndex = index;
      return;
    }
  }
}

// Has to run again after each change of side or kind, since the mark holds a copy of the corner.
void markReference(AJIG_PRJ_APP& jig) { jig.preview->referenceMark = jig.referenceCorner(); }

}  // namespace

AJIG_PRJ_APP::AJIG_PRJ_APP() : preview(std::make_unique<TRLV_PRJ>()) {
  preview->referenceMarkShown = true;
  preview->positionMarkShown = true;
}

const Point3& AJIG_PRJ_APP::referenceCorner() const {
  return fromFace ? faceCorners[kind] : lineCorners[kind];
}

// Kinds 0 and 1 are the two ends of one wall line, 2 and 3 those of the other. Odd kinds turn by
// pi, so the distance runs from either end towards its partner: with otherAngle 0, kind 2 gives 0
// and kind 3 gives pi.
double AJIG_PRJ_APP::directionOf(int cornerKind) const {
  const double along = cornerKind < 2 ? insideAngle : otherAngle;
  return cornerKind % 2 == 0 ? along : along + piValue;
}

AcEdJig::DragStatus AJIG_PRJ_APP::sampler() {
  setKeywordList(fromFace ? "Line Reference Change Modify" : "Face Reference Change Modify");
  setUserInputControls(kControls);
  const Point3& corner = referenceCorner();
  const DragStatus status = acquireDist(distance, AcGePoint3d(corner.x, corner.y, corner.z));
  // An unmoved cursor gives the same distance: exact comparison on purpose.
  if (status == kNormal && distance == lastDistance) {
    // Cleared so that an update after this sample cannot apply the previous step a second time.
    move = {};
    return kNoChange;
  }
  direction = directionOf(kind);
  // The preview already stands at lastDistance, so only the difference is moved: from 120 to 150
  // along direction 0 the move is (30, 0, 0).
  const double step = distance - lastDistance;
  move = {std::cos(direction) * step, std::sin(direction) * step, 0.0};
  lastDistance = distance;
  switch (status) {
    case kKW1: state = kSwitchSide; break;
    case kKW2: state = kNextReference; break;
    case kKW3: state = kChangeFixedPoint; break;
    case kKW4: state = kModify; break;
    case kCancel: state = kCancelled; break;
    case kNull: state = kEnter; break;
    default: break;
  }
  return status;
}

bool AJIG_PRJ_APP::update() {
  // A keyword, Enter or cancel has changed the state by now, and the preview then stays where it
  // is.
  if (state == kDistance) preview->translate(move);
  return true;
}

void AJIG_PRJ_APP::rebuild(const ObjectContext& context, double elevation, const Point3& f) {
  // The outline is put back on the corner itself, so the next sample must move it by the whole
  // distance.
  lastDistance = 0.0;
  preview->outline = dragOutlineAt(context, elevation);
  // The fixed point goes to the origin first, so that the rotation about the origin leaves it
  // there and the later shift lands it exactly on the corner.
  shiftPoints(preview->outline, -f.x, -f.y);
  const bool positionShown = preview->positionMarkShown;
  preview->positionMarkShown = false;  // placed below
  preview->rotate(context.rotation, {0.0, 0.0, 0.0});
  const Point3& corner = referenceCorner();
  shiftPoints(preview->outline, corner.x, corner.y);
  preview->positionMarkShown = positionShown;
  preview->positionMark = {corner.x, corner.y, elevation};
}

int jigWallDistance(ObjectContext& context, double elevation, double unitFactor) {
  AJIG_PRJ_APP jig;
  auto& hp = context.hostPoints;
  // Host points 0 to 3 are the face corners and 4 to 7 the line corners, both in the order of the
  // kinds.
  for (int i = 0; i < 4; ++i) {
    jig.faceCorners[i] = hp[i];
    jig.lineCorners[i] = hp[4 + i];
  }
  jig.insideAngle = planAngle(hp[4], hp[5]);
  jig.otherAngle = planAngle(hp[6], hp[7]);
  if (context.mode == kInsertMode) {
    // Starts from the end of the inside line nearer to hostPoints[8]; equal distances give kind 1.
    // Without a fixed point of that kind the current one stays.
    selectFirstOfKind(context, distance2d(hp[8], hp[4]) < distance2d(hp[8], hp[5]) ? 0 : 1);
  }
  Point3 f;
  // Sets f and the kind, which the mark and the rebuild below both read.
  currentFixedPoint(context, f, jig.kind);
  markReference(jig);
  jig.rebuild(context, elevation, f);

  jig.state = AJIG_PRJ_APP::kDistance;
  while (jig.state == AJIG_PRJ_APP::kDistance) {
    jig.setDispPrompt(jig.fromFace
                          ? "\nDistance or [wall Line/Reference/Change fixed point/Modify parameters]:"
                          : "\nDistance or [wall Face/Reference/Change fixed point/Modify parameters]:");
    jig.drag();
    switch (jig.state) {
      // No keyword, Enter or cancel came, so the distance is confirmed; continue goes to the loop
      // test, which now fails.
      case AJIG_PRJ_APP::kDistance:
        jig.state = AJIG_PRJ_APP::kDone;
        continue;
      case AJIG_PRJ_APP::kSwitchSide:
        jig.fromFace = !jig.fromFace;
        break;
      case AJIG_PRJ_APP::kNextReference:
        jig.kind = selectFixedPoint(context, f, jig.kind);
        break;
      case AJIG_PRJ_APP::kModify:
        if (!modifyFromJig(context, unitFactor, true)) return -1;
        // The fixed points were read again, so f and the kind from before the dialog may be out of
        // date.
        currentFixedPoint(context, f, jig.kind);
        break;
      case AJIG_PRJ_APP::kChangeFixedPoint: {
        Point3 g;
        // Only f changes here; the kind, and with it the corner measured from, stays.
        nextFixedPoint(f, context, g, jig.kind < 2 ? 0 : 2);
        f = g;
        break;
      }
      default:
        continue;  // cancelled or Enter: the loop ends
    }
    markReference(jig);
    jig.rebuild(context, elevation, f);
    // Needed for another turn of the loop, and for update to move the preview again.
    jig.state = AJIG_PRJ_APP::kDistance;
  }
  jig.preview.reset();
  if (context.mode == kModifyMode && jig.state == AJIG_PRJ_APP::kEnter) return 1;
  if (jig.state != AJIG_PRJ_APP::kDone) return -1;

  const Point3& corner = jig.referenceCorner();
  const double direction = jig.directionOf(jig.kind);
  const double r = context.rotation;
  // The end of the measured distance. With the corner at (0, 0), distance 200 and direction 0, p
  // is (200, 0); a fixed point (10, 0) turned by pi/2 then puts q at (200, -10).
  const Point3 p{corner.x + jig.distance * std::cos(direction),
                 corner.y + jig.distance * std::sin(direction), 0.0};
  // The insertion point that puts the fixed point f, turned by the rotation, on p.
  const Point3 q{p.x - (std::cos(r) * f.x - std::sin(r) * f.y),
                 p.y - (std::sin(r) * f.x + std::cos(r) * f.y), elevation};
  Point3 across;
  // A second point square to the opening's rotation, so that q can be carried across the wall onto
  // the inside line even when the distance was measured from a face.
  polarPoint(q, r + piValue / 2.0, kInsideLineProbe, across);
  Point3 a = hp[4], b = hp[5];
  a.z = b.z = elevation;
  // Starts as q so that it holds a usable point before the intersection is taken.
  Point3 onLine = q;
  intersectHostLines(q, across, a, b, false, onLine);
  context.insertionPoint = onLine;
  hp[8] = onLine;
  return 1;
}

AJIG_PRJ_APA::AJIG_PRJ_APA() : preview(std::make_unique<TRLV_PRJ>()) {}

AcEdJig::DragStatus AJIG_PRJ_APA::sampler() {
  setKeywordList("Modify");
  const DragStatus status = sampleAngle(*this, centre, angle, lastAngle, angleChange);
  if (status == kNoChange) return status;
  if (status == kCancel) state = kCancelled;
  if (status == kNull) state = kEnter;
  if (status == kKW1) state = kModify;
  return status;
}

bool AJIG_PRJ_APA::update() {
  // The steps add up, so the outline stands turned by lastAngle.
  preview->rotate(angleChange, centre);
  return true;
}

int jigArcAngle(ObjectContext& context, double elevation, double unitFactor) {
  AJIG_PRJ_APA jig;
  jig.centre = context.insertionPoint;
  auto outlineAtCentre = [&] {
    jig.preview->outline = dragOutlineAt(context, elevation);
    shiftPoints(jig.preview->outline, jig.centre.x, jig.centre.y);
  };
  outlineAtCentre();
  for (;;) {
    jig.state = AJIG_PRJ_APA::kAngle;
    jig.setDispPrompt("\nInsertion angle for the opening or [Modify parameters]:");
    jig.drag();
    if (jig.state == AJIG_PRJ_APA::kAngle) jig.state = AJIG_PRJ_APA::kDone;
    if (jig.state != AJIG_PRJ_APA::kModify) break;
    // The fixed points are not read again, because this placement uses none.
    if (!modifyFromJig(context, unitFactor, false)) return -1;
    outlineAtCentre();
    // The new outline is unturned while the sampler goes on from lastAngle; without this turn the
    // preview would lag by that angle.
    jig.preview->rotate(jig.lastAngle, jig.centre);
  }
  jig.preview.reset();
  if (context.mode == kModifyMode && jig.state == AJIG_PRJ_APA::kEnter) return 1;
  if (jig.state != AJIG_PRJ_APA::kDone) return -1;
  context.rotation = jig.angle;
  return 1;
}

}  // namespace trlv
