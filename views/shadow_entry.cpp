// Lists of shadow entries.
#include "views/shadow_entry.h"

namespace trlv {

ShadowEntry* freeShadowEntries(ShadowEntry* head) {
  while (head != nullptr) {
    ShadowEntry* next = head->next;
    freeContours(head->polygons);
    delete head;
    head = next;
  }
  return nullptr;
}

}  // namespace trlv
