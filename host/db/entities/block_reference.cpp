// INSERT: a block placed by position, scale, rotation and normal, owning its attributes.
#include <array>
#include <cmath>

#include "db/entities/entity_common.h"
#include "db/entities/entity_draw.h"
#include "db/entities/entity_geometry.h"
#include "db/entities/sub_entity_list.h"
#include "db/entities/text_fields.h"
#include "rx/host_class.h"

// Places a block by name and keeps the attributes attached to that placement. The definition is
// looked up by name whenever it is needed, and blockTransform combines its base point with the
// stored placement for drawing and for transformBy. Attributes live in a SubEntityList, to which
// appending, erasing, transforming and adding to the database are passed on. DXF reading and
// writing share the same field and scale tables, so a code changed there changes both directions.
TRLV_HOST_CONCRETE_CLASS(AcDbBlockReference, AcDbEntity, "INSERT")

namespace {
using trlvhost::InsertData;
using trlvhost::PointSpace;

struct ScaleRow {
  int code;
  double AcGeScale3d::*factor;
};
// Used by both readInsertGroup and dxfOutFields, so the factors are read and written under the
// same codes.
constexpr ScaleRow kScaleRows[] = {{41, &AcGeScale3d::sx}, {42, &AcGeScale3d::sy}, {43, &AcGeScale3d::sz}};

// dxfOutFields splits this table after the second entry to put the scale factors between position
// and rotation; keep the name and position first.
const std::array<trlvhost::DxfField<InsertData>, 4> kInsertFields{{
    {2, &InsertData::blockName},
    {10, &InsertData::position, PointSpace::kOcs},
    {50, &InsertData::rotation},
    {210, &InsertData::normal},
}};

// Scale factors, and the array groups of MINSERT that a single INSERT ignores.
Acad::ErrorStatus readInsertGroup(const resbuf& item, InsertData& data) {
  for (const ScaleRow& row : kScaleRows) {
    if (row.code != item.restype) continue;
    data.scale.*row.factor = item.resval.rreal;
    return Acad::eOk;
  }
  // These groups are accepted but not stored; dxfOutFields works out 66 again from the attribute
  // count.
  return trlvhost::isOneOf(item.restype, {66, 70, 71, 44, 45}) ? Acad::eOk : Acad::eNotHandled;
}

bool hasZeroFactor(const AcGeScale3d& scale) {
  return scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0;  // exact: only zero collapses
}

AcGeMatrix3d scaling(const AcGeScale3d& scale) {
  // Only the diagonal is set; the other elements keep the values of the default identity matrix.
  AcGeMatrix3d m;
  m(0, 0) = scale.sx;
  m(1, 1) = scale.sy;
  m(2, 2) = scale.sz;
  return m;
}

// The relative tolerance of the perpendicular test of a transformed block's axes.
bool axesPerpendicular(const AcGeVector3d& x, const AcGeVector3d& y) {
  // Compares the cosine of the angle with the tolerance, multiplied out so that an axis of zero
  // length causes no division.
  return std::fabs(x.dotProduct(y)) <= trlvhost::kUniformScaleTolerance * x.length() * y.length();
}

double signOf(double value) { return value < 0.0 ? -1.0 : 1.0; }

// The block's base point; the origin for a block that is missing or cannot be read now.
AcGePoint3d baseOf(AcDbObjectId block) {
  AcDbBlockTableRecord* record = nullptr;
  if (block.isNull() || acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) {
    return AcGePoint3d::kOrigin;
  }
  AcGePoint3d base = record->origin();
  record->close();
  return base;
}

}  // namespace

AcDbBlockReference::AcDbBlockReference()
    : m_attributes(std::make_unique<trlvhost::SubEntityList>(this)) {}

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : AcDbBlockReference() {
  // The delegated constructor has already made the attribute list. Only the block's name is kept,
  // not its id.
  m_data.position = position;
  m_data.blockName = trlvhost::recordNameOf(blockTableRecord);
}

AcDbBlockReference::~AcDbBlockReference() = default;

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
  // A reference not yet in a database looks its block up in the working database; with neither,
  // the answer is the null id.
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  // A block that is missing answers the null id.
  (void)table->getAt(m_data.blockName.c_str(), id);
  table->close();
  return id;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block) {
  std::string name = trlvhost::recordNameOf(block);
  if (name.empty()) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_data.blockName, name);
}

Acad::ErrorStatus AcDbBlockReference::setBlockName(const char* name) {
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  return trlvhost::setField(this, m_data.blockName, std::string(name));
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_data.position, position);
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  if (hasZeroFactor(scale)) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_data.scale, scale);
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  return trlvhost::setField(this, m_data.rotation, angle);
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  // Applied from right to left. With base point (1,0,0), scale 2, rotation 90 degrees, normal Z
  // and position (10,0,0), the block point (3,0,0) becomes (2,0,0), then (4,0,0), then (0,4,0),
  // and lands at (10,4,0).
  return AcGeMatrix3d::translation(m_data.position - AcGePoint3d::kOrigin) *
         AcGeMatrix3d::planeToWorld(m_data.normal) *
         AcGeMatrix3d::rotation(m_data.rotation, AcGeVector3d::kZAxis) * scaling(m_data.scale) *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - baseOf(blockTableRecord()));
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
  return appendSubEntity(attribute, nullptr);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
  return appendSubEntity(attribute, &id);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
  // Made with new and handed to the caller, who has to delete it.
  auto* iterator = new AcDbObjectIterator(m_attributes->ids(false));
  iterator->setPending(m_attributes->held());
  return iterator;
}

