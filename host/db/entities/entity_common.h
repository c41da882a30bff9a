// What every entity class does the same way: guarded setters, normals, and reading its DXF
// fields so that a refused input leaves the whole entity as it was.
#pragma once

#include <string>
#include <utility>

#include "db/entities/dxf_fields.h"
#include "dbapi.h"

namespace trlvhost {

// [open for write] Sets one field.
template <class T, class V>
Acad::ErrorStatus setField(AcDbObject* object, T& field, V&& value) {
  object->assertWriteEnabled();
  field = std::forward<V>(value);
  return Acad::eOk;
}

// [open for write] Sets a value that must be positive; eInvalidInput otherwise.
Acad::ErrorStatus setPositive(AcDbObject* object, double& field, double value);
// [open for write] Sets a normal, made unit length; eInvalidInput for a zero vector.
Acad::ErrorStatus setNormalField(AcDbObject* object, AcGeVector3d& field, const AcGeVector3d& value);
// A unit normal from filed data; false for a zero vector.
bool normalizeFiled(AcGeVector3d& normal);

// eOk when the object's own groups are all read or a further subclass section follows.
Acad::ErrorStatus checkNothingLeft(AcDbDxfFiler* filer);

// The common properties of an entity, kept to be put back after a refused read.
class EntityProperties {
 public:
  explicit EntityProperties(const AcDbEntity& entity);
  void restoreTo(AcDbEntity& entity) const;

 private:
  std::string m_layer;
  std::string m_linetype;
  std::uint16_t m_color;
  AcCmColor m_trueColor;  // the colour as given, which a true colour holds beyond its index
  double m_linetypeScale;
  AcDb::LineWeight m_lineWeight;
  AcDb::Visibility m_visibility;
};

// Reads an entity: its parent's fields (baseRead, called non-virtually by the class), then its
// own sections into a copy of its data (ownRead); a group left unread that starts no further
// subclass section refuses the input (eInvalidDxfCode). The copy is kept only when all this
// succeeds; otherwise the common properties are put back as well and the status returned.
template <class BaseRead, class D, class OwnRead>
Acad::ErrorStatus readEntityFields(AcDbEntity& self, AcDbDxfFiler* filer, BaseRead&& baseRead,
                                   D& current, OwnRead&& ownRead) {
  self.assertWriteEnabled();
  EntityProperties saved(self);
  Acad::ErrorStatus es = baseRead();
  D copy = current;
  if (es == Acad::eOk) es = ownRead(copy);
  if (es == Acad::eOk) es = checkNothingLeft(filer);
  if (es != Acad::eOk) {
    saved.restoreTo(self);
    return es;
  }
  current = std::move(copy);
  return Acad::eOk;
}

// Puts the table's WCS points of data back into the OCS they are filed in, so that groups the
// input leaves out keep their place when the rest is converted back with toWorld.
template <class D>
void toFiled(std::type_identity_t<std::span<const DxfField<D>>> fields, D& data, const OcsFrame& frame) {
  for (const DxfField<D>& field : fields) {
    if (field.space != PointSpace::kOcs) continue;
    if (auto member = std::get_if<AcGePoint3d D::*>(&field.member))
      data.**member = frame.toOcs(data.**member);
  }
}

// Reads (read) the fields of an entity with a normal: OCS points in and out around the
// reading. eInvalidInput when the filed normal is zero.
template <class D, class Read>
Acad::ErrorStatus readInOcs(std::type_identity_t<std::span<const DxfField<D>>> fields, D& data, Read&& read) {
  toFiled(fields, data, OcsFrame(data.normal));
  Acad::ErrorStatus es = read();
  if (es != Acad::eOk) return es;
  if (!normalizeFiled(data.normal)) return Acad::eInvalidInput;
  toWorld(fields, data, OcsFrame(data.normal));
  return Acad::eOk;
}

// One section of an entity with a normal.
template <class D>
Acad::ErrorStatus readOcsSection(AcDbDxfFiler* filer, const char* marker,
                                 std::type_identity_t<std::span<const DxfField<D>>> fields, D& data,
                                 const ExtraGroupReader& extra = nullptr) {
  return readInOcs(fields, data, [&] { return readSection(filer, marker, fields, data, extra); });
}

}  // namespace trlvhost
