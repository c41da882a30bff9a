// DIMENSION: rotated, aligned and two-line angular dimensions. Their picture is the "*D"
// block they name; their points and text are what the dimension commands measure from.
#include <array>
#include <cstring>

#include "db/entities/entity_common.h"
#include "db/entities/entity_draw.h"
#include "db/entities/entity_geometry.h"
#include "db/entities/text_fields.h"
#include "rx/host_class.h"

// Keeps all dimension kinds in one DimensionData and lets the base class do the common work: name
// lookups, transforms, extents, drawing and the shared DXF section. A kind adds its own section
// through dxfInKind and dxfOutKind, called after the shared one, and its number through kindType.
// The block and style are stored by name and looked up at each request. Points are held in WCS;
// two of them are filed in the OCS, so reading converts them only after both sections and the
// normal are known. The kinds reuse the same point fields with different meanings.
TRLV_HOST_CLASS(AcDbDimension, AcDbEntity, "", nullptr)
TRLV_HOST_CONCRETE_CLASS(AcDbAlignedDimension, AcDbDimension, "DIMENSION")
TRLV_HOST_CONCRETE_CLASS(AcDbRotatedDimension, AcDbAlignedDimension, "DIMENSION")
TRLV_HOST_CONCRETE_CLASS(AcDb2LineAngularDimension, AcDbDimension, "DIMENSION")

namespace {
using trlvhost::DimensionData;
using trlvhost::DxfField;
using trlvhost::PointSpace;

// The low three bits of the type hold the kind; the bits above them are kept as they are on
// reading and writing.
constexpr std::int16_t kDimKindMask = 7;

// These four tests tell a set value from zero for the optional groups 71, 72, 41 and 51 of
// kDimFields.
bool hasAttachment(const DimensionData& d) { return d.attachment != 0; }
bool hasLineSpacingStyle(const DimensionData& d) { return d.lineSpacingStyle != 0; }
bool hasLineSpacingFactor(const DimensionData& d) { return d.lineSpacingFactor != 0.0; }
bool hasHorizontalRotation(const DimensionData& d) { return d.horizontalRotation != 0.0; }

// Only the text point is marked as OCS; the definition point in group 10 is filed in WCS, as it is
// stored.
const DxfField<DimensionData> kDimFields[] = {
    {2, &DimensionData::blockName},   {10, &DimensionData::defPoint},
    {11, &DimensionData::textPosition, PointSpace::kOcs},
    {70, &DimensionData::type},
    {71, &DimensionData::attachment, PointSpace::kAsFiled, hasAttachment},
    {72, &DimensionData::lineSpacingStyle, PointSpace::kAsFiled, hasLineSpacingStyle},
    {41, &DimensionData::lineSpacingFactor, PointSpace::kAsFiled, hasLineSpacingFactor},
    {42, &DimensionData::measurement},
    {1, &DimensionData::textOverride}, {53, &DimensionData::textRotation},
    {51, &DimensionData::horizontalRotation, PointSpace::kAsFiled, hasHorizontalRotation},
    {210, &DimensionData::normal},    {3, &DimensionData::styleName},
};
const DxfField<DimensionData> kAlignedFields[] = {
    {13, &DimensionData::xLine1},
    {14, &DimensionData::xLine2},
    {52, &DimensionData::oblique},
};
// The aligned fields plus group 50, the angle; both kinds file under the same section name, so the
// class picks the table.
const DxfField<DimensionData> kRotatedFields[] = {
    {13, &DimensionData::xLine1},
    {14, &DimensionData::xLine2},
    {50, &DimensionData::rotation},
    {52, &DimensionData::oblique},
};
// The second line of the angle runs from group 15 to the definition point, group 10 of the shared
// section, which is why that end is absent here.
const DxfField<DimensionData> kAngularFields[] = {
    {13, &DimensionData::xLine1},
    {14, &DimensionData::xLine2},
    {15, &DimensionData::point15},
    {16, &DimensionData::arcPoint, PointSpace::kOcs},
};
// The points of every kind that are filed in the OCS, converted once all sections are read.
const DxfField<DimensionData> kOcsPoints[] = {
    {11, &DimensionData::textPosition, PointSpace::kOcs},
    {16, &DimensionData::arcPoint, PointSpace::kOcs},
};

// The arc points 15 and 16 that lists of linear dimensions carry although only angular ones
// use them. Other groups the host does not model are left to the file's reader, which keeps
// them.
Acad::ErrorStatus skipDimensionGroup(const resbuf& item) {
  return trlvhost::isOneOf(item.restype, {15, 16}) ? Acad::eOk : Acad::eNotHandled;
}

// Every point a dimension keeps, for moving them together.
std::array<AcGePoint3d*, 6> pointsOf(DimensionData& d) {
  // The pointers aim into d itself, so they are valid only as long as d is, and writing through
  // them changes d. A new point field has to be added here to move with the dimension.
  return {&d.defPoint, &d.textPosition, &d.xLine1, &d.xLine2, &d.point15, &d.arcPoint};
}

// Turns the angle into a direction in the old OCS, moves that, and measures it in the new OCS.
// With both normals +Z, angle 0 under a quarter turn about Z becomes direction (0,1,0) and so
// pi/2.
double movedAngle(double angle, const AcGeVector3d& normal, const AcGeVector3d& newNormal,
                  const AcGeMatrix3d& xform) {
  AcGeVector3d dir = trlvhost::ocsDirection(angle, normal);
  dir.transformBy(xform);
  return trlvhost::ocsAngle(dir, newNormal);
}

// A match at position 0 only: "*D12" passes, "A*D" does not.
bool isOwnDimensionBlock(const std::string& name) { return name.rfind("*D", 0) == 0; }

}  // namespace

