// Filing steps that every drawing record shares.
#include "core/records/record_filing.h"

namespace trlv {

// Gives the records a common opening for their filing and small checked reads for what follows. A
// writer calls its start function before its own fields, and the matching reader consumes the same
// items in the same order. Failures come back as a status or as false, with the filer's own status
// telling why.
Acad::ErrorStatus startDxfOut(const AcDbObject& record, AcDbDxfFiler* filer, const char* marker) {
  record.assertReadEnabled();
  if (Acad::ErrorStatus es = record.AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return filer->writeString(100, marker);
}

Acad::ErrorStatus startDwgOut(const AcDbObject& record, AcDbDwgFiler* filer, std::int16_t version) {
  record.assertReadEnabled();
  // The qualified call runs the base version only; a virtual call would come back to the record's
  // own dwgOutFields and recurse without end.
  if (Acad::ErrorStatus es = record.AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  return filer->writeInt16(version);
}

bool startDxfIn(AcDbObject& record, AcDbDxfFiler* filer, const char* marker,
                Acad::ErrorStatus& es) {
  record.assertWriteEnabled();
  es = record.AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return false;
  // When the marker is absent, es may still be eOk: the caller then returns success without
  // reading its fields.
  if (filer->atSubclassData(marker)) return true;
  es = filer->filerStatus();
  return false;
}

bool readExpectedGroup(AcDbDxfFiler* filer, int code, resbuf& item) {
  if (filer->readItem(&item) != Acad::eOk) return false;
  if (item.restype == code) return true;
  filer->pushBackItem();
  return false;
}

Acad::ErrorStatus skipVersion(AcDbDwgFiler* filer) {
  std::int16_t version = 0;
  return filer->readInt16(&version);
}

bool readVersionAndCount(AcDbDwgFiler* filer, int& count) {
  std::int16_t filed = 0;
  count = 0;
  if (skipVersion(filer) != Acad::eOk || filer->readInt16(&filed) != Acad::eOk) return false;
  // A filed -1 becomes 0, so the callers' loops do not run.
  count = filed < 0 ? 0 : filed;
  return true;
}

}  // namespace trlv
