// The drawing variables record: defaults, typed access and filing.
#include "core/records/setup_record.h"

#include <strings.h>

#include "core/records/host_calls.h"
#include "core/records/record_dictionary.h"
#include "core/records/record_filing.h"

namespace trlv {
namespace {

// Holds one fixed array of typed entries in a database object and moves it through the DWG and DXF
// filers, where each value travels with the group code that gives its type. The readers reset the
// array to the table's defaults before they take values, so an entry the stream does not supply
// still has a usable type and value. The free getters and setters go through withSetup, which
// opens the record, hands one entry to a lambda and closes it again. The lambda compares the
// entry's code with its own type first, so a mismatch reads or stores nothing.
constexpr std::int16_t kFiledVersion = 7;
constexpr int kUnitFactorIndex = 5;

constexpr std::int16_t codeOf(SetupType type) { return static_cast<std::int16_t>(type); }

bool isKnownCode(int code) {
  return code == codeOf(SetupType::Text) || code == codeOf(SetupType::Point) ||
         code == codeOf(SetupType::Real) || code == codeOf(SetupType::Short);
}

// Reals added after a record was written come in centimetres; these three are ratios or
// angles, not lengths, and keep their defaults whatever the drawing unit.
bool scalesWithUnit(int index) { return index != 195 && index != 288 && index != 290; }

// The switch follows entry.code, so the caller sets the code before calling. A point takes three
// reads whose results are not looked at one by one; the filer's status afterwards answers for all
// three.
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, SetupVariable& entry) {
  switch (static_cast<SetupType>(entry.code)) {
    case SetupType::Text:
      return filer->readString(&entry.text);
    case SetupType::Point:
      for (double& coordinate : entry.point) filer->readDouble(&coordinate);
      return filer->filerStatus();
    case SetupType::Real:
      return filer->readDouble(&entry.realValue);
    case SetupType::Short:
      return filer->readInt16(&entry.shortValue);
  }
  return filer->filerStatus();
}

// Writes the bare value; dwgOutFields has already written the code in front of it. Order and
// widths must mirror readValue, or every later entry in the stream is read from the wrong place.
void writeValue(AcDbDwgFiler* filer, const SetupVariable& entry) {
  switch (static_cast<SetupType>(entry.code)) {
    case SetupType::Text:
      filer->writeString(entry.text);
      break;
    case SetupType::Point:
      for (double coordinate : entry.point) filer->writeDouble(coordinate);
      break;
    case SetupType::Real:
      filer->writeDouble(entry.realValue);
      break;
    case SetupType::Short:
      filer->writeInt16(entry.shortValue);
      break;
  }
}

// Reads one filed entry. A code other than the four has no value in the stream; the entry
// then keeps its default so that the record always holds entries of the four types.
Acad::ErrorStatus readEntry(AcDbDwgFiler* filer, SetupVariable& entry) {
  std::int16_t code = 0;
  if (filer->readInt16(&code) != Acad::eOk) return filer->filerStatus();
  if (!isKnownCode(code)) return Acad::eOk;
  // The filed code replaces the type from the table. An entry the table defines as Short but filed
  // with 1040 is a Real from here on: getSetupReal answers it and getSetupInt refuses it.
  entry.code = code;
  return readValue(filer, entry);
}

// In DXF the group code itself carries the type, so no separate code is written as in the DWG
// stream.
void writeDxfValue(AcDbDxfFiler* filer, const SetupVariable& entry) {
  switch (static_cast<SetupType>(entry.code)) {
    case SetupType::Text:
      filer->writeString(entry.code, entry.text);
      break;
    case SetupType::Point:
      filer->writePoint3d(entry.code, {entry.point[0], entry.point[1], entry.point[2]});
      break;
    case SetupType::Real:
      filer->writeDouble(entry.code, entry.realValue);
      break;
    case SetupType::Short:
      filer->writeInt16(entry.code, entry.shortValue);
      break;
  }
}

// Takes over the group code as the entry's type, so the caller must have passed it through
// isKnownCode first.
void readDxfValue(const resbuf& item, SetupVariable& entry) {
  entry.code = item.restype;
  switch (static_cast<SetupType>(item.restype)) {
    case SetupType::Text:
      entry.text = item.resval.rstring;
      break;
    case SetupType::Point:
      entry.point = {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
      break;
    case SetupType::Real:
      entry.realValue = item.resval.rreal;
      break;
    case SetupType::Short:
      entry.shortValue = item.resval.rint;
      break;
  }
}

// Runs access on the record open in the given mode; false when it cannot be opened.
template <class Access>
bool withSetup(bool forRead, int index, Access access) {
  // The range is checked before opening because openSetup creates a missing record; a bad index
  // therefore leaves the drawing unchanged.
  if (index < 0 || index >= kSetupVariableCount) return false;
  TRLV_SETUP* setup = openSetup(forRead);
  if (setup == nullptr) return false;
  // The result is kept so that the record is closed whether or not access accepted the entry. The
  // reference is only good until close, so access must copy out what it needs.
  bool done = access(setup->entry(index));
  setup->close();
  return done;
}

}  // namespace

TRLV_DEFINE_MODULE_CLASS(TRLV_SETUP, AcDbObject)

TRLV_SETUP::TRLV_SETUP() { resetDefaults(); }

void TRLV_SETUP::setupDefaults() {
  assertWriteEnabled();
  resetDefaults();
}

// Fills all the value fields, not just the one the type uses, so nothing from an earlier state
// remains.
void TRLV_SETUP::resetDefaults() {
  for (int i = 0; i < kSetupVariableCount; ++i) {
    const SetupVariableDefinition& definition = setupVariableTable[i];
    SetupVariable& entry = m_entries[i];
    entry.code = codeOf(definition.type);
    entry.shortValue = definition.shortDefault;
    entry.realValue = definition.realDefault;
    entry.text = definition.textDefault;
    entry.point = definition.pointDefault;
  }
}

// Converts the defaults of entries the stream did not have from centimetres to the drawing's unit.
// With 300 entries filed and a unit factor of 0.01, the scaled Reals from index 300 to 321 are
// multiplied, and a default of 30 would become 0.3. It multiplies in place, so it may run only
// once after a reset.
void TRLV_SETUP::scaleMissingReals(int firstMissing) {
  const SetupVariable& unit = m_entries[kUnitFactorIndex];
  // The factor counts only if it was itself filed: with firstMissing 5 or less, entry 5 is still a
  // default and 1.0 is used. A factor other than 1.0 thus never scales the factor's own entry.
  double factor = firstMissing > kUnitFactorIndex && unit.code == codeOf(SetupType::Real)
                      ? unit.realValue
                      : 1.0;
  for (int i = firstMissing; i < kSetupVariableCount; ++i) {
    SetupVariable& entry = m_entries[i];
    if (entry.code == codeOf(SetupType::Real) && scalesWithUnit(i)) entry.realValue *= factor;
  }
}

Acad::ErrorStatus TRLV_SETUP::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  // The count lets a reader whose table has another length know how many entries follow.
  filer->writeInt16(kSetupVariableCount);
  for (const SetupVariable& entry : m_entries) {
    filer->writeInt16(entry.code);
    writeValue(filer, entry);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SETUP::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  // Must come before the entries are read: missing entries, and those with an unknown code, keep
  // what is set here.
  resetDefaults();
  int filed = 0;
  if (!readVersionAndCount(filer, filed)) return filer->filerStatus();
  for (int i = 0; i < filed; ++i) {
    SetupVariable dropped;  // entries of a newer module are read and left out
    // Surplus entries still have to be read to move the stream on. If 330 are filed, 322 to 329 go
    // into dropped.
    SetupVariable* entry = i < kSetupVariableCount ? &m_entries[i] : &dropped;
    if (readEntry(filer, *entry) != Acad::eOk) return filer->filerStatus();
  }
  // Runs after the loop because the unit factor is one of the entries just read.
  if (filed < kSetupVariableCount) scaleMissingReals(filed);
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SETUP::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, "TRLV_SETUP"); es != Acad::eOk) return es;
  for (const SetupVariable& entry : m_entries) writeDxfValue(filer, entry);
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SETUP::dxfInFields(AcDbDxfFiler* filer) {
  // When startDxfIn refuses, its status is returned and the entries stay as they were, since the
  // reset comes later.
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, "TRLV_SETUP", es)) return es;
  resetDefaults();
  // DXF holds no count or index: the position of a group decides its entry, so the order of the
  // table is part of the format. Entries after an early end keep their defaults.
  for (int i = 0; i < kSetupVariableCount; ++i) {
    resbuf item{};
    if (filer->readItem(&item) != Acad::eOk) break;
    if (!isKnownCode(item.restype)) {
      filer->pushBackItem();  // a foreign group ends the record's data
      break;
    }
    readDxfValue(item, m_entries[i]);
  }
  return filer->filerStatus();
}

