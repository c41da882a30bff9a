// The layers as the render exports see them: a face's layer by its base name, frozen layers
// left out, and the drawing layer that gives a base name its colour.
#pragma once

#include <string>

class AcCmColor;
class AcDbEntity;

namespace trlv {

// The part after the first "|", without the TRLV prefix and the floor suffix.
std::string renderLayerName(const char* layer);
// False also when the layer cannot be opened.
bool layerFrozen(const AcDbEntity& entity);
// [working drawing] The colour of the first layer, in table order, whose base name equals
// the name (case ignored); false when none does.
bool baseLayerColour(const std::string& name, AcCmColor& colour);

}  // namespace trlv
