// ROTATE: the body primitives drawn through the transform of its header.
#include "objects/draw/draw_rotate.h"

#include <strings.h>

#include "adsapi.h"
#include "edapi.h"
#include "objects/draw/draw_array.h"
#include "objects/draw/draw_primitives.h"
#include "objects/expressions/expressions.h"

namespace trlv {
namespace {

// Draws the primitives between a ROTATE header and END_ROTATE through one DrawFrame. The header's
// three groups come first, because the frame is built from them once and serves the whole body.
// Each further line is compared with the keyword table; on a match the primitive's head is read,
// and the body function takes its own groups from the same line cursor.
constexpr int kPfaceTable = 100;  // the vertices and faces a ROTATE's PFACE can hold

const struct {
  const char* name;
  BodyPrimitive draw;
} kBodyKeywords[] = {{"3DFACE", draw3dFaceBody}, {"PFACE", drawPfaceBody},
                     {"LINE", drawLineBody},     {"CIRCLE", drawCircleBody},
                     {"ARC", drawArcBody},       {"TEXT", drawTextBody},
                     {"ATTDEF", drawAttdefBody}};

DrawFrame rotateFrame(const Point3& displacement, const Point3& centre, double angle) {
  ArrayStep step;
  step.step = 1;
  step.displacement = displacement;
  step.centre = centre;
  step.angle = angle;
  DrawFrame frame;
  arrayMatrix(step, frame.transform);
  // Kept beside the matrix because lookOf moves only a text's point through the matrix and adds
  // this angle to its rotation.
  frame.angle = angle;
  frame.dropEqualLine = false;
  frame.dropCollinearFace = false;
  frame.pfaceLimit = kPfaceTable;
  frame.mirroredTextFlag = 4;
  // Makes drawAttdefBody append the rotation and mirror groups to its entity.
  frame.rotatedAttdef = true;
  return frame;
}

}  // namespace

int drawRotateBlock(ObjectContext& context, const PXR_LAYERC& catalogue) {
  Point3 displacement, centre;
  double angle = 0.0;
  int unused = 0;
  if (readPointGroup(displacement, context) != 1 || readPointGroup(centre, context) != 1 ||
      readValueGroup(false, unused, angle, context) != 1) {
    return -1;
  }
  DrawFrame frame = rotateFrame(displacement, centre, angle);
  std::string line;
  for (;;) {
    if (readDefinitionLine(line, kKeywordChars, *context.lines, true) == nullptr) {
      acutPrintf("\n%s: ROTATE", kInvalidCodeMessage);
      return -1;
    }
    if (strcasecmp(line.c_str(), "END_ROTATE") == 0) return kPrimitiveDone;
    for (const auto& keyword : kBodyKeywords) {
      // A line that matches no keyword is passed over without a message, including any left from a
      // primitive that is not drawn.
      if (strcasecmp(line.c_str(), keyword.name) != 0) continue;
      PrimitiveHead head;
      if (readPrimitiveHead(context, catalogue, true, false, head) < 0) return -1;
      if (head.draw && keyword.draw(head.layer, frame, context) != PrimitiveFailure::None) {
        return -1;
      }
    }
  }
}

}  // namespace trlv
