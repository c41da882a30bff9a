// Finding and adding slots by handle.
#include "db/handle_index.h"

#include <algorithm>

namespace trlvhost {
namespace {

// A gap of up to this many handles after the last run is held as empty places in it: fewer
// bytes than a run of its own.
constexpr std::uint64_t kLargestFilledGap = 16;

}  // namespace

template <class Runs>
auto HandleIndex::placeIn(Runs& runs, std::uint64_t handle) -> decltype(&runs.front().slots.front()) {
  auto after = std::upper_bound(runs.begin(), runs.end(), handle,
                                [](std::uint64_t h, const Run& run) { return h < run.first; });
  if (after == runs.begin()) return nullptr;
  auto& run = *std::prev(after);
  return handle < run.end() ? &run.slots[handle - run.first] : nullptr;
}

ObjectSlot* HandleIndex::find(std::uint64_t handle) const {
  ObjectSlot* const* place = placeIn(m_runs, handle);
  if (place != nullptr && *place != nullptr) return *place;
  auto other = m_others.find(handle);
  return other == m_others.end() ? nullptr : other->second;
}

void HandleIndex::insert(std::uint64_t handle, ObjectSlot* slot) {
  if (m_runs.empty() || handle >= m_runs.back().end() + kLargestFilledGap) {
    m_runs.push_back(Run{handle, {}});
  }
  Run& last = m_runs.back();
  if (handle >= last.end()) {
    last.slots.resize(handle - last.first, nullptr);  // the gap, if any
    last.slots.push_back(slot);
    return;
  }
  if (ObjectSlot** place = placeIn(m_runs, handle); place != nullptr && *place == nullptr) {
    *place = slot;
    return;
  }
  m_others.emplace(handle, slot);
}

}  // namespace trlvhost
