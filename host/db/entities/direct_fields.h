// Reading the binary record of a common entity (LINE, CIRCLE, ARC, POINT, TEXT) straight into
// its fields. The record is the entity's DXF groups as a complete writer files them; when its
// groups come exactly in that order, each is taken by its place, and the class's own reading
// routine (the one its dxfInFields runs, over cursor sections) checks and converts the values.
// A record of any other shape, or with a value the class refuses, is left to dxfInFields,
// which takes the groups in any order and reports what it refuses.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>

#include "db/entities/dxf_fields.h"
#include "dbapi.h"

namespace trlvhost {

// The groups of one record, taken in order while they are the expected ones.
class GroupCursor {
 public:
  explicit GroupCursor(std::span<const resbuf> groups) : m_groups(groups) {}
  // The next group when it has code (the cursor moves past it); null otherwise.
  const resbuf* take(int code) {
    if (m_at == m_groups.size() || m_groups[m_at].restype != code) return nullptr;
    return &m_groups[m_at++];
  }
  // True, past it, when the next group is the subclass marker.
  bool takeMarker(const char* marker) {
    const resbuf* item = take(100);
    if (item != nullptr && item->resval.rstring != nullptr && std::strcmp(item->resval.rstring, marker) == 0) {
      return true;
    }
    if (item != nullptr) --m_at;
    return false;
  }
  bool atEnd() const { return m_at == m_groups.size(); }

 private:
  std::span<const resbuf> m_groups;
  std::size_t m_at = 0;
};

// A section as a complete writer files it: the marker, then the table's rows in order, an
// optional row (writeIf) there or not. eNotHandled when the groups are otherwise.
template <class D>
Acad::ErrorStatus takeSection(GroupCursor& at, const char* marker,
                              std::type_identity_t<std::span<const DxfField<D>>> fields, D& data) {
  if (!at.takeMarker(marker)) return Acad::eNotHandled;
  for (const DxfField<D>& field : fields) {
    const resbuf* item = at.take(field.code);
    if (item == nullptr && field.writeIf == nullptr) return Acad::eNotHandled;
    if (item != nullptr) std::visit([&](auto member) { assignValue(data.*member, *item); }, field.member);
  }
  return Acad::eOk;
}

// The sections of a record through a cursor, for the classes' reading routines.
struct CursorSections {
  GroupCursor& at;
  template <class D>
  Acad::ErrorStatus operator()(const char* marker, std::type_identity_t<std::span<const DxfField<D>>> fields,
                               D& data) const {
    return takeSection(at, marker, fields, data);
  }
};

// The own sections of each class, after the common entity groups: the routines of the
// classes' dxfInFields over cursor sections.
Acad::ErrorStatus takeLineSections(GroupCursor& at, LineData& data);
Acad::ErrorStatus takeCircleSections(GroupCursor& at, CircleData& data);
Acad::ErrorStatus takeArcSections(GroupCursor& at, ArcData& data);
Acad::ErrorStatus takePointSections(GroupCursor& at, PointData& data);
Acad::ErrorStatus takeTextSections(GroupCursor& at, TextData& data);

struct DirectFields {
  // [object new or open for write] Reads the groups of the object's whole record (its DXF
  // groups, the extended data excluded) when its class is one of the common entities, the
  // groups have the shape the class writes and every value is one it takes. False, with the
  // object unchanged, otherwise. type is the filer's: a file or an undo restores the owner.
  static bool read(AcDbObject& object, std::span<const resbuf> groups, AcDb::FilerType type);

 private:
  struct EntityHead;
  // Reads an entity of class E whose own data is member, its own sections by own.
  template <class E, auto member, auto own>
  static bool readEntity(AcDbObject& object, GroupCursor at, AcDb::FilerType type);
  static void assign(AcDbEntity& entity, const EntityHead& head, AcDb::FilerType type);
};

}  // namespace trlvhost
