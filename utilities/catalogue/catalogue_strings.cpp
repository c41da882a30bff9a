// The texts the library dialog shows for a slot.
#include "utilities/catalogue/catalogue_strings.h"

#include <cstdio>

#include "core/geometry/resource_strings.h"
#include "core/number_text.h"

namespace trlv {
namespace {

// Turns the stored rotation and scale fields of a slot into label text. Marker values become words
// from the string table through one shared lookup; other rotation text is shown as it stands, and
// other scale text is read as numbers and formatted.
std::string word(UINT id) {
  std::string text;
  (void)loadResString(text, id);
  return text;
}

}  // namespace

std::string rotationWord(const std::string& rotation) {
  if (rotation == kFreeValue) return word(kFreeString);
  if (rotation == kOrthogonal) return word(kOrthogonalString);
  return rotation;
}

std::string scaleLabel(const CatalogueSlot& slot) {
  const std::string label = "Scale factor:";
  // The first factor alone decides between word and numbers, since the slot dialog stores a marker
  // in all three factors at once.
  if (slot.scaleX == kFreeValue) return label + word(kFreeString);
  if (slot.scaleX == kRealScale) return label + word(kRealString);
  if (slot.scaleX == kSymbolScale) return label + word(kSymbolString);
  char text[160];
  // Stored factors 2.500000, 2.500000 and 1.000000 give "Scale factor: (2.50, 2.50, 1.00)".
  std::snprintf(text, sizeof text, "Scale factor: (%.2f, %.2f, %.2f)", finiteRealOr(slot.scaleX, 0.0),
                finiteRealOr(slot.scaleY, 0.0), finiteRealOr(slot.scaleZ, 0.0));
  return text;
}

}  // namespace trlv