// --- AcDbDimension --------------------------------------------------------------------------

AcDbDimension::AcDbDimension() = default;

AcDbObjectId AcDbDimension::dimBlockId() const {
  // A dimension not yet in a database falls back to the working one, so its block can be found
  // before it is added.
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (m_dim.blockName.empty() || db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
    return {};
  AcDbObjectId id;
  // A missing block answers the null id.
  (void)table->getAt(m_dim.blockName.c_str(), id);
  table->close();
  return id;
}

Acad::ErrorStatus AcDbDimension::setDimBlockId(AcDbObjectId block) {
  // Only the name is kept, so an id that yields none is refused rather than wiping the current
  // block name.
  std::string name = trlvhost::recordNameOf(block);
  if (name.empty()) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_dim.blockName, name);
}
Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double angle) {
  return trlvhost::setField(this, m_dim.horizontalRotation, angle);
}
Acad::ErrorStatus AcDbDimension::setDimBlockName(const char* name) {
  // Null counts as an empty name, with which dimBlockId answers the null id and nothing is drawn.
  return trlvhost::setField(this, m_dim.blockName, std::string(name != nullptr ? name : ""));
}

AcDbObjectId AcDbDimension::dimensionStyle() const {
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbDimStyleTable* table = nullptr;
  if (db == nullptr || db->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  // A missing style answers the null id.
  (void)table->getAt(m_dim.styleName.c_str(), id);
  table->close();
  return id;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style) {
  std::string name = trlvhost::recordNameOf(style);
  if (name.empty()) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_dim.styleName, name);
}
Acad::ErrorStatus AcDbDimension::setDimensionStyleName(const char* name) {
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  return trlvhost::setField(this, m_dim.styleName, std::string(name));
}
Acad::ErrorStatus AcDbDimension::setDimensionText(const char* text) {
  return trlvhost::setField(this, m_dim.textOverride, std::string(text != nullptr ? text : ""));
}
Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_dim.textPosition, position);
}
Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) {
  return trlvhost::setField(this, m_dim.textRotation, angle);
}
Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_dim.normal, normal);
}
Acad::ErrorStatus AcDbDimension::setMeasurement(double value) {
  return trlvhost::setField(this, m_dim.measurement, value);
}

