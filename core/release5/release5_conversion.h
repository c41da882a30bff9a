// The conversion of drawings made with release 5 of the program, which kept the drawing's
// settings as extended data "TRLV5$_$SETUP-" on a block reference, wrote floor elevations
// with an underscore for the decimal point in floor layer names and put "3D" in the layer
// prefix of slabs. Converted once, when such a drawing is opened: the settings go into the
// drawing's records and the old block references are deleted.
#pragma once

#include <string>

namespace trlv {

// [working drawing] The whole conversion; nothing happens (and nothing is printed) in a
// drawing without a release-5 settings block reference, or when the drawing variables
// cannot be opened.
void convertRelease5Drawing();

// A release-5 floor layer name ("TRLV", a base name, "$", the elevation with "_" for its
// decimal point) rewritten in place to the current form: TRLV2DWALLS$300_5 becomes
// TRLV2DWALLS$300.5. True when the name changed.
bool convertOldFloorLayerName(std::string& name);

// [working drawing] Cuts the "3D" that release 5 put before the layer prefix of slab and roof
// pitch data ("3DFLOORSLAB" becomes "FLOORSLAB"; a prefix of exactly "3D" stays).
void stripSlab3DPrefix();

}  // namespace trlv
