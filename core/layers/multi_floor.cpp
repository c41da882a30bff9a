// The multi-floor switch, read from the drawing variables.
#include "core/layers/multi_floor.h"

#include "core/records/setup_record.h"

namespace trlv {

bool multiFloorOn() {
  int off = 0;
  // A failed read leaves 0, the default: the multi-floor system on.
  (void)getSetupInt(kMultiFloorOffIndex, off);
  return off == 0;
}

}  // namespace trlv
