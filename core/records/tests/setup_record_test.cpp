// The drawing variables of a new drawing, the typed accessors and the record's filing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/records/record_dictionary.h"
#include "core/records/setup_record.h"
#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "docapi.h"
#include "records_fixture.h"

namespace trlv::test {
namespace {

// Checks the record of drawing variables against a table of expected rows read from a file, then
// its creation on first use, its typed accessors and its filing. Most tests go through the
// accessors by index, while the filing tests reach into the entries, where a type code tells which
// of the four value slots is in use. Records of other lengths are built by hand as DWG bytes, so
// their layout has to follow the order in which dwgInFields reads.
struct VariableRow {
  int index;
  std::string name;
  std::string type;
  std::string defaultValue;
};

// The variables as the table of the drawing's settings gives them, kept beside the test.
std::vector<VariableRow> loadVariableRows() {
  std::ifstream file(std::string(TRLV_TEST_DATA_DIR) + "/setup_variables.tsv");
  std::vector<VariableRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    // Blank lines and lines that begin with # carry no variable.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    VariableRow row;
    std::string index;
    std::getline(fields, index, '\t');
    std::getline(fields, row.name, '\t');
    std::getline(fields, row.type, '\t');
    // The default is the rest of the line, so it may hold spaces, as the three coordinates of a
    // point do. A missing default leaves the text empty.
    std::getline(fields, row.defaultValue);
    row.index = std::stoi(index);
    rows.push_back(row);
  }
  return rows;
}

void expectDefault(const VariableRow& row) {
  // These start values differ from the neutral ones, so a failed read that forgot to reset its
  // output would show.
  int integer = -1;
  double real = -1.0;
  std::string text = "unset";
  double point[3] = {-1, -1, -1};
  // All four accessors are tried on each variable, and just the one of its type may succeed.
  bool isShort = getSetupInt(row.index, integer);
  bool isReal = getSetupReal(row.index, real);
  bool isText = getSetupText(row.index, text);
  bool isPoint = getSetupPoint(row.index, point);
  EXPECT_EQ(isShort, row.type == "short");
  EXPECT_EQ(isReal, row.type == "real");
  EXPECT_EQ(isText, row.type == "text");
  EXPECT_EQ(isPoint, row.type == "point");
  // The default is parsed only when the type fits; std::stoi would throw on a text such as BART.
  EXPECT_EQ(integer, isShort ? std::stoi(row.defaultValue) : 0);
  EXPECT_DOUBLE_EQ(real, isReal ? std::stod(row.defaultValue) : 0.0);
  EXPECT_EQ(text, isText ? row.defaultValue : "");
  if (isPoint) {
    std::istringstream coordinates(row.defaultValue);
    for (double coordinate : point) {
      double expected = 0;
      coordinates >> expected;
      EXPECT_DOUBLE_EQ(coordinate, expected);
    }
  } else {
    EXPECT_EQ(point[0], -1.0);  // a failed point read leaves the output alone
  }
}

using SetupRecordTest = RecordsTest;

TEST_F(SetupRecordTest, NewDrawingGivesEveryVariableItsTypeAndDefault) {
  std::vector<VariableRow> rows = loadVariableRows();
  // An unreadable file gives no rows, and the loop below would then pass without checking
  // anything.
  ASSERT_EQ(rows.size(), 322u);
  for (const VariableRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(findSetupVariable(row.name.c_str()), row.index);
    expectDefault(row);
  }
}

TEST_F(SetupRecordTest, FirstReadCreatesTheDictionaryAndTheRecord) {
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db()->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(named->has(kRecordDictionaryName));
  named->close();
  double unit = 0;
  // The read itself makes the dictionary and the record, so the check that the dictionary is
  // absent has to come before it.
  EXPECT_TRUE(getSetupReal(5, unit));
  EXPECT_EQ(unit, 1.0);
  ASSERT_EQ(db()->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbDictionary* records = nullptr;
  ASSERT_EQ(named->getAt(kRecordDictionaryName, records, AcDb::kForRead), Acad::eOk);
  named->close();
  EXPECT_TRUE(records->has("TRLV_SETUP"));
  // Reading a variable makes the setup record alone, not the other records of the dictionary.
  EXPECT_EQ(records->numEntries(), 1u);
  records->close();
}

TEST_F(SetupRecordTest, IndexOutsideTheTableAndWrongTypeGiveTheNeutralValue) {
  int integer = 7;
  double real = 7.0;
  EXPECT_FALSE(getSetupReal(1, real));
  EXPECT_EQ(real, 0.0);
  // The indices run from 0 to 321, so 322 is the first one past the end.
  EXPECT_FALSE(getSetupInt(322, integer));
  EXPECT_EQ(integer, 0);
  EXPECT_FALSE(getSetupInt(-1, integer));
  setSetupInt(4, 99);  // 4 is a real: nothing changes
  EXPECT_TRUE(getSetupReal(4, real));
  EXPECT_EQ(real, 60.0);
}

TEST_F(SetupRecordTest, SettingTheFloorElevationAlsoSetsTheHostElevation) {
  // The accessor passes variable 0 on to the host, which setSetupVarByName does not do.
  setSetupReal(0, 300.0);
  double elevation = 0;
  EXPECT_TRUE(getSetupReal(0, elevation));
  EXPECT_EQ(elevation, 300.0);
  resbuf value{};
  ASSERT_EQ(acedGetVar("ELEVATION", &value), RTNORM);
  EXPECT_EQ(value.resval.rreal, 300.0);
}

// A record filed through a DWG memory stream and read into a fresh one.
void dwgRoundTrip(AcDbDatabase* db, const TRLV_SETUP& from, TRLV_SETUP& to) {
  trlvhost::MemoryDwgFiler filer(db, AcDb::kFileFiler);
  ASSERT_EQ(from.dwgOutFields(&filer), Acad::eOk);
  // Reading has to start again at the first byte written.
  filer.rewind();
  ASSERT_EQ(to.dwgInFields(&filer), Acad::eOk);
}

TEST_F(SetupRecordTest, BothFilersGiveBackEveryValue) {
  TRLV_SETUP* setup = openSetup(false);
  ASSERT_NE(setup, nullptr);
  // One variable of each type is changed, and 321 is the last of the table, so a list cut short
  // would show. 0.01 has no exact binary form, which makes it a good probe for lost digits.
  setup->entry(5).realValue = 0.01;
  setup->entry(10).text = "ARTICOLI";
  setup->entry(95).shortValue = -3;
  setup->entry(96).point = {1.5, -2.5, 3.25};
  setup->entry(321).realValue = 0.125;
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    TRLV_SETUP copy;
    if (dxf) {
      trlvhost::ResbufDxfWriter writer(db(), AcDb::kFileFiler);
      ASSERT_EQ(setup->dxfOutFields(&writer), Acad::eOk);
      ResbufPtr list = writer.release();
      trlvhost::ResbufDxfReader reader(list.get(), db(), AcDb::kFileFiler);
      ASSERT_EQ(copy.dxfInFields(&reader), Acad::eOk);
    } else {
      dwgRoundTrip(db(), *setup, copy);
    }
    for (int i = 0; i < kSetupVariableCount; ++i) {
      const SetupVariable& a = setup->entry(i);
      const SetupVariable& b = copy.entry(i);
      // The codes come first: with different types the value slots could not be compared. All four
      // slots are then checked, the unused ones too.
      ASSERT_EQ(a.code, b.code) << i;
      EXPECT_EQ(a.shortValue, b.shortValue) << i;
      EXPECT_EQ(a.realValue, b.realValue) << i;  // exact: both filers keep every bit
      EXPECT_EQ(a.text, b.text) << i;
      EXPECT_EQ(a.point, b.point) << i;
    }
  }
  setup->close();
}

// An older record, as a module with fewer (or newer, with more) variables wrote it.
std::vector<std::uint8_t> filedRecord(AcDbDatabase* db, int count, double unitFactor) {
  trlvhost::MemoryDwgFiler filer(db, AcDb::kFileFiler);
  TRLV_SETUP base;
  // The qualified call writes the base class part alone, which has to precede the record's own
  // fields.
  base.AcDbObject::dwgOutFields(&filer);
  filer.writeInt16(7);
  filer.writeInt16(static_cast<std::int16_t>(count));
  for (int i = 0; i < count; ++i) {
    // Indices from 322 on have no entry of their own, so entry 1 stands in for them.
    const SetupVariable& entry = base.entry(i < kSetupVariableCount ? i : 1);
    filer.writeInt16(entry.code);
    // The code decides what follows it: one real, one short, one text or three reals. A value that
    // did not fit its code would shift everything read after it.
    if (entry.code == 1040) filer.writeDouble(i == 5 ? unitFactor : entry.realValue);
    if (entry.code == 1070) filer.writeInt16(entry.shortValue);
    if (entry.code == 1000) filer.writeString(entry.text);
    if (entry.code == 1010) {
      for (double c : entry.point) filer.writeDouble(c);
    }
  }
  return filer.bytes();
}

TEST_F(SetupRecordTest, ShortRecordScalesTheMissingRealsByItsUnitFactor) {
  trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
  // With 280 entries written, the variables 280 to 321 are missing and have to come from the
  // defaults.
  filer.setBytes(filedRecord(db(), 280, 0.01));
  TRLV_SETUP read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_DOUBLE_EQ(read.entry(292).realValue, 0.5);   // 50 cm in a drawing of metres
  // The default of 30 cm times the factor 0.01.
  EXPECT_DOUBLE_EQ(read.entry(321).realValue, 0.3);
  EXPECT_DOUBLE_EQ(read.entry(288).realValue, 0.17);  // ratios keep their defaults
  EXPECT_DOUBLE_EQ(read.entry(290).realValue, 0.5);
  EXPECT_EQ(read.entry(5).realValue, 0.01);
  EXPECT_EQ(read.entry(300).code, TRLV_SETUP().entry(300).code);
}

TEST_F(SetupRecordTest, LongRecordDropsTheVariablesItDoesNotKnow) {
  trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
  // 330 entries are eight more than the 322 known ones.
  filer.setBytes(filedRecord(db(), 330, 1.0));
  TRLV_SETUP read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.entry(321).realValue, TRLV_SETUP().entry(321).realValue);
  std::int16_t after = 0;
  // Entries left unread would be taken for the data of whatever follows the record in a stream.
  EXPECT_EQ(filer.readInt16(&after), Acad::eEndOfFile);  // all eight extra entries consumed
}

}  // namespace
}  // namespace trlv::test
