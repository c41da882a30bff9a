// Filing steps that every drawing record shares.
#include "core/records/record_filing.h"

namespace trlv {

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
  count = filed < 0 ? 0 : filed;
  return true;
}

}  // namespace trlv
