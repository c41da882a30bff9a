// Writing a wall type and the external-side flag on wall lines ("TRLV5$_$DATITIPOMURO-"),
// and the command that marks the outer sides of the building.
#pragma once

#include "adsapi.h"

namespace trlv {

class DEFMURI;
class CFACCIATE;
struct WallFace;

// [in a command] Writes the model's currentTypeName on the wall LINEs of its floor that the
// user selects, keeping each line's flag. False when the selection was cancelled or held no
// such line.
bool AssignWallType(DEFMURI& model);
// [working drawing] Sets (1) or clears (0) the external flag on every line of the face; a line
// without the group gets it only when the flag is set.
void SetExternalFlag(const WallFace* face, int flag);
// [in a command] One pick of WALLATT on the built model.
void selectExternalSides(CFACCIATE& model);

}  // namespace trlv
