// Xrecords: a list of groups kept as given.
#include "db/dxf_groups_dwg.h"
#include "db/xdata_store.h"
#include "rx/host_class.h"

// Holds a chain of groups owned by the record; chains are copied on the way in and out, so callers
// keep their own lists. The DWG methods hand the record to helpers that go through its DXF form,
// so a change to the DXF methods concerns both.
TRLV_HOST_CONCRETE_CLASS(AcDbXrecord, AcDbObject, "XRECORD")

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb) const {
  assertReadEnabled();
  if (ppRb == nullptr) return Acad::eInvalidInput;
  *ppRb = trlvhost::copyList(m_data.get());
  return Acad::eOk;
}

// Groups that only the object's own header may hold (5, 105, 330...) and extended data
// groups are refused.
Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain) {
  assertWriteEnabled();
  // The whole chain is checked before anything is replaced, so a refused one leaves the old data
  // in place.
  for (const resbuf* rb = &chain; rb != nullptr; rb = rb->rbnext) {
    int code = rb->restype;
    if (code < 1 || code == 5 || code == 100 || code == 105 || code == 330 || code >= 1000) {
      return Acad::eInvalidInput;
    }
  }
  m_data.reset(trlvhost::copyList(&chain));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  return trlvhost::dwgOutThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  return trlvhost::dwgInThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbXrecord");
  // Written ahead of the data, so that the reader, which drops a leading 280, does not lose data
  // that itself begins with 280.
  filer->writeInt16(280, 1);
  for (const resbuf* rb = m_data.get(); rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
    es = filer->writeItem(*rb);
  }
  return es;
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbXrecord");  // optional marker
  resbuf rb;
  bool first = true;
  ResbufPtr data;
  resbuf* tail = nullptr;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (first && rb.restype == 280) {  // the cloning flag, not data
      first = false;
      continue;
    }
    first = false;
    // rb is reused for each group, so its content is copied into a node of the new list.
    resbuf* copy = trlvhost::copyNode(rb);
    if (copy == nullptr) return Acad::eOutOfMemory;
    if (tail == nullptr) data.reset(copy); else tail->rbnext = copy;
    tail = copy;
  }
  if (es != Acad::eEndOfFile) return es;
  // Replaced only after the input ended normally; an earlier error leaves the old data.
  m_data = std::move(data);
  return Acad::eOk;
}
