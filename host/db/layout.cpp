// Layouts: the model tab and the paper sheets, each linked with its block record.
#include "db/dxf_groups_dwg.h"
#include "rx/host_class.h"
#include "dbapi.h"

TRLV_HOST_CONCRETE_CLASS(AcDbLayout, AcDbObject, "LAYOUT")

Acad::ErrorStatus AcDbLayout::setLayoutName(const char* name) {
  assertWriteEnabled();
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  m_name = name;
  return Acad::eOk;
}

void AcDbLayout::setTabOrder(int order) {
  assertWriteEnabled();
  m_tabOrder = order;
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId block) {
  assertWriteEnabled();
  m_block = block;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  return trlvhost::dwgOutThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  return trlvhost::dwgInThroughDxf(*this, filer);
}

// The plot settings at the values of an unconfigured sheet (A3 landscape, millimetres).
Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbPlotSettings");
  filer->writeString(1, "");
  filer->writeString(2, "none_device");
  filer->writeString(4, "ISO_A3_(420.00_x_297.00_MM)");
  filer->writeString(6, "");
  for (int code = 40; code <= 43; ++code) filer->writeDouble(code, 0.0);
  filer->writeDouble(44, 420.0);
  filer->writeDouble(45, 297.0);
  for (int code = 46; code <= 49; ++code) filer->writeDouble(code, 0.0);
  filer->writeDouble(140, 0.0);
  filer->writeDouble(141, 0.0);
  filer->writeDouble(142, 1.0);
  filer->writeDouble(143, 1.0);
  filer->writeInt16(70, 688);
  filer->writeInt16(72, 1);
  filer->writeInt16(73, 0);
  filer->writeInt16(74, 5);
  filer->writeString(7, "");
  filer->writeInt16(75, 16);
  filer->writeInt16(76, 0);
  filer->writeInt16(77, 2);
  filer->writeInt16(78, 300);
  filer->writeDouble(147, 1.0);
  filer->writeDouble(148, 0.0);  // paper image origin: two reals, 148 and 149
  filer->writeDouble(149, 0.0);
  filer->writeString(100, "AcDbLayout");
  filer->writeString(1, m_name);
  filer->writeInt16(70, 1);
  filer->writeInt16(71, static_cast<std::int16_t>(m_tabOrder));
  filer->writePoint2d(10, AcGePoint2d(0.0, 0.0));
  filer->writePoint2d(11, AcGePoint2d(420.0, 297.0));
  filer->writePoint3d(12, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writePoint3d(14, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writePoint3d(15, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writeDouble(146, 0.0);
  filer->writePoint3d(13, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writeVector3d(16, AcGeVector3d(1.0, 0.0, 0.0));
  filer->writeVector3d(17, AcGeVector3d(0.0, 1.0, 0.0));
  filer->writeInt16(76, 0);
  return filer->writeObjectId(330, m_block);
}

// Only the layout's own groups are kept; the plot settings come back at their defaults.
Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  resbuf rb;
  bool inLayout = false;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == 100) {
      inLayout = rb.resval.rstring != nullptr && std::string(rb.resval.rstring) == "AcDbLayout";
      continue;
    }
    if (!inLayout) continue;
    if (rb.restype == 1 && rb.resval.rstring != nullptr) m_name = rb.resval.rstring;
    if (rb.restype == 71) m_tabOrder = rb.resval.rint;
    if (rb.restype == 330) acdbGetObjectId(m_block, rb.resval.rlname);  // unknown: no block
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
