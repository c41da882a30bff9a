// The shadow and section hatches of a view, in the styles of its settings.
#include "views/view_hatches.h"

#include "views/shadow_entry.h"
#include "views/shadow_hatch.h"
#include "views/view_state.h"

namespace trlv {

void writeShadowHatches(const CSezione& view, const char* blockName) {
  if (!view.shadowHatch) return;
  ShadowHatchStyle style;
  style.layer = view.shadowHatchLayer;
  style.pattern = view.shadowPattern;
  style.scale = view.shadowHatchScale;
  style.angleDegrees = view.shadowHatchAngle;
  style.differentColours = view.shadowColour != 0;
  style.gradient = view.shadowGradient != 0;
  style.gradientAngle = view.lightAngle;
  for (const ShadowEntry* entry = view.shadowEntries; entry != nullptr; entry = entry->next)
    for (const ContourNode* polygon = entry->polygons; polygon != nullptr; polygon = polygon->next)
      writeShadowHatch(blockName, polygon->head, style, entry->number);
}

void writeSectionHatches(const CSezione& view, const char* blockName) {
  if (!view.hatchSection) return;
  ShadowHatchStyle style;
  style.layer = view.sectionHatchLayer;
  style.pattern = view.sectionPattern;
  style.scale = view.sectionHatchScale;
  style.angleDegrees = view.sectionHatchAngle;
  for (const PointList& contour : view.sectionContours) writeShadowHatch(blockName, contour.get(), style, 0);
}

}  // namespace trlv
