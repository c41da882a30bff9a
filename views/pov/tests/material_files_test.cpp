// The material files: LAYERPOV.DEF and TEXTUREPOV.DEF read and written back line for line,
// the user materials of vendakUser.inc, the image types and the include folder set-up.
#include <filesystem>
#include <fstream>

#include "core/registry_values.h"
#include "platform/support_path.h"
#include "pov_fixture.h"
#include "views/pov/material_tables.h"
#include "views/pov/pov_includes.h"
#include "views/pov/user_materials.h"

namespace trlv::test {
namespace {

namespace fs = std::filesystem;

// Exercises the material tables, the user materials and the include folder on real files: a test
// writes a file, loads it through its class, checks the rows, then saves and compares the text
// exactly. SetUp registers a temporary folder as a support folder after the base fixture is ready,
// and TearDown withdraws it before the base is taken down. The rendering checks go further and run
// the saved materials through POV-Ray.
class MaterialFiles : public PovSceneTest {
 protected:
  void SetUp() override {
    PovSceneTest::SetUp();
    trlvhost::addSupportFolder(m_support.path());
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    PovSceneTest::TearDown();
  }
  trlvhost::test::TempFolder m_support;
};

TEST_F(MaterialFiles, LayerTableRowsAndTheirWayBack) {
  const std::string path = m_support.write("LAYERPOV.DEF", "**Walls,\n***Outer,\n3DWALLS,Brick,1.000000,2\n");
  PXR_LAYERPOV table;
  ASSERT_TRUE(table.load());
  ASSERT_EQ(table.rows.size(), 3u);
  struct Row {
    const char* group;
    const char* layer;
    const char* texture;
    double scale;
    int mode;
  };
  // Two stars open a group and three a subgroup; rows below carry both names joined by a percent
  // sign, while the header rows have an empty group. The comma ending a header line is not part of
  // its name.
  const Row expected[] = {{"", "**Walls", "", 0.0, 0}, {"", "***Outer", "", 0.0, 0}, {"Walls%Outer", "3DWALLS", "Brick", 1.0, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].layer);
    EXPECT_EQ(table.rows[i].group, expected[i].group);
    EXPECT_EQ(table.rows[i].layer, expected[i].layer);
    EXPECT_EQ(table.rows[i].texture, expected[i].texture);
    EXPECT_EQ(table.rows[i].scale, expected[i].scale);  // exact: read from the same text
    EXPECT_EQ(table.rows[i].mode, expected[i].mode);
  }
  fs::remove(path);
  // The export writes only where a file already exists, as the missing-files test below shows, so
  // an empty one takes the old one's place. Its emptiness also proves that the text comes from the
  // table.
  m_support.write("LAYERPOV.DEF", "");
  ExportLayerMaterials(table);
  EXPECT_EQ(trlvhost::test::readFile(path), "**Walls,\n***Outer,\n3DWALLS,Brick,1.000000,2\n");
}

TEST_F(MaterialFiles, RowsWithoutAModeKeepTheModeAbove) {
  // Row 1 is the header, so the materials are rows 0, 2 and 3. THIRD has no mode and takes 1 from
  // SECOND; its line also ends in a carriage return, which must not spoil the scale.
  m_support.write("LAYERPOV.DEF", "FIRST,A,1.5\n**G,\nSECOND,B,2,1\nTHIRD,C,3\r\n");
  PXR_LAYERPOV table;
  ASSERT_TRUE(table.load());
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[0].mode, 0) << "the first line without a mode";
  EXPECT_EQ(table.rows[0].scale, 1.5);
  EXPECT_EQ(table.rows[2].mode, 1);
  EXPECT_EQ(table.rows[3].layer, "THIRD");
  EXPECT_EQ(table.rows[3].mode, 1);
  EXPECT_EQ(table.rows[3].group, "G");
}

TEST_F(MaterialFiles, TextureListDescribesItsHeadersByTheirText) {
  const std::string text = "**Walls,\nVdkBrick,Facing brick,1.000000,2\n***Paint,\nVdkWhitePaint,White paint,0.500000,0\n";
  const std::string path = m_support.write("TEXTUREPOV.DEF", text);
  PXR_TEXTUREPOV list;
  ASSERT_TRUE(list.load());
  ASSERT_EQ(list.rows.size(), 4u);
  EXPECT_EQ(list.rows[0].description, "**Walls");
  EXPECT_EQ(list.rows[2].description, "***Paint");
  EXPECT_EQ(list.rows[3].group, "Walls%Paint");
  EXPECT_EQ(textureDescription(list, "VdkWhitePaint"), "White paint");
  EXPECT_EQ(textureDescription(list, "vdkwhitepaint"), "") << "names compare exactly";
  EXPECT_EQ(textureDescription(list, "**Walls"), "**Walls");
  // One changed scale must alter just that number in the saved file, with headers, order and the
  // other row intact.
  list.rows[1].scale = 2.0;
  list.save();
  EXPECT_EQ(trlvhost::test::readFile(path),
            "**Walls,\nVdkBrick,Facing brick,2.000000,2\n***Paint,\nVdkWhitePaint,White paint,0.500000,0\n");
}

