// Foreign records: their groups as read, through both DXF filers and the DWG filers.
#include "db/foreign_record.h"

#include "db/dxf_groups_dwg.h"
#include "db/xdata_store.h"
#include "rx/host_class.h"

TRLV_HOST_CONCRETE_CLASS(HostForeignObject, AcDbObject, "")
TRLV_HOST_CONCRETE_CLASS(HostForeignEntity, AcDbEntity, "")
TRLV_HOST_CONCRETE_CLASS(HostForeignDrawingData, AcDbObject, "")

namespace trlvhost {

namespace {

// A list grown at its end.
class ListBuilder {
 public:
  explicit ListBuilder(ResbufPtr& list) : m_tail(&list) { list.reset(); }
  bool append(const resbuf& rb) {
    resbuf* copy = copyNode(rb);
    if (copy == nullptr) return false;
    if (!*m_tail) {
      m_tail->reset(copy);
    } else {
      m_last->rbnext = copy;
    }
    m_last = copy;
    return true;
  }

 private:
  ResbufPtr* m_tail;
  resbuf* m_last = nullptr;
};

Acad::ErrorStatus writeList(AcDbDxfFiler* filer, const resbuf* list) {
  Acad::ErrorStatus es = Acad::eOk;
  for (const resbuf* rb = list; rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
    es = filer->writeItem(*rb);
  }
  return es;
}

}  // namespace

Acad::ErrorStatus ForeignGroups::read(AcDbDxfFiler* filer, int& dropped) {
  ListBuilder list(groups);
  dropped = 0;
  resbuf rb;
  Acad::ErrorStatus es;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (acdbGroupCodeToType(rb.restype) == RTNONE) {
      ++dropped;
      continue;
    }
    if (!list.append(rb)) return Acad::eOutOfMemory;
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

Acad::ErrorStatus ForeignGroups::write(AcDbDxfFiler* filer) const {
  return writeList(filer, groups.get());
}

Acad::ErrorStatus ForeignGroups::dwgOut(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = filer->writeString(type);
  return es == Acad::eOk ? writeGroupsToDwg(filer, groups.get()) : es;
}

Acad::ErrorStatus ForeignGroups::dwgIn(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = filer->readString(&type);
  return es == Acad::eOk ? readGroupsFromDwg(filer, groups) : es;
}

const char* dxfRecordType(const AcDbObject& object) {
  if (auto* foreign = HostForeignObject::cast(&object)) return foreign->recordType().c_str();
  if (auto* foreign = HostForeignEntity::cast(&object)) return foreign->recordType().c_str();
  return object.isA()->dxfName();
}

AcDbObjectId foreignDrawingDataId(AcDbDatabase& db) {
  for (AcDbObjectId id : db.allObjectIds()) {
    AcDbObject* object = nullptr;
    if (id.isErased() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    bool found = HostForeignDrawingData::cast(object) != nullptr;
    object->close();
    if (found) return id;
  }
  return AcDbObjectId();
}

}  // namespace trlvhost

// --- HostForeignObject ------------------------------------------------------------------------

HostForeignObject::HostForeignObject(std::string type) { m_data.type = std::move(type); }

Acad::ErrorStatus HostForeignObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  return es == Acad::eOk ? m_data.dwgOut(filer) : es;
}

Acad::ErrorStatus HostForeignObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  return es == Acad::eOk ? m_data.dwgIn(filer) : es;
}

Acad::ErrorStatus HostForeignObject::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  return es == Acad::eOk ? m_data.write(filer) : es;
}

Acad::ErrorStatus HostForeignObject::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  return es == Acad::eOk ? m_data.read(filer, m_dropped) : es;
}

// --- HostForeignEntity ------------------------------------------------------------------------

HostForeignEntity::HostForeignEntity(std::string type) { m_data.type = std::move(type); }

// The type first, then the entity's DXF groups as every entity files them.
Acad::ErrorStatus HostForeignEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = filer->writeString(m_data.type);
  return es == Acad::eOk ? AcDbEntity::dwgOutFields(filer) : es;
}

Acad::ErrorStatus HostForeignEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Acad::ErrorStatus es = filer->readString(&m_data.type);
  return es == Acad::eOk ? AcDbEntity::dwgInFields(filer) : es;
}

Acad::ErrorStatus HostForeignEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  return es == Acad::eOk ? m_data.write(filer) : es;
}

Acad::ErrorStatus HostForeignEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  return es == Acad::eOk ? m_data.read(filer, m_dropped) : es;
}

// --- HostForeignDrawingData -------------------------------------------------------------------

Acad::ErrorStatus HostForeignDrawingData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es == Acad::eOk) es = filer->writeUInt32(static_cast<std::uint32_t>(headerVars.size()));
  for (const trlvhost::ForeignHeaderVar& var : headerVars) {
    if (es == Acad::eOk) es = filer->writeString(var.after);
    if (es == Acad::eOk) es = filer->writeString(var.name);
    if (es == Acad::eOk) es = trlvhost::writeGroupsToDwg(filer, var.groups.get());
  }
  if (es == Acad::eOk) es = filer->writeUInt32(static_cast<std::uint32_t>(classRecords.size()));
  for (const ResbufPtr& record : classRecords) {
    if (es == Acad::eOk) es = trlvhost::writeGroupsToDwg(filer, record.get());
  }
  return es;
}

// Counts come from the stream: the lists grow as their items read, never sized by a count.
Acad::ErrorStatus HostForeignDrawingData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  std::uint32_t count = 0;
  if (es == Acad::eOk) es = filer->readUInt32(&count);
  std::vector<trlvhost::ForeignHeaderVar> vars;
  for (std::uint32_t i = 0; i < count && es == Acad::eOk; ++i) {
    trlvhost::ForeignHeaderVar var;
    es = filer->readString(&var.after);
    if (es == Acad::eOk) es = filer->readString(&var.name);
    if (es == Acad::eOk) es = trlvhost::readGroupsFromDwg(filer, var.groups);
    vars.push_back(std::move(var));
  }
  if (es == Acad::eOk) es = filer->readUInt32(&count);
  std::vector<ResbufPtr> classes;
  for (std::uint32_t i = 0; i < count && es == Acad::eOk; ++i) {
    classes.emplace_back();
    es = trlvhost::readGroupsFromDwg(filer, classes.back());
  }
  if (es != Acad::eOk) return es;
  headerVars = std::move(vars);
  classRecords = std::move(classes);
  return Acad::eOk;
}

