// TRLVHATCH3D: a free hatch in the plane of a digitised outer boundary, with the islands
// digitised after it as holes.
#include "core/commands/command_handlers.h"
#include "core/geometry/collinear.h"
#include "core/geometry/polygon_input.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "utilities/common/point_sequence.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_settings_dialog.h"

namespace trlv {
namespace {

constexpr const char* kTooFewPoints = "\nThere are not enough points";

// One loop digitised: its point count as inputPolygonPoints answers it, the points kept.
int digitiseLoop(const char* firstPrompt, PointList& points) { return inputPointSequence(firstPrompt, points, true); }

// Asks islands until Enter, appending each of three points or more after tail; false on
// cancel.
bool digitiseIslands(ContourNode* tail) {
  for (;;) {
    acutPrintf("\nSelect internal areas:");
    PointList island;
    const int count = digitiseLoop("\nSpecify the first point of the hatch island:", island);
    if (count == 0) return true;
    if (count == kPolygonInputCancelled) return false;
    if (count == kPolygonInputKeyword) continue;
    if (count < 3) {
      acutPrintf(kTooFewPoints);
      continue;
    }
    tail->next = newContour(island.release());
    tail = tail->next;
  }
}

// The outer boundary; null (with the reason printed) when it cannot be hatched.
ContourList digitiseBoundary() {
  acutPrintf("Select the external perimeter of the area to hatch:");
  PointList outer;
  const int count = digitiseLoop("\nSpecify the first point of the hatch boundary:", outer);
  if (count <= 0) return nullptr;
  if (count < 3) {
    acutPrintf(kTooFewPoints);
    return nullptr;
  }
  const PointNode* p = outer.get();
  if (collinear3(p->point, p->next->point, p->next->next->point, drawingTolerance)) {
    acutPrintf("\nThe first three points must not be aligned");
    return nullptr;
  }
  return ContourList(newContour(outer.release()));
}

}  // namespace

void cmd_HATCH3D() {
  if (!editHatchSettings(false)) return;
  ContourList loops = digitiseBoundary();
  if (!loops || !digitiseIslands(loops.get())) return;
  acedRedraw(nullptr, 1);
  const HatchSettings s = hatch3DSettings();
  const double elevation = 0.0;
  (void)createHatch3D(loops.get(), s.layer.c_str(), &s.angle, &s.scale, &elevation, s.pattern.c_str(),
                      kHatchFree);  // a refused boundary or pattern is reported by the engine
}

}  // namespace trlv
