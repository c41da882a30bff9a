// Picking one entity, asking again after a missed pick.
#include "objects/placement/entity_pick.h"

#include "edapi.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {

bool pickEntity(const char* prompt, ads_name entity) {
  for (;;) {
    ads_point picked;
    const int status = acedEntSel(prompt, entity, picked);
    if (status == RTNORM) return true;
    if (status == RTCAN || !takeMissedPick()) return false;
  }
}

}  // namespace trlv
