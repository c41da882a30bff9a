// The selection-set store and acedSSAdd, acedSSDel, acedSSLength, acedSSName, acedSSMemb and
// acedSSFree.
#include "ads/selection_sets.h"

#include <algorithm>
#include <map>

namespace trlvhost {
namespace {

struct Store {
  std::map<std::int64_t, AcDbObjectIdArray> sets;
  std::int64_t next = 1;
  AcDbObjectIdArray previous;
};

Store& store() {
  static Store instance;
  return instance;
}

AcDbObjectIdArray* membersOf(const std::int64_t* name) {
  if (name == nullptr || name[1] != kSelectionSetTag) return nullptr;
  auto it = store().sets.find(name[0]);
  return it == store().sets.end() ? nullptr : &it->second;
}

void addOnce(AcDbObjectIdArray& ids, AcDbObjectId id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void newSelectionSet(const AcDbObjectIdArray& ids, std::int64_t* name) {
  AcDbObjectIdArray members;
  for (AcDbObjectId id : ids) addOnce(members, id);
  std::int64_t number = store().next++;
  store().sets[number] = std::move(members);
  name[0] = number;
  name[1] = kSelectionSetTag;
}

const AcDbObjectIdArray* selectionSetMembers(const std::int64_t* name) { return membersOf(name); }

int openSelectionSetCount() { return static_cast<int>(store().sets.size()); }

void freeAllSelectionSets() {
  store().sets.clear();
  store().previous.clear();
}

const AcDbObjectIdArray& previousSelection() { return store().previous; }
void setPreviousSelection(const AcDbObjectIdArray& ids) { store().previous = ids; }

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
  AcDbObjectIdArray* members = trlvhost::membersOf(sname);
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
  if (trlvhost::membersOf(sname) == nullptr) return RTERROR;
  trlvhost::store().sets.erase(sname[0]);
  return RTNORM;
}
