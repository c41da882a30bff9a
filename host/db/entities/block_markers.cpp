// BLOCK and ENDBLK: the markers around a block's entities in files and in the entity API.
#include <array>

#include "db/entities/entity_common.h"
#include "rx/host_class.h"

// Keeps the data of a block's opening marker and files both markers as DXF, while geometry calls
// on them do nothing or do not apply. Reading goes through readEntityFields, which is given the
// base class's reader, the data to fill and a reader for the marker's own section. Writing runs in
// the same order, base groups first and then the subclass marker, and stops at the first failure.
TRLV_HOST_CONCRETE_CLASS(AcDbBlockBegin, AcDbEntity, "BLOCK")
TRLV_HOST_CONCRETE_CLASS(AcDbBlockEnd, AcDbEntity, "ENDBLK")

namespace {
using trlvhost::BlockBeginData;
// The order matters: dxfOutFields writes the first three entries, then group 3, then the rest. A
// field added before the path name moves that split.
const std::array<trlvhost::DxfField<BlockBeginData>, 4> kBlockFields{{
    {2, &BlockBeginData::name},
    {70, &BlockBeginData::flags},
    {10, &BlockBeginData::origin},
    {1, &BlockBeginData::pathName},
}};

// The name again (3) and the description (4) that writers add; the record keeps them.
Acad::ErrorStatus readBlockExtra(const resbuf& item) {
  // eOk accepts the group and drops its value; any other code is reported as not handled.
  return trlvhost::isOneOf(item.restype, {3, 4}) ? Acad::eOk : Acad::eNotHandled;
}
}  // namespace

Acad::ErrorStatus AcDbBlockBegin::setName(const char* name) {
  // A block name is required, here as in dxfInFields.
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  return trlvhost::setField(this, m_data.name, std::string(name));
}
Acad::ErrorStatus AcDbBlockBegin::setFlags(std::int16_t flags) {
  return trlvhost::setField(this, m_data.flags, flags);
}
Acad::ErrorStatus AcDbBlockBegin::setOrigin(const AcGePoint3d& origin) {
  return trlvhost::setField(this, m_data.origin, origin);
}
Acad::ErrorStatus AcDbBlockBegin::setPathName(const char* path) {
  // Unlike the name, the path may be empty, and null clears it.
  return trlvhost::setField(this, m_data.pathName, std::string(path != nullptr ? path : ""));
}

// The markers have no geometry of their own: the block record places the entities.
Acad::ErrorStatus AcDbBlockBegin::transformBy(const AcGeMatrix3d& /*xform*/) {
  // Nothing changes, yet the caller must still have the marker open for write, as for other
  // entities.
  assertWriteEnabled();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockBegin::getGeomExtents(AcDbExtents& /*extents*/) const {
  return Acad::eNotApplicable;
}
bool AcDbBlockBegin::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }

Acad::ErrorStatus AcDbBlockBegin::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](BlockBeginData& d) {
        Acad::ErrorStatus es = trlvhost::readSection(filer, "AcDbBlockBegin", std::span(kBlockFields),
                                                     d, readBlockExtra);
        // Checked once the section has been read, since the name may be missing altogether.
        if (es == Acad::eOk && d.name.empty()) es = Acad::eInvalidInput;
        return es;
      });
}

Acad::ErrorStatus AcDbBlockBegin::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbBlockBegin");
  auto fields = std::span(kBlockFields);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, fields.first(3), m_data);
  // The name goes out twice, giving the code order 2, 70, 10, 3, 1.
  if (es == Acad::eOk) es = filer->writeString(3, m_data.name);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, fields.subspan(3), m_data);
  return es;
}

Acad::ErrorStatus AcDbBlockEnd::transformBy(const AcGeMatrix3d& /*xform*/) {
  assertWriteEnabled();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockEnd::getGeomExtents(AcDbExtents& /*extents*/) const {
  return Acad::eNotApplicable;
}
bool AcDbBlockEnd::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }

Acad::ErrorStatus AcDbBlockEnd::dxfInFields(AcDbDxfFiler* filer) {
  // The end marker has no data, but readEntityFields needs something to fill.
  bool unused = false;
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, unused,
      [&](bool&) { return trlvhost::readSectionGroups(filer, "AcDbBlockEnd", [](const resbuf&) {
                     return Acad::eNotHandled;
                   }); });
}

Acad::ErrorStatus AcDbBlockEnd::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  return es == Acad::eOk ? filer->writeString(100, "AcDbBlockEnd") : es;
}
