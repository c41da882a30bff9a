// The hatches of a view: the fills of its cast shadows and of its section contours.
#pragma once

namespace trlv {

class CSezione;

// [working drawing] When the view's shadow hatches are on, one hatch per shadow polygon in
// the named block.
void writeShadowHatches(const CSezione& view, const char* blockName);
// [working drawing] When section hatching is on, one hatch per section contour in the named
// block (the model space when null).
void writeSectionHatches(const CSezione& view, const char* blockName);

}  // namespace trlv