int AcDbBlockReference::numAttributes() const { return static_cast<int>(m_attributes->size()); }

Acad::ErrorStatus AcDbBlockReference::appendSubEntity(AcDbEntity* sub, AcDbObjectId* id) {
  // Tested before the write check, so an entity of the wrong class is refused without touching the
  // list.
  if (!takesSubEntity(sub)) return Acad::eInvalidInput;
  assertWriteEnabled();
  return m_attributes->append(sub, id);
}

Acad::ErrorStatus AcDbBlockReference::setSequenceEnd(AcDbSequenceEnd* seqend) {
  assertWriteEnabled();
  return m_attributes->setSequenceEnd(seqend);
}

// Without attributes an INSERT has no SEQEND.
AcDbObjectIdArray AcDbBlockReference::subEntityIds() const {
  return m_attributes->size() == 0 ? AcDbObjectIdArray{} : m_attributes->ids(true);
}

AcDbObjectId AcDbBlockReference::sequenceEndId() const { return m_attributes->sequenceEndId(); }

bool AcDbBlockReference::takesSubEntity(const AcDbEntity* sub) const {
  return AcDbAttribute::cast(sub) != nullptr;
}

// The new block transform, taken apart again into position, normal, rotation and scales.
Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeMatrix3d moved = xform * blockTransform();
  AcGeVector3d x = trlvhost::transformedAxis(moved, 0), y = trlvhost::transformedAxis(moved, 1),
               z = trlvhost::transformedAxis(moved, 2);
  // Position, rotation and three factors cannot express a skew. A block turned 45 degrees and then
  // stretched by 2 along world X gets axes whose cosine is -0.6, so it is refused before anything
  // changes.
  if (!axesPerpendicular(x, y) || !axesPerpendicular(y, z) || !axesPerpendicular(x, z))
    return Acad::eNotApplicable;
  // Worked out in a copy, so that a failing attribute leaves this reference's own placement as it
  // was.
  InsertData data = m_data;
  data.normal = trlvhost::transformedNormal(m_data.normal, xform);
  // Taken from the old position, not from the translation of moved, which also contains the base
  // point offset.
  data.position = xform * m_data.position;
  data.rotation = trlvhost::ocsAngle(x, data.normal);
  data.scale.sx = x.length();
  // Lengths lose the sign, so a mirror is put into the y factor. Negating world X on an unrotated
  // unit block whose normal stays +Z gives x = (-1,0,0) and y = (0,1,0); their cross product
  // points to -Z, so sy is -1 and the rotation is 180 degrees.
  data.scale.sy = y.length() * signOf(x.crossProduct(y).dotProduct(data.normal));
  data.scale.sz = z.length() * signOf(z.dotProduct(data.normal));
  Acad::ErrorStatus es = m_attributes->forEachForWrite(
      [&](AcDbEntity& attribute) { return attribute.transformBy(xform); });
  if (es != Acad::eOk) return es;
  m_data = data;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::extentsByDrawing(*this, extents);
}

bool AcDbBlockReference::worldDraw(AcGiWorldDraw* mode) {
  // Block entities are drawn through the block transform, but attributes are drawn as they are:
  // transformBy moves them along with the reference, so the transform must not be applied to them
  // again.
  trlvhost::drawBlockEntities(blockTableRecord(), blockTransform(), *mode);
  // An attribute that cannot be opened is left out of the picture.
  (void)m_attributes->forEach(
      [&](const AcDbEntity& attribute) { const_cast<AcDbEntity&>(attribute).worldDraw(mode); });
  return true;
}

Acad::ErrorStatus AcDbBlockReference::hostAddedToDatabase() {
  return m_attributes->size() == 0 ? Acad::eOk : m_attributes->addToDatabase();
}

Acad::ErrorStatus AcDbBlockReference::subErase(bool erasing) {
  // The attributes follow the reference both ways, erased with it and restored when erasing is
  // false.
  return m_attributes->setErased(erasing);
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](InsertData& d) {
        // Reset first, so that factors absent from the input take their defaults instead of
        // keeping the values held before.
        d.scale = AcGeScale3d();
        Acad::ErrorStatus es = trlvhost::readOcsSection(
            filer, "AcDbBlockReference", std::span(kInsertFields), d,
            [&](const resbuf& item) { return readInsertGroup(item, d); });
        if (es != Acad::eOk) return es;
        // Checked after the whole section, because the groups may come in any order. A zero factor
        // is refused here as in setScaleFactors.
        if (d.blockName.empty() || hasZeroFactor(d.scale)) return Acad::eInvalidInput;
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbBlockReference");
  if (es == Acad::eOk && m_attributes->size() > 0) es = filer->writeInt16(66, 1);
  // The position is held in world coordinates but filed in the plane of the normal; the frame
  // converts it on writing.
  trlvhost::OcsFrame frame(m_data.normal);
  auto fields = std::span(kInsertFields);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, fields.first(2), m_data, &frame);
  // Gives the code order 2, 10, 41, 42, 43, 50, 210.
  for (const ScaleRow& row : kScaleRows)
    if (es == Acad::eOk) es = filer->writeDouble(row.code, m_data.scale.*row.factor);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, fields.subspan(2), m_data, &frame);
  return es;
}
