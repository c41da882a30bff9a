// The plot scale table: values of the current scale and the records' filing.
#include <gtest/gtest.h>

#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "records_fixture.h"

namespace trlv::test {
namespace {

using ScaleTableTest = RecordsTest;

// Checks the plot scale table of a new drawing, from the lookup of one value to the filing of
// whole records. The lookup tests put a denominator into drawing variable 95 and call
// getScaleValue, which answers from the record of that scale. The filing tests pass table objects
// through a DWG stream or a DXF group list and compare what comes back.
constexpr int kCurrentScale = 95;

TEST_F(ScaleTableTest, ValuesOfTheCurrentScale) {
  struct Case {
    int scale;
    int k;
    double expected;
  };
  // The positions k run from 0 to 9; a position outside them, or a scale with no record, gives
  // 0.0. At 1:100 a 3 mm text takes 300 mm, so k 1 gives 30.0.
  const Case cases[] = {
      {50, 0, 15.0},   {50, 1, 15.0},  // 3 mm at 1:50 in centimetres
      {50, 4, 17.5},   {50, 9, 50.0},  {100, 1, 30.0}, {100, 5, 80.0},
      {75, 0, 0.0},    {75, 9, 0.0},   // no record for 1:75
      {50, 10, 0.0},   {50, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " k" + std::to_string(c.k));
    setSetupInt(kCurrentScale, c.scale);
    EXPECT_DOUBLE_EQ(getScaleValue(c.k), c.expected);
  }
}

TEST_F(ScaleTableTest, TextHeightsFollowTheUnitFactor) {
  setSetupReal(5, 0.01);  // a drawing in metres
  // 3 mm at 1:50 is 15 cm, and 15 times the factor 0.01 is 0.15 m.
  EXPECT_DOUBLE_EQ(getScaleValue(1), 0.15);
  EXPECT_DOUBLE_EQ(getScaleValue(0), 15.0);  // lengths in drawing units are stored as they are
}

TEST_F(ScaleTableTest, BothFilersKeepTheRecords) {
  TRLV_FSCALA* table = openScaleTable();
  ASSERT_NE(table, nullptr);
  table->records().push_back(PX_FSCALA(200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    TRLV_FSCALA copy;
    if (dxf) {
      trlvhost::ResbufDxfWriter writer(db(), AcDb::kFileFiler);
      ASSERT_EQ(table->dxfOutFields(&writer), Acad::eOk);
      // The list owns the groups and has to outlive the reader, which gets a bare pointer to them.
      ResbufPtr list = writer.release();
      trlvhost::ResbufDxfReader reader(list.get(), db(), AcDb::kFileFiler);
      ASSERT_EQ(copy.dxfInFields(&reader), Acad::eOk);
    } else {
      trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
      ASSERT_EQ(table->dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(copy.dwgInFields(&filer), Acad::eOk);
    }
    // The new drawing's two records, 1:50 and 1:100, and the 1:200 added above.
    ASSERT_EQ(copy.records().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(copy.records()[i].scale, table->records()[i].scale);
      EXPECT_EQ(copy.records()[i].values, table->records()[i].values);
    }
  }
  table->close();
}

TEST_F(ScaleTableTest, IncompleteDxfRecordIsNotAppended) {
  resbuf* groups = acutBuildList(100, "TRLV_FSCALA", 170, 2, 170, 50, 0);
  // Starts at the third node, the denominator 50, and hangs ten groups 140 with the values 0 to 9
  // behind it.
  resbuf* tail = groups->rbnext->rbnext;
  for (int i = 0; i < 10; ++i, tail = tail->rbnext) tail->rbnext = acutBuildList(140, 1.0 * i, 0);
  tail->rbnext = acutBuildList(170, 100, 140, 1.0, 0);  // the second record stops short
  ResbufPtr list(groups);
  trlvhost::ResbufDxfReader reader(list.get(), db(), AcDb::kFileFiler);
  TRLV_FSCALA table;
  ASSERT_EQ(table.dxfInFields(&reader), Acad::eOk);
  ASSERT_EQ(table.records().size(), 1u);
  EXPECT_EQ(table.records()[0].scale, 50);
  EXPECT_EQ(table.records()[0].values[9], 9.0);
}

TEST_F(ScaleTableTest, DenominatorAbove16BitsDoesNotSurviveFiling) {
  TRLV_FSCALA table;
  // 40000 is above 32767, the largest signed 16-bit number.
  table.records() = {PX_FSCALA(40000, {})};
  trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
  ASSERT_EQ(table.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  TRLV_FSCALA copy;
  ASSERT_EQ(copy.dwgInFields(&filer), Acad::eOk);
  EXPECT_NE(copy.records()[0].scale, 40000);
}

}  // namespace
}  // namespace trlv::test
