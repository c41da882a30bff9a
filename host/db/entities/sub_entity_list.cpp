// Sub-entities held by a complex entity and their life in the database with it.
#include "db/entities/sub_entity_list.h"

namespace trlvhost {

// Keeps each sub-entity in one of two states: held by pointer while the owner is outside a
// database, or known by its id once it is in one. append and setSequenceEnd pick the state from
// the ids of the owner and the newcomer, going through link for one already in the database and
// addOwned for a new one. addToDatabase later turns the held ones into ids, and the visitors serve
// both states. addOwned needs an owner with a database, and sets the owner id after the add.
Acad::ErrorStatus SubEntityList::addOwned(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = m_owner->database();
  if (db == nullptr) return Acad::eNoDatabase;
  Acad::ErrorStatus es = db->addAcDbObject(id, entity);
  if (es != Acad::eOk) return es;
  return entity->setOwnerId(m_owner->objectId());
}

// A sub-entity that a reader added under its own handle: it must be ownerless and in the
// owner's database.
Acad::ErrorStatus SubEntityList::link(AcDbEntity* entity) {
  if (entity->database() != m_owner->database()) return Acad::eWrongDatabase;
  if (!entity->ownerId().isNull() && entity->ownerId() != m_owner->objectId())
    return Acad::eAlreadyInDb;
  return entity->setOwnerId(m_owner->objectId());
}

// An owner without an id can take just a sub-entity that has none, and *id is then the entry's
// unset id. The entry is pushed after the status check, so a refused sub-entity never shows up in
// the list.
Acad::ErrorStatus SubEntityList::append(AcDbEntity* sub, AcDbObjectId* id) {
  if (sub == nullptr) return Acad::eInvalidInput;
  bool ownerInDb = !m_owner->objectId().isNull();
  bool subInDb = !sub->objectId().isNull();
  Entry entry;
  Acad::ErrorStatus es = Acad::eOk;
  if (!ownerInDb) {
    if (subInDb) return Acad::eAlreadyInDb;
    // From here the list owns the sub-entity and deletes it unless addToDatabase hands it over.
    entry.held.reset(sub);
  } else if (subInDb) {
    es = link(sub);
    entry.id = sub->objectId();
  } else {
    es = addOwned(sub, entry.id);
  }
  if (es != Acad::eOk) return es;
  if (id != nullptr) *id = entry.id;
  m_entries.push_back(std::move(entry));
  return Acad::eOk;
}

Acad::ErrorStatus SubEntityList::setSequenceEnd(AcDbSequenceEnd* seqend) {
  if (seqend == nullptr) return Acad::eInvalidInput;
  // A SEQEND counts as present in either state, by id or held, so a second one is refused before
  // and after the join.
  if (!m_sequenceEnd.id.isNull() || m_sequenceEnd.held) return Acad::eDuplicateKey;
  bool ownerInDb = !m_owner->objectId().isNull();
  bool inDb = !seqend->objectId().isNull();
  if (!ownerInDb) {
    if (inDb) return Acad::eAlreadyInDb;
    m_sequenceEnd.held.reset(seqend);
    return Acad::eOk;
  }
  Acad::ErrorStatus es = inDb ? link(seqend) : addOwned(seqend, m_sequenceEnd.id);
  // addOwned fills in the id itself; link does not, so it is copied here, and after a refused link
  // it stays null.
  if (es == Acad::eOk && inDb) m_sequenceEnd.id = seqend->objectId();
  return es;
}

AcDbObjectIdArray SubEntityList::ids(bool withSequenceEnd) const {
  AcDbObjectIdArray out;
  for (const Entry& e : m_entries) out.push_back(e.id);
  if (withSequenceEnd) out.push_back(m_sequenceEnd.id);
  return out;
}

std::vector<AcDbEntity*> SubEntityList::held() const {
  std::vector<AcDbEntity*> out;
  for (const Entry& e : m_entries) out.push_back(e.held.get());
  return out;
}

AcDbObjectId SubEntityList::sequenceEndId() const { return m_sequenceEnd.id; }

Acad::ErrorStatus SubEntityList::forEach(const std::function<void(const AcDbEntity&)>& visit) const {
  for (const Entry& e : m_entries) {
    if (e.held) {
      visit(*e.held);
      continue;
    }
    AcDbEntity* entity = nullptr;
    // The last argument lets erased objects be opened too, so erased sub-entities are visited like
    // the others.
    Acad::ErrorStatus es = acdbOpenObject(entity, e.id, AcDb::kForRead, true);
    if (es != Acad::eOk) return es;
    visit(*entity);
    entity->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus SubEntityList::forEachForWrite(
    const std::function<Acad::ErrorStatus(AcDbEntity&)>& visit) {
  for (Entry& e : m_entries) {
    if (e.held) {
      Acad::ErrorStatus es = visit(*e.held);
      if (es != Acad::eOk) return es;
      continue;
    }
    AcDbEntity* entity = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(entity, e.id, AcDb::kForWrite, true);
    if (es != Acad::eOk) return es;
    es = visit(*entity);
    // Closed before the status is looked at, so that a failing visit does not leave the sub-entity
    // open for write.
    entity->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus SubEntityList::addToDatabase() {
  for (Entry& e : m_entries) {
    if (!e.held) continue;
    // The database owns what is added to it, so the unique_ptr must let go first; otherwise both
    // would delete the entity.
    AcDbEntity* entity = e.held.release();
    Acad::ErrorStatus es = addOwned(entity, e.id);
    if (es != Acad::eOk) {
      e.held.reset(entity);
      return es;
    }
    entity->close();
  }
  // This runs even when there are no entries, so an empty owner gets a SEQEND as well; one that
  // already has an id is left alone.
  if (m_sequenceEnd.id.isNull()) {
    if (!m_sequenceEnd.held) {
      m_sequenceEnd.held = std::make_unique<AcDbSequenceEnd>();
      // The SEQEND takes its parent's layer and colour, as the platform makes it.
      m_sequenceEnd.held->setPropertiesFrom(m_owner);
    }
    AcDbEntity* seqend = m_sequenceEnd.held.release();
    Acad::ErrorStatus es = addOwned(seqend, m_sequenceEnd.id);
    if (es != Acad::eOk) {
      m_sequenceEnd.held.reset(static_cast<AcDbSequenceEnd*>(seqend));
      return es;
    }
    seqend->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus SubEntityList::setErased(bool erasing) {
  AcDbObjectIdArray all = ids(true);
  for (AcDbObjectId id : all) {
    if (id.isNull()) continue;
    AcDbObject* object = nullptr;
    // Erased objects must be openable here, because unerasing starts from sub-entities that are
    // erased.
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForWrite, true);
    if (es != Acad::eOk) return es;
    // Those already in the wanted state are passed over, so one erased earlier on its own does not
    // stop the rest.
    if (object->isErased() != erasing) es = object->erase(erasing);
    object->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

}  // namespace trlvhost