TRLV_SETUP* openSetup(bool forRead) {
  return openRecordOf<TRLV_SETUP>(forRead ? AcDb::kForRead : AcDb::kForWrite);
}

bool getSetupInt(int index, int& value) {
  value = 0;
  return withSetup(true, index, [&](const SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Short)) return false;
    value = entry.shortValue;
    return true;
  });
}

bool getSetupReal(int index, double& value) {
  value = 0.0;
  return withSetup(true, index, [&](const SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Real)) return false;
    value = entry.realValue;
    return true;
  });
}

int setupInt(int index) {
  int value = 0;
  getSetupInt(index, value);
  return value;
}

double setupReal(int index) {
  double value = 0.0;
  getSetupReal(index, value);
  return value;
}

std::string setupText(int index) {
  std::string value;
  getSetupText(index, value);
  return value;
}

bool getSetupPoint(int index, double point[3]) {
  return withSetup(true, index, [&](const SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Point)) return false;
    for (int i = 0; i < 3; ++i) point[i] = entry.point[i];
    return true;
  });
}

bool getSetupText(int index, std::string& value) {
  value.clear();
  return withSetup(true, index, [&](const SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Text)) return false;
    value = entry.text;
    return true;
  });
}

// The entry stores 16 bits, so value must lie between -32768 and 32767.
void setSetupInt(int index, int value) {
  withSetup(false, index, [&](SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Short)) return false;
    entry.shortValue = static_cast<std::int16_t>(value);
    return true;
  });
}

void setSetupReal(int index, double value) {
  // An entry of another type or a record that cannot be opened gives false, and ELEVATION is then
  // left alone.
  bool stored = withSetup(false, index, [&](SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Real)) return false;
    entry.realValue = value;
    return true;
  });
  // The host's ELEVATION follows the current floor, set after the record is closed.
  if (stored && index == kFloorElevationIndex) setHostElevation(value);
}

void setSetupPoint(int index, const double point[3]) {
  withSetup(false, index, [&](SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Point)) return false;
    entry.point = {point[0], point[1], point[2]};
    return true;
  });
}

void setSetupText(int index, const std::string& value) {
  withSetup(false, index, [&](SetupVariable& entry) {
    if (entry.code != codeOf(SetupType::Text)) return false;
    entry.text = value;
    return true;
  });
}

// The result is the row in the table and so the index for the getters and setters. They refuse the
// -1 of an unknown or null name in withSetup.
int findSetupVariable(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < kSetupVariableCount; ++i) {
    if (strcasecmp(setupVariableTable[i].name, name) == 0) return i;
  }
  return -1;
}

}  // namespace trlv
