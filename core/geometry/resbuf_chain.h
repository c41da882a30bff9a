// A result-buffer list built front to back: each call appends one group.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// Appends nodes to a list it owns until release hands the list over.
class ResbufChain {
 public:
  ResbufChain& add(int code) {
    resbuf* node = acutNewRb(code);
    if (m_last == nullptr) {
      m_head.reset(node);
    } else {
      m_last->rbnext = node;
    }
    m_last = node;
    return *this;
  }
  ResbufChain& text(int code, const char* value) {
    add(code).m_last->resval.rstring = acutNewString(value);
    return *this;
  }
  ResbufChain& real(int code, double value) {
    add(code).m_last->resval.rreal = value;
    return *this;
  }
  ResbufChain& integer(int code, int value) {
    add(code).m_last->resval.rint = static_cast<short>(value);
    return *this;
  }
  ResbufChain& point(int code, const Point3& p) {
    double* to = add(code).m_last->resval.rpoint;
    to[0] = p.x;
    to[1] = p.y;
    to[2] = p.z;
    return *this;
  }
  // Appends a whole list (taken).
  ResbufChain& append(ResbufPtr list) {
    if (!list) return *this;
    resbuf* first = list.release();
    if (m_last == nullptr) {
      m_head.reset(first);
    } else {
      m_last->rbnext = first;
    }
    m_last = first;
    while (m_last->rbnext != nullptr) m_last = m_last->rbnext;
    return *this;
  }
  ResbufPtr release() {
    m_last = nullptr;
    return std::move(m_head);
  }

 private:
  ResbufPtr m_head;
  resbuf* m_last = nullptr;
};

// Links more (taken) after the last node of list, which must not be empty.
inline void appendList(resbuf* list, ResbufPtr more) {
  while (list->rbnext != nullptr) list = list->rbnext;
  list->rbnext = more.release();
}

}  // namespace trlv
