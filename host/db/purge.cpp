// Purge: which of the given objects something in the drawing still uses. References are
// found in what every object files: its id groups and, for entities and layers, the names
// of layers (8), linetypes (6), text styles (7), blocks (2) and dimension styles (3).
#include <set>
#include <strings.h>

#include "db/database_store.h"
#include "db/open_protocol.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_lookup.h"

namespace {

struct NameRef {
  int code;
  AcDbObjectId trlvhost::StandardIds::*table;
};

constexpr NameRef kEntityNames[] = {
    {8, &trlvhost::StandardIds::layerTable},     {6, &trlvhost::StandardIds::linetypeTable},
    {7, &trlvhost::StandardIds::textStyleTable}, {2, &trlvhost::StandardIds::blockTable},
    {3, &trlvhost::StandardIds::dimStyleTable},
};

class References {
 public:
  explicit References(AcDbDatabase& db) : m_db(db) {}

  void scan(const AcDbObject& object) {
    trlvhost::ResbufDxfWriter writer(&m_db);
    if (object.dxfOut(&writer) != Acad::eOk) return;
    bool byName = AcDbEntity::cast(&object) != nullptr || AcDbLayerTableRecord::cast(&object) != nullptr;
    for (const resbuf* rb = writer.list(); rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 1001) addName(&trlvhost::StandardIds::regAppTable, rb->resval.rstring);
      if (acdbGroupCodeToType(rb->restype) == RTENAME && rb->restype != 330) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk) m_used.insert(id);
      }
      if (!byName) continue;
      for (const NameRef& ref : kEntityNames) {
        if (rb->restype == ref.code) addName(ref.table, rb->resval.rstring);
      }
    }
  }

  void addName(AcDbObjectId trlvhost::StandardIds::*table, const char* name) {
    AcDbObjectId id = trlvhost::findRecord(m_db.store().ids.*table, name);
    if (!id.isNull()) m_used.insert(id);
  }

  void add(AcDbObjectId id) { m_used.insert(id); }
  bool uses(AcDbObjectId id) const { return m_used.count(id) != 0; }

 private:
  AcDbDatabase& m_db;
  std::set<AcDbObjectId> m_used;
};

// Records every drawing keeps: layer 0, the three standard linetypes, the two spaces, the
// application ACAD and the current layer, linetype, text and dimension styles.
void addStandard(AcDbDatabase& db, References& refs) {
  using Ids = trlvhost::StandardIds;
  refs.addName(&Ids::layerTable, "0");
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) refs.addName(&Ids::linetypeTable, name);
  refs.addName(&Ids::regAppTable, "ACAD");
  refs.add(db.modelSpaceId());
  refs.add(db.paperSpaceId());
  for (AcDbObjectId current : {db.clayer(), db.celtype(), db.textstyle(), db.dimstyle()}) refs.add(current);
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& ids) {
  References refs(*this);
  addStandard(*this, refs);
  for (AcDbObjectId id : allObjectIds()) {
    if (id.isErased()) continue;
    trlvhost::ReadAccess access(id);
    if (access.object() != nullptr) refs.scan(*access.object());
  }
  std::erase_if(ids, [&](AcDbObjectId id) { return refs.uses(id); });
  return Acad::eOk;
}
