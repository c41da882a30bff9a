// The layer catalogue file: rows as the reader takes them, groups and sub-groups, saving
// back, and the rows a save refuses.
#include "core/layers/layer_catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/support_path.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

using trlvhost::test::HostFixture;
using trlvhost::test::readFile;
using trlvhost::test::TempFolder;

// Covers how catalogue lines become rows and how load and save carry a whole file. load keeps each
// row beside the line it came from; save puts that line back for a row that is unchanged and
// writes a new line for one that was edited or added. The file tests write a catalogue into a
// temporary folder, load it, edit rows() in place, save, and compare the bytes on disk. Most pass
// a full path; one adds its folder to the support path and uses the bare file name.
TEST(CatalogueRow, ReadsUpToFirstFieldThatFails) {
  struct Case {
    const char* line;
    const char* key;
    const char* layer;
    int colour;
    const char* description;
    const char* linetype;
    int lineweight;
  };
  // A field that was not reached shows the reader's starting values: colour 256 and an empty
  // description, not the 7 and the blank of a new PX_LAYERC. In "KEY,LAYER,5,,DASHED,30" the empty
  // description stops the reading, so DASHED and 30 are lost, while a single blank there lets it
  // go on. "3 ," keeps colour 3 but stops at the blank before the comma. 99999 does not fit in 16
  // bits, so the lineweight stays -3.
  const Case cases[] = {
      {"2DWALLS,2DWALLS,7,Wall lines,Continuous,25", "2DWALLS", "2DWALLS", 7, "Wall lines",
       "Continuous", 25},
      {"KEY,LAYER,5", "KEY", "LAYER", 5, "", "Continuous", -3},
      {"KEY,LAYER,5,,DASHED,30", "KEY", "LAYER", 5, "", "Continuous", -3},
      {"**WALLS,", "**WALLS", "", 256, "", "Continuous", -3},
      {"KEY,LAYER,x,D,DASHED,30", "KEY", "LAYER", 256, "", "Continuous", -3},
      {"KEY,LAYER, 3,D,DASHED,30", "KEY", "LAYER", 3, "D", "DASHED", 30},
      {"KEY,LAYER,3 ,D,DASHED,30", "KEY", "LAYER", 3, "", "Continuous", -3},
      {"KEY,LAYER,+3,D,DASHED,+30", "KEY", "LAYER", 3, "D", "DASHED", 30},
      {"KEY,LAYER,-3,D,DASHED,-1", "KEY", "LAYER", -3, "D", "DASHED", -1},
      {"KEY,LAYER,3,D,DASHED,99999", "KEY", "LAYER", 3, "D", "DASHED", -3},
      {"KEY,LAYER,3, ,DASHED,30", "KEY", "LAYER", 3, "", "DASHED", 30},
      {"", "", "", 256, "", "Continuous", -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PX_LAYERC row = readCatalogueRow(c.line);
    EXPECT_EQ(row.key, c.key);
    EXPECT_EQ(row.layer, c.layer);
    EXPECT_EQ(row.colour, c.colour);
    EXPECT_EQ(row.description, c.description);
    EXPECT_EQ(row.linetype, c.linetype);
    EXPECT_EQ(row.lineweight, c.lineweight);
  }
}

TEST(CatalogueRow, DefaultsOfANewRow) {
  PX_LAYERC row;
  EXPECT_EQ(row.colour, 7);
  // One blank is how an empty field is written, so a row saved with this default still reads
  // through to its lineweight.
  EXPECT_EQ(row.description, " ");
  EXPECT_EQ(row.linetype, "Continuous");
  EXPECT_EQ(row.lineweight, -3);
}

class LayerCatalogueTest : public HostFixture {
 protected:
  TempFolder folder;
};

TEST_F(LayerCatalogueTest, GroupsFollowTheHeaders) {
  // A "**" line starts a new group and drops the sub-group, so ROOFSLAB is in ROOF and not in
  // ROOF%3D; a "***" line replaces only the sub-group. The last two lines end in CRLF to show that
  // the carriage return does not end up in a field.
  std::string path = folder.write("LAYERC.DEF",
                                  "**WALLS,\n***2D,\n2DWALLS,2DWALLS,7,Wall lines,Continuous,25\n"
                                  "***3D,\n3DWALLS,3DWALLS,8,Wall faces,Continuous,-3\n"
                                  "**ROOF,\r\nROOFSLAB,ROOFSLAB,1,Roof,Continuous,-3\r\n");
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(path.c_str()));
  struct Expect {
    const char* key;
    const char* group;
  };
  const Expect expected[] = {{"**WALLS", ""},           {"***2D", ""},
                             {"2DWALLS", "WALLS%2D"},   {"***3D", ""},
                             {"3DWALLS", "WALLS%3D"},   {"**ROOF", ""},
                             {"ROOFSLAB", "ROOF"}};
  ASSERT_EQ(catalogue.rows().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(catalogue.rows()[i].key, expected[i].key);
    EXPECT_EQ(catalogue.rows()[i].group, expected[i].group);
  }
  const PX_LAYERC* walls = catalogue.findKey("2dwalls");
  ASSERT_NE(walls, nullptr);
  EXPECT_EQ(walls->description, "Wall lines");
  EXPECT_EQ(walls->lineweight, 25);
  // The whole key has to match; the beginning of one is not enough.
  EXPECT_EQ(catalogue.findKey("2DWALL"), nullptr);
}

