// Finding and adding slots by handle.
#include "db/handle_index.h"

#include <algorithm>

namespace trlvhost {

ObjectSlot* HandleIndex::find(std::uint64_t handle) const {
  if (!m_rising.empty() && handle <= m_rising.back().handle) {
    auto at = std::lower_bound(m_rising.begin(), m_rising.end(), handle,
                               [](const Entry& entry, std::uint64_t h) { return entry.handle < h; });
    if (at->handle == handle) return at->slot;
  }
  auto other = m_others.find(handle);
  return other == m_others.end() ? nullptr : other->second;
}

void HandleIndex::insert(std::uint64_t handle, ObjectSlot* slot) {
  if (m_rising.empty() || handle > m_rising.back().handle) {
    m_rising.push_back(Entry{handle, slot});
  } else {
    m_others.emplace(handle, slot);
  }
}

}  // namespace trlvhost
