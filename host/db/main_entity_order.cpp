// The kept order of the main entities.
#include "db/main_entity_order.h"

#include "db/database_store.h"

namespace trlvhost {

void MainEntityOrder::forget() {
  m_known = false;
  m_ids.clear();
}

void MainEntityOrder::assign(AcDbObjectIdArray ids) {
  m_ids = std::move(ids);
  for (std::size_t i = 0; i < m_ids.size(); ++i) {
    if (!m_ids[i].isNull()) m_ids[i].slot()->mainPosition = i;
  }
  m_known = true;
}

void MainEntityOrder::appended(AcDbObjectId id) {
  if (!m_known) return;
  if (!m_ids.empty() && !(m_ids.back().handle() < id.handle())) {
    forget();
    return;
  }
  id.slot()->mainPosition = m_ids.size();
  m_ids.push_back(id);
}

std::optional<std::size_t> MainEntityOrder::positionOf(AcDbObjectId id) const {
  if (id.isNull()) return std::nullopt;
  const std::size_t at = id.slot()->mainPosition;
  // A position left from an order forgotten since, or an entity of another drawing, is none.
  if (at >= m_ids.size() || m_ids[at] != id) return std::nullopt;
  return at;
}

void forgetMainEntityOrder(AcDbDatabase* db) {
  if (db != nullptr) db->store().mainEntities.forget();
}

}  // namespace trlvhost
