// AcDbEntity: the properties every entity has and their DXF groups.
#include <strings.h>

#include "db/database_store.h"
#include "db/dxf_groups_dwg.h"
#include "db/entity_rules.h"
#include "db/true_color.h"
#include "db/open_protocol.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_lookup.h"
#include "rx/host_class.h"

// Keeps the properties shared by entities: layer, linetype, colour, linetype scale, lineweight and
// visibility. Layer and linetype are each held as a name plus a record id; the name serves while
// the entity has no database, and resolveSymbolReferences turns it into an id once there is one.
// Setters check a value before storing it. The DXF methods are the one description of the stored
// form, since the DWG methods go through them, and dxfInFields hands the first group it does not
// know back to the derived class.
TRLV_HOST_CLASS(AcDbEntity, AcDbObject, "", nullptr)

namespace {

constexpr AcDb::LineWeight kLineWeights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015,
    AcDb::kLnWt018, AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035,
    AcDb::kLnWt040, AcDb::kLnWt050, AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070,
    AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100, AcDb::kLnWt106, AcDb::kLnWt120,
    AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211, AcDb::kLnWtByLayer,
    AcDb::kLnWtByBlock, AcDb::kLnWtByLwDefault,
};

bool isValidColor(int color) { return color >= 0 && color <= AcDb::kColorByLayer; }

// The member pointer picks which standard table to return, and a null database gives a null id, so
// callers need no check of their own.
AcDbObjectId tableOf(const AcDbDatabase* db, AcDbObjectId trlvhost::StandardIds::*table) {
  return db == nullptr ? AcDbObjectId() : db->store().ids.*table;
}

}  // namespace

namespace trlvhost {

// Membership is exact: 25 is accepted, but 26 is not rounded to a neighbour.
bool isValidLineWeight(int weight) {
  for (AcDb::LineWeight w : kLineWeights) {
    if (w == weight) return true;
  }
  return false;
}

}  // namespace trlvhost

namespace {

// The names every entity starts with, pooled once: a drawing makes many entities.
const trlvhost::PooledName& defaultLayerName() {
  // A function-local static is built on first use, so an entity constructed during static
  // initialisation elsewhere still finds it ready.
  static const trlvhost::PooledName name("0");
  return name;
}
const trlvhost::PooledName& defaultLinetypeName() {
  static const trlvhost::PooledName name("BYLAYER");
  return name;
}

}  // namespace

// Only the names are set here; the ids wait until the entity belongs to a database.
AcDbEntity::AcDbEntity() : m_layer(defaultLayerName()), m_linetype(defaultLinetypeName()) {}

const char* AcDbEntity::layer() const {
  assertReadEnabled();
  // The record's current name wins over the stored one, so a renamed layer shows its new name; the
  // stored name serves when the id gives none.
  const char* name = trlvhost::recordName(m_layerId);
  return name != nullptr ? name : m_layer.c_str();
}

AcDbObjectId AcDbEntity::layerId() const {
  assertReadEnabled();
  if (!m_layerId.isNull()) return m_layerId;
  // The id found by name is returned but not stored, as this method is const;
  // resolveSymbolReferences is what stores it.
  return trlvhost::findRecord(tableOf(database(), &trlvhost::StandardIds::layerTable), m_layer.c_str());
}

Acad::ErrorStatus AcDbEntity::setLayer(const char* newLayer, bool /*doSubents*/) {
  assertWriteEnabled();
  if (newLayer == nullptr || *newLayer == '\0') return Acad::eInvalidInput;
  // With a database the layer must already exist, and a missing one leaves the entity unchanged.
  // Without one, any non-empty name is accepted and looked up later.
  if (database() != nullptr) {
    AcDbObjectId id = trlvhost::findRecord(database()->store().ids.layerTable, newLayer);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLayer(id);
  }
  m_layer = newLayer;
  // An old id left here would make layer() go on reporting the previous layer's name.
  m_layerId = AcDbObjectId();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newLayer, bool /*doSubents*/) {
  assertWriteEnabled();
  const char* name = trlvhost::recordName(newLayer);
  // Having a name is not enough, since other symbol records have names too; the record must be a
  // layer. The name is then stored as the record spells it.
  if (name == nullptr || !trlvhost::peek<AcDbLayerTableRecord>(newLayer)) return Acad::eInvalidInput;
  m_layer = name;
  m_layerId = newLayer;
  return Acad::eOk;
}

