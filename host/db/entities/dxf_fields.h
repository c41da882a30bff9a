// Table-driven DXF filing of entity fields: a subclass section is a marker and a table of
// (group code, member) rows, written in table order and read in any order.
//
// Reading a section stops at the next subclass marker, at the extended data or at the end of
// the object. A missing marker is eBadDxfSequence in a file; the lists of the entity API carry
// no markers, so there a section without one ends at the first group it does not take, and
// only a marker of another section is eBadDxfSequence. In a marked section a group that the
// section neither keeps nor knows to skip is eInvalidDxfCode. Callers read into a copy of their data and keep it only
// when every section succeeded, so a refused input leaves the entity as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "dbapi.h"

namespace trlvhost {

// Where a point is kept: as filed, or in WCS and filed in the OCS of the entity's normal.
enum class PointSpace { kAsFiled, kOcs };

template <class D>
struct DxfField {
  using Member = std::variant<double D::*, std::int16_t D::*, std::int32_t D::*, std::string D::*,
                              AcGePoint3d D::*, AcGeVector3d D::*>;
  int code;
  Member member;
  PointSpace space = PointSpace::kAsFiled;
  // Optional fields are written only when this says so (null: always).
  bool (*writeIf)(const D&) = nullptr;
};

// Takes one group the table does not hold: eOk when taken, eNotHandled when unknown.
using ExtraGroupReader = std::function<Acad::ErrorStatus(const resbuf&)>;

// True when the next group is a subclass marker (it stays unread).
bool nextIsSubclassMarker(AcDbDxfFiler* filer);
// Consumes the section's marker (marked tells whether it was there); eBadDxfSequence when it
// is missing where it must be.
Acad::ErrorStatus enterSection(AcDbDxfFiler* filer, const char* marker, bool& marked);
// Reads the groups of the section that starts with the marker; take answers each group.
Acad::ErrorStatus readSectionGroups(AcDbDxfFiler* filer, const char* marker,
                                    const ExtraGroupReader& take);

// The conversion of OCS points of an entity with this normal.
struct OcsFrame {
  explicit OcsFrame(const AcGeVector3d& normal);
  AcGePoint3d toOcs(const AcGePoint3d& world) const;
  AcGePoint3d toWorld(const AcGePoint3d& ocs) const;
  AcGeMatrix3d worldToOcs;
  AcGeMatrix3d ocsToWorld;
};

// One value of a group into a member, by the member's kind.
void assignValue(double& target, const resbuf& item);
void assignValue(std::int16_t& target, const resbuf& item);
void assignValue(std::int32_t& target, const resbuf& item);
void assignValue(std::string& target, const resbuf& item);
void assignValue(AcGePoint3d& target, const resbuf& item);
void assignValue(AcGeVector3d& target, const resbuf& item);

Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, double value);
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, std::int16_t value);
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, std::int32_t value);
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const std::string& value);
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const AcGePoint3d& value);
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const AcGeVector3d& value);

// True when the group is one of the codes (codes other writers add that the host drops).
bool isOneOf(int code, std::initializer_list<int> codes);

// Writes the fields in table order; OCS points through the frame.
template <class D>
Acad::ErrorStatus writeFields(AcDbDxfFiler* filer, std::type_identity_t<std::span<const DxfField<D>>> fields,
                              const D& data, const OcsFrame* frame = nullptr) {
  Acad::ErrorStatus es = Acad::eOk;
  for (const DxfField<D>& field : fields) {
    if (es != Acad::eOk) return es;
    if (field.writeIf != nullptr && !field.writeIf(data)) continue;
    es = std::visit(
        [&](auto member) -> Acad::ErrorStatus {
          const auto& value = data.*member;
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, AcGePoint3d>) {
            if (field.space == PointSpace::kOcs && frame != nullptr)
              return writeValue(filer, field.code, frame->toOcs(value));
          }
          return writeValue(filer, field.code, value);
        },
        field.member);
  }
  return es;
}

// Writes the marker, then the fields.
template <class D>
Acad::ErrorStatus writeSection(AcDbDxfFiler* filer, const char* marker,
                               std::type_identity_t<std::span<const DxfField<D>>> fields, const D& data,
                               const OcsFrame* frame = nullptr) {
  Acad::ErrorStatus es = filer->writeString(100, marker);
  return es == Acad::eOk ? writeFields(filer, fields, data, frame) : es;
}

// Assigns the group to its table row; false when the table has no row for it.
template <class D>
bool assignField(std::type_identity_t<std::span<const DxfField<D>>> fields, D& data, const resbuf& item) {
  for (const DxfField<D>& field : fields) {
    if (field.code != item.restype) continue;
    std::visit([&](auto member) { assignValue(data.*member, item); }, field.member);
    return true;
  }
  return false;
}

// Reads a section into data: table rows first, then extra (may be null), else eInvalidDxfCode.
// OCS points stay as filed; call toWorld once every section is read.
template <class D>
Acad::ErrorStatus readSection(AcDbDxfFiler* filer, const char* marker,
                              std::type_identity_t<std::span<const DxfField<D>>> fields, D& data,
                              const ExtraGroupReader& extra = nullptr) {
  return readSectionGroups(filer, marker, [&](const resbuf& item) {
    if (assignField(fields, data, item)) return Acad::eOk;
    return extra ? extra(item) : Acad::eNotHandled;
  });
}

// The sections of an object's DXF groups through a filer, for the classes' reading routines
// that also read the binary records by the places of their groups (see direct_fields.h).
struct FilerSections {
  AcDbDxfFiler* filer;
  template <class D>
  Acad::ErrorStatus operator()(const char* marker, std::type_identity_t<std::span<const DxfField<D>>> fields,
                               D& data) const {
    return readSection(filer, marker, fields, data);
  }
};

// Converts the table's OCS points of data, read as filed, into WCS.
template <class D>
void toWorld(std::type_identity_t<std::span<const DxfField<D>>> fields, D& data, const OcsFrame& frame) {
  for (const DxfField<D>& field : fields) {
    if (field.space != PointSpace::kOcs) continue;
    if (auto member = std::get_if<AcGePoint3d D::*>(&field.member))
      data.**member = frame.toWorld(data.**member);
  }
}

}  // namespace trlvhost
