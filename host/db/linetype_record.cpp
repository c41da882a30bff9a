// Linetype table records: a description and a dash pattern.
#include <cmath>

#include "rx/host_class.h"
#include "dbapi.h"

// Holds a linetype's description and dash list and files them as DXF groups. The dash count and
// pattern length are worked out from the list when they are written, not stored, so a read ignores
// the values given for them and a write cannot disagree with the dashes.
TRLV_HOST_CONCRETE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE")

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const char* text) {
  assertWriteEnabled();
  m_comments = text == nullptr ? "" : text;
  return Acad::eOk;
}

double AcDbLinetypeTableRecord::patternLength() const {
  double length = 0.0;
  // Gaps are negative, so absolute values are summed: 0.5, -0.25, 0 gives 0.75.
  for (double dash : m_dashes) length += std::fabs(dash);
  return length;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
  // An index out of range gives 0.0, which a listed dash can also be; compare with numDashes() to
  // tell them apart.
  if (index < 0 || index >= numDashes()) return 0.0;
  return m_dashes[static_cast<std::size_t>(index)];
}

void AcDbLinetypeTableRecord::setDashes(std::vector<double> dashes) {
  assertWriteEnabled();
  m_dashes = std::move(dashes);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbLinetypeTableRecord");
  if (es != Acad::eOk) return es;
  filer->writeString(3, m_comments);
  filer->writeInt16(72, 'A');
  filer->writeInt16(73, static_cast<std::int16_t>(m_dashes.size()));
  filer->writeDouble(40, patternLength());
  for (double dash : m_dashes) {
    filer->writeDouble(49, dash);
    filer->writeInt16(74, 0);
  }
  return filer->filerStatus();
}

// Complex dash elements (shapes, texts: 75, 340, 46, 50, 44, 45, 9) are passed over.
Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbLinetypeTableRecord");
  if (es != Acad::eOk) return es;
  std::vector<double> dashes;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    switch (rb.restype) {
      case 3:
        m_comments = rb.resval.rstring ? rb.resval.rstring : "";
        break;
      case 49:
        dashes.push_back(rb.resval.rreal);
        break;
      case 72: case 73: case 40: case 74: case 75: case 340: case 46: case 50: case 44:
      case 45: case 9:
        break;
      default:
        // The first group of another kind ends the record. It is pushed back so that the next
        // reader, such as the extended data pass in AcDbObject::dxfIn, still gets it.
        m_dashes = std::move(dashes);
        return filer->pushBackItem();
    }
  }
  m_dashes = std::move(dashes);
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
