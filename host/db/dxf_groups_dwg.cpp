// DXF groups through a DWG filer.
#include "db/dxf_groups_dwg.h"

#include <string>

#include "db/resbuf_dxf_filer.h"

namespace trlvhost {
namespace {

enum class IdKind { SoftPointer, HardPointer, SoftOwnership, HardOwnership };

IdKind idKindOf(int code) {
  if (code >= 340 && code <= 349) return IdKind::HardPointer;
  if (code >= 350 && code <= 359) return IdKind::SoftOwnership;
  if (code >= 360 && code <= 369) return IdKind::HardOwnership;
  if (code >= 390 && code <= 399) return IdKind::HardPointer;
  return IdKind::SoftPointer;
}

Acad::ErrorStatus writeId(AcDbDwgFiler* filer, int code, const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);  // a name of no live object files as the null id
  switch (idKindOf(code)) {
    case IdKind::HardPointer: return filer->writeHardPointerId(id);
    case IdKind::SoftOwnership: return filer->writeSoftOwnershipId(id);
    case IdKind::HardOwnership: return filer->writeHardOwnershipId(id);
    case IdKind::SoftPointer: break;
  }
  return filer->writeSoftPointerId(id);
}

Acad::ErrorStatus readId(AcDbDwgFiler* filer, int code, ads_name& name) {
  AcDbObjectId id;
  Acad::ErrorStatus es = Acad::eOk;
  switch (idKindOf(code)) {
    case IdKind::HardPointer: es = filer->readHardPointerId(&id); break;
    case IdKind::SoftOwnership: es = filer->readSoftOwnershipId(&id); break;
    case IdKind::HardOwnership: es = filer->readHardOwnershipId(&id); break;
    case IdKind::SoftPointer: es = filer->readSoftPointerId(&id); break;
  }
  acdbGetAdsName(name, id);  // the null id gives the null name
  return es;
}

Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const resbuf& rb) {
  switch (acdbGroupCodeToType(rb.restype)) {
    case RTSTR: return filer->writeString(rb.resval.rstring ? rb.resval.rstring : "");
    case RTREAL: return filer->writeDouble(rb.resval.rreal);
    case RT3DPOINT:
      return filer->writePoint3d(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    case RTSHORT: return filer->writeInt16(rb.resval.rint);
    case RTLONG: return filer->writeInt32(rb.resval.rlong);
    case RTENAME: return writeId(filer, rb.restype, rb.resval.rlname);
    default: return filer->filerStatus();  // a group without a value (-3)
  }
}

Acad::ErrorStatus readValue(AcDbDwgFiler* filer, resbuf& rb) {
  switch (acdbGroupCodeToType(rb.restype)) {
    case RTSTR: {
      std::string text;
      Acad::ErrorStatus es = filer->readString(&text);
      rb.resval.rstring = acutNewString(text.c_str());
      return es;
    }
    case RTREAL: return filer->readDouble(&rb.resval.rreal);
    case RT3DPOINT: {
      AcGePoint3d p;
      Acad::ErrorStatus es = filer->readPoint3d(&p);
      rb.resval.rpoint[0] = p.x;
      rb.resval.rpoint[1] = p.y;
      rb.resval.rpoint[2] = p.z;
      return es;
    }
    case RTSHORT: return filer->readInt16(&rb.resval.rint);
    case RTLONG: return filer->readInt32(&rb.resval.rlong);
    case RTENAME: return readId(filer, rb.restype, rb.resval.rlname);
    default: return filer->filerStatus();
  }
}

}  // namespace

Acad::ErrorStatus writeGroupsToDwg(AcDbDwgFiler* filer, const resbuf* list) {
  std::uint32_t count = 0;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) ++count;
  Acad::ErrorStatus es = filer->writeUInt32(count);
  for (const resbuf* rb = list; rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
    es = filer->writeInt16(rb->restype);
    if (es == Acad::eOk) es = writeValue(filer, *rb);
  }
  return es;
}

Acad::ErrorStatus readGroupsFromDwg(AcDbDwgFiler* filer, ResbufPtr& list) {
  list.reset();
  std::uint32_t count = 0;
  Acad::ErrorStatus es = filer->readUInt32(&count);
  resbuf** tail = nullptr;
  for (std::uint32_t i = 0; i < count && es == Acad::eOk; ++i) {
    std::int16_t code = 0;
    es = filer->readInt16(&code);
    if (es != Acad::eOk) break;
    resbuf* rb = acutNewRb(code);
    if (rb == nullptr) return Acad::eOutOfMemory;
    if (tail == nullptr) {
      list.reset(rb);
    } else {
      *tail = rb;
    }
    tail = &rb->rbnext;
    es = readValue(filer, *rb);
  }
  return es;
}

Acad::ErrorStatus dwgOutThroughDxf(const AcDbObject& object, AcDbDwgFiler* filer) {
  ResbufDxfWriter writer(filer->database(), filer->filerType());
  writer.setComplete(true);
  Acad::ErrorStatus es = object.dxfOutFields(&writer);
  if (es != Acad::eOk) return es;
  return writeGroupsToDwg(filer, writer.list());
}

Acad::ErrorStatus dwgInThroughDxf(AcDbObject& object, AcDbDwgFiler* filer) {
  ResbufPtr groups;
  Acad::ErrorStatus es = readGroupsFromDwg(filer, groups);
  if (es != Acad::eOk) return es;
  ResbufDxfReader reader(groups.get(), filer->database(), filer->filerType());
  return object.dxfInFields(&reader);
}

}  // namespace trlvhost
