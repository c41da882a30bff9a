// The slots of a database by handle. Handles come mostly in rising order (new objects take
// the next handle, files list theirs in order): those are held in order, 16 bytes each, and
// found by halving; the few that come out of order are held apart. Slots are never removed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

namespace trlvhost {

class ObjectSlot;

class HandleIndex {
 public:
  // The slot of handle, null when none.
  ObjectSlot* find(std::uint64_t handle) const;
  // [handle has no slot yet]
  void insert(std::uint64_t handle, ObjectSlot* slot);

  // Calls visit(slot) for every slot, in handle order.
  template <class Visit>
  void forEach(Visit visit) const {
    auto other = m_others.begin();
    for (const Entry& entry : m_rising) {
      for (; other != m_others.end() && other->first < entry.handle; ++other) visit(other->second);
      visit(entry.slot);
    }
    for (; other != m_others.end(); ++other) visit(other->second);
  }

 private:
  struct Entry {
    std::uint64_t handle;
    ObjectSlot* slot;
  };
  std::deque<Entry> m_rising;
  std::map<std::uint64_t, ObjectSlot*> m_others;
};

}  // namespace trlvhost
