// The definition in progress, made from the drawing variables.
#include "objects/fullonly/opening_definition.h"

#include <strings.h>

#include "core/records/setup_record.h"
#include "objects/records/drawing_values.h"

namespace trlv {

// Loads a definition in progress from the drawing variables, its texts cut here to their first 259
// characters; a shorter text stays as it is.
std::string keptText(const std::string& text) { return text.substr(0, kOpeningTextChars); }

// Letter case does not count, so "Empty" is a hole as well, but a name with a blank added is not.
bool isEmptyComponent(const FrameComponent& component) {
  return strcasecmp(component.layer.c_str(), kEmptyComponentLayer) == 0;
}

CINFISSI::CINFISSI()
    : unitFactor(setupReal(setupvar::kUnitFactor)),
      doorstone(setupInt(openingvar::kDoorstone) > 0),
      relativeToInside(setupInt(openingvar::kRelativeToInside) > 0),
      lighting(setupInt(openingvar::kLighting) > 0),
      plan2D(setupInt(openingvar::kPlan2D) > 0),
      faceLineLayer(keptText(setupText(openingvar::kFaceLineLayer))),
      kindOfOpening(keptText(setupText(openingvar::kKindOfOpening))),
      fileName(keptText(setupText(openingvar::kFileName))) {}

}  // namespace trlv
