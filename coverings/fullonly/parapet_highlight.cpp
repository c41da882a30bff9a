// Shows the parapet segment the dialog is on: its entity highlighted, or a path typed as
// points drawn with inverting vectors, so that a second drawing takes them away.
#include "core/geometry/arc_points.h"
#include "core/geometry/entity_access.h"
#include "core/records/scale_table.h"
#include "coverings/fullonly/parapet.h"
#include "edapi.h"
#include "uiapi.h"

namespace trlv {

namespace {
constexpr int kInvertingColour = -1;
constexpr int kChordScaleValue = 0;  // the chord length of the current plot scale

void drawVector(const Point3& a, const Point3& b, double z) {
  const ads_point from = {a.x, a.y, z}, to = {b.x, b.y, z};
  (void)acedGrDraw(from, to, kInvertingColour, 1);  // a vector the screen may refuse is no loss
}
}  // namespace

void HighlightParapetSegment(const PathSegment& s, const CParapetto& parapet, bool on) {
  const double z = parapet.floorElevation;
  if (s.source[0] != 0 || s.source[1] != 0) {
    highlightEntity(s.source, !on);
  } else if (s.kind == kPathLine) {
    drawVector(s.geometry[0], s.geometry[1], z);
  } else {
    PointList chords(arcToPoints(getScaleValue(kChordScaleValue), s.geometry[0], s.geometry[1].x,
                                 s.geometry[1].y, s.geometry[1].z, nullptr, true, nullptr));
    for (const PointNode* p = chords.get(); p != nullptr && p->next != nullptr; p = p->next) {
      drawVector(p->point, p->next->point, z);
    }
  }
  if (CWnd* frame = acedGetAcadFrame()) frame->FlashWindow(TRUE);
}

}  // namespace trlv
