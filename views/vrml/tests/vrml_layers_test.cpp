// LAYERVRML.DEF: rows, header lines and short lines read; the table written back as read.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/support_save.h"
#include "platform/support_path.h"
#include "testing/host_fixture.h"
#include "views/vrml/vrml_layers.h"

namespace {

using trlvhost::test::TempFolder;

// Exercises loading, lookup and saving of the layer table against a temporary support folder. The
// folder is a fixture member and each test gets a new fixture, so a test starts without the file
// until it writes one.
class VrmlLayersTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    trlvhost::setInstalledSupportFolder(m_folder.path());
  }
  void TearDown() override { trlvhost::setInstalledSupportFolder(""); }
  TempFolder m_folder;
};

// One line of each sort: a header with a trailing comma, a full row, a row short of fields, and a
// row ending in a carriage return.
constexpr const char* kTable =
    "**WALLS,\n"
    "3DWALLS,2,3,4,3258135347\n"
    "3DSHORT,5,6\n"
    "SkyZenith,0,0,0,3257424584\r\n";

TEST_F(VrmlLayersTest, RowsHeadersAndShortLines) {
  m_folder.write("LAYERVRML.DEF", kTable);
  trlv::PXR_LAYERVRML table;
  ASSERT_TRUE(table.load());
  ASSERT_EQ(table.rows.size(), 4u);
  struct Row {
    const char* name;
    int ambient, shininess, transparency;
    std::uint32_t colour;
  };
  // The short row keeps its name, but its 5 and 6 are dropped and all its numbers read 0. The
  // colours exceed a signed 32-bit integer, hence the unsigned field.
  const Row expected[] = {{"**WALLS", 0, 0, 0, 0},
                          {"3DWALLS", 2, 3, 4, 3258135347u},
                          {"3DSHORT", 0, 0, 0, 0},
                          {"SkyZenith", 0, 0, 0, 3257424584u}};
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.rows[i].name, expected[i].name);
    EXPECT_EQ(table.rows[i].ambient, expected[i].ambient);
    EXPECT_EQ(table.rows[i].shininess, expected[i].shininess);
    EXPECT_EQ(table.rows[i].transparency, expected[i].transparency);
    EXPECT_EQ(table.rows[i].colour, expected[i].colour);
  }
  // The lookup ignores case and returns the name as spelt in the file. The assertion stops the
  // test before a null result would be dereferenced.
  ASSERT_NE(table.find("skyzenith"), nullptr);
  EXPECT_EQ(table.find("skyzenith")->name, "SkyZenith");
  EXPECT_EQ(table.find("3DROOF"), nullptr);
}

TEST_F(VrmlLayersTest, SavedAsReadAndNothingWithoutTheFile) {
  trlv::PXR_LAYERVRML table;
  EXPECT_FALSE(table.load());
  EXPECT_TRUE(table.rows.empty());
  table.rows.push_back({"3DROOF", 1, 2, 3, 4});
  // Saving a table that was not loaded from a file creates none, even with a row in it.
  table.save();
  EXPECT_FALSE(std::filesystem::exists(m_folder.file("LAYERVRML.DEF")));
  const std::string path = m_folder.write("LAYERVRML.DEF", kTable);
  // Loading replaces the rows: the 3DROOF row added above is absent from the text expected below.
  ASSERT_TRUE(table.load());
  table.save();
  // The header regains its comma, the short row is filled with zeros and the carriage return is
  // gone.
  EXPECT_EQ(trlvhost::test::readFile(trlv::supportSavePath(path)),
            "**WALLS,\n3DWALLS,2,3,4,3258135347\n3DSHORT,0,0,0,0\nSkyZenith,0,0,0,3257424584\n");
}

}  // namespace
