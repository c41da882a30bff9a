// The polygons and textures of a scene's faces, value by value, and the same statements
// rendered by Debian's povray in a scene around them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "pov_fixture.h"
#include "views/pov/pov_geometry.h"

namespace trlv::test {
namespace {

// The base set-up has to run first: setMaterials opens the table that it prepares, and the
// tolerance it sets decides which quadrilaterals count as flat.
class PovGeometryTest : public PovSceneTest {
 protected:
  void SetUp() override {
    // A row holds group key, layer, texture, scale and mode. The cases below show the mode
    // choosing the statement: 0 a bare pigment, 1 a scaled texture, 2 a texture scaled and rotated
    // to the face, 3 nothing at all.
    PovSceneTest::SetUp();
    // The drawing's material table, as the materials dialog leaves it.
    setMaterials({{"Test", "PIGMENTED", "Yellow", 1.0, 0},
                  {"Test", "SCALED", "T_Stone1", 2.0, 1},
                  {"Test", "TURNED", "T_Wood1", 1.0, 2},
                  {"Test", "HIDDEN", "T_Wood2", 1.0, 3}});
    // The row says SCALED, so this layer finds its material only if the lookup ignores the TRLV
    // prefix and the $300 suffix.
    addLayer("TRLVSCALED$300");
    addLayer("PIGMENTED");
    addLayer("TURNED");
    addLayer("HIDDEN");
    // BLUE and GREY have no material row, so their faces fall back to the layer's colour, 5 or 8.
    addLayer("BLUE", 5);
    addLayer("GREY", 8);
  }

  // Writes the whole drawing, not just the last face, into an empty string. The 100.0 multiplies
  // material scales, so SCALED's 2.0 comes out as 200.00; false leaves out the ground plane.
  std::string geometry() {
    std::string scene;
    writePovGeometry({100.0, false, 0.0}, scene);
    return scene;
  }
};

// A 3DFACE always has four corners; a triangle repeats its third as the fourth.
constexpr ads_point kTriangle[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0}};
constexpr ads_point kFlat[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
// The last corner lies 0.5 off the plane of the other three, far beyond the fixture's tolerance of
// 0.001.
constexpr ads_point kWarped[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0.5}};
constexpr ads_point kVertical[4] = {{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}};
// Four corners on the x axis enclose no area, so no polygon may be written.
constexpr ads_point kOnALine[4] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {20, 0, 0}};

struct PolygonCase {
  const char* layer;
  const ads_point* corners;
  std::string expected;
};

// The count includes the first point repeated to close the outline: three corners give 4, four
// give 5.
const std::string kTrianglePoints =
    "   4, <0.0000000000000000, 0.0000000000000000, 0.0000000000000000> <10.0000000000000000, "
    "0.0000000000000000, 0.0000000000000000> <0.0000000000000000, 10.0000000000000000, "
    "0.0000000000000000> <0.0000000000000000, 0.0000000000000000, 0.0000000000000000>\n";

TEST_F(PovGeometryTest, PolygonsAndTexturesOfEachFace) {
  const std::string flatPoints =
      "   5, <0.0000000000000000, 0.0000000000000000, 0.0000000000000000> <10.0000000000000000, "
      "0.0000000000000000, 0.0000000000000000> <10.0000000000000000, 10.0000000000000000, "
      "0.0000000000000000> <0.0000000000000000, 10.0000000000000000, 0.0000000000000000> "
      "<0.0000000000000000, 0.0000000000000000, 0.0000000000000000>\n";
  const std::string triangle = "polygon {\n" + kTrianglePoints;
  const std::string flat = "polygon {\n" + flatPoints;
  const PolygonCase cases[] = {
      {"PIGMENTED", kTriangle, (triangle + "pigment { Yellow }\n}\n")},
      {"TRLVSCALED$300", kFlat, (flat + "texture { T_Stone1  scale 200.00 }\n}\n")},
      {"BLUE", kTriangle, (triangle + " pigment { color Blue }\n}\n")},
      {"GREY", kTriangle, (triangle + " pigment { color Gray }\n}\n")},
      {"0", kTriangle, (triangle + " pigment { color White }\n}\n")},
      {"HIDDEN", kTriangle, (triangle + "}\n")},
      {"TURNED", kFlat, (flat + "texture { T_Wood1\tscale <100.00 100.00 100.00>  rotate "
                               "<0.000000,0.000000,0.000000> }\n}\n")},
      {"PIGMENTED", kOnALine, ""},
  };
  // The comparison is exact and geometry() writes every face, so each face is deleted before the
  // next case. EXPECT_EQ lets the deletion run even after a mismatch.
  for (const PolygonCase& c : cases) {
    SCOPED_TRACE(c.layer);
    face(c.layer, c.corners);
    EXPECT_EQ(geometry(), c.expected);
    ads_name last;
    acdbEntLast(last);
    acdbEntDel(last);
  }
}

