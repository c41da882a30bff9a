// The slots of a database by handle. Handles come mostly in rising order and close together
// (new objects take the next handle, files list theirs in order): those are held in runs of
// consecutive handles, 8 bytes each, a run found by halving and its slot by the handle's
// place in it; a small gap in the handles is held as empty places. The few that come out of
// order, outside the runs, are held apart. Slots are never removed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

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
    for (const Run& run : m_runs) {
      for (; other != m_others.end() && other->first < run.first; ++other) visit(other->second);
      for (ObjectSlot* slot : run.slots) {
        if (slot != nullptr) visit(slot);
      }
    }
    for (; other != m_others.end(); ++other) visit(other->second);
  }

 private:
  // The slots of the handles first, first + 1, ... (null for a handle without one).
  struct Run {
    std::uint64_t first;
    std::deque<ObjectSlot*> slots;
    std::uint64_t end() const { return first + slots.size(); }
  };
  // The place of handle in runs (m_runs, const or not); null when it lies outside them.
  template <class Runs>
  static auto placeIn(Runs& runs, std::uint64_t handle) -> decltype(&runs.front().slots.front());

  std::vector<Run> m_runs;  // rising and apart
  std::map<std::uint64_t, ObjectSlot*> m_others;
};

}  // namespace trlvhost