TEST_F(MaterialFiles, MissingFilesLoadNothingAndAreNeverCreated) {
  // Keeps the lookup from falling back to tables in the installed folder.
  trlvhost::setInstalledSupportFolder(m_support.file("empty"));
  PXR_TEXTUREPOV list;
  // A leftover row shows that load() empties the list even when it finds no file.
  list.rows.push_back({});
  EXPECT_FALSE(list.load());
  EXPECT_TRUE(list.rows.empty());
  list.rows.push_back({"", "A", "B", 1.0, 1});
  list.save();
  PXR_LAYERPOV table;
  ExportLayerMaterials(table);
  trlvhost::setInstalledSupportFolder("");
  EXPECT_FALSE(fs::exists(m_support.file("TEXTUREPOV.DEF")));
  EXPECT_FALSE(fs::exists(m_support.file("LAYERPOV.DEF")));
}

TEST_F(MaterialFiles, UserMaterialsWrittenAndReadBack) {
  PXR_MATERIALIPOV user;
  PX_MATERIALIPOV colour;
  colour.name = "MyGrey";
  PX_MATERIALIPOV image;
  image.name = "MyPhoto";
  image.isTexture = true;
  image.imageFile = "photo.JPG";
  image.scale = 2.5;
  image.reflection = 0.25;
  user.materials = {colour, image};
  user.save();
  const std::string path = includeFolder() + "/vendakUser.inc";
  EXPECT_EQ(trlvhost::test::readFile(path),
            "#declare MyGrey = texture { pigment { rgb\n"
            " < 0.470588, 0.470588, 0.470588 > }\n"
            " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.050000 reflection { 0.000000 } } }\n"
            "#declare MyPhoto = texture { pigment { image_map\n"
            " { jpeg \"photo.JPG\" } scale 2.500000 }\n"
            " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.050000 reflection { 0.250000 } } }\n");
  PXR_MATERIALIPOV read;
  ASSERT_TRUE(read.load());
  ASSERT_EQ(read.materials.size(), 2u);
  // The file holds 120 / 255 as 0.470588, and 0.470588 * 255 is 119.99994, so reading has to
  // round; truncating would give 119.
  EXPECT_EQ(read.materials[0].red, 120);
  EXPECT_EQ(read.materials[0].blue, 120);
  EXPECT_FALSE(read.materials[0].isTexture);
  EXPECT_TRUE(read.materials[1].isTexture);
  EXPECT_EQ(read.materials[1].imageFile, "photo.JPG");
  EXPECT_EQ(read.materials[1].scale, 2.5);
  EXPECT_EQ(read.materials[1].reflection, 0.25);
  EXPECT_EQ(read.findByName("MyPhoto"), 1);
  EXPECT_EQ(read.findByName("myphoto"), -1);
  // Each material renders: a box with the colour, as the picture of another box with the image.
  const std::string tile = m_folder.file("tile.png");
  PXR_MATERIALIPOV grey;
  grey.materials = {colour};
  // Only the colour is saved for this render, since MyPhoto still names photo.JPG, which the test
  // does not create.
  grey.save();
  const std::string plain = m_folder.write(
      "plain.pov", "#include \"vendakUser.inc\"\ncamera { location <0, 0, -3> look_at 0 }\n"
                   "light_source { <0, 5, -5> rgb 1 }\nbox { -1, 1 texture { MyGrey } }\n");
  EXPECT_EQ(povrayComplaints(plain, tile), "");
  // The picture just rendered becomes the image of MyPhoto, so the first render has to come before
  // this one.
  read.materials[1].imageFile = tile;
  read.save();
  const std::string mapped = m_folder.write(
      "mapped.pov", "#include \"vendakUser.inc\"\ncamera { location <0, 0, -3> look_at 0 }\n"
                    "light_source { <0, 5, -5> rgb 1 }\nbox { -1, 1 texture { MyPhoto } }\n");
  EXPECT_EQ(povrayComplaints(mapped, m_folder.file("mapped.png")), "");
}