std::uint16_t AcDbEntity::colorIndex() const {
  assertReadEnabled();
  return m_color;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(std::uint16_t color, bool /*doSubents*/) {
  assertWriteEnabled();
  if (!isValidColor(color)) return Acad::eInvalidInput;
  m_color = color;
  // An index replaces any true colour, so color() and the DXF output do not go on using the old
  // one.
  m_trueColor.reset();
  return Acad::eOk;
}

AcCmColor AcDbEntity::color() const {
  assertReadEnabled();
  return trlvhost::colorOf(m_color, m_trueColor);
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents) {
  // Colours given other than by RGB take the index route, which also clears the true colour. An
  // RGB colour leaves m_color as it was, so both values can be held and written together.
  if (color.colorMethod() != AcCmColor::kByColor) return setColorIndex(color.colorIndex(), doSubents);
  assertWriteEnabled();
  m_trueColor = trlvhost::trueColorOf(color);
  return Acad::eOk;
}

const char* AcDbEntity::linetype() const {
  assertReadEnabled();
  const char* name = trlvhost::recordName(m_linetypeId);
  return name != nullptr ? name : m_linetype.c_str();
}

Acad::ErrorStatus AcDbEntity::setLinetype(const char* newLinetype, bool /*doSubents*/) {
  assertWriteEnabled();
  if (newLinetype == nullptr || *newLinetype == '\0') return Acad::eInvalidInput;
  // Stays null without a database, which also drops any id left from an earlier linetype.
  AcDbObjectId id;
  if (database() != nullptr) {
    id = trlvhost::findRecord(database()->store().ids.linetypeTable, newLinetype);
    if (id.isNull()) return Acad::eKeyNotFound;
  }
  m_linetype = newLinetype;
  m_linetypeId = id;
  return Acad::eOk;
}

double AcDbEntity::linetypeScale() const {
  assertReadEnabled();
  return m_linetypeScale;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool /*doSubents*/) {
  assertWriteEnabled();
  // Written as a negated comparison so that NaN is refused along with zero and negative scales;
  // scale <= 0.0 would let NaN through.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  m_linetypeScale = scale;
  return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
  assertReadEnabled();
  return m_lineWeight;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool /*doSubents*/) {
  assertWriteEnabled();
  if (!trlvhost::isValidLineWeight(weight)) return Acad::eInvalidInput;
  m_lineWeight = weight;
  return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
  assertReadEnabled();
  return m_invisible ? AcDb::kInvisible : AcDb::kVisible;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visible, bool /*doSubents*/) {
  assertWriteEnabled();
  if (visible != AcDb::kVisible && visible != AcDb::kInvisible) return Acad::eInvalidInput;
  m_invisible = visible == AcDb::kInvisible;
  return Acad::eOk;
}

// Names are copied when the source lives in another database (or in none).
Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* source, bool /*doSubents*/) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eInvalidInput;
  source->assertReadEnabled();
  // Ids mean something only within their own database, so they are copied only when both entities
  // share one; two entities without a database count as sharing.
  bool sameDb = source->database() == database();
  // The accessor is used rather than the member so that the layer's current name is copied, even
  // if it was renamed after the source stored it.
  m_layer = source->layer();
  m_layerId = sameDb ? source->m_layerId : AcDbObjectId();
  m_linetype = source->linetype();
  m_linetypeId = sameDb ? source->m_linetypeId : AcDbObjectId();
  m_color = source->m_color;
  m_trueColor = source->m_trueColor;
  m_linetypeScale = source->m_linetypeScale;
  m_lineWeight = source->m_lineWeight;
  m_invisible = source->m_invisible;
  // Finds this database's own records for names copied from elsewhere. A layer "WALLS" that does
  // not exist here leaves the id null and keeps the name.
  resolveSymbolReferences();
  return Acad::eOk;
}

void AcDbEntity::resolveSymbolReferences() {
  AcDbDatabase* db = database();
  if (db == nullptr) return;
  // An id from another database is looked up again by name, while one that already belongs here is
  // kept, so repeated calls do no harm.
  if (m_layerId.isNull() || m_layerId.database() != db) {
    m_layerId = trlvhost::findRecord(db->store().ids.layerTable, m_layer.c_str());
  }
  if (m_linetypeId.isNull() || m_linetypeId.database() != db) {
    m_linetypeId = trlvhost::findRecord(db->store().ids.linetypeTable, m_linetype.c_str());
  }
}

Acad::ErrorStatus AcDbEntity::highlight() {
  // Highlighting is a display state: it needs no write access and is not among the groups written
  // out.
  m_highlighted = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() {
  m_highlighted = false;
  return Acad::eOk;
}

bool AcDbEntity::isHighlighted() const { return m_highlighted; }

// The base class has no geometry to move, so a derived class must override this to be
// transformable.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& /*xform*/) {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& /*extents*/) const {
  // Callers take this as having no box; noteExtentsOf then leaves the drawing extents alone.
  return Acad::eInvalidInput;
}

