// Shadow hatches: a solid, pattern or gradient fill of one shadow polygon in the view block.
#include "views/shadow_hatch.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/working_database.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "core/geometry/named_block.h"
#include "core/geometry/layer_helpers.h"

namespace trlv {
namespace {

// Builds one hatch from a shadow polygon and hands it to a named block or to the model space.
// writeShadowHatch settles the colour number, sets the common properties, lets setGradient or
// setPattern add the fill, then appends the loop and evaluates it. Until the hatch is handed over
// a unique_ptr owns it, so an early return frees it.
constexpr int kSecondColourVariable = 269;  // SETOMBRE_SECONDOCOL
constexpr int kNoCatalogueColour = 8;

int layerColour(const std::string& layer) {
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  const PX_LAYERC* row = catalogue.findKey(layer);
  return row != nullptr ? row->colour : kNoCatalogueColour;
}

void setGradient(AcDbHatch& hatch, const ShadowHatchStyle& style, int colour) {
  int first = 7;
  getSetupInt(kSecondColourVariable, first);
  AcCmColor colours[2];
  colours[0].setColorIndex(static_cast<std::uint16_t>(first));
  colours[1].setColorIndex(static_cast<std::uint16_t>(style.differentColours ? colour : layerColour(style.layer)));
  const float positions[2] = {0.0f, 1.0f};
  hatch.setHatchObjectType(AcDbHatch::kGradientObject);
  hatch.setGradient(AcDbHatch::kPreDefinedGradient, "LINEAR");
  hatch.setGradientAngle(style.gradientAngle);
  hatch.setGradientColors(2, colours, positions);
}

void setPattern(AcDbHatch& hatch, const ShadowHatchStyle& style, int colour) {
  hatch.setHatchStyle(AcDbHatch::kNormal);
  char found[512] = {};
  const std::string file = style.pattern + ".pat";
  const bool custom = acedFindFile(file.c_str(), found, sizeof found) == RTNORM;
  hatch.setPattern(custom ? AcDbHatch::kCustomDefined : AcDbHatch::kPreDefined, style.pattern.c_str());
  hatch.setPatternScale(style.scale);
  // The style gives this angle in degrees and the hatch takes radians, so 45 becomes about 0.785.
  // The gradient angle is in radians already and is passed on unchanged.
  hatch.setPatternAngle(style.angleDegrees * M_PI / 180.0);
  // Without different colours the hatch keeps the colour that setDatabaseDefaults gave it.
  if (style.differentColours) hatch.setColorIndex(static_cast<std::uint16_t>(colour));
}

}  // namespace

void writeShadowHatch(const char* blockName, const PointNode* polygon, const ShadowHatchStyle& style,
                      int colourNumber) {
  if (countNodes(polygon) < 3) return;
  // Numbers from 1 to 255 are kept; 0, negative numbers and 256 upwards all become 255.
  const int colour = colourNumber <= 0 || colourNumber > kLastShadowColour ? kLastShadowColour : colourNumber;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults(workingDatabase());
  hatch->setAssociative(false);
  hatch->setElevation(0.0);
  // Must follow setDatabaseDefaults, which sets the layer too and would overwrite this one.
  hatch->setLayer(style.layer.c_str());
  if (style.gradient)
    setGradient(*hatch, style, colour);
  else
    setPattern(*hatch, style, colour);
  std::vector<AcGePoint2d> loop;
  for (const PointNode* v = polygon; v != nullptr; v = v->next) loop.emplace_back(v->point.x, v->point.y);
  // Closes the loop by repeating its first point. The count test above guarantees that there is
  // one.
  loop.push_back(loop.front());
  hatch->appendLoop(AcDbHatch::kExternal, loop, {});
  if (hatch->evaluateHatch() != Acad::eOk) return;  // dropped without a message
  if (blockName != nullptr) {
    appendToNamedBlock(std::move(hatch), blockName);
    return;
  }
  AcDbObjectId id;
  // Once appended, the hatch belongs to the database and the pointer must let go of it; on failure
  // the pointer still deletes it.
  if (appendToModelSpace(hatch.get(), id) == Acad::eOk) hatch.release();
}

}  // namespace trlv
