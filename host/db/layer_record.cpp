// Layer table records: on/off, frozen, locked, colour, linetype, lineweight, plottable.
#include <cstdlib>

#include "db/database_store.h"
#include "db/entity_rules.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_lookup.h"
#include "db/true_color.h"
#include "rx/host_class.h"

// Keeps a layer's state and carries it to and from DXF groups. Frozen and locked are bits of the
// record's flags, while off is a separate member that travels as the sign of the colour number.
// The linetype is held both as an id and as a name, so that a record can be read before its
// linetype can be found. Setters assert write access, and the DXF reader fills the members
// directly, with its own range checks.
TRLV_HOST_CONCRETE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER")

namespace {

// Bits of m_flags, changed one at a time so that the others survive: flags 5 mean frozen and
// locked, and thawing leaves 4.
constexpr std::int16_t kFrozen = 1;
constexpr std::int16_t kLocked = 4;

}  // namespace

void AcDbLayerTableRecord::setIsOff(bool off) {
  assertWriteEnabled();
  m_off = off;
}

bool AcDbLayerTableRecord::isFrozen() const { return (m_flags & kFrozen) != 0; }

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  assertWriteEnabled();
  m_flags = static_cast<std::int16_t>(frozen ? (m_flags | kFrozen) : (m_flags & ~kFrozen));
  return Acad::eOk;
}

bool AcDbLayerTableRecord::isLocked() const { return (m_flags & kLocked) != 0; }

void AcDbLayerTableRecord::setIsLocked(bool locked) {
  assertWriteEnabled();
  m_flags = static_cast<std::int16_t>(locked ? (m_flags | kLocked) : (m_flags & ~kLocked));
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
  assertWriteEnabled();
  m_plottable = plottable;
  return Acad::eOk;
}

// A layer's colour is 1-255; other values are refused without a change.
void AcDbLayerTableRecord::setColorIndex(std::uint16_t color) {
  assertWriteEnabled();
  if (color < 1 || color > 255) return;
  m_color = color;
  // An index replaces any true colour; otherwise color() would still be given the old one.
  m_trueColor.reset();
}

AcCmColor AcDbLayerTableRecord::color() const {
  assertReadEnabled();
  return trlvhost::colorOf(m_color, m_trueColor);
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
  if (color.colorMethod() == AcCmColor::kByColor) {
    assertWriteEnabled();
    // m_color keeps its last index, which group 62 goes on writing beside the true colour.
    m_trueColor = trlvhost::trueColorOf(color);
    return Acad::eOk;
  }
  if (color.colorMethod() != AcCmColor::kByACI) return Acad::eInvalidInput;
  setColorIndex(color.colorIndex());
  return Acad::eOk;
}

AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const {
  // Without an id the name is looked up afresh on each call, so a linetype added later is still
  // found. Outside a database the null id is answered.
  if (!m_linetype.isNull() || database() == nullptr) return m_linetype;
  return trlvhost::findRecord(database()->store().ids.linetypeTable, m_linetypeName.c_str());
}

void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId linetype) {
  assertWriteEnabled();
  const char* name = trlvhost::recordName(linetype);
  // An id that gives no record name is ignored, which keeps m_linetype and m_linetypeName in step.
  if (name == nullptr) return;
  m_linetype = linetype;
  m_linetypeName = name;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
  assertWriteEnabled();
  // ByLayer and ByBlock are valid weights for entities, but a layer has nothing to take its weight
  // from.
  if (!trlvhost::isValidLineWeight(weight) || weight == AcDb::kLnWtByLayer ||
      weight == AcDb::kLnWtByBlock) {
    return Acad::eInvalidInput;
  }
  m_lineWeight = weight;
  return Acad::eOk;
}

// An off layer writes its colour negative, as DXF keeps the on/off state.
Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbLayerTableRecord");
  if (es != Acad::eOk) return es;
  // An off layer of colour 7 writes -7. Colour 0 could not carry the sign, which is one reason the
  // setter and the reader keep to 1-255.
  int color = m_off ? -static_cast<int>(m_color) : m_color;
  filer->writeInt16(62, static_cast<std::int16_t>(color));
  if (m_trueColor) filer->writeInt32(trlvhost::kTrueColorCode, trlvhost::trueColorGroup(*m_trueColor));
  const char* linetype = trlvhost::recordName(linetypeObjectId());
  // The stored name is written when no record is found, so an unresolved linetype is not lost.
  filer->writeString(6, linetype != nullptr ? linetype : m_linetypeName.c_str());
  // A file gets the group only for a layer that does not plot. A complete writer always gets it,
  // since a reader that meets no 290 leaves m_plottable as it was.
  if (!m_plottable || trlvhost::writesEveryGroup(filer)) filer->writeBool(290, m_plottable);
  return filer->writeInt16(370, static_cast<std::int16_t>(m_lineWeight));
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbLayerTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    switch (rb.restype) {
      case 62: {
        // The sign is the on/off state and the rest the index: -7 reads as colour 7, off. Zero is
        // refused.
        int color = std::abs(static_cast<int>(rb.resval.rint));
        if (color < 1 || color > 255) return Acad::eInvalidInput;
        m_color = static_cast<std::uint16_t>(color);
        m_off = rb.resval.rint < 0;
        break;
      }
      case 6:
        if (rb.resval.rstring == nullptr || *rb.resval.rstring == '\0') return Acad::eInvalidInput;
        m_linetypeName = rb.resval.rstring;
        // The old id is dropped, as linetypeObjectId would prefer it to the name just read.
        m_linetype = AcDbObjectId();
        break;
      case trlvhost::kTrueColorCode:
        m_trueColor = trlvhost::trueColorOf(rb.resval.rlong);
        break;
      case 290:
        m_plottable = rb.resval.rint != 0;
        break;
      case 370:
        if (!trlvhost::isValidLineWeight(rb.resval.rint)) return Acad::eInvalidInput;
        m_lineWeight = static_cast<AcDb::LineWeight>(rb.resval.rint);
        break;
      default:
        // The first group of another kind ends the record's own part and is handed back for the
        // next reader.
        return filer->pushBackItem();
    }
  }
  if (database() != nullptr) m_linetype = linetypeObjectId();
  // Running out of groups is the normal end of the loop, not a failure; other errors are passed
  // on.
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
