// The few host calls the drawing records make: the host's ELEVATION and the command line.
#pragma once

namespace trlv {

// Sets the host variable ELEVATION (the floor elevation follows the drawing variable).
void setHostElevation(double elevation);
// Prints a message on the command line, printf-style.
void printMessage(const char* format, ...);

}  // namespace trlv
