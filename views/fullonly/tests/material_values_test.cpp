// The finish slider scales, the names a new material may take (povray confirming that the
// names refused break a scene), and the preview scene, which povray renders.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "testing/host_fixture.h"
#include "bmp_size.h"
#include "views/fullonly/finish_sliders.h"
#include "views/fullonly/material_identifier.h"
#include "views/fullonly/material_preview.h"
#include "views/pov/tests/povray_run.h"

namespace trlv {
namespace {

using trlvhost::test::TempFolder;

// The scale's values are products of decimals: equal to the last bits of a double.
constexpr double kValueTolerance = 1e-12;

// The three functions are checked against each other for each row: position to value, value back
// to position, and value to label. The single checks after the loop cover values that lie between
// two positions or off the scale.
TEST(FinishSliders, ValuesPositionsAndLabels) {
  struct Case {
    const char* name;
    FinishScale scale;
    int position;
    double value;
    const char* label;
  };
  // The linear scale has steps of 0.05, so position 12 is 0.6, and two decimals in its label. The
  // roughness scale is not linear and shows four decimals, so 0.04516 reads 0.0452.
  const Case cases[] = {
      {"the smoothest roughness", FinishScale::Roughness, 0, 0.0005, "0.0005"},
      {"roughness one step up", FinishScale::Roughness, 1, 0.001, "0.0010"},
      {"a new material's roughness is nearest 5", FinishScale::Roughness, 5, 0.04516, "0.0452"},
      {"the roughest", FinishScale::Roughness, 20, 0.99736, "0.9974"},
      {"a new material's diffuse", FinishScale::Linear, 12, 0.6, "0.60"},
      {"the linear top", FinishScale::Linear, 20, 1.0, "1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(finishValue(c.scale, c.position), c.value, kValueTolerance);
    EXPECT_EQ(finishPosition(c.scale, c.value), c.position);
    EXPECT_EQ(finishLabel(c.scale, finishValue(c.scale, c.position)), c.label);
  }
  EXPECT_EQ(finishPosition(FinishScale::Roughness, 0.05), 5) << "the default roughness";
  // 0.0007 is 0.0002 away from position 0 and 0.0003 away from position 1.
  EXPECT_EQ(finishPosition(FinishScale::Roughness, 0.0007), 0) << "nearer 0.0005 than 0.001";
  // 0.61 is 12.2 steps of 0.05, so it goes to 12.
  EXPECT_EQ(finishPosition(FinishScale::Linear, 0.61), 12);
  EXPECT_EQ(finishPosition(FinishScale::Linear, 7.0), 20) << "beyond the scale: its end";
  EXPECT_EQ(finishPosition(FinishScale::Linear, -1.0), 0);
}

// Blanks and tabs go wherever they stand, and the case of the letters is kept. A name of blanks
// alone gives an empty identifier, not an error: refusing it is left to the name check.
TEST(MaterialNames, TheIdentifierDropsEveryBlank) {
  EXPECT_EQ(materialIdentifier("Red Brick"), "RedBrick");
  EXPECT_EQ(materialIdentifier(" \tOld  red\tbrick "), "Oldredbrick");
  EXPECT_EQ(materialIdentifier("   "), "");
}

// A scene of the renderer's colours that declares the name as a texture, then paints with
// two of the colours: what povray complains of.
std::string complaintsDeclaring(const TempFolder& folder, const std::string& name) {
  // The colours are included before the name is declared, so declaring Red or Gray replaces the
  // colour with a texture and the spheres that ask for that colour fail. A reserved word already
  // fails at its own declaration.
  const std::string scene = folder.write(
      "names.pov", "#include \"colors.inc\"\n#declare " + name +
                       " = texture { pigment { rgb <1, 0, 0> } }\ncamera { location <0, 0, -5> look_at <0, 0, 0> }\n"
                       "sphere { <-1, 0, 0>, 1 pigment { color Red } }\nsphere { <1, 0, 0>, 1 pigment { color Gray } }\n");
  return test::povrayComplaints(folder.path(), scene, folder.file("names.png"), folder.path(), 8, 6);
}

TEST(MaterialNames, OnlySafeIdentifiersAreAccepted) {
  struct Case {
    const char* typed;
    bool accepted;
    bool breaksScenes;  // povray refuses the scene that declares it (for a name that reads as one)
  };
  // POV-Ray tells upper from lower case, so "Texture" is free while "texture" is a keyword, as are
  // "red" and "x". "Red" and "Gray" are no keywords but colours of colors.inc. Names refused with
  // false in the last column are not given to povray at all. The last one starts with an accented
  // letter in UTF-8; its escape ends at the g, which is no hex digit.
  const Case cases[] = {
      {"Red Brick", true, false}, {"_old_2", true, false}, {"crimson", true, false}, {"Texture", true, false},
      {"texture", false, true},   {"red", false, true},    {"x", false, true},   {"Red", false, true},
      {"Gray", false, true},      {"2tone", false, false}, {"Red,Brick", false, false},
      {"Brick\"", false, false},  {"a{b", false, false},   {"\xC3\xA8gal", false, false},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A null result means that the name is accepted; otherwise it is the message to show.
    EXPECT_EQ(materialNameProblem(c.typed) == nullptr, c.accepted);
    if (c.accepted || c.breaksScenes) {
      // Accepted names must render without complaint and the others must raise one, so the check
      // is held to be neither too loose nor too strict.
      EXPECT_EQ(complaintsDeclaring(folder, materialIdentifier(c.typed)).empty(), !c.breaksScenes);
    }
  }
}

TEST(PreviewScene, AnImageMapOnThreeFacesRendersInPovray) {
  TempFolder folder;
  // Povray has to open the image to render the map, so a real bitmap is needed here.
  std::filesystem::copy_file(std::string(TRLV_SUPPORT_DIR) + "/trlvObjBmp/IDB_BRICK.bmp", folder.file("brick.bmp"));
  PX_MATERIALIPOV tiles;
  tiles.name = "MyTiles";
  tiles.isTexture = true;
  tiles.imageFile = folder.file("brick.bmp");
  tiles.scale = 0.5;
  // With two decimals this is written as 0.00 in the scene, which is the text expected below. The
  // render at the end shows that povray accepts it.
  tiles.roughness = 0.0005;
  const std::string scene = previewSceneText(tiles);
  // Fragments of the scene, each looked for on its own, so their order is not tested. A polygon
  // lists five points for four corners because the first is repeated to close it.
  const std::string expected[] = {
      "camera { location <2, 2, -2> look_at  <0, 0,  0> }\nlight_source { <2, 4, -3> color <2.0, 2.0, 2.0> }\n",
      "#declare MyTiles = texture { pigment { image_map\n{ bmp \"" + tiles.imageFile + "\" } scale 0.50 }\n"
      "finish { ambient 0.10 diffuse 0.60 specular 0.00 roughness 0.00 reflection { 0.00 } } }\n",
      "polygon { 5, <1.0, -0.6, -1.0> <1.0, -0.6, 1.0> <1.0, 1.0, 1.0> <1.0, 1.0, -1.0> <1.0, -0.6, -1.0>\n"
      "texture { MyTiles  matrix <0.0,1.0,0.0,  -0.0,0.0,1.0,  1.0,-0.0,0.0,  0.0,0.0,0.0> scale 1 } }\n",
      "texture { MyTiles  matrix <-1.0,0.0,-0.0,  0.0,1.0,0.0,  0.0,0.0,-1.0,  0.0,0.0,0.0> scale 1 }  }\n"
      "plane { <0, 1, 0>, -1   pigment {  color <0 0 0 >  } }\n",
  };
  for (const std::string& part : expected) EXPECT_NE(scene.find(part), std::string::npos) << part << "\n" << scene;
  const std::string file = folder.write("preview.pov", scene);
  EXPECT_EQ(test::povrayComplaints(folder.path(), file, folder.file("preview.png"), folder.path()), "");
}

// The texture library holds the preview of every texture the shipped list offers.
TEST(TextureLibrary, EveryShippedTextureHasItsPreview) {
  std::istringstream rows(trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) + "/TEXTUREPOV.DEF"));
  int textures = 0;
  for (std::string row; std::getline(rows, row);) {
    // Group and subgroup headers both begin with two asterisks, so one test skips them all. They
    // contain a comma too, and would otherwise pass for textures.
    if (row.rfind("**", 0) == 0 || row.find(',') == std::string::npos) continue;
    const std::string name = row.substr(0, row.find(','));
    SCOPED_TRACE(name);
    EXPECT_EQ(test::bmpSize(std::string(TRLV_SUPPORT_DIR) + "/trlvPovTexture/IDB_" + name + ".bmp"),
              (std::pair<long, long>{160, 120}));
    ++textures;
  }
  // An empty or unreadable list would give a loop without a single check, and the test would pass
  // for nothing.
  EXPECT_GT(textures, 0) << "the list was read";
}

}  // namespace
}  // namespace trlv
