// The drawing's last entity, to tell whether a rebuilding made one.
#include "options/scale/last_entity.h"

namespace trlv {

void lastEntity(ads_name last) {
  last[0] = last[1] = 0;
  // A drawing without entities leaves both halves 0, which no entity has.
  (void)acdbEntLast(last);
}

bool madeSince(const ads_name before) {
  ads_name last;
  lastEntity(last);
  return last[0] != before[0] || last[1] != before[1];
}

}  // namespace trlv
