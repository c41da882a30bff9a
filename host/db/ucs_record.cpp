// Named user coordinate systems: origin and axes.
#include "rx/host_class.h"
#include "dbapi.h"

// Holds a named coordinate system's origin and two axes and moves them through DXF as groups 10,
// 11 and 12. Reading and writing both start with the base class's groups, then the name and flags,
// and stop if either fails. The setters need the record open for write and store the vectors as
// given, without normalising them.
TRLV_HOST_CONCRETE_CLASS(AcDbUCSTableRecord, AcDbSymbolTableRecord, "UCS")

void AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) {
  assertWriteEnabled();
  m_origin = origin;
}
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
  assertWriteEnabled();
  m_xAxis = axis;
}
void AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
  assertWriteEnabled();
  m_yAxis = axis;
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbUCSTableRecord");
  if (es != Acad::eOk) return es;
  filer->writePoint3d(10, m_origin);
  filer->writeVector3d(11, m_xAxis);
  filer->writeVector3d(12, m_yAxis);
  return filer->writeInt16(79, 0);
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbUCSTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // Only the point cases may read through p, since for other groups the value union holds
    // something else.
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 10: m_origin = AcGePoint3d(p[0], p[1], p[2]); break;
      case 11: m_xAxis = AcGeVector3d(p[0], p[1], p[2]); break;
      case 12: m_yAxis = AcGeVector3d(p[0], p[1], p[2]); break;
      case 79: case 146: case 346: case 13: case 71: break;  // orthographic data: not kept
      default: return filer->pushBackItem();
    }
  }
  // Running out of groups is a normal end; other filer errors are passed on.
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
