// The 3D settings of one wall side, kept on its LINE or ARC in "TRLV5$_$DDMURO-": height
// (0: the floor's), floor line offset, edge visibility (0 both, 1 bottom, 2 top, 3 none), the
// keep-height-under-slabs switch, and a reserved 0, in that order.
#pragma once

#include "adsapi.h"

namespace trlv {

struct WallSideSettings {
  double height = 0.0;
  double offset = 0.0;
  int edges = 0;
  int keepHeight = 0;  // the stored 0.0 or 1.0, truncated
};

// Which settings a write changes; the others keep the value the side holds (0 on a side
// that gets the group now).
struct WallSideChanges {
  bool height = true;
  bool offset = true;
  bool edges = true;
  bool keepHeight = true;
};

// [working drawing] The side's settings: all 0 when it carries no group, a value the group
// lacks 0. False (settings left alone) when the entity cannot be read.
bool readWallSideSettings(const ads_name entity, WallSideSettings& settings);

// [working drawing] Writes the changed settings on the side, the group kept in its place
// among the other applications' data or appended after them; the application is registered
// first. False when the entity cannot be read or modified.
bool writeWallSideSettings(const ads_name entity, const WallSideSettings& settings, const WallSideChanges& changes);

}  // namespace trlv
