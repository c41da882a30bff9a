// The shadow and section hatches of a view, in the styles of its settings.
#include "views/view_hatches.h"

#include <string>

#include "views/shadow_entry.h"
#include "views/shadow_hatch.h"
#include "views/view_state.h"

namespace trlv {
namespace {

ShadowHatchStyle patternStyle(const std::string& layer, const std::string& pattern, double scale, double angle) {
  ShadowHatchStyle style;
  style.layer = layer;
  style.pattern = pattern;
  style.scale = scale;
  style.angleDegrees = angle;
  return style;
}

}  // namespace

// Run this after writeViewLines, which moves the polygons' points to their place in the drawing;
// before that they are still in view coordinates.
void writeShadowHatches(const CSezione& view, const char* blockName) {
  if (!view.shadowHatch) return;
  ShadowHatchStyle style =
      patternStyle(view.shadowHatchLayer, view.shadowPattern, view.shadowHatchScale, view.shadowHatchAngle);
  style.differentColours = view.shadowColour != 0;
  style.gradient = view.shadowGradient != 0;
  style.gradientAngle = view.lightAngle;
  // A shadow entry can hold several polygons; they share its number, which goes to the hatch
  // writer with the style.
  for (const ShadowEntry* entry = view.shadowEntries; entry != nullptr; entry = entry->next)
    for (const ContourNode* polygon = entry->polygons; polygon != nullptr; polygon = polygon->next)
      writeShadowHatch(blockName, polygon->head, style, entry->number);
}

void writeSectionHatches(const CSezione& view, const char* blockName) {
  if (!view.hatchSection) return;
  const ShadowHatchStyle style =
      patternStyle(view.sectionHatchLayer, view.sectionPattern, view.sectionHatchScale, view.sectionHatchAngle);
  // Contours belong to no shadow entry and pass number 0. Their style keeps the default colour and
  // gradient settings, as patternStyle sets neither.
  for (const PointList& contour : view.sectionContours) writeShadowHatch(blockName, contour.get(), style, 0);
}

}  // namespace trlv
