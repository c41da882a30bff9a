// DEFMATPOV through the shell as a user plays it, on a support folder and a documents folder
// of the test's own: what Add, Save and Remove do to the texture list and the user
// materials, the names refused, what OK and Cancel write, the preview povray renders, and a
// scene dressed with a new material rendering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "bmp_size.h"
#include "views/pov/tests/povray_run.h"

namespace {

namespace fs = std::filesystem;
using trlvhost::test::readFile;
using trlvhost::test::TempFolder;

// Two materials of the user's: a grey colour and an image map, each alone in its subgroup
// but for a texture of the program's beside the image map.
constexpr const char* kOwnTextures =
    "**Mine,\n***Plain,\nMyGrey,My grey,1.000000,1\n***Maps,\nMyTiles,My tiles,2.000000,2\nVdkBrick,Facing "
    "brick,1.000000,2\n";
// The names, kinds and scales match the rows of kOwnTextures: MyGrey is kind 1, a colour, and
// MyTiles kind 2, an image map with scale 2 in both texts. VdkBrick has a row but no declaration
// here, which is what makes it a texture of the program's. The grey is 120 of 255, so 0.470588.
// The tests compare whole files with this text, so its spacing and six decimals must stay as the
// dialog writes them.
constexpr const char* kOwnMaterials =
    "#declare MyGrey = texture { pigment { rgb\n < 0.470588, 0.470588, 0.470588 > }\n"
    " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.050000 reflection { 0.000000 } } }\n"
    "#declare MyTiles = texture { pigment { image_map\n { bmp \"tiles.bmp\" } scale 2.000000 }\n"
    " finish { ambient 0.200000 diffuse 0.500000 specular 0.300000 roughness 0.001000 reflection { 0.100000 } } }\n";

// A plain substring test: the position and the number of matches do not count, so tests that need
// an order or a second match search with find themselves.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test gets a folder of its own with the support files, the configuration and the documents
// folder inside it. A test prepares the files, plays one script through run() and then reads the
// transcript and the two files that OK writes.
class MaterialsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_folder.file("support"));
    fs::create_directories(m_folder.file("xdg"));
    // The shell finds the documents folder through this XDG file, whose format wants a full path
    // or one that starts with $HOME. Without it the include folder would not be the one that
    // include() names.
    m_folder.write("xdg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + m_folder.file("Documents") + "\"\n");
    // The dialog rewrites this list on OK, so it works on a copy and the shipped file stays as it
    // is. This form of copy_file throws when the target exists, which is fine here because the
    // folder is new for each test.
    fs::copy_file(std::string(TRLV_SUPPORT_DIR) + "/TEXTUREPOV.DEF", textureFile());
  }

  std::string textureFile() const { return m_folder.file("support/TEXTUREPOV.DEF"); }
  std::string include() const { return m_folder.file("Documents/POV-Ray/v3.6/include"); }
  std::string userFile() const { return include() + "/vendakUser.inc"; }

  // The lists of the user's own, in place of the shipped texture list.
  void useOwnMaterials() {
    // Replaces the copy made by SetUp. The list rows that the scripts select count the headers
    // too: 0 is Mine, 1 Plain, 2 MyGrey, 3 Maps, 4 MyTiles and 5 the program's brick.
    m_folder.write("support/TEXTUREPOV.DEF", kOwnTextures);
    fs::create_directories(include());
    m_folder.write("Documents/POV-Ray/v3.6/include/vendakUser.inc", kOwnMaterials);
  }

  // The run with the programs of the path given: povray is found on the default one.
  trlvhost::test::ShellResult run(const std::string& script, std::vector<std::string> args = {},
                                  const std::string& path = "/usr/bin:/bin") {
    // The further arguments, such as a drawing to open, follow the fixed options. The script is
    // written to the same file at each call, so a second run in one test replaces the first one's
    // script.
    std::vector<std::string> all{"--support", m_folder.file("support"), "--config", m_folder.file("config"),
                                 "--script", m_folder.write("run.scr", script)};
    all.insert(all.end(), args.begin(), args.end());
    // HOME and the XDG folder both point into the test's folder, so the settings and documents of
    // whoever runs the tests are neither read nor changed.
    auto result = trlvhost::test::runShell(
        {all, "", {"HOME=" + m_folder.path(), "XDG_CONFIG_HOME=" + m_folder.file("xdg"), "PATH=" + path}});
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // A script line that cannot be played also gives another status, so this checks that the
    // dialog accepted each step.
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    return result;
  }

  TempFolder m_folder;
};

