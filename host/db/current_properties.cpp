// The database's current properties for new entities, and its drawing extents.
#include "db/database_store.h"
#include "db/entity_rules.h"
#include "db/database_events.h"
#include "db/open_protocol.h"
#include "db/symbol_lookup.h"

namespace {

// The extents of a drawing with nothing in it, as the platform reports them.
constexpr double kNoExtents = 1e20;

// Looks the variable up with at(), so a name the header lacks is an error and is not added
// silently.
const trlvhost::HeaderValue& value(const AcDbDatabase& db, const char* name) {
  return db.store().header.values.at(name);
}

trlvhost::HeaderValue& value(AcDbDatabase& db, const char* name) {
  return db.store().header.values.at(name);
}

// A record of the table for a current property; eInvalidInput for anything else.
Acad::ErrorStatus setCurrentRecord(AcDbDatabase& db, const char* name, AcDbObjectId record,
                                   AcDbObjectId table) {
  const auto* owner = trlvhost::peek<AcDbSymbolTable>(table);
  // The record must be live and belong to this database. The search below then ties it to the
  // right table: a linetype's id offered as the current layer gets past this line but is not among
  // the layer records.
  if (owner == nullptr || record.isErased() || record.database() != &db) return Acad::eInvalidInput;
  bool found = false;
  for (AcDbObjectId id : owner->recordIds()) found = found || id == record;
  if (!found) return Acad::eInvalidInput;
  // Written only after every check, so a refused record leaves the current one in place.
  value(db, name).record = record;
  return Acad::eOk;
}

}  // namespace

AcDbObjectId AcDbDatabase::currentSpaceId() const {
  // The "or" binds before the "?": model space is current with TILEMODE on, and also with it off
  // while layoutModelSpace is set. Otherwise it is paper space.
  return tilemode() || m_store->layoutModelSpace ? modelSpaceId() : paperSpaceId();
}

AcDbObjectId AcDbDatabase::clayer() const { return value(*this, "CLAYER").record; }

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer) {
  return setCurrentRecord(*this, "CLAYER", layer, layerTableId());
}

AcDbObjectId AcDbDatabase::celtype() const { return value(*this, "CELTYPE").record; }

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetype) {
  return setCurrentRecord(*this, "CELTYPE", linetype, linetypeTableId());
}

std::uint16_t AcDbDatabase::cecolor() const {
  return static_cast<std::uint16_t>(value(*this, "CECOLOR").integer);
}

Acad::ErrorStatus AcDbDatabase::setCecolor(std::uint16_t color) {
  if (color > AcDb::kColorByLayer) return Acad::eInvalidInput;
  value(*this, "CECOLOR").integer = static_cast<std::int16_t>(color);
  return Acad::eOk;
}

AcDb::LineWeight AcDbDatabase::celweight() const {
  return static_cast<AcDb::LineWeight>(value(*this, "CELWEIGHT").integer);
}

Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight) {
  if (!trlvhost::isValidLineWeight(weight)) return Acad::eInvalidInput;
  value(*this, "CELWEIGHT").integer = static_cast<std::int16_t>(weight);
  return Acad::eOk;
}

AcDbObjectId AcDbDatabase::textstyle() const { return value(*this, "TEXTSTYLE").record; }

AcDbObjectId AcDbDatabase::dimstyle() const { return value(*this, "DIMSTYLE").record; }

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId style) {
  return setCurrentRecord(*this, "DIMSTYLE", style, dimStyleTableId());
}

double AcDbDatabase::elevation() const { return value(*this, "ELEVATION").real; }

Acad::ErrorStatus AcDbDatabase::setElevation(double elevation) {
  value(*this, "ELEVATION").real = elevation;
  return Acad::eOk;
}

bool AcDbDatabase::tilemode() const { return value(*this, "TILEMODE").integer != 0; }

Acad::ErrorStatus AcDbDatabase::setTilemode(bool tiled) {
  value(*this, "TILEMODE").integer = tiled ? 1 : 0;
  return Acad::eOk;
}

AcGePoint3d AcDbDatabase::extmin() const {
  const AcDbExtents& box = m_store->extents;
  // An empty box gives a minimum of 1e20 and a maximum of -1e20. A minimum above the maximum thus
  // means that there are no extents, which ZOOM tests with lo.x <= hi.x before it uses them.
  return box.isEmpty() ? AcGePoint3d(kNoExtents, kNoExtents, kNoExtents) : box.minPoint();
}

AcGePoint3d AcDbDatabase::extmax() const {
  const AcDbExtents& box = m_store->extents;
  return box.isEmpty() ? AcGePoint3d(-kNoExtents, -kNoExtents, -kNoExtents) : box.maxPoint();
}

// Recomputes the extents from the entities of model and paper space that are not erased.
Acad::ErrorStatus AcDbDatabase::updateExt(bool /*bExact*/) {
  m_store->extentsDeferred = false;
  // Starting from an empty box lets the extents shrink when entities at the edge were erased or
  // moved inward.
  m_store->extents = AcDbExtents();
  for (AcDbObjectId space : {modelSpaceId(), paperSpaceId()}) {
    const auto* block = trlvhost::peek<AcDbBlockTableRecord>(space);
    if (block == nullptr) continue;
    for (AcDbObjectId id : block->entityIds()) {
      // The access lasts for one turn of the loop, one entity at a time. An id that gives no
      // object is passed over.
      trlvhost::ReadAccess access(id);
      if (access.object() != nullptr) trlvhost::noteExtentsOf(*m_store, *access.object());
    }
  }
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  // The defaults come from the database given, else the entity's own, else the working one; with
  // none of them the entity is left as it is.
  if (db == nullptr) db = database();
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  assertWriteEnabled();
  const char* layerName = trlvhost::recordName(db->clayer());
  const char* linetypeName = trlvhost::recordName(db->celtype());
  // A name that cannot be found leaves the entity's former layer name, and likewise its linetype
  // name below.
  if (layerName != nullptr) m_layer = layerName;
  // An id means something only within its own database. For an entity not yet in one, database()
  // is null, so its defaults come from elsewhere: the layer and linetype ids are set to null and
  // the names alone carry the choice.
  m_layerId = db == database() ? db->clayer() : AcDbObjectId();
  if (linetypeName != nullptr) m_linetype = linetypeName;
  m_linetypeId = db == database() ? db->celtype() : AcDbObjectId();
  m_color = db->cecolor();
  m_lineWeight = db->celweight();
  m_linetypeScale = value(*db, "CELTSCALE").real;
}
