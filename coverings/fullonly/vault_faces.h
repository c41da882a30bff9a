// The vault data "TRLV6$_$VBOTTE_OBJ-" (the corners of one face in world coordinates, three
// for a triangle, four for a quadrilateral) and the 3D faces of vaults.
#pragma once

#include <string>

#include "adsapi.h"
#include "geapi.h"

namespace trlv {

// The point as the host's C-style point.
void toAdsPoint(const AcGePoint3d& p, ads_point out);

// [working drawing] The extended data chain (from the -3 marker) holding the corners in
// order; registers the application first.
ResbufPtr vaultXData(const AcGePoint3d* corners, int count);

// [in a command] A 3DFACE of the four corners on the layer, colour BYLAYER, with the
// invisible-edge flags, followed by the chain when one is given (which it then owns).
// True when the host made it.
bool makeVaultFace(const std::string& layer, const AcGePoint3d corners[4], int flags, ResbufPtr xdata);

}  // namespace trlv