// The roughness lines show that the label keeps the material's own value: slider position 5 stands
// for 0.04516, yet the text reads 0.0500 and not 0.0452.
TEST_F(MaterialsDialog, OpensOnTheTextureListWithTheDefaultsOfANewMaterial) {
  // Read before the run, so that the comparison at the end shows that opening and cancelling left
  // the list as it was.
  const std::string shipped = readFile(textureFile());
  const auto result = run("TRLVDEFMATPOV\n> cancel\n");
  const char* shown[] = {
      "[dialog 343 \"Materials definition\"]",
      "1021 tree\n      \"All materials\"\n        \"Walls\"\n          \"Masonry\"\n          \"Paint\"\n        \"Roofs\"\n",
      "0 \"**Walls\"\n      1 \"***Masonry\"\n      2 \"Facing brick\"\n",
      "1408 radio (o) \"Color\"",
      "1414 text \"120,120,120\"",
      "1412 button \"Select image...\" (disabled)",
      "1413 edit \"1\" (disabled)",
      // The finish of a new material, each slider at its nearest position.
      "1417 slider 2 in 0..20\n  1427 text \"0.10\"",
      "1419 slider 12 in 0..20\n  1428 text \"0.60\"",
      "1420 slider 5 in 0..20\n  1429 text \"0.0500\"",
      "1422 button \"Save\" (disabled)",
      "1041 button \"Remove\" (disabled)",
      "1448 button \"Preview\" (disabled)",
  };
  for (const char* line : shown) EXPECT_TRUE(has(result.out, line)) << line << "\n" << result.out;
  EXPECT_EQ(readFile(textureFile()), shipped);
  EXPECT_EQ(readFile(userFile()), "") << "the include file as it was installed";
}

// The identifier is the typed name without its blanks, so "Red Brick" and "RedBrick" both give
// RedBrick and count as twins. A successful Add shows no box; each refusal needs one "ok" to
// answer its box, and the last "ok" closes the dialog. The command is then run again to see the
// list as read back from the files.
TEST_F(MaterialsDialog, AddMakesTheIdentifierAndRefusesItsTwins) {
  const auto result = run(
      "TRLVDEFMATPOV\n> select 1407 2\n> set 1416 Red Brick\n> click 1431\n"
      "> set 1416 RedBrick\n> click 1431\n> ok\n> set 1416 Red Brick\n> click 1431\n> ok\n> ok\n"
      "TRLVDEFMATPOV\n> cancel\n");
  const std::string refused = "[message box (OK): A material with this name already exists. Impossible to add it]";
  const std::size_t first = result.out.find(refused);
  EXPECT_NE(first, std::string::npos) << result.out;
  // The search goes on one character after the first match, so a single box cannot count twice. If
  // the first search failed, npos + 1 wraps to 0 and substr takes the whole text instead of
  // throwing.
  EXPECT_TRUE(has(result.out.substr(first + 1), refused)) << "both twins refused\n" << result.out;
  // Before the line it was added on, in its subgroup; marked as the user's when listed again.
  EXPECT_TRUE(has(readFile(textureFile()), "***Masonry,\nRedBrick,Red Brick,1.000000,1\nVdkBrick,Facing brick,"));
  // The escapes are the UTF-8 bytes of a bullet. A hex escape takes in every hex digit that
  // follows, so it ends here only because R is not one; a name beginning with a to f would need
  // the literal split.
  EXPECT_TRUE(has(result.out, "2 \"\xE2\x80\xA2Red Brick\"\n      3 \"Facing brick\"")) << result.out;
  // The whole file is compared, so the two refused Adds are also shown to have left no second
  // declaration.
  EXPECT_EQ(readFile(userFile()),
            "#declare RedBrick = texture { pigment { rgb\n < 0.470588, 0.470588, 0.470588 > }\n"
            " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.050000 reflection { 0.000000 } "
            "} }\n");
}

