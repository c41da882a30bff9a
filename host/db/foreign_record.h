// Records of other programs that the host does not model: objects, entities, header
// variables and class records, held as the groups they were read as so that opening and
// saving a drawing never drops another program's data. Both drawing files carry them.
#pragma once

#include <string>
#include <vector>

#include "db/dxf_groups_dwg.h"
#include "db/resbuf_dxf_filer.h"
#include "dbapi.h"

class HostForeignDrawingData;

namespace trlvhost {

// Writes every group of the list; the first failure ends it and is answered.
Acad::ErrorStatus writeGroupList(AcDbDxfFiler* filer, const resbuf* list);

// The groups of one foreign record, after what the host's base classes read of it.
struct ForeignGroups {
  std::string type;  // the record's DXF type (its 0 group)
  ResbufPtr groups;
  // The records that follow it in a file (a polygon mesh's VERTEX and SEQEND records), each
  // from a 0 group with its type; written after the record's extended data.
  ResbufPtr followers;

  // Takes every group up to the extended data (groups from a 0 group on are followers).
  // Groups of a code without a value kind cannot be held and are left out; dropped counts them.
  Acad::ErrorStatus read(AcDbDxfFiler* filer, int& dropped);
  // Appends a record that follows this one in a file (the VERTEX and SEQEND records of a
  // polygon mesh): a 0 group with its type, then all of its groups, extended data included.
  Acad::ErrorStatus appendRecord(const std::string& recordType, AcDbDxfFiler* filer, int& dropped);
  // The held groups, the followers not.
  Acad::ErrorStatus write(AcDbDxfFiler* filer) const;
};

// The DXF type a file gives the object: a foreign record's own type, else its class's.
const char* dxfRecordType(const AcDbObject& object);

// A header variable the host does not know, with the known variable it followed in the file
// ("" when it came before every known one), so that it is written back where it stood.
struct ForeignHeaderVar {
  std::string after;
  std::string name;  // without the dollar
  ResbufPtr groups;
};

// [none of them open for write] The HostForeignDrawingData among the ids (a drawing's
// objects that are neither entities nor symbol tables nor their records); null when none is.
AcDbObjectId foreignDrawingDataId(const AcDbObjectIdArray& candidates);

// What the foreign object and entity share: the record's type and its groups after what
// Base reads of it.
template <class Base>
class ForeignRecord : public Base {
 public:
  const std::string& recordType() const { return m_data.type; }
  // Groups of the last dxfInFields that could not be held.
  int droppedGroups() const { return m_dropped; }

  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    Acad::ErrorStatus es = Base::dxfInFields(filer);
    if (es == Acad::eOk) es = readType(filer);
    return es == Acad::eOk ? m_data.read(filer, m_dropped) : es;
  }
  // A complete writer (copies, the DWG filing) gets the type as a 0 group before the held
  // groups, so that what is made from the groups is of the same type, and the followers after
  // them; a file writer writes the followers after the extended data (followers()).
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    Acad::ErrorStatus es = Base::dxfOutFields(filer);
    bool complete = writesEveryGroup(filer);
    if (es == Acad::eOk && complete) es = filer->writeString(kTypeCode, m_data.type);
    if (es == Acad::eOk) es = m_data.write(filer);
    return es == Acad::eOk && complete ? writeGroupList(filer, m_data.followers.get()) : es;
  }
  const resbuf* followers() const { return m_data.followers.get(); }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    this->assertReadEnabled();
    return dwgOutThroughDxf(*this, filer);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    this->assertWriteEnabled(false, false);
    return dwgInThroughDxf(*this, filer);
  }

 protected:
  explicit ForeignRecord(std::string type) { m_data.type = std::move(type); }
  ForeignGroups m_data;
  int m_dropped = 0;

 private:
  static constexpr int kTypeCode = 0;
  Acad::ErrorStatus readType(AcDbDxfFiler* filer) {
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk) return Acad::eOk;  // no groups of its own
    if (rb.restype != kTypeCode || rb.resval.rstring == nullptr) return filer->pushBackItem();
    m_data.type = rb.resval.rstring;
    return Acad::eOk;
  }
};

}  // namespace trlvhost

// A non-graphical object of another program (MATERIAL, MLEADERSTYLE, DICTIONARYVAR ...).
class HostForeignObject : public trlvhost::ForeignRecord<AcDbObject> {
  ACRX_DECLARE_MEMBERS(HostForeignObject);

  explicit HostForeignObject(std::string type = "") : ForeignRecord(std::move(type)) {}
};

// An entity of another program: it keeps its layer and common properties, draws nothing
// and has no extents; moving it is refused (eNotApplicable), since its geometry is not known.
class HostForeignEntity : public trlvhost::ForeignRecord<AcDbEntity> {
  ACRX_DECLARE_MEMBERS(HostForeignEntity);

  explicit HostForeignEntity(std::string type = "") : ForeignRecord(std::move(type)) {}
  // [open for write] Holds a record that follows it in the file; dropped counts the groups
  // that could not be held.
  Acad::ErrorStatus appendFollower(const std::string& recordType, AcDbDxfFiler* filer,
                                   int& dropped) {
    assertWriteEnabled();
    return m_data.appendRecord(recordType, filer, dropped);
  }
};

// The drawing's header variables and CLASS records of other programs: one object per
// drawing, owned by none, never written as an object of a DXF file.
class HostForeignDrawingData : public AcDbObject {
  ACRX_DECLARE_MEMBERS(HostForeignDrawingData);

  std::vector<trlvhost::ForeignHeaderVar> headerVars;
  std::vector<ResbufPtr> classRecords;  // each a CLASS record's groups after its 0 group

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};

