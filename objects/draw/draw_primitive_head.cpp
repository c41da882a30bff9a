// What every drawing primitive shares: its head, its count lines, the entity maker.
#include <cstdio>
#include <cstdlib>

#include "adsapi.h"
#include "objects/draw/draw_primitives.h"
#include "objects/records/layer_codes.h"

namespace trlv {

// Supplies the steps the primitives share: the head that decides whether to draw, the run of a
// body in an untransformed frame, and the making of an entity. After readPrimitiveHead a caller
// has to test head.draw as well as the result, because a skipped primitive also returns
// kPrimitiveDone.
DrawFrame topLevelFrame() {
  DrawFrame frame;
  identityMatrix(frame.transform);
  return frame;
}

int readPrimitiveHead(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter,
                      bool checkName, PrimitiveHead& head) {
  head.draw = false;
  if (readGenerationFlag(context) == 0) return kPrimitiveDone;
  if (readDefinitionLine(head.layer, kWholeLineChars, *context.lines, false) == nullptr) {
    return -1;
  }
  // Renaming comes first, so the layer code is resolved from the new name.
  applyLayerRenames(context, head.layer);
  if (!resolveLayerCode(groupFilter, head.layer, &context, catalogue, false, 0.0)) {
    return kPrimitiveDone;
  }
  // Reached only by a primitive that will draw; a skipped one is not failed for its layer name.
  if (checkName && acdbSNValid(head.layer.c_str(), 0) != RTNORM) return -1;
  head.draw = true;
  return kPrimitiveDone;
}

int drawAtTopLevel(BodyPrimitive body, ObjectContext& context, const PXR_LAYERC& catalogue,
                   bool groupFilter) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, groupFilter, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  return body(head.layer, topLevelFrame(), context) == PrimitiveFailure::None ? kPrimitiveDone
                                                                                : -1;
}

int faceIndexEdgeMask(int numbers[4]) {
  int mask = 0;
  for (int k = 0; k < 4; ++k) {
    if (numbers[k] < 0) {
      // Number 0 sets no bit and stays 0, which the vertex lookup then refuses.
      mask |= 1 << k;
      numbers[k] = -numbers[k];
    }
  }
  return mask;
}

bool readCountLine(ObjectContext& context, int* counts, int wanted) {
  DefinitionLines& lines = *context.lines;
  if (atEndOfLines(lines)) return false;
  // Copied and stepped over before parsing, so the line is consumed even when its numbers are bad.
  const std::string line = lines.lines[lines.cursorLine];
  skipToNextLine(lines);
  const char* at = line.c_str();
  for (int i = 0; i < wanted; ++i) {
    char* end = nullptr;
    long value = std::strtol(at, &end, 10);
    if (end == at) return false;
    counts[i] = static_cast<int>(value);
    at = end;
  }
  return true;
}

bool makeEntity(resbuf* list) {
  // Owned from the start, so the list is freed on every path; a null list gives false without
  // calling the host.
  ResbufPtr owned(list);
  return owned != nullptr && acdbEntMake(owned.get()) == RTNORM;
}

}  // namespace trlv
