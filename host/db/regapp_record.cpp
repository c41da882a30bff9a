// Registered application records: the names extended data may be filed under.
#include "rx/host_class.h"
#include "dbapi.h"

// Files a record as the base class's fields followed by its own name and flags, and reads them in
// the same order; a failure in the base part is returned at once.
TRLV_HOST_CONCRETE_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, "APPID")

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  return es == Acad::eOk ? dxfOutNameAndFlags(filer, "AcDbRegAppTableRecord") : es;
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  return es == Acad::eOk ? dxfInNameAndFlags(filer, "AcDbRegAppTableRecord") : es;
}
