// acdbEntMod, acdbEntUpd and acdbEntDel.
#include <strings.h>

#include "ads/entity_list.h"
#include "ads/open_guard.h"
#include "db/resbuf_dxf_filer.h"
#include "db/xdata_store.h"

namespace {

// Every application a 1001 group of the list names is registered in db.
bool appsRegistered(const AcDbDatabase* db, const resbuf* list) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001 && !trlvhost::isRegisteredApp(db, rb->resval.rstring)) return false;
  }
  return true;
}

// A list with no type group passes, since there is nothing to contradict; otherwise the names must
// match, ignoring case, so "line" fits a LINE.
bool sameType(const resbuf* list, const AcDbObject& obj) {
  const resbuf* type = trlvhost::findGroup(list, 0);
  return type == nullptr || type->resval.rstring == nullptr ||
         strcasecmp(type->resval.rstring, trlvhost::typeNameOf(obj)) == 0;
}

bool isSubEntity(const AcDbObject* obj) {
  return AcDbVertex::cast(obj) != nullptr || AcDbAttribute::cast(obj) != nullptr ||
         AcDbSequenceEnd::cast(obj) != nullptr;
}

}  // namespace

int acdbEntMod(const resbuf* ent) {
  const resbuf* nameGroup = trlvhost::findGroup(ent, -1);
  AcDbObjectId id;
  if (nameGroup == nullptr || acdbGetObjectId(id, nameGroup->resval.rlname) != Acad::eOk) return RTERROR;
  // A number that is not finite would make the drawing one that no file can hold.
  if (trlvhost::firstNonFiniteGroup(ent)) return RTREJ;
  trlvhost::OpenGuard<AcDbObject> obj;
  if (obj.open(id, AcDb::kForWrite) != Acad::eOk) return RTERROR;
  AcDbDatabase* db = id.database();
  // These checks only read, so a list refused here leaves both the object and the layer table as
  // they were.
  if (!sameType(ent, *obj.get()) || !appsRegistered(db, ent)) return RTREJ;
  // This comes after the other checks because it may add a layer to the drawing.
  if (!trlvhost::ensureLayer(db, ent)) return RTREJ;
  // The open object is its own prototype, so the groups fall into the sections its class files.
  // The reader gets a bare pointer into this list, which therefore has to outlive it.
  ResbufPtr ordered = trlvhost::orderedForFiling(ent, *obj.get());
  trlvhost::ResbufDxfReader reader(ordered.get(), db);
  return obj->dxfIn(&reader) == Acad::eOk ? RTNORM : RTREJ;
}

int acdbEntUpd(const ads_name ent) {
  AcDbObjectId id;
  // The result tells only whether the name resolves to an object.
  return ent != nullptr && acdbGetObjectId(id, ent) == Acad::eOk ? RTNORM : RTERROR;
}

int acdbEntDel(const ads_name ent) {
  AcDbObjectId id;
  if (ent == nullptr || acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  trlvhost::OpenGuard<AcDbObject> obj;
  // Erased objects are opened too, because a second call on the same entity has to bring it back.
  if (obj.open(id, AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
  if (AcDbEntity::cast(obj.get()) == nullptr || isSubEntity(obj.get())) return RTREJ;
  // Erasing is a toggle: a live entity gets erase(true), an erased one erase(false).
  return obj->erase(!obj->isErased()) == Acad::eOk ? RTNORM : RTERROR;
}
