// A host selection set held for the life of a scope, with its entities by index.
#pragma once

#include <cstdint>

#include "adsapi.h"

namespace trlv {

class SelectionSet {
 public:
  SelectionSet() = default;
  ~SelectionSet() { release(); }
  SelectionSet(const SelectionSet&) = delete;
  SelectionSet& operator=(const SelectionSet&) = delete;

  // The name for a selection call to fill; a set held before is freed first. Call held()
  // after a successful selection.
  ads_name& fill() {
    release();
    return m_name;
  }
  void held() { m_held = true; }
  bool empty() const { return size() == 0; }
  std::int32_t size() const {
    std::int32_t length = 0;
    if (m_held) (void)acedSSLength(m_name, &length);  // an unreadable set counts as empty
    return length;
  }
  // The entity at index; false past the end.
  bool at(std::int32_t index, ads_name entity) const { return m_held && acedSSName(m_name, index, entity) == RTNORM; }
  const ads_name& name() const { return m_name; }

 private:
  void release() {
    if (m_held) (void)acedSSFree(m_name);  // freeing a live set cannot fail
    m_held = false;
  }
  ads_name m_name = {0, 0};
  bool m_held = false;
};

}  // namespace trlv