// The tree's node filters the list (a group's rows without its headers), and a line of it
// names the row the new material goes before, in that row's subgroup.
TEST_F(MaterialsDialog, TheTreeFiltersTheListThatAddInsertsInto) {
  struct Case {
    const char* name;
    const char* lines;
    const char* rows;  // the rows about the new one after OK
  };
  // The tree nodes count downwards through the opened tree: 0 all materials, 1 Walls, 2 Masonry, 3
  // Paint, 4 Roofs. The list rows count within the filtered list: with Walls chosen the headers
  // are gone, so row 0 is already the facing brick and Mortar lands before VdkBrick, directly
  // under the Masonry header.
  const Case cases[] = {
      {"a subgroup", "> select 1021 3\n> select 1407 1\n> set 1416 Sand\n",
       "VdkWhitePaint,White paint,1.000000,0\nSand,Sand,1.000000,1\nVdkTerracotta,"},
      {"a group", "> select 1021 1\n> select 1407 0\n> set 1416 Mortar\n",
       "***Masonry,\nMortar,Mortar,1.000000,1\nVdkBrick,"},
      {"a group without subgroups", "> select 1021 4\n> select 1407 1\n> set 1416 Slate\n",
       "VdkRoofTiles,Clay roof tiles,1.000000,2\nSlate,Slate,1.000000,1\nRust,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // OK has rewritten the list in the case before, and the rows expected are those around an
    // insertion into the shipped list, so it is put back each time. The user materials are not put
    // back, which is why each case adds a name of its own.
    fs::copy_file(std::string(TRLV_SUPPORT_DIR) + "/TEXTUREPOV.DEF", textureFile(), fs::copy_options::overwrite_existing);
    run("TRLVDEFMATPOV\n" + std::string(c.lines) + "> click 1431\n> ok\n");
    EXPECT_TRUE(has(readFile(textureFile()), c.rows)) << readFile(textureFile());
  }
}

// Three states without a usable line: nothing selected yet, a subgroup header selected, and a
// selection lost because choosing another tree node filled the list anew. The third therefore
// gives the first message again.
TEST_F(MaterialsDialog, AddNeedsTheLineOfAMaterial) {
  const std::string shipped = readFile(textureFile());
  const auto result = run(
      "TRLVDEFMATPOV\n> set 1416 Sand\n> click 1431\n> ok\n> select 1407 1\n> click 1431\n> ok\n"
      "> select 1021 3\n> click 1431\n> ok\n> ok\n");
  const char* said[] = {
      "[message box (OK): Select a material in the list on top of which to insert the new material]",
      "[message box (OK): You have selected a group name. Please select an existing material]",
      "[message box (OK): Select a material in the list on top of which to insert the new material]",
  };
  // The messages must come in this order. The first and the third are the same text, so the search
  // moves past each match, or the first box would also stand for the third. ASSERT stops at a
  // missing one, since incrementing npos would start again from the beginning.
  std::size_t at = 0;
  for (const char* message : said) {
    at = result.out.find(message, at);
    ASSERT_NE(at, std::string::npos) << message << "\n" << result.out;
    ++at;
  }
  // The dialog was closed with OK, so the list is unchanged because nothing was added, not because
  // the changes were dropped.
  EXPECT_EQ(readFile(textureFile()), shipped);
}

// Each name would break the include file every scene reads, or the row of the texture list.
TEST_F(MaterialsDialog, AddRefusesNamesThatAreNoSafeIdentifier) {
  struct Case {
    const char* typed;
    const char* message;
  };
  // The checks see the name without its blanks: three spaces become an empty name, and "Red,
  // Brick" is refused for its comma, which separates the fields of a list row. The last three are
  // well-formed identifiers, refused only because a scene already gives them a meaning.
  const Case cases[] = {
      {"   ", "The material name cannot be empty"},
      {"Red, Brick", "The material name cannot contain a comma"},
      {"1Brick", "The material name must begin with a letter or an underscore"},
      {"Brick\"}", "The material name must begin with a letter or an underscore"},
      {"Br{ick", "The material name must begin with a letter or an underscore"},
      {"texture", "The material name is a reserved word of POV-Ray"},
      {"Red", "The material name is the name of a colour every scene uses"},
      {"Gray", "The material name is the name of a colour every scene uses"},
  };
  std::string script = "TRLVDEFMATPOV\n> select 1407 2\n";
  // All names are tried in one opening of the dialog. Row 2, a material, stays selected
  // throughout, so Add has a valid place to insert and only the name can be the reason for a
  // refusal.
  for (const Case& c : cases) script += "> set 1416 " + std::string(c.typed) + "\n> click 1431\n> ok\n";
  const std::string shipped = readFile(textureFile());
  const auto result = run(script + "> ok\n");
  std::size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    at = result.out.find("[message box (OK): " + std::string(c.message), at);
    ASSERT_NE(at, std::string::npos) << result.out;
  }
  EXPECT_EQ(readFile(textureFile()), shipped);
  EXPECT_EQ(readFile(userFile()), "");
}

