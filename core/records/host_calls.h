// The host call the drawing records make beside the database: the host's ELEVATION.
#pragma once

namespace trlv {

// Sets the host variable ELEVATION (the floor elevation follows the drawing variable).
void setHostElevation(double elevation);

}  // namespace trlv