bool AcDbEntity::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }

bool AcGiWorldGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                    const AcGePoint3d& end) {
  AcGeCircArc3d arc(start, point, end);
  // Three points on one line define no circle, so they are drawn as straight segments instead.
  if (!arc.isValid()) {
    const AcGePoint3d points[3] = {start, point, end};
    return polyline(3, points);
  }
  // The arc is passed on as a centre, a start vector from that centre and a sweep, which is the
  // end angle minus the start angle.
  return circularArc(arc.center(), arc.radius(), arc.normal(), start - arc.center(),
                     arc.endAng() - arc.startAng());
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  return trlvhost::dwgOutThroughDxf(*this, filer);
}

// A DWG record holds every group of the entity: one without a true colour files no 420
// group, so an entity read back over (an undo) loses the true colour it had taken since.
Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  m_trueColor.reset();
  return trlvhost::dwgInThroughDxf(*this, filer);
}

// Groups at their defaults are left out, as DXF files do (a complete filer gets them all);
// layer (8) is always written.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbEntity");
  AcDbDatabase* db = database();
  // The null test matters because a null owner would equal a null paper space id and mark an
  // unowned entity as being in paper space.
  if (db != nullptr && !ownerId().isNull() && ownerId() == db->store().ids.paperSpace) {
    filer->writeInt16(67, 1);
  }
  bool all = trlvhost::writesEveryGroup(filer);
  filer->writeString(8, layer());
  if (all || strcasecmp(linetype(), "BYLAYER") != 0) filer->writeString(6, linetype());
  // For example, colour 1 is written as group 62, while a ByLayer colour appears only for a filer
  // that wants every group.
  if (all || m_color != AcDb::kColorByLayer) filer->writeInt16(62, static_cast<std::int16_t>(m_color));
  if (m_trueColor) filer->writeInt32(trlvhost::kTrueColorCode, trlvhost::trueColorGroup(*m_trueColor));
  if (all || m_lineWeight != AcDb::kLnWtByLayer) {
    filer->writeInt16(370, static_cast<std::int16_t>(m_lineWeight));
  }
  // Exact: only a scale never set is left out.
  if (all || m_linetypeScale != 1.0) filer->writeDouble(48, m_linetypeScale);
  if (all || m_invisible) filer->writeInt16(60, m_invisible ? 1 : 0);
  // The writes above are not checked one by one; the filer's status reports their outcome here.
  return filer->filerStatus();
}

// The subclass marker is optional (entity API lists have none); the common groups may come
// in any order and end at the first group of the entity's own class.
Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbEntity");  // optional marker, consumed when present
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    switch (rb.restype) {
      case 8:
        if (rb.resval.rstring == nullptr || *rb.resval.rstring == '\0') return Acad::eInvalidInput;
        m_layer = rb.resval.rstring;
        // Clearing the id makes resolveSymbolReferences look up the name just read; otherwise it
        // would keep the old id, and layer() would return the old name.
        m_layerId = AcDbObjectId();
        break;
      case 6:
        if (rb.resval.rstring == nullptr || *rb.resval.rstring == '\0') return Acad::eInvalidInput;
        m_linetype = rb.resval.rstring;
        m_linetypeId = AcDbObjectId();
        break;
      case 62:
        // Tested before the narrowing cast, which would turn -1 into 65535.
        if (!isValidColor(rb.resval.rint)) return Acad::eInvalidInput;
        m_color = static_cast<std::uint16_t>(rb.resval.rint);
        break;
      case trlvhost::kTrueColorCode:
        m_trueColor = trlvhost::trueColorOf(rb.resval.rlong);
        break;
      case 370:
        if (!trlvhost::isValidLineWeight(rb.resval.rint)) return Acad::eInvalidInput;
        m_lineWeight = static_cast<AcDb::LineWeight>(rb.resval.rint);
        break;
      case 48:
        if (!(rb.resval.rreal > 0.0)) return Acad::eInvalidInput;
        m_linetypeScale = rb.resval.rreal;
        break;
      case 60:
        m_invisible = rb.resval.rint != 0;
        break;
      case 67:   // the space follows from the owner
      case 410:  // the layout name, likewise
        break;
      default:
        // This return skips the call after the loop, so the names are resolved here as well.
        resolveSymbolReferences();
        // The group already read belongs to the derived class and must be put back, or that class
        // would miss its first group.
        return filer->pushBackItem();
    }
  }
  resolveSymbolReferences();
  // Running out of groups is the normal end for an entity with nothing further; other errors are
  // passed on.
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
