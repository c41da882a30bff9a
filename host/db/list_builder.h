// A result-buffer list grown at its end, its groups copied in.
#pragma once

#include "adsapi.h"
#include "db/xdata_store.h"

namespace trlvhost {

class ListBuilder {
 public:
  explicit ListBuilder(ResbufPtr& list) : m_list(list) {
    for (resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) m_last = rb;
  }
  // A copy of rb (its string too) after the last group; false when there is no memory.
  bool append(const resbuf& rb) {
    resbuf* copy = copyNode(rb);
    if (copy == nullptr) return false;
    if (m_last == nullptr) {
      m_list.reset(copy);
    } else {
      m_last->rbnext = copy;
    }
    m_last = copy;
    return true;
  }

 private:
  ResbufPtr& m_list;
  resbuf* m_last = nullptr;
};

}  // namespace trlvhost
