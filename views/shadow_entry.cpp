// Lists of shadow entries.
#include "views/shadow_entry.h"

namespace trlv {

ShadowEntry* freeShadowEntries(ShadowEntry* head) {
  return freeNodes(head, [](ShadowEntry* entry) { freeContours(entry->polygons); });
}

}  // namespace trlv
