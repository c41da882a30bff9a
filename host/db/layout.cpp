// Layouts: the model tab and the paper sheets, each linked with its block record.
#include <cstring>

#include "db/dxf_groups_dwg.h"
#include "db/foreign_record.h"
#include "db/list_builder.h"
#include "rx/host_class.h"
#include "dbapi.h"

// Stores a layout's name, tab order and block, and files them together with DXF groups that are
// otherwise passed through as read. A read sorts incoming groups by section marker into two held
// lists; a write puts those lists back, or a default A3 sheet where a list is null. The DWG
// methods have no field order of their own but hand the object to the DXF route, so a change to
// the DXF pair has to be made on both its sides.
TRLV_HOST_CONCRETE_CLASS(AcDbLayout, AcDbObject, "LAYOUT")

Acad::ErrorStatus AcDbLayout::setLayoutName(const char* name) {
  assertWriteEnabled();
  // The null test has to come before the dereference. A refused name leaves the old one in place;
  // whether another layout has the same name is not checked here.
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

namespace {

constexpr int kNameCode = 1;
constexpr int kTabOrderCode = 71;
constexpr int kBlockCode = 330;
constexpr int kLimitsMinCode = 10;
constexpr int kLimitsMaxCode = 11;

bool isSection(const resbuf& rb, const char* marker) {
  return rb.restype == 100 && rb.resval.rstring != nullptr && std::strcmp(rb.resval.rstring, marker) == 0;
}

// The plot settings of an unconfigured sheet (A3 landscape, millimetres).
void writeDefaultPlotSettings(AcDbDxfFiler* filer) {
  filer->writeString(1, "");
  filer->writeString(2, "none_device");
  filer->writeString(4, "ISO_A3_(420.00_x_297.00_MM)");
  filer->writeString(6, "");
  for (int code = 40; code <= 43; ++code) filer->writeDouble(code, 0.0);
  // These two sizes agree with the 420 x 297 named in group 4 and with the limits in
  // writeDefaultSheet; change all three together.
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
}

// The sheet of an unconfigured layout: its limits, extents and UCS.
void writeDefaultSheet(AcDbDxfFiler* filer) {
  filer->writeInt16(70, 1);
  filer->writePoint2d(kLimitsMinCode, AcGePoint2d(0.0, 0.0));
  filer->writePoint2d(kLimitsMaxCode, AcGePoint2d(420.0, 297.0));
  filer->writePoint3d(12, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writePoint3d(14, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writePoint3d(15, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writeDouble(146, 0.0);
  filer->writePoint3d(13, AcGePoint3d(0.0, 0.0, 0.0));
  filer->writeVector3d(16, AcGeVector3d(1.0, 0.0, 0.0));
  filer->writeVector3d(17, AcGeVector3d(0.0, 1.0, 0.0));
  filer->writeInt16(76, 0);
}

// The sheet's groups as read; the limits are two-dimensional points.
void writeHeldSheet(AcDbDxfFiler* filer, const resbuf* groups) {
  for (const resbuf* rb = groups; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kLimitsMinCode || rb->restype == kLimitsMaxCode) {
      filer->writePoint2d(rb->restype, AcGePoint2d(rb->resval.rpoint[0], rb->resval.rpoint[1]));
    } else {
      filer->writeItem(*rb);
    }
  }
}

}  // namespace

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbPlotSettings");
  // The list is null for a layout that was never read, and also after a read whose section held no
  // groups, since ListBuilder sets it only at the first append.
  if (m_plotSettings) {
    es = trlvhost::writeGroupList(filer, m_plotSettings.get());
  } else {
    writeDefaultPlotSettings(filer);
  }
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbLayout");
  filer->writeString(kNameCode, m_name);
  filer->writeInt16(kTabOrderCode, static_cast<std::int16_t>(m_tabOrder));
  if (m_layoutGroups) {
    writeHeldSheet(filer, m_layoutGroups.get());
  } else {
    writeDefaultSheet(filer);
  }
  return filer->writeObjectId(kBlockCode, m_block);
}

// The name, tab order and block are the layout's own; the plot settings and the rest of the
// sheet are held as read, so that a file gives them back.
Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  ResbufPtr plotSettings;
  ResbufPtr sheet;
  trlvhost::ListBuilder plotGroups(plotSettings);
  trlvhost::ListBuilder sheetGroups(sheet);
  trlvhost::ListBuilder* into = nullptr;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == 100) {
      // Groups under any other marker, or before the first one, have no destination and are
      // dropped. The marker itself is not kept, because dxfOutFields writes both markers itself.
      into = isSection(rb, "AcDbPlotSettings") ? &plotGroups : isSection(rb, "AcDbLayout") ? &sheetGroups : nullptr;
      continue;
    }
    // Codes repeat between sections, so the section decides: a 1 under AcDbPlotSettings goes into
    // the held list, while a 1 under AcDbLayout is the name. The groups taken here stay out of the
    // list, or a later write would give them twice.
    if (into == &sheetGroups && rb.restype == kNameCode && rb.resval.rstring != nullptr) {
      m_name = rb.resval.rstring;
    } else if (into == &sheetGroups && rb.restype == kTabOrderCode) {
      m_tabOrder = rb.resval.rint;
    } else if (into == &sheetGroups && rb.restype == kBlockCode) {
      acdbGetObjectId(m_block, rb.resval.rlname);  // unknown: no block
    } else if (into != nullptr && !into->append(rb)) {
      return Acad::eOutOfMemory;
    }
  }
  if (es != Acad::eEndOfFile) return es;
  // Both lists are handed over only after the whole input was read, so a failed read keeps the
  // earlier ones. A section that was absent replaces its list with null, and the next write uses
  // the defaults.
  m_plotSettings = std::move(plotSettings);
  m_layoutGroups = std::move(sheet);
  return Acad::eOk;
}
