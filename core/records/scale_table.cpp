// The plot scale factor table.
#include "core/records/scale_table.h"

#include "core/records/record_dictionary.h"
#include "core/records/record_filing.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Files the scale records and answers single values for the current plot scale. Each record is
// written as its denominator and ten numbers, and is read back in that order. getScaleValue takes
// the unit factor and current scale from the setup record, then searches the table for that scale.
// Plotted heights are converted on the way out, so the table itself keeps them in millimetres.
constexpr std::int16_t kFiledVersion = 7;
constexpr int kCountGroup = 170;
constexpr int kValueGroup = 140;
constexpr int kUnitFactorIndex = 5;
constexpr int kCurrentScaleIndex = 95;
// Values 1 and 4 are text heights in plotted millimetres.
constexpr double kMillimetresPerCentimetre = 0.1;

bool isPlottedHeight(int k) { return k == 1 || k == 4; }

// One 170 group with the denominator must be followed by ten 140 groups; a shorter run returns
// false and the caller discards the record.
bool readDxfRecord(AcDbDxfFiler* filer, PX_FSCALA& record) {
  resbuf item{};
  if (!readExpectedGroup(filer, kCountGroup, item)) return false;
  record.scale = item.resval.rint;
  for (double& value : record.values) {
    if (!readExpectedGroup(filer, kValueGroup, item)) return false;
    value = item.resval.rreal;
  }
  return true;
}

}  // namespace

TRLV_DEFINE_MODULE_CLASS(TRLV_FSCALA, AcDbObject)

PX_FSCALA defaultScaleRecord(int scale) {
  // Symbol, hatch and dimension scales follow the denominator.
  double d = scale;
  // The first five values are the same for both scales. For 100 the other five are 80, 4, 10, 4
  // and 100; for 50 they are 40, 2, 5, 2 and 50.
  return PX_FSCALA(scale, {15.0, 3.0, 15.0, 20.0, 3.5, 0.8 * d, 0.04 * d, 0.1 * d, 0.04 * d, d});
}

AcDbObject* TRLV_FSCALA::makeDefault() {
  auto* table = new TRLV_FSCALA();
  table->m_records = {defaultScaleRecord(50), defaultScaleRecord(100)};
  return table;
}

void TRLV_FSCALA::setDefaults() {
  // Must precede the change, since it is how the database learns that the object is being
  // modified.
  assertWriteEnabled();
  m_records = {defaultScaleRecord(50), defaultScaleRecord(100)};
}

Acad::ErrorStatus TRLV_FSCALA::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<std::int16_t>(m_records.size()));
  for (const PX_FSCALA& record : m_records) {
    filer->writeInt16(static_cast<std::int16_t>(record.scale));
    for (double value : record.values) filer->writeDouble(value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_FSCALA::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  int count = 0;
  if (!readVersionAndCount(filer, count)) return filer->filerStatus();
  // Cleared only once the version and count are read, so a failure before this point keeps the
  // previous records.
  m_records.clear();
  for (int i = 0; i < count; ++i) {
    PX_FSCALA record;
    std::int16_t scale = 0;
    filer->readInt16(&scale);
    record.scale = scale;
    for (double& value : record.values) filer->readDouble(&value);
    // Checked before the push, so a record cut short is not added while the complete ones before
    // it stay.
    if (filer->filerStatus() != Acad::eOk) break;
    m_records.push_back(record);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_FSCALA::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, "TRLV_FSCALA"); es != Acad::eOk) return es;
  filer->writeInt16(kCountGroup, static_cast<std::int16_t>(m_records.size()));
  for (const PX_FSCALA& record : m_records) {
    filer->writeInt16(kCountGroup, static_cast<std::int16_t>(record.scale));
    for (double value : record.values) filer->writeDouble(kValueGroup, value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_FSCALA::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, "TRLV_FSCALA", es)) return es;
  resbuf item{};
  if (!readExpectedGroup(filer, kCountGroup, item)) return filer->filerStatus();
  m_records.clear();
  // A count of zero or less leaves the table empty.
  for (int count = item.resval.rint; count > 0; --count) {
    PX_FSCALA record;
    if (!readDxfRecord(filer, record)) break;
    m_records.push_back(record);
  }
  return filer->filerStatus();
}

TRLV_FSCALA* openScaleTable() { return openRecordOf<TRLV_FSCALA>(); }

double getScaleValue(int k) {
  // The cast turns a negative k into a large unsigned number, so one comparison rejects both
  // sides: -1 becomes 4294967295.
  if (static_cast<unsigned>(k) > 9u) return 0.0;
  TRLV_SETUP* setup = openSetup(true);
  if (setup == nullptr) return 0.0;
  double unitFactor = setup->entry(kUnitFactorIndex).realValue;
  int currentScale = setup->entry(kCurrentScaleIndex).shortValue;
  // Both numbers are copied out first, because the entries must not be used once the record is
  // closed.
  setup->close();
  // Opening creates a missing table, so merely asking for a value can add one to the drawing.
  TRLV_FSCALA* table = openScaleTable();
  if (table == nullptr) return 0.0;
  double value = 0.0;
  for (const PX_FSCALA& record : table->records()) {
    // The first record with the denominator wins; with none, value stays 0 and so does the
    // converted result.
    if (record.scale == currentScale) {
      value = record.values[k];
      break;
    }
  }
  table->close();
  // A 3.0 mm height at 1:100 gives 3.0 * 0.1 * 100 = 30 times the unit factor.
  if (isPlottedHeight(k)) return value * kMillimetresPerCentimetre * unitFactor * currentScale;
  return value;
}

}  // namespace trlv
