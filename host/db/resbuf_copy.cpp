// Copies of result-buffer nodes and lists, strings included.
#include <cstdlib>

#include "db/xdata_store.h"

namespace trlvhost {
namespace {

// Duplicates nodes one at a time, giving each copy its own string, so that a copied list does not
// share text with its source.
bool holdsString(int type) {
  return type == RTSTR || (type > -5000 && type < 5000 && acdbGroupCodeIsString(type));
}

}  // namespace

resbuf* copyNode(const resbuf& rb) {
  resbuf* copy = acutNewRb(rb.restype);
  if (copy == nullptr) return nullptr;
  copy->resval = rb.resval;
  if (holdsString(rb.restype)) copy->resval.rstring = acutNewString(rb.resval.rstring);
  return copy;
}

resbuf* copyList(const resbuf* rb) {
  resbuf* head = nullptr;
  // Points at the link to fill next, so the first node needs no special case.
  resbuf** tail = &head;
  for (; rb != nullptr; rb = rb->rbnext) {
    *tail = copyNode(*rb);
    if (*tail == nullptr) break;
    tail = &(*tail)->rbnext;
  }
  return head;
}

}  // namespace trlvhost
