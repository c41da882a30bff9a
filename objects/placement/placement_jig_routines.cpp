// The routines that run the free placement jig: the insertion point of an object with its
// fixed point and rotation, and the point and rotation of a label or table.
#include <cmath>

#include "core/geometry/sysvar_helpers.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/placement/placement_jigs.h"

namespace trlv {
namespace {

// Drives the free placement jig as a state machine shared with its sampler. Each drag starts in a
// state, the sampler may change it for Enter, cancel or a keyword, and the loop here reacts to the
// state it finds afterwards. A plain answer leaves the state alone, and the loop then moves it to
// the next prompt. The context receives the position at the end, though the elevation and any
// modified parameters are written along the way.
constexpr int kReplaceChosen = 1000;

void setInsertionPrompt(AJIG_PRJ& jig, const ObjectContext& context) {
  switch (jig.state) {
    case AJIG_PRJ::kFirstPoint:
      // The keyword order is fixed: the sampler maps the first, second and third keyword to
      // change, modify and replace by position. Replace is offered just for a new insertion.
      if (context.offerModifyReplace && context.mode == kInsertMode) {
        jig.setDispPrompt("\nInsertion point or [Change fixed point/Modify parameters/Replace]:");
        jig.keywords = "Change Modify Replace";
      } else {
        jig.setDispPrompt("\nInsertion point or [Change fixed point/Modify parameters]:");
        jig.keywords = "Change Modify";
      }
      break;
    case AJIG_PRJ::kSecondPoint:
      jig.setDispPrompt("\nInsertion point or Enter to confirm the first one specified:");
      break;
    case AJIG_PRJ::kRotation:
      jig.setDispPrompt("\nRotation angle <0.0>:");
      break;
    default:
      break;
  }
}

// The elevation of the point given, unless the definition fixes it.
void takeElevation(AJIG_PRJ& jig, ObjectContext& context, bool previewToo) {
  // An elevation fixed by the definition wins over the picked point's z. Otherwise the preview is
  // lifted too at the first point; at the last one the jig is about to close and does not need it.
  if (context.elevationGiven) return;
  context.elevation = jig.current.z;
  if (!previewToo) return;
  for (Point3& p : jig.preview->outline) p.z = context.elevation;
  jig.preview->positionMark.z = context.elevation;
}

}  // namespace

int jigInsertionPoint(ObjectContext& context, double unitFactor) {
  AJIG_PRJ jig;
  const double elevation = swapRealSysVar("ELEVATION", 0.0, false);
  TRLV_PRJ& preview = *jig.preview;
  preview.positionMarkShown = true;
  preview.positionMark = {0.0, 0.0, elevation};
  preview.outline = dragOutlineAt(context, elevation);
  Point3 f;
  int kind = 0;
  currentFixedPoint(context, f, kind);
  // Shifts the outline so that the fixed point lies at the origin; the jig's later moves then
  // carry the fixed point with the cursor.
  shiftPoints(preview.outline, -f.x, -f.y);

  jig.state = AJIG_PRJ::kFirstPoint;
  while (jig.state != AJIG_PRJ::kDone && jig.state != AJIG_PRJ::kCancelled &&
         jig.state != AJIG_PRJ::kEnterAtFirst) {
    setInsertionPrompt(jig, context);
    jig.drag();
    switch (jig.state) {
      case AJIG_PRJ::kFirstPoint:
        // An angle typed or picked leads on to the confirmation prompt. Enter at the angle has
        // already made the state kSecondPoint in the sampler, so the case below finishes at once
        // without that prompt.
        jig.state = AJIG_PRJ::kRotation;
        takeElevation(jig, context, true);
        break;
      case AJIG_PRJ::kRotation:
        jig.state = AJIG_PRJ::kSecondPoint;
        break;
      case AJIG_PRJ::kSecondPoint:
        jig.state = AJIG_PRJ::kDone;
        takeElevation(jig, context, false);
        break;
      case AJIG_PRJ::kModify: {
        // The index is kept across modifyFromJig, which rereads the fixed points, so the user goes
        // on with the same one after the change.
        const int index = context.fixedPointIndex;
        if (!modifyFromJig(context, unitFactor, true)) return -1;
        context.fixedPointIndex = index;
        currentFixedPoint(context, f, kind);
        preview.outline = dragOutlineAt(context, context.elevation);
        // The outline is rebuilt from the block's origin, so it must be moved until the possibly
        // changed fixed point is under the cursor again.
        shiftPoints(preview.outline, jig.current.x - f.x, jig.current.y - f.y);
        jig.state = jig.lastState;
        break;
      }
      case AJIG_PRJ::kChangeFixedPoint: {
        Point3 g;
        nextFixedPoint(f, context, g, 0);
        // Puts the new fixed point where the old one was: going from (0, 0) to (50, 0) moves the
        // outline by -50 in x. Keywords are offered before the rotation prompt, so a plain shift
        // is enough.
        shiftPoints(preview.outline, f.x - g.x, f.y - g.y);
        f = g;
        jig.state = jig.lastState;
        break;
      }
      case AJIG_PRJ::kReplace:
        return kReplaceChosen;
      default:
        break;
    }
  }
  // Destroys the preview, so the local reference to it must not be used after this line.
  jig.preview.reset();
  // Enter at the first prompt while modifying accepts the present place: insertion point and
  // rotation in the context stay untouched.
  if (context.mode == kModifyMode && jig.state == AJIG_PRJ::kEnterAtFirst) return 1;
  if (jig.state != AJIG_PRJ::kDone) return -1;

  const double a = jig.angle;
  const Point3& p = jig.current;
  // The user placed the fixed point, but the context stores the block's origin. With fixed point
  // (10, 0), an angle of 90 degrees and a pick at (100, 50), the insertion point is (100, 40).
  context.insertionPoint = {p.x - (std::cos(a) * f.x - std::sin(a) * f.y),
                            p.y - (std::sin(a) * f.x + std::cos(a) * f.y), context.elevation};
  context.rotation = a;
  return 1;
}

int jigRotation(ObjectContext& context, bool askRotation) {
  // Without a prompt text nothing is asked, and the position already in the context counts as
  // accepted.
  if (context.auxText.empty()) return 1;
  AJIG_PRJ jig;
  jig.preview->outline = dragOutlineAt(context, context.elevation);
  jig.first = context.basePoint;
  // With a base point the position is known, so the dialogue starts at the angle; the point prompt
  // that follows can still move the object.
  if (askRotation && context.hasBasePoint) {
    jig.current = jig.previous = context.basePoint;
    shiftPoints(jig.preview->outline, context.basePoint.x, context.basePoint.y);
    jig.state = AJIG_PRJ::kRotation;
  } else {
    jig.useBasePoint = context.hasBasePoint;
    jig.state = AJIG_PRJ::kSinglePoint;
  }
  while (jig.state != AJIG_PRJ::kDone && jig.state != AJIG_PRJ::kCancelled) {
    if (jig.state == AJIG_PRJ::kRotation) {
      jig.setDispPrompt("\nRotation angle <0.0>:");
    } else {
      // Moves are measured from previous, so it is set to the present point to keep the preview
      // from jumping at the first sample.
      if (jig.state == AJIG_PRJ::kSecondPoint) jig.previous = jig.current;
      jig.setDispPrompt("%s", context.auxText.c_str());
    }
    jig.drag();
    // Enter at the point prompt without a base point leaves no point to place at.
    if (jig.emptyAnswer && !context.hasBasePoint) jig.state = AJIG_PRJ::kCancelled;
    if (jig.state == AJIG_PRJ::kCancelled) break;
    if (askRotation) {
      if (jig.state == AJIG_PRJ::kSinglePoint) {
        jig.state = AJIG_PRJ::kRotation;
      } else if (jig.state == AJIG_PRJ::kRotation || jig.state == AJIG_PRJ::kSecondPoint) {
        // A given angle leaves kRotation and leads to the point prompt. Enter at the angle arrives
        // as kSecondPoint and finishes, as does a point given there.
        jig.state = jig.state == AJIG_PRJ::kRotation ? AJIG_PRJ::kSecondPoint : AJIG_PRJ::kDone;
      }
    } else {
      // Here kSecondPoint means that Enter was pressed with a base point, so the object goes to
      // that point and not to the cursor.
      if (jig.state == AJIG_PRJ::kSecondPoint) jig.current = context.basePoint;
      jig.state = AJIG_PRJ::kDone;
    }
  }
  jig.preview.reset();
  if (jig.state != AJIG_PRJ::kDone) return -1;
  context.insertionPoint.x = jig.current.x;
  context.insertionPoint.y = jig.current.y;
  if (askRotation) context.rotation = jig.angle;
  // 0 tells the caller that the base point was accepted with Enter, 1 that a position was given.
  return jig.emptyAnswer ? 0 : 1;
}

}  // namespace trlv
