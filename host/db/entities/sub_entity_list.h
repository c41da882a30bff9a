// The sub-entities of a complex entity (polyline vertices, block reference attributes) and
// their SEQEND: held by the parent until it joins a database, then database objects owned by
// the parent, added, erased and unerased with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

class SubEntityList {
 public:
  explicit SubEntityList(AcDbEntity* owner) : m_owner(owner) {}
  SubEntityList(const SubEntityList&) = delete;
  SubEntityList& operator=(const SubEntityList&) = delete;

  // [owner open for write] See trlvhost::ComplexEntity::appendSubEntity.
  Acad::ErrorStatus append(AcDbEntity* sub, AcDbObjectId* id);
  Acad::ErrorStatus setSequenceEnd(AcDbSequenceEnd* seqend);
  std::size_t size() const { return m_entries.size(); }
  // In order, the SEQEND last when withSequenceEnd (null ids for held ones).
  AcDbObjectIdArray ids(bool withSequenceEnd) const;
  // The held entities in order (null for those in a database), for iterators.
  std::vector<AcDbEntity*> held() const;
  AcDbObjectId sequenceEndId() const;

  // Visits each sub-entity in order, opened for read when it is in a database; stops at the
  // first that cannot be opened and returns its status.
  Acad::ErrorStatus forEach(const std::function<void(const AcDbEntity&)>& visit) const;
  // The same opened for write; stops at the first failure of visit.
  Acad::ErrorStatus forEachForWrite(const std::function<Acad::ErrorStatus(AcDbEntity&)>& visit);

  // The owner has joined a database: the held sub-entities and the SEQEND (made now when
  // there is none) join it, owned by it, and are closed.
  Acad::ErrorStatus addToDatabase();
  Acad::ErrorStatus setErased(bool erasing);

 private:
  struct Entry {
    AcDbObjectId id;
    std::unique_ptr<AcDbEntity> held;
  };
  // Adds entity to the owner's database, owned by the owner; open for write after.
  Acad::ErrorStatus addOwned(AcDbEntity* entity, AcDbObjectId& id);
  Acad::ErrorStatus link(AcDbEntity* entity);

  AcDbEntity* m_owner;
  std::vector<Entry> m_entries;
  Entry m_sequenceEnd;
};

}  // namespace trlvhost
