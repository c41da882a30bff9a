// acdbEntGet and acdbEntGetX.
#include "ads/entity_list.h"
#include "ads/open_guard.h"

namespace {

// Gives null for a null or unknown name or an object that cannot be opened; otherwise the caller
// owns the list.
resbuf* listOf(const ads_name ent, const resbuf* apps) {
  AcDbObjectId id;
  if (ent == nullptr || acdbGetObjectId(id, ent) != Acad::eOk) return nullptr;
  trlvhost::OpenGuard<AcDbObject> obj;
  if (obj.open(id, AcDb::kForRead, true) != Acad::eOk) return nullptr;
  return trlvhost::objectList(*obj.get(), apps).release();
}

}  // namespace

resbuf* acdbEntGet(const ads_name ent) { return listOf(ent, nullptr); }

// The names in apps are matched as wildcards, ignoring case.
resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps) { return listOf(ent, apps); }
