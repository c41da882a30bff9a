// The material table: the drawing's rows merged over LAYERPOV.DEF through both filers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/records/group_key.h"
#include "core/records/pov_materials.h"
#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "records_fixture.h"
#include "platform/support_path.h"

namespace trlv::test {
namespace {

// Gives each test a small LAYERPOV.DEF in a temporary folder and makes that folder the installed
// support folder, so the expected row numbers depend on the five lines written here. The base
// class is set up first and torn down last, which keeps the working drawing alive around the file.
// readBack sends a table through one of the two filers into a fresh record and returns the merged
// rows, so the same expectations can be applied to DWG and DXF.
class PovMaterialsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folder.
    m_folder = std::filesystem::temp_directory_path() /
               ("trlv_layerpov_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / "LAYERPOV.DEF") << "**Walls,\n3DWALLS,A,1.000000,2\n"
                                                "***Roof,\n3DROOF,B,2.000000,1\n"
                                                "3DNOMODE,C,1.5\n";
    trlvhost::setInstalledSupportFolder(m_folder.string());
  }
  void TearDown() override {
    // The support folder is switched away before the folder it names is deleted.
    trlvhost::setInstalledSupportFolder("");
    std::filesystem::remove_all(m_folder);
    RecordsTest::TearDown();
  }

  // The table after the drawing's rows went through a filer and were read back.
  PXR_LAYERPOV readBack(const TRLV_MATPOV& stored, bool dxf) {
    TRLV_MATPOV read;
    if (dxf) {
      trlvhost::ResbufDxfWriter writer(db(), AcDb::kFileFiler);
      EXPECT_EQ(stored.dxfOutFields(&writer), Acad::eOk);
      // Must stay alive while the reader walks the groups, since the reader gets only the bare
      // pointer.
      ResbufPtr list = writer.release();
      trlvhost::ResbufDxfReader reader(list.get(), db(), AcDb::kFileFiler);
      EXPECT_EQ(read.dxfInFields(&reader), Acad::eOk);
    } else {
      trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
      EXPECT_EQ(stored.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
    }
    return read.materials();
  }

 private:
  std::filesystem::path m_folder;
};

TEST_F(PovMaterialsTest, FileRowsCarryTheirGroupsAndModes) {
  PXR_LAYERPOV table;
  ASSERT_TRUE(table.load());
  // Heading lines count as rows too: the two headings are rows 0 and 2, the three layers are rows
  // 1, 3 and 4.
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(table.rows[0].layer, "**Walls");
  EXPECT_EQ(table.rows[0].group, "");
  EXPECT_EQ(table.rows[1].group, "Walls");
  EXPECT_EQ(table.rows[3].group, "Walls%Roof");
  EXPECT_EQ(table.rows[3].texture, "B");
  EXPECT_EQ(table.rows[3].mode, 1);
  EXPECT_EQ(table.rows[4].scale, 1.5);
  EXPECT_EQ(table.rows[4].mode, 1);  // a line without a mode takes the mode before it
}

// The stored 3dwalls matches the file's 3DWALLS despite the case and takes over its row 1. The
// other two are not in the file and are appended, which gives 5 + 2 = 7 rows with the new ones at
// 5 and 6.
TEST_F(PovMaterialsTest, StoredRowsMergeOverTheFile) {
  TRLV_MATPOV stored;
  stored.materials().rows = {PX_LAYERPOV("Walls", "3dwalls", "C", 3.0, 0),
                             PX_LAYERPOV("Extra", "MYLAYER", "C", 1.0, 1),
                             PX_LAYERPOV("Extra", "OTHER", "C", 1.0, 1)};
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    PXR_LAYERPOV merged = readBack(stored, dxf);
    ASSERT_EQ(merged.rows.size(), 7u);
    EXPECT_EQ(merged.rows[1].layer, "3dwalls");  // the file's row takes the stored fields
    EXPECT_EQ(merged.rows[1].texture, "C");
    EXPECT_EQ(merged.rows[3].texture, "B");      // rows only in the file stay as the file has them
    EXPECT_EQ(merged.rows[5].layer, "MYLAYER");  // rows only in the drawing follow the file's
    EXPECT_EQ(merged.rows[6].layer, "OTHER");
  }
}

TEST_F(PovMaterialsTest, NewTableStartsFromTheFile) {
  TRLV_MATPOV* table = openPovMaterials();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->materials().rows.size(), 5u);
  table->close();
}

// Only the first percent sign divides, so A%B%C gives A and B%C. A sign at either end leaves that
// side empty.
TEST(GroupKey, SplitsAtTheFirstPercentSign) {
  struct Case {
    const char* key;
    const char* group;
    const char* subgroup;
  };
  const Case cases[] = {{"Walls", "Walls", ""},      {"Walls%Brick", "Walls", "Brick"},
                        {"A%B%C", "A", "B%C"},        {"", "", ""},
                        {"%Brick", "", "Brick"},      {"Walls%", "Walls", ""}};
  for (const Case& c : cases) {
    const auto [group, subgroup] = splitGroupKey(c.key);
    EXPECT_EQ(group, c.group) << c.key;
    EXPECT_EQ(subgroup, c.subgroup) << c.key;
  }
}

}  // namespace
}  // namespace trlv::test