// Both rows have no image when 1409 turns them into a texture: MyGrey is a colour, and the
// program's brick at row 5 shows the defaults. Save is tried on the first and Add on the second,
// each answered by the same message.
TEST_F(MaterialsDialog, ATextureWithoutImageIsRefusedByAddAndSave) {
  useOwnMaterials();
  const auto result = run(
      "TRLVDEFMATPOV\n> select 1407 2\n> check 1409\n> click 1422\n> ok\n"
      "> select 1407 5\n> set 1416 New tiles\n> check 1409\n> click 1431\n> ok\n> ok\n");
  const std::string refused =
      "[message box (OK): You have to specify an image file if you define a texture material]";
  const std::size_t first = result.out.find(refused);
  ASSERT_NE(first, std::string::npos) << result.out;
  EXPECT_TRUE(has(result.out.substr(first + 1), refused)) << result.out;
  // The closing OK may write, so equal files show that a refused Save or Add left nothing half
  // changed, such as the kind in the row.
  EXPECT_EQ(readFile(textureFile()), kOwnTextures);
  EXPECT_EQ(readFile(userFile()), kOwnMaterials);
}

TEST_F(MaterialsDialog, SaveStoresTheValuesAndTheModeOfTheKind) {
  useOwnMaterials();
  // The image is an empty file: Save stores only its path and the type taken from its extension,
  // without needing a picture that can be read.
  const std::string image = m_folder.write("Documents/POV-Ray/v3.6/include/wall.png", "");
  // This file exists too, so its name is the only thing that can be refused.
  m_folder.write("Documents/POV-Ray/v3.6/include/a\"b.png", "");
  // The grey becomes an image map of a file chosen in the include folder, with the smoothest
  // roughness; the tiles become a blue colour with diffuse 0.6.
  const auto result = run(
      "TRLVDEFMATPOV\n> select 1407 2\n> check 1409\n> click 1412\na\"b.png\n> ok\n> click 1412\nwall.png\n"
      "> set 1413 3.5\n> set 1420 0\n"
      "> click 1422\n> select 1407 4\n> check 1408\n> click 1411\n> set 1000 0,0,255\n> ok\n> set 1419 12\n"
      "> click 1422\n> ok\n");
  EXPECT_TRUE(has(result.out, "Image file [" + include() + "]")) << "opens in the include folder\n" << result.out;
  EXPECT_TRUE(has(result.out, "[message box (OK): The name of the image file cannot contain a double quote]"))
      << "a name that would end the quoted name early\n" << result.out;
  // In the list only the kind at the end of each row changes, 1 to 2 and 2 to 1. The new scale of
  // 3.5 goes to the include file alone and the row keeps 1.
  EXPECT_EQ(readFile(textureFile()),
            "**Mine,\n***Plain,\nMyGrey,My grey,1.000000,2\n***Maps,\nMyTiles,My tiles,2.000000,1\nVdkBrick,Facing "
            "brick,1.000000,2\n");
  // Only what was set changes. MyTiles loses its image and scale but keeps ambient 0.2, specular
  // 0.3 and reflection 0.1, while slider position 12 of 20 gives diffuse 0.6. For MyGrey,
  // roughness position 0 gives 0.0005, and the image is written with its full path.
  EXPECT_EQ(readFile(userFile()),
            "#declare MyGrey = texture { pigment { image_map\n { png \"" + image + "\" } scale 3.500000 }\n"
            " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.000500 reflection { 0.000000 } } }\n"
            "#declare MyTiles = texture { pigment { rgb\n < 0.000000, 0.000000, 1.000000 > }\n"
            " finish { ambient 0.200000 diffuse 0.600000 specular 0.300000 roughness 0.001000 reflection { 0.100000 } } }\n");
}

