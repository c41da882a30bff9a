// The selection-set store and acedSSAdd, acedSSDel, acedSSLength, acedSSName, acedSSMemb and
// acedSSFree.
#include "ads/selection_sets.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/drawing_memory.h"

namespace trlvhost {
namespace {

// A set's members in the order they joined, with an index that tells a member in constant
// time (a command adds each entity it makes to its set).
class SelectionSet {
 public:
  const AcDbObjectIdArray& ids() const { return m_ids; }
  bool empty() const { return m_ids.empty(); }
  bool holds(AcDbObjectId id) const { return m_held.count(id) != 0; }
  // Nothing for a member already held.
  void add(AcDbObjectId id) {
    if (m_held.insert(id).second) m_ids.push_back(id);
  }
  // False for an id that is no member.
  bool remove(AcDbObjectId id) {
    if (m_held.erase(id) == 0) return false;
    m_ids.erase(std::find(m_ids.begin(), m_ids.end(), id));
    return true;
  }

 private:
  AcDbObjectIdArray m_ids;
  std::set<AcDbObjectId> m_held;
};

// The sets of one drawing; set numbers are the process's, so a name finds its drawing.
struct DrawingSets {
  std::map<std::int64_t, SelectionSet> sets;
  AcDbObjectIdArray previous;
};
using SetMemory = DrawingMemory<DrawingSets>;

std::int64_t nextSetNumber() {
  static std::int64_t next = 1;
  return next++;
}

struct SetPlace {
  const AcDbDatabase* db = nullptr;
  DrawingSets* holder = nullptr;
};

// The drawing whose sets hold name; no holder for a name that is no open set.
SetPlace placeOf(const std::int64_t* name) {
  SetPlace place;
  if (name == nullptr || name[1] != kSelectionSetTag) return place;
  SetMemory::forEach([&](const AcDbDatabase* db, DrawingSets& drawing) {
    if (drawing.sets.count(name[0]) != 0) place = {db, &drawing};
  });
  return place;
}

SelectionSet* membersOf(const std::int64_t* name) {
  SetPlace place = placeOf(name);
  return place.holder != nullptr ? &place.holder->sets[name[0]] : nullptr;
}

// The members of set name that id may join; null when name is no open set or id is of another
// drawing than the set's members. A set holds the entities of one drawing and ends with it: an
// empty set moves to the drawing of its first member.
SelectionSet* membersToJoin(const std::int64_t* name, AcDbObjectId id) {
  SetPlace place = placeOf(name);
  if (place.holder == nullptr) return nullptr;
  SelectionSet& members = place.holder->sets[name[0]];
  if (id.isNull() || id.database() == place.db) return &members;
  if (!members.empty()) return nullptr;
  place.holder->sets.erase(name[0]);
  return &SetMemory::of(id.database()).sets[name[0]];
}

}  // namespace

void newSelectionSet(const AcDbObjectIdArray& ids, std::int64_t* name) {
  SelectionSet members;
  for (AcDbObjectId id : ids) members.add(id);
  AcDbDatabase* db = members.empty() ? acdbCurDwg() : members.ids().front().database();
  std::int64_t number = nextSetNumber();
  SetMemory::of(db).sets[number] = std::move(members);
  name[0] = number;
  name[1] = kSelectionSetTag;
}

const AcDbObjectIdArray* selectionSetMembers(const std::int64_t* name) {
  const SelectionSet* set = membersOf(name);
  return set != nullptr ? &set->ids() : nullptr;
}

int openSelectionSetCount() {
  std::size_t open = 0;
  SetMemory::forEach([&](const AcDbDatabase*, DrawingSets& drawing) { open += drawing.sets.size(); });
  return static_cast<int>(open);
}

void freeAllSelectionSets() { SetMemory::forgetAll(); }

const AcDbObjectIdArray& previousSelection() { return SetMemory::of(acdbCurDwg()).previous; }
void setPreviousSelection(const AcDbObjectIdArray& ids) { SetMemory::of(acdbCurDwg()).previous = ids; }

}  // namespace trlvhost

namespace {

bool entityId(const ads_name ename, AcDbObjectId& id) {
  return ename != nullptr && acdbGetObjectId(id, ename) == Acad::eOk;
}

}  // namespace

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
  if (result == nullptr) return RTERROR;
  AcDbObjectId id;
  if (ename != nullptr && !entityId(ename, id)) return RTERROR;
  if (sname == nullptr) {
    trlvhost::newSelectionSet(id.isNull() ? AcDbObjectIdArray{} : AcDbObjectIdArray{id}, result);
    return RTNORM;
  }
  trlvhost::SelectionSet* members = trlvhost::membersToJoin(sname, id);
  if (members == nullptr) return RTERROR;
  if (!id.isNull()) members->add(id);
  result[0] = sname[0];
  result[1] = sname[1];
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  trlvhost::SelectionSet* members = trlvhost::membersOf(ss);
  AcDbObjectId id;
  if (members == nullptr || !entityId(ename, id)) return RTERROR;
  return members->remove(id) ? RTNORM : RTERROR;
}

int acedSSLength(const ads_name ss, std::int32_t* len) {
  const AcDbObjectIdArray* members = trlvhost::selectionSetMembers(ss);
  if (members == nullptr || len == nullptr) return RTERROR;
  *len = static_cast<std::int32_t>(members->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, std::int32_t i, ads_name entres) {
  const AcDbObjectIdArray* members = trlvhost::selectionSetMembers(ss);
  if (members == nullptr || entres == nullptr || i < 0 || static_cast<std::size_t>(i) >= members->size()) {
    return RTERROR;
  }
  ads_name name;
  acdbGetAdsName(name, (*members)[static_cast<std::size_t>(i)]);  // members are live ids
  entres[0] = name[0];
  entres[1] = name[1];
  return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  const trlvhost::SelectionSet* members = trlvhost::membersOf(ss);
  AcDbObjectId id;
  if (members == nullptr || !entityId(ename, id)) return RTERROR;
  return members->holds(id) ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name sname) {
  trlvhost::SetPlace place = trlvhost::placeOf(sname);
  if (place.holder == nullptr) return RTERROR;
  place.holder->sets.erase(sname[0]);
  return RTNORM;
}