// A warped face becomes two closed triangles, the second starting at the third corner and going on
// to the fourth. The vertical face lies in the plane x = 0, so its wood is turned by 90 and -90
// degrees where the flat face had zeros.
TEST_F(PovGeometryTest, WarpedQuadrilateralsSplitAndVerticalFacesTurn) {
  face("PIGMENTED", kWarped);
  const std::string warped = geometry();
  EXPECT_EQ(warped.find("polygon {\n   4, <0.0000000000000000, 0.0000000000000000, 0.0000000000000000> <10.0"), 0u) << warped;
  EXPECT_NE(warped.find("}\npolygon {\n   4, <10.0000000000000000, 10.0000000000000000, 0.0000000000000000> <0.0000000000000000, 10.0000000000000000, 0.5000000000000000>"), std::string::npos) << warped;
  ads_name last;
  acdbEntLast(last);
  acdbEntDel(last);
  face("TURNED", kVertical);
  const std::string vertical = geometry();
  EXPECT_NE(vertical.find("rotate <90.000000,0.000000,-90.000000> }\n"), std::string::npos) << vertical;
}

// The statements in a scene of their own, rendered by povray without an error.
TEST_F(PovGeometryTest, RendersInPovRay) {
  face("PIGMENTED", kTriangle);
  face("TRLVSCALED$300", kWarped);
  face("TURNED", kVertical);
  face("BLUE", kFlat);
  // The three includes declare the colours and textures that the faces name; without them povray
  // stops at an undeclared identifier. The version and assumed_gamma lines avoid povray's own
  // warnings, which would fail the check on the log.
  std::string scene =
      "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
      "#include \"colors.inc\"\n#include \"stones.inc\"\n#include \"woods.inc\"\n"
      "camera { location <30, -30, 30> look_at <5, 5, 0> sky z }\n"
      "light_source { <50, -50, 100> color White }\n";
  // The statements are appended after the camera and light already in the string. This time the
  // ground plane is on, at height -1.
  writePovGeometry({100.0, true, -1.0}, scene);
  // Neither a row nor a layer for the ground plane: red.
  EXPECT_NE(scene.find("plane { z, -1.00\n pigment { color Red }\n}\n"), std::string::npos) << scene;
  const std::string path = m_folder.write("faces.pov", scene);
  const std::string log = m_folder.file("povray.log");
  // -D keeps povray from opening a window, and both output streams go to the log so that a failure
  // can show them.
  const std::string command = "povray -D +W40 +H30 +I'" + path + "' +O'" + m_folder.file("faces.png") +
                              "' > '" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = trlvhost::test::readFile(log);
  EXPECT_EQ(status, 0) << output;
  // A zero exit status does not rule out warnings, so the log is searched as well.
  EXPECT_EQ(output.find("Parse Error"), std::string::npos) << output;
  EXPECT_EQ(output.find("Warning:"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(m_folder.file("faces.png"))) << output;
}

}  // namespace
}  // namespace trlv::test
