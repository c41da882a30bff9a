// The kept order of the main entities.
#include "db/main_entity_order.h"

#include "db/database_store.h"

namespace trlvhost {

void MainEntityOrder::forget() {
  m_known = false;
  m_ids.clear();
  m_positions.clear();
}

void MainEntityOrder::assign(AcDbObjectIdArray ids) {
  m_ids = std::move(ids);
  m_positions.clear();
  m_positions.reserve(m_ids.size());
  for (std::size_t i = 0; i < m_ids.size(); ++i) m_positions.emplace(m_ids[i].slot(), i);
  m_known = true;
}

void MainEntityOrder::appended(AcDbObjectId id) {
  if (!m_known) return;
  if (!m_ids.empty() && !(m_ids.back().handle() < id.handle())) {
    forget();
    return;
  }
  m_positions.emplace(id.slot(), m_ids.size());
  m_ids.push_back(id);
}

std::optional<std::size_t> MainEntityOrder::positionOf(AcDbObjectId id) const {
  auto found = m_positions.find(id.slot());
  if (found == m_positions.end()) return std::nullopt;
  return found->second;
}

void forgetMainEntityOrder(AcDbDatabase* db) {
  if (db != nullptr) db->store().mainEntities.forget();
}

}  // namespace trlvhost