// The points, angles and normal move; so do the entities of the dimension's own "*D" block,
// which holds its picture in WCS.
Acad::ErrorStatus AcDbDimension::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The changes go to a copy because m_dim's old normal is still needed to turn both angles.
  DimensionData d = m_dim;
  for (AcGePoint3d* p : pointsOf(d)) p->transformBy(xform);
  AcGeVector3d normal = trlvhost::transformedNormal(m_dim.normal, xform);
  d.rotation = movedAngle(m_dim.rotation, m_dim.normal, normal, xform);
  d.textRotation = movedAngle(m_dim.textRotation, m_dim.normal, normal, xform);
  d.normal = normal;
  // Blocks under other names are left where they are; only a name starting with "*D" marks a
  // picture that belongs to the dimension.
  if (isOwnDimensionBlock(d.blockName)) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, dimBlockId(), AcDb::kForRead) == Acad::eOk) {
      // The ids are copied out and the record is closed before its entities are opened for write.
      AcDbObjectIdArray ids = block->entityIds();
      block->close();
      for (AcDbObjectId id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        Acad::ErrorStatus es = entity->transformBy(xform);
        entity->close();
        if (es != Acad::eOk) return es;
      }
    }
  }
  m_dim = d;
  return Acad::eOk;
}

// The block's picture; without one, the points the dimension measures.
Acad::ErrorStatus AcDbDimension::getGeomExtents(AcDbExtents& extents) const {
  if (trlvhost::extentsByDrawing(*this, extents) == Acad::eOk) return Acad::eOk;
  DimensionData d = m_dim;
  AcDbExtents box;
  for (AcGePoint3d* p : pointsOf(d)) box.addPoint(*p);
  extents = box;
  return Acad::eOk;
}

bool AcDbDimension::worldDraw(AcGiWorldDraw* mode) {
  AcDbObjectId block = dimBlockId();
  // The identity matrix fits because the block's entities are already in WCS. Without a block
  // nothing is drawn.
  if (!block.isNull()) trlvhost::drawBlockEntities(block, AcGeMatrix3d::kIdentity, *mode);
  return true;
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_dim, [&](DimensionData& d) {
        // Puts the points already held into the OCS of the old normal, so that after the read each
        // listed point is in filed form, whether the filer supplied it or not. Without this,
        // toWorld below would convert a point that was in WCS already.
        trlvhost::toFiled(kOcsPoints, d, trlvhost::OcsFrame(d.normal));
        Acad::ErrorStatus es =
            trlvhost::readSection(filer, "AcDbDimension", kDimFields, d, skipDimensionGroup);
        // The arc point comes in the kind's section and the normal in the shared one, so both must
        // be read before the conversion below.
        if (es == Acad::eOk) es = dxfInKind(filer, d);
        if (es != Acad::eOk) return es;
        // The frame needs a usable normal, so this step comes before toWorld.
        if (!trlvhost::normalizeFiled(d.normal)) return Acad::eInvalidInput;
        trlvhost::toWorld(kOcsPoints, d, trlvhost::OcsFrame(d.normal));
        // The class decides the kind, not the file. With a filed type of 162 and a kindType() of
        // 1, 162 & ~7 is 160 and the result is 161.
        d.type = static_cast<std::int16_t>((d.type & ~kDimKindMask) | kindType());
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  // A copy, since the method is const and the type needs its kind bits set from the class.
  DimensionData filed = m_dim;
  filed.type = static_cast<std::int16_t>((filed.type & ~kDimKindMask) | kindType());
  trlvhost::OcsFrame frame(m_dim.normal);
  if (es == Acad::eOk) es = trlvhost::writeSection(filer, "AcDbDimension", kDimFields, filed, &frame);
  return es == Acad::eOk ? dxfOutKind(filer) : es;
}

// --- the kinds ------------------------------------------------------------------------------

AcDbAlignedDimension::AcDbAlignedDimension() { m_dim.type = AcDb::kDimAligned; }

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const char* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbAlignedDimension() {
  m_dim.xLine1 = xLine1Point;
  m_dim.xLine2 = xLine2Point;
  m_dim.defPoint = dimLinePoint;
  // The text starts at the dimension line point until setTextPosition moves it.
  m_dim.textPosition = dimLinePoint;
  // Null text or a null style id leaves the default in place.
  if (dimText != nullptr) m_dim.textOverride = dimText;
  if (!dimStyle.isNull()) m_dim.styleName = trlvhost::recordNameOf(dimStyle);
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.xLine1, point);
}
Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.xLine2, point);
}
Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.defPoint, point);
}
Acad::ErrorStatus AcDbAlignedDimension::setOblique(double angle) {
  return trlvhost::setField(this, m_dim.oblique, angle);
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInKind(AcDbDxfFiler* filer, DimensionData& data) {
  return trlvhost::readSection(filer, "AcDbAlignedDimension", kAlignedFields, data, skipDimensionGroup);
}

Acad::ErrorStatus AcDbAlignedDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  return trlvhost::writeSection(filer, "AcDbAlignedDimension", kAlignedFields, m_dim);
}

