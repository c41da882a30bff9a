// The selection-set store and acedSSAdd, acedSSDel, acedSSLength, acedSSName, acedSSMemb and
// acedSSFree.
#include "ads/selection_sets.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/drawing_memory.h"

namespace trlvhost {
namespace {

// The sets of one drawing; set numbers are the process's, so a name finds its drawing.
struct DrawingSets {
  std::map<std::int64_t, AcDbObjectIdArray> sets;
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

AcDbObjectIdArray* membersOf(const std::int64_t* name) {
  SetPlace place = placeOf(name);
  return place.holder != nullptr ? &place.holder->sets[name[0]] : nullptr;
}

// The members of set name that id may join; null when name is no open set or id is of another
// drawing than the set's members. A set holds the entities of one drawing and ends with it: an
// empty set moves to the drawing of its first member.
AcDbObjectIdArray* membersToJoin(const std::int64_t* name, AcDbObjectId id) {
  SetPlace place = placeOf(name);
  if (place.holder == nullptr) return nullptr;
  AcDbObjectIdArray& members = place.holder->sets[name[0]];
  if (id.isNull() || id.database() == place.db) return &members;
  if (!members.empty()) return nullptr;
  place.holder->sets.erase(name[0]);
  return &SetMemory::of(id.database()).sets[name[0]];
}

void addOnce(AcDbObjectIdArray& ids, AcDbObjectId id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void newSelectionSet(const AcDbObjectIdArray& ids, std::int64_t* name) {
  AcDbObjectIdArray members;
  std::set<AcDbObjectId> seen;
  for (AcDbObjectId id : ids) {
    if (seen.insert(id).second) members.push_back(id);
  }
  AcDbDatabase* db = members.empty() ? acdbCurDwg() : members.front().database();
  std::int64_t number = nextSetNumber();
  SetMemory::of(db).sets[number] = std::move(members);
  name[0] = number;
  name[1] = kSelectionSetTag;
}

const AcDbObjectIdArray* selectionSetMembers(const std::int64_t* name) { return membersOf(name); }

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
  AcDbObjectIdArray* members = trlvhost::membersToJoin(sname, id);
  if (members == nullptr) return RTERROR;
  if (!id.isNull()) trlvhost::addOnce(*members, id);
  result[0] = sname[0];
  result[1] = sname[1];
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  AcDbObjectIdArray* members = trlvhost::membersOf(ss);
  AcDbObjectId id;
  if (members == nullptr || !entityId(ename, id)) return RTERROR;
  auto it = std::find(members->begin(), members->end(), id);
  if (it == members->end()) return RTERROR;
  members->erase(it);
  return RTNORM;
}

int acedSSLength(const ads_name ss, std::int32_t* len) {
  const AcDbObjectIdArray* members = trlvhost::membersOf(ss);
  if (members == nullptr || len == nullptr) return RTERROR;
  *len = static_cast<std::int32_t>(members->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, std::int32_t i, ads_name entres) {
  const AcDbObjectIdArray* members = trlvhost::membersOf(ss);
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
  const AcDbObjectIdArray* members = trlvhost::membersOf(ss);
  AcDbObjectId id;
  if (members == nullptr || !entityId(ename, id)) return RTERROR;
  return std::find(members->begin(), members->end(), id) != members->end() ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name sname) {
  trlvhost::SetPlace place = trlvhost::placeOf(sname);
  if (place.holder == nullptr) return RTERROR;
  place.holder->sets.erase(sname[0]);
  return RTNORM;
}
