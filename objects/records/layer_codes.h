// Layer codes of the DRAW section: the renames an object's context asks for, the layer-group
// filter of the drawing, and the resolution of a code into a catalogue layer.
#pragma once

#include <string>
#include <string_view>

#include "core/layers/layer_catalogue.h"
#include "core/records/list_records.h"
#include "objects/object_context.h"

namespace trlv {

// The code, upper case, matches a pattern of the generated list and none of the
// not-generated list (patterns upper case too).
bool isLayerCodeGenerated(const TRLV_GENGRUPPO& groups, std::string_view code);

// The first (code, name) pair of the context's changes whose code equals the code without
// regard to case replaces it by the name.
void applyLayerRenames(const ObjectContext& context, std::string& code);

// [working drawing] Turns the layer code, in place, into the name of its catalogue layer and
// has the layer made (with a context: described in a record kept at the head of its
// layerRecords when the layer is new). "-$n" takes parameter n's text when it has one; a
// floor layer name gives its base and elevation. False when nothing is to be drawn on the
// code: filtered out by the layer groups, a 2D code of a 3D-only object, a 3D code of an
// overlay (whose 2D codes become its auxText).
bool resolveLayerCode(bool groupFilter, std::string& code, ObjectContext* context,
                      const PXR_LAYERC& catalogue, bool floorLayer, double elevation);

}  // namespace trlv
