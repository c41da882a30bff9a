// The TILEMODE notifications of the editor reactor.
#include "core/display/display_reactor.h"

#include <strings.h>

#include "core/display/current_viewport.h"
#include "core/display/view_mode.h"
#include "core/floors/floor_table.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

bool isTileMode(const char* name) { return name != nullptr && strcasecmp(name, "tilemode") == 0; }

int currentTileMode() { return inModelSpace() ? 1 : 0; }

}  // namespace

void onSysVarWillChange(const char* name) {
  if (isTileMode(name)) setSetupInt(kTileModeKeptIndex, currentTileMode());
}

void onSysVarChanged(const char* name, bool /*success*/) {
  if (!isTileMode(name)) return;
  int kept = 0;
  // An unreadable value reads 0, a layout: the change is then taken from there.
  (void)getSetupInt(kTileModeKeptIndex, kept);
  int tileMode = currentTileMode();
  if (tileMode == kept) return;
  TRLV_PIANI* floors = openFloors(false);
  if (floors == nullptr) return;
  if (tileMode == 0) {
    floors->rebuildFromLayers();
    floors->thawFloorLayers();
    floors->close();
    applyViewMode(true, kViewModeBoth);
    return;
  }
  floors->applyVisibility();
  floors->close();
  int mode = kViewModeBoth;
  if (!getSetupInt(kViewModeIndex, mode)) mode = kViewModeBoth;
  applyViewMode(true, mode);
}

}  // namespace trlv