TEST_F(LayerCatalogueTest, MissingFileGivesNoRows) {
  PXR_LAYERC catalogue;
  // A row put in beforehand shows that a failed load empties the catalogue.
  catalogue.rows().emplace_back();
  EXPECT_FALSE(catalogue.load((folder.path() + "/NONE.DEF").c_str()));
  EXPECT_TRUE(catalogue.rows().empty());
}

TEST_F(LayerCatalogueTest, SaveWritesTheSameLinesBack) {
  const std::string text =
      "**WALLS,\n***2D,\n2DWALLS,2DWALLS,7,Wall lines,Continuous,25\n";
  std::string path = folder.write("LAYERC.DEF", text);
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(path.c_str()));
  EXPECT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readFile(path), text);
}

// What the writer would write otherwise: CRLF line ends, a colour with its sign, a note after
// the last field, and a last line without its line end.
constexpr const char* kHandWritten =
    "**WALLS,\r\n2DWALLS,2DWALLS,+7,Wall lines,Continuous,25 ; outer walls\r\n"
    "3DWALLS,3DWALLS,8,Wall faces,Continuous,-3";

TEST_F(LayerCatalogueTest, AnUnchangedSaveWritesNothing) {
  std::string path = folder.write("LAYERC.DEF", kHandWritten);
  // The file is dated a day back, so that even a write of identical bytes would show in its time.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(path.c_str()));
  EXPECT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readFile(path), kHandWritten);
  EXPECT_EQ(std::filesystem::last_write_time(path), old) << "the file was written";
}

TEST_F(LayerCatalogueTest, OnlyChangedRowsAreWrittenAnew) {
  std::string path = folder.write("LAYERC.DEF", kHandWritten);
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(path.c_str()));
  // Index 2 is 3DWALLS only until the insertion below moves it to 3, so the colour is changed
  // first.
  catalogue.rows()[2].colour = 5;
  PX_LAYERC added;
  added.key = "2DNOTES";
  added.layer = "2DNOTES";
  catalogue.rows().insert(catalogue.rows().begin() + 1, added);
  ASSERT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  // 2DWALLS moved from index 1 to 2 and still goes back with its "+7", its note and its CRLF, so a
  // row finds its line by more than its position. Lines written anew end in LF, and the last one
  // gains the line end it lacked.
  EXPECT_EQ(readFile(path),
            "**WALLS,\r\n2DNOTES,2DNOTES,7, ,Continuous,-3\n"
            "2DWALLS,2DWALLS,+7,Wall lines,Continuous,25 ; outer walls\r\n"
            "3DWALLS,3DWALLS,5,Wall faces,Continuous,-3\n");
}

// A file in Latin-1 is one encoding before and after: as it was while unchanged, UTF-8 whole
// once a row is written anew.
TEST_F(LayerCatalogueTest, AFileInLatin1StaysInOneEncoding) {
  // The byte E9 followed by "p" is not valid UTF-8; as Latin-1 it is an accented e, which the row
  // holds as the two bytes C3 A9.
  const std::string latin1 = "2DWALLS,2DWALLS,7,Mur \xE9pais,Continuous,25\n3DWALLS,3DWALLS,8,Faces,Continuous,-3\n";
  std::string path = folder.write("LAYERC.DEF", latin1);
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(path.c_str()));
  EXPECT_EQ(catalogue.rows()[0].description, "Mur \xC3\xA9pais");
  ASSERT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readFile(path), latin1);
  catalogue.rows()[1].colour = 5;
  ASSERT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  // Only the second row changed, yet the first is converted too; its old bytes beside a UTF-8 line
  // would leave two encodings in one file.
  EXPECT_EQ(readFile(path), "2DWALLS,2DWALLS,7,Mur \xC3\xA9pais,Continuous,25\n3DWALLS,3DWALLS,5,Faces,Continuous,-3\n");
}