TEST_F(MaterialsDialog, SaveAndPreviewRefuseAChangedName) {
  useOwnMaterials();
  // One letter differs from the stored "My grey". The changed name stays in the field after the
  // refused Save, so Preview meets the same check.
  const auto result = run("TRLVDEFMATPOV\n> select 1407 2\n> set 1416 My gray\n> click 1422\n> ok\n> click 1448\n> ok\n> ok\n");
  const std::string refused = "[message box (OK): You have changed the name, use Add to define a new material]";
  const std::size_t first = result.out.find(refused);
  ASSERT_NE(first, std::string::npos) << result.out;
  EXPECT_TRUE(has(result.out.substr(first + 1), refused)) << result.out;
  // The run has povray on its path, so the absence of a picture comes from the refusal.
  EXPECT_FALSE(fs::exists(include() + "/trlvAnteprime/_MyGrey.bmp"));
  EXPECT_EQ(readFile(textureFile()), kOwnTextures);
}

TEST_F(MaterialsDialog, RemoveKeepsEverySubgroupFilled) {
  useOwnMaterials();
  // MyGrey is alone in Plain, so removing it is refused and the first "ok" answers the box.
  // MyTiles shares Maps with the brick, so it goes without a message and the second "ok" closes
  // the dialog.
  const auto result = run("TRLVDEFMATPOV\n> select 1407 2\n> click 1041\n> ok\n> select 1407 4\n> click 1041\n> ok\n");
  EXPECT_TRUE(has(result.out, "[message box (OK): You cannot remove all materials. The group cannot be empty]"))
      << result.out;
  EXPECT_EQ(readFile(textureFile()), "**Mine,\n***Plain,\nMyGrey,My grey,1.000000,1\n***Maps,\nVdkBrick,Facing "
                                     "brick,1.000000,2\n");
  // MyTiles is declared last, so the text before its declaration is exactly what must remain.
  EXPECT_EQ(readFile(userFile()), std::string(kOwnMaterials).substr(0, std::string(kOwnMaterials).find("#declare MyTiles")));
}

// A line of the program's textures shows the defaults: the material added from it has them,
// not the values of the user's material selected before.
TEST_F(MaterialsDialog, AProgramTextureShowsTheDefaults) {
  useOwnMaterials();
  // Selecting row 4 first fills the fields with the values of MyTiles, ambient 0.2 and diffuse
  // 0.5. If row 5 did not reset them, Fresh would be written with those.
  run("TRLVDEFMATPOV\n> select 1407 4\n> select 1407 5\n> set 1416 Fresh\n> click 1431\n> ok\n");
  EXPECT_TRUE(has(readFile(userFile()),
                  "#declare Fresh = texture { pigment { rgb\n < 0.470588, 0.470588, 0.470588 > }\n"
                  " finish { ambient 0.100000 diffuse 0.600000 specular 0.000000 roughness 0.050000"));
}

TEST_F(MaterialsDialog, CancelWritesNothing) {
  useOwnMaterials();
  // Add puts Other at row 2 and moves MyGrey to row 3, where the Save then applies. Both changes
  // are pending when Cancel comes, so neither file may show them.
  run("TRLVDEFMATPOV\n> select 1407 2\n> set 1416 Other\n> click 1431\n> select 1407 3\n> click 1422\n> cancel\n");
  EXPECT_EQ(readFile(textureFile()), kOwnTextures);
  EXPECT_EQ(readFile(userFile()), kOwnMaterials);
}

TEST_F(MaterialsDialog, AMalformedIncludeFileKeepsTheDialogClosed) {
  fs::create_directories(include());
  // The declaration lacks its equals sign. The "ok" in the script answers the error box, not the
  // dialog.
  m_folder.write("Documents/POV-Ray/v3.6/include/vendakUser.inc", "#declare Broken texture\n");
  const auto result = run("TRLVDEFMATPOV\n> ok\n");
  EXPECT_TRUE(has(result.out, "[message box (OK): Error reading file vendakUser.inc]")) << result.out;
  EXPECT_FALSE(has(result.out, "[dialog 343")) << result.out;
}

