// Foreign records: their groups as read, through both DXF filers and the DWG filers.
#include "db/foreign_record.h"

#include "db/dxf_groups_dwg.h"
#include "db/list_builder.h"
#include "db/xdata_store.h"
#include "rx/host_class.h"

// Carries records of types the host does not model, as plain group lists, so they can be written
// out again. ForeignGroups collects a record's own groups and, separately, the records that follow
// it. HostForeignDrawingData holds header variables and class records and files them to DWG in a
// fixed order that its reader repeats.
TRLV_HOST_CONCRETE_CLASS(HostForeignObject, AcDbObject, "")
TRLV_HOST_CONCRETE_CLASS(HostForeignEntity, AcDbEntity, "")
TRLV_HOST_CONCRETE_CLASS(HostForeignDrawingData, AcDbObject, "")

namespace trlvhost {

namespace {

// Appends the groups the filer gives (its extended data too when asked) to into, and from a
// 0 group on (the records that follow) to followers; a group of a code without a value kind
// cannot be held and is counted in dropped.
Acad::ErrorStatus takeGroups(AcDbDxfFiler* filer, bool withExtendedData, ListBuilder& own,
                             ListBuilder& followers, int& dropped) {
  ListBuilder* into = &own;
  resbuf rb;
  Acad::ErrorStatus es;
  // Once the ordinary groups end, the second call goes on with extended data if asked, and es
  // keeps the result of whichever call ran last.
  while ((es = filer->readItem(&rb)) == Acad::eOk ||
         (withExtendedData && (es = filer->readExtendedDataItem(&rb)) == Acad::eOk)) {
    if (acdbGroupCodeToType(rb.restype) == RTNONE) {
      ++dropped;
      continue;
    }
    // The switch is never undone: groups 1, 70, 0, 10 put the first two in own, and the 0 and the
    // 10 in followers.
    if (rb.restype == 0) into = &followers;
    if (!into->append(rb)) return Acad::eOutOfMemory;
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

}  // namespace

Acad::ErrorStatus ForeignGroups::read(AcDbDxfFiler* filer, int& dropped) {
  groups.reset();
  followers.reset();
  // Both lists are emptied before the builders attach to them, so nothing from an earlier read
  // remains.
  ListBuilder own(groups), after(followers);
  dropped = 0;
  return takeGroups(filer, false, own, after, dropped);
}

Acad::ErrorStatus ForeignGroups::appendRecord(const std::string& recordType, AcDbDxfFiler* filer,
                                              int& dropped) {
  ListBuilder after(followers);
  resbuf start{};
  start.restype = 0;
  start.resval.rstring = const_cast<char*>(recordType.c_str());
  if (!after.append(start)) return Acad::eOutOfMemory;
  // Both targets are the same list, so a 0 group changes nothing here. Unlike read, this does not
  // reset dropped, so a caller can total it over several records.
  return takeGroups(filer, true, after, after, dropped);
}

Acad::ErrorStatus ForeignGroups::write(AcDbDxfFiler* filer) const {
  // Only the record's own groups go out here; the followers are not included.
  return writeGroupList(filer, groups.get());
}

Acad::ErrorStatus writeGroupList(AcDbDxfFiler* filer, const resbuf* list) {
  Acad::ErrorStatus es = Acad::eOk;
  // A null list writes nothing and succeeds, and the first failed write ends the loop.
  for (const resbuf* rb = list; rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
    es = filer->writeItem(*rb);
  }
  return es;
}

const char* dxfRecordType(const AcDbObject& object) {
  // Foreign objects answer with the record type they were read under, since one class stands for
  // many types; other objects use their class's DXF name.
  if (auto* foreign = HostForeignObject::cast(&object)) return foreign->recordType().c_str();
  if (auto* foreign = HostForeignEntity::cast(&object)) return foreign->recordType().c_str();
  return object.isA()->dxfName();
}

AcDbObjectId foreignDrawingDataId(const AcDbObjectIdArray& candidates) {
  for (AcDbObjectId id : candidates) {
    AcDbObject* object = nullptr;
    if (id.isErased() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    // The answer is taken before close, after which the pointer must not be used.
    bool found = HostForeignDrawingData::cast(object) != nullptr;
    object->close();
    if (found) return id;
  }
  return AcDbObjectId();
}

}  // namespace trlvhost

// --- HostForeignDrawingData -------------------------------------------------------------------

Acad::ErrorStatus HostForeignDrawingData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  // Each list is preceded by its count, and each header variable is filed as after, name, then
  // groups. dwgInFields must read in exactly this order, so change the two together.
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
  // Both lists are built in locals, so a stream that fails halfway leaves headerVars and
  // classRecords as they were.
  std::vector<trlvhost::ForeignHeaderVar> vars;
  for (std::uint32_t i = 0; i < count && es == Acad::eOk; ++i) {
    trlvhost::ForeignHeaderVar var;
    es = filer->readString(&var.after);
    if (es == Acad::eOk) es = filer->readString(&var.name);
    if (es == Acad::eOk) es = trlvhost::readGroupsFromDwg(filer, var.groups);
    // A partly read item may be added after a failure, but the loop then ends and the whole list
    // is discarded.
    vars.push_back(std::move(var));
  }
  if (es == Acad::eOk) es = filer->readUInt32(&count);
  std::vector<ResbufPtr> classes;
  for (std::uint32_t i = 0; i < count && es == Acad::eOk; ++i) {
    // The empty list is added first so that the groups are read straight into their final place.
    classes.emplace_back();
    es = trlvhost::readGroupsFromDwg(filer, classes.back());
  }
  if (es != Acad::eOk) return es;
  headerVars = std::move(vars);
  classRecords = std::move(classes);
  return Acad::eOk;
}