TEST_F(LayerCatalogueTest, EmptyFieldsReadBackEmptyAndKeepTheRest) {
  // save replaces a file it finds and does not create one, so an empty file has to be there first.
  std::string path = folder.write("LAYERC.DEF", "");
  PXR_LAYERC catalogue;
  PX_LAYERC row;
  row.key = "2DNOTES";
  row.layer = "2DNOTES";
  row.colour = 3;
  // Has to be written as one blank. A truly empty field would stop the reader here, and DASHED and
  // 18 would come back as Continuous and -3.
  row.description = "";
  row.linetype = "DASHED";
  row.lineweight = 18;
  catalogue.rows().push_back(row);
  ASSERT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::Saved);
  PXR_LAYERC reread;
  ASSERT_TRUE(reread.load(path.c_str()));
  ASSERT_EQ(reread.rows().size(), 1u);
  EXPECT_EQ(reread.rows()[0].description, "");
  EXPECT_EQ(reread.rows()[0].linetype, "DASHED");
  EXPECT_EQ(reread.rows()[0].lineweight, 18);
}

TEST_F(LayerCatalogueTest, RefusedRowsLeaveTheFileAlone) {
  const std::string text = "2DWALLS,2DWALLS,7,Wall lines,Continuous,25\n";
  struct Case {
    const char* what;
    PX_LAYERC row;
    CatalogueSaveStatus status;
  };
  PX_LAYERC comma;
  comma.key = "2DNOTES";
  comma.layer = "2DNOTES";
  comma.description = "Notes, labels";
  PX_LAYERC longRow = comma;
  // Replaces the description with the comma, which leaves the length as the only fault of this
  // row.
  longRow.description = std::string(260, 'x');
  const Case cases[] = {{"comma in a field", comma, CatalogueSaveStatus::CommaInField},
                        {"row longer than a line", longRow, CatalogueSaveStatus::LineTooLong}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = folder.write("LAYERC.DEF", text);
    PXR_LAYERC catalogue;
    ASSERT_TRUE(catalogue.load(path.c_str()));
    catalogue.rows().push_back(c.row);
    CatalogueSaveResult result = catalogue.save(path.c_str());
    EXPECT_EQ(result.status, c.status);
    // The row is counted from 0: the line loaded from the file is row 0 and the added one is row
    // 1.
    EXPECT_EQ(result.row, 1u);
    EXPECT_EQ(readFile(path), text);
  }
  PXR_LAYERC catalogue;
  // This catalogue was not loaded, so the refused row has index 0; the message counts from 1 for
  // the user and says "Row 1".
  catalogue.rows().push_back(comma);
  std::string path = folder.write("LAYERC.DEF", text);
  EXPECT_EQ(catalogue.save(path.c_str()).message(),
            "Row 1 was not saved: \"Notes, labels\" holds a comma, which the catalogue uses "
            "to separate fields.");
}

// A user's catalogue in an added support folder is the one read, and a save goes back into it:
// the shipped catalogue is neither read nor rewritten.
TEST_F(LayerCatalogueTest, AUsersCatalogueOverridesTheShippedOneAndIsSavedInPlace) {
  const std::string shipped = std::string(TRLV_SUPPORT_DIR) + "/" + kLayerCatalogueFile;
  const std::string shippedText = readFile(shipped);
  // The file name is in lower case while the program asks for LAYERC.DEF, so the file has to be
  // found without regard to case.
  const std::string own = folder.write("layerc.def", "2DWALLS,MYWALLS,3,My walls,DASHED,35\n");
  trlvhost::addSupportFolder(folder.path());
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(kLayerCatalogueFile));
  ASSERT_EQ(catalogue.rows().size(), 1u);
  EXPECT_EQ(catalogue.rows()[0].layer, "MYWALLS");
  catalogue.rows()[0].colour = 5;
  // save looks the name up on the support path again, so the added folder must stay there until
  // this call is done.
  const CatalogueSaveResult saved = catalogue.save(kLayerCatalogueFile);
  trlvhost::clearAddedSupportFolders();
  EXPECT_EQ(saved.status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readFile(own), "2DWALLS,MYWALLS,5,My walls,DASHED,35\n");
  EXPECT_EQ(readFile(shipped), shippedText);
}

TEST_F(LayerCatalogueTest, SaveNeedsTheFileOnThePath) {
  PXR_LAYERC catalogue;
  std::string path = folder.path() + "/NONE.DEF";
  EXPECT_EQ(catalogue.save(path.c_str()).status, CatalogueSaveStatus::FileNotFound);
  // A refused save must not leave a new file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace trlv