TEST_F(MaterialsDialog, PreviewRendersTheMaterialWithPovray) {
  const auto result = run("TRLVDEFMATPOV\n> select 1407 2\n> set 1416 Red Brick\n> click 1431\n> click 1448\n> cancel\n");
  const std::string previews = include() + "/trlvAnteprime";
  // The extra brackets are needed: the preprocessor would otherwise split the macro's argument at
  // the comma between the template arguments.
  EXPECT_EQ(trlv::test::bmpSize(previews + "/_RedBrick.bmp"), (std::pair<long, long>{160, 120})) << result.out;
  const std::string scene = readFile(previews + "/$$TEMP$$__$$.POV");
  // The preview scene declares the material itself, so it can be rendered before OK has stored it.
  // It writes two decimals where the include file has six: 0.470588 becomes 0.47.
  EXPECT_TRUE(has(scene, "#declare RedBrick = texture { pigment { rgb\n < 0.47, 0.47, 0.47 > }\n"
                         "finish { ambient 0.10 diffuse 0.60 specular 0.00 roughness 0.05 reflection { 0.00 } } }\n"))
      << scene;
  EXPECT_EQ(readFile(userFile()), "") << "the preview is not the dialog's OK";
}

TEST_F(MaterialsDialog, PreviewWithoutTheRendererSaysSoAndRendersNothing) {
  fs::create_directories(m_folder.file("empty"));
  // The steps are those of the preview that succeeds, with one more "ok" for the box. Only the
  // path differs: it names an empty folder, so povray cannot be found.
  const auto result = run("TRLVDEFMATPOV\n> select 1407 2\n> set 1416 Red Brick\n> click 1431\n> click 1448\n> ok\n> cancel\n",
                          {}, m_folder.file("empty"));
  EXPECT_TRUE(has(result.out, "[message box (OK): POV Ray is not installed or you have had some installation problems]"))
      << result.out;
  EXPECT_FALSE(fs::exists(include() + "/trlvAnteprime/_RedBrick.bmp"));
}

// The image map's file is not there: povray fails, and no picture stands for the preview.
TEST_F(MaterialsDialog, APreviewPovrayCannotRenderIsSaid) {
  useOwnMaterials();
  const auto result = run("TRLVDEFMATPOV\n> select 1407 4\n> click 1448\n> cancel\n");
  // The text is cut before the number, because the exit code is povray's own and not something the
  // dialog decides.
  EXPECT_TRUE(has(result.out, "POV-Ray could not render the preview of MyTiles (exit code ")) << result.out;
  EXPECT_FALSE(fs::exists(include() + "/trlvAnteprime/_MyTiles.bmp"));
}

TEST_F(MaterialsDialog, ASceneDressedWithTheNewMaterialRenders) {
  // The layer is given RedBrick before that material exists. The run below defines it first and
  // only then writes the scene that uses it.
  m_folder.write("support/LAYERPOV.DEF", "**Walls,\n3DWALLS,RedBrick,1.000000,1\n");
  const std::string drawing = m_folder.file("House.dxf");
  const auto made = trlvhost::test::runEzdxf(
      readFile(std::string(TRLV_SOURCE_DIR) + "/views/vrml/tests/data/vrml_fixture.py"), {drawing});
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string scene = m_folder.file("house.pov");
  // The order matters: OK must store RedBrick before the scene command runs, because the scene
  // only names the texture and takes its declaration from the include file.
  run("TRLVDEFMATPOV\n> select 1407 2\n> set 1416 Red Brick\n> click 1411\n> set 1000 180,40,30\n> ok\n"
      "> click 1431\n> ok\nTRLVPOVRAYF\n\n" + scene + "\n",
      {drawing});
  EXPECT_TRUE(has(readFile(scene), "texture { RedBrick ")) << readFile(scene);
  // The include folder is passed so that povray finds the user materials there. An empty result
  // means that it had nothing to complain of.
  EXPECT_EQ(trlv::test::povrayComplaints(m_folder.path(), scene, m_folder.file("house.png"), include()), "");
}

}  // namespace