TEST_F(MaterialFiles, MalformedUserMaterialsStopTheReading) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t kept;
  };
  // The cases cut this text at " finish" and " reflection", so both words must stay in it with
  // their leading space.
  const std::string good = "#declare A = texture { pigment { rgb\n < 0.5, 0.5, 0.5 > }\n"
                           " finish { ambient 0.1 diffuse 0.6 specular 0 roughness 0.05 reflection { 0 } } }\n";
  // The last number counts the materials read before the fault: 1 where the good one comes first,
  // 0 where the first is already broken.
  const Case cases[] = {
      {"a name without its texture", good + "#declare B\n < 0.5, 0.5, 0.5 > }\n" + good.substr(good.find(" finish")), 1},
      {"two colour components", "#declare A = texture { pigment { rgb\n < 0.5, 0.5 > }\n" + good.substr(good.find(" finish")), 0},
      {"a finish short of its reflection", good + good.substr(0, good.find(" reflection")) + "\n", 1},
      {"a material cut short", good + "#declare B = texture { pigment { rgb\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(includeFolder());
    // The temporary stream replaces the previous case's text and closes at the end of the
    // statement, so the file is complete before load() opens it.
    std::ofstream(includeFolder() + "/vendakUser.inc") << c.text;
    PXR_MATERIALIPOV user;
    input << "> ok";
    EXPECT_FALSE(user.load());
    EXPECT_EQ(user.materials.size(), c.kept);
    EXPECT_NE(transcriptText().find("Error reading file vendakUser.inc"), std::string::npos);
  }
  fs::remove(includeFolder() + "/vendakUser.inc");
  PXR_MATERIALIPOV none;
  EXPECT_TRUE(none.load()) << "no file: no materials";
  EXPECT_TRUE(none.materials.empty());
}

TEST_F(MaterialFiles, ImageTypesByExtension) {
  // The type follows the last extension, ignoring case. A dot that starts the file name, after
  // either kind of slash, or one inside a folder name makes no extension, and unknown extensions
  // give "sys".
  const std::pair<const char*, const char*> cases[] = {
      {"a.gif", "gif"},      {".gif", "sys"},        {"photo.JPG", "jpeg"},  {"photo.jpeg", "jpeg"},
      {"sky.png", "png"},    {"wall.bmp", "bmp"},    {"C:\\x\\.bmp", "sys"}, {"map.TGA", "tga"},
      {"scan.tif", "tiff"},  {"scan.tiff", "tiff"},  {"old.ppm", "ppm"},     {"photo", "sys"},
      {"notes.txt", "sys"},  {"dir.jpg/file", "sys"}, {"", "sys"},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(imageMapType(name), type) << name;
}

TEST_F(MaterialFiles, IncludeFolderPreparedOnce) {
  std::string folder = "unset";
  installPovIncludes(&folder);
  // The returned folder ends in a slash, which includeFolder() leaves off.
  EXPECT_EQ(folder, includeFolder() + "/");
  EXPECT_TRUE(fs::exists(includeFolder() + "/vendak.inc"));
  EXPECT_TRUE(fs::exists(includeFolder() + "/vendakUser.inc"));
  EXPECT_TRUE(fs::is_directory(includeFolder() + "/trlvAnteprime"));
  // With vendakUser.inc there, nothing is copied again.
  fs::remove(includeFolder() + "/vendak.inc");
  installPovIncludes(nullptr);
  EXPECT_FALSE(fs::exists(includeFolder() + "/vendak.inc"));
}

TEST_F(MaterialFiles, IncludeFolderWithAPreviewFolderAlreadyMade) {
  // The preview folder alone does not mark the set-up as done: the includes must still be copied,
  // and finding the folder there is no error.
  fs::create_directories(includeFolder() + "/trlvAnteprime");
  installPovIncludes(nullptr);
  EXPECT_TRUE(fs::exists(includeFolder() + "/vendak.inc"));
  EXPECT_TRUE(fs::exists(includeFolder() + "/vendakUser.inc"));
  EXPECT_EQ(transcriptText().find("I cannot create the preview directory!"), std::string::npos);
}

TEST_F(MaterialFiles, APreviewFolderThatCannotBeMadeStopsTheSetUp) {
  fs::create_directories(includeFolder());
  // A plain file under the folder's name makes its creation fail. The parent folder is made first
  // because a stream does not create folders.
  std::ofstream(includeFolder() + "/trlvAnteprime") << "a file in the way";
  input << "> ok";
  installPovIncludes(nullptr);
  EXPECT_NE(transcriptText().find("I cannot create the preview directory!"), std::string::npos);
  // The preview folder is made before the copying, so its failure leaves no includes behind.
  EXPECT_FALSE(fs::exists(includeFolder() + "/vendak.inc"));
}

TEST_F(MaterialFiles, TheUserSupportFolderIsStoredOnceKnown) {
  PXR_MATERIALIPOV first;
  EXPECT_EQ(first.supportFolder, includeFolder());
  std::string stored;
  readRegistryVariable("povDirSupporto", nullptr, nullptr, &stored);
  // The registry keeps the trailing slash and supportFolder drops it, for the default stored by
  // the first object as for the folder set by hand below.
  EXPECT_EQ(stored, includeFolder() + "/");
  writeRegistryVariable("povDirSupporto", nullptr, nullptr, (m_folder.path() + "/mine/").c_str());
  PXR_MATERIALIPOV second;
  EXPECT_EQ(second.supportFolder, m_folder.path() + "/mine");
}

}  // namespace
}  // namespace trlv::test