AcDbRotatedDimension::AcDbRotatedDimension() { m_dim.type = AcDb::kDimRotated; }

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const char* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbAlignedDimension(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle) {
  // The base constructor has already set the aligned type, so it is replaced here.
  m_dim.type = AcDb::kDimRotated;
  m_dim.rotation = rotation;
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double angle) {
  return trlvhost::setField(this, m_dim.rotation, angle);
}

// The rotated kind files its angle in the aligned section, then an empty section of its own.
Acad::ErrorStatus AcDbRotatedDimension::dxfInKind(AcDbDxfFiler* filer, DimensionData& data) {
  Acad::ErrorStatus es = trlvhost::readSection(filer, "AcDbAlignedDimension", kRotatedFields, data,
                                               skipDimensionGroup);
  if (es != Acad::eOk) return es;
  // The section has no fields of its own, so the callback takes none of its groups.
  return trlvhost::readSectionGroups(filer, "AcDbRotatedDimension",
                                     [](const resbuf&) { return Acad::eNotHandled; });
}

Acad::ErrorStatus AcDbRotatedDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = trlvhost::writeSection(filer, "AcDbAlignedDimension", kRotatedFields, m_dim);
  // Group 100 is the subclass marker; it is written alone so that the section dxfInKind expects is
  // there.
  return es == Acad::eOk ? filer->writeString(100, "AcDbRotatedDimension") : es;
}

AcDb2LineAngularDimension::AcDb2LineAngularDimension() { m_dim.type = AcDb::kDimAngular; }

AcDb2LineAngularDimension::AcDb2LineAngularDimension(
    const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End, const AcGePoint3d& xLine2Start,
    const AcGePoint3d& xLine2End, const AcGePoint3d& arcPoint, const char* dimText,
    AcDbObjectId dimStyle)
    : AcDb2LineAngularDimension() {
  // The four line ends fill fields shared with the linear kinds: xLine1 and xLine2 are the two
  // ends of the first line, point15 and defPoint those of the second.
  m_dim.xLine1 = xLine1Start;
  m_dim.xLine2 = xLine1End;
  m_dim.point15 = xLine2Start;
  m_dim.defPoint = xLine2End;
  m_dim.arcPoint = arcPoint;
  m_dim.textPosition = arcPoint;
  if (dimText != nullptr) m_dim.textOverride = dimText;
  if (!dimStyle.isNull()) m_dim.styleName = trlvhost::recordNameOf(dimStyle);
}

Acad::ErrorStatus AcDb2LineAngularDimension::setXLine1Start(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.xLine1, point);
}
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine1End(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.xLine2, point);
}
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine2Start(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.point15, point);
}
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine2End(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.defPoint, point);
}
Acad::ErrorStatus AcDb2LineAngularDimension::setArcPoint(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_dim.arcPoint, point);
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfInKind(AcDbDxfFiler* filer, DimensionData& data) {
  // No skip function is passed, since groups 15 and 16 are real fields of this kind.
  return trlvhost::readSection(filer, "AcDb2LineAngularDimension", kAngularFields, data);
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  // The frame is needed for the arc point; the other three points go out in WCS.
  trlvhost::OcsFrame frame(m_dim.normal);
  return trlvhost::writeSection(filer, "AcDb2LineAngularDimension", kAngularFields, m_dim, &frame);
}
