// Text style table records: fixed height, width factor, obliquing angle and font file.
#include "rx/host_class.h"
#include "dbapi.h"

// Stores the settings of a text style and carries them to and from DXF groups. The setters demand
// write access before they check or store a value. Writing and reading first let the base class
// and the name and flags take their groups, and go on to the style's own only if both succeed.
TRLV_HOST_CONCRETE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE")

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  assertWriteEnabled();
  // Written as a negated comparison so that NaN is refused too; zero is accepted.
  if (!(size >= 0.0)) return Acad::eInvalidInput;
  m_textSize = size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
  assertWriteEnabled();
  // Unlike the text size, a width factor of zero is refused, as is NaN.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  m_xScale = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
  assertWriteEnabled();
  m_oblique = angle;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const char* name) {
  assertWriteEnabled();
  // Null is stored as an empty name.
  m_fileName = name == nullptr ? "" : name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbTextStyleTableRecord");
  if (es != Acad::eOk) return es;
  filer->writeDouble(40, m_textSize);
  filer->writeDouble(41, m_xScale);
  filer->writeDouble(50, m_oblique);
  filer->writeInt16(71, 0);
  filer->writeDouble(42, m_lastHeight);
  filer->writeString(3, m_fileName);
  return filer->writeString(4, "");
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbTextStyleTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    switch (rb.restype) {
      case 40: m_textSize = rb.resval.rreal; break;
      case 41: m_xScale = rb.resval.rreal; break;
      case 50: m_oblique = rb.resval.rreal; break;
      case 42: m_lastHeight = rb.resval.rreal; break;
      case 3: m_fileName = rb.resval.rstring ? rb.resval.rstring : ""; break;
      case 71: case 4: break;  // generation flags and big font: not kept
      // The first group of another kind goes back to the filer for the next reader and ends this
      // record.
      default: return filer->pushBackItem();
    }
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
