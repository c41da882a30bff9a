// The scene around the faces: includes, radiosity, camera, lights, ambient light and sky, of
// a small drawing against its golden scene and rendered by Debian's povray, then each setting
// that changes it, case by case.
#include <algorithm>
#include <fstream>

#include "docapi.h"
#include "core/records/setup_record.h"
#include "core/registry_values.h"
#include "pov_fixture.h"
#include "views/pov/material_tables.h"
#include "views/pov/pov_scene.h"

namespace trlv::test {
namespace {

// Builds small drawings in the simulated host, has the POV-Ray writer turn them into a scene file,
// and checks the text by a golden file, by exact blocks or by fragments. Settings reach the writer
// through system variables, registry values and setup entries, while answers to its prompts wait
// in the shared input queue. Both must be in place before scene() runs, since that one call asks
// for the camera, writes the file and reads it back. Two tests also hand the result to povray,
// which shows that the text parses and renders.
const std::string kData = std::string(TRLV_SOURCE_DIR) + "/views/pov/tests/data/";

// Integer and text settings go to these entries of the setup record. The two real ones, 259 and
// 260, are written by number in the tests that need them.
constexpr int kPictureOnEntry = 315;
constexpr int kPictureFileEntry = 318;
constexpr int kSkySphereEntry = 317;
constexpr int kGroundPlaneEntry = 316;

// The assertion ends only this helper when the host refuses the value: the test is marked as
// failed but runs on with the old setting.
void setPoint(const char* name, double x, double y, double z) {
  resbuf value{};
  value.restype = RT3DPOINT;
  value.resval.rpoint[0] = x;
  value.resval.rpoint[1] = y;
  value.resval.rpoint[2] = z;
  ASSERT_EQ(trlvhost::setSysVarInternal(name, value), RTNORM) << name;
}

void setReal(const char* name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  ASSERT_EQ(trlvhost::setSysVarInternal(name, rb), RTNORM) << name;
}

// The type of the literal picks the overload and with it the kind of value stored: 1.0 is written
// as a real, 1 as an integer. A real setting therefore needs its decimal point.
void setRegistry(const char* name, double value) { writeRegistryVariable(name, nullptr, &value, nullptr); }
void setRegistry(const char* name, int value) { writeRegistryVariable(name, &value, nullptr, nullptr); }

class PovScene : public PovSceneTest {
 protected:
  // The base fixture comes first, as the layers and materials are added to what it prepares. The
  // view is fixed here too, so that a test changes only the setting it is about.
  void SetUp() override {
    PovSceneTest::SetUp();
    addLayer("PIGMENTED");
    addLayer("SCALED");
    addLayer("BLUE", 5);
    // PIGMENTED has mode 0, a pigment, and SCALED mode 1, a texture. BLUE gets no row, so its face
    // has only the layer's colour 5 to go by.
    setMaterials({{"Test", "PIGMENTED", "VdkTerracotta", 1.0, 0}, {"Test", "SCALED", "VdkBrick", 1.0, 1}});
    // A perspective view from the south-west, through a 35 mm lens.
    trlvhost::setSysVarInternal("VIEWMODE", 1);
    setReal("LENSLENGTH", 35.0);
    // VIEWDIR runs from the target to the eye: 50 - 300, 50 - 400 and 0 + 250 put the camera at
    // -250, -350, 250.
    setPoint("VIEWDIR", -300, -400, 250);
    setPoint("TARGET", 50, 50, 0);
    setPoint("VIEWCTR", 50, 50, 0);
  }

  // The small drawing: a triangle, a flat and a warped quadrilateral, a light of each kind.
  void smallDrawing() {
    // The fourth corner repeats the third, which is how a triangle is passed as four corners. The
    // warped face below has its last corner at z 40, out of the plane of the other three.
    const ads_point triangle[4] = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 100, 0}};
    const ads_point flat[4] = {{100, 0, 0}, {200, 0, 0}, {200, 100, 0}, {100, 100, 0}};
    const ads_point warped[4] = {{0, 100, 0}, {100, 100, 0}, {100, 200, 0}, {0, 200, 40}};
    face("PIGMENTED", triangle);
    face("SCALED", flat);
    face("BLUE", warped);
    const ads_point p1 = {50, 50, 0}, p2 = {100, 200, 0}, p3 = {300, 300, 0};
    light(p1, 0, 1, {{45, 200.0}, {45, 50.0}, {59, 1.0}, {60, 255.0}, {61, 128.0}, {62, 0.0}});
    light(p2, 1.5707963267948966, 2,
          {{45, 250.0}, {46, 30.0}, {47, 45.0}, {48, 5.0}, {49, -45.0}, {51, 200.0}, {59, 0.5}, {60, 255.0},
           {61, 255.0}, {62, 255.0}});
    // Without colour, tilt or distance: white, level, 100 units away.
    light(p3, 3.141592653589793, 3, {{45, 500.0}, {59, 0.8}});
  }

  // The scene written with the answers queued; empty when writePovScene failed.
  std::string scene(const std::string& name = "scene.pov") {
    // A new writer for each call keeps the camera chosen in one case from reaching the next.
    CPovRay writer;
    const std::string path = m_folder.file(name);
    // A cancelled prompt gives a text of its own, so that a test can tell it from a write that
    // failed, which gives an empty one.
    if (!writer.selectPhotoCamera()) return "(cancelled)";
    if (!writer.writePovScene(path)) return "";
    return trlvhost::test::readFile(path);
  }
};

TEST_F(PovScene, SmallDrawingMatchesItsGoldenSceneAndRenders) {
  smallDrawing();
  input << "";  // the current view
  const std::string text = scene();
  trlvhost::test::expectMatchesGolden(text, kData + "small_scene.pov");
  EXPECT_NE(text.find("angle     53.13\n"), std::string::npos) << "2 atan(17.5 / 35)";
  // An empty string means that povray ended with status 0 and that no line of its output began
  // with an error mark.
  EXPECT_EQ(povrayComplaints(m_folder.file("scene.pov"), m_folder.file("scene.png")), "");
  EXPECT_TRUE(std::filesystem::exists(m_folder.file("scene.png")));
  // The include folder was prepared for the scene.
  EXPECT_TRUE(std::filesystem::exists(includeFolder() + "/vendak.inc"));
  EXPECT_TRUE(std::filesystem::exists(includeFolder() + "/vendakUser.inc"));
}

TEST_F(PovScene, RadiosityFollowsBrightnessQualityAndLighting) {
  struct Case {
    const char* name;
    double brightness;
    int quality;
    int withoutLights;
    std::string block;  // empty: no radiosity block at all
  };
  // The first and last settings are the same in each expected block, so a case spells out only the
  // lines between them.
  const auto block = [](const char* values) {
    return std::string("global_settings { radiosity { \npretrace_start 0.08\n") + values + "adc_bailout 0.01/2 \n}\n}\n\n";
  };
  // Quality -3 with lights and quality 0 without them share count 10, nearest_count 3 and
  // recursion_limit 1, but differ in pretrace_end (0.080 against 0.005), error_bound (1.800
  // against 1.000) and minimum_reuse (0.008 against 0.100). The lighting switch thus changes
  // radiosity values as well as the lights.
  const Case cases[] = {
      {"brightness 0", 0.0, 2, 0, ""},
      {"brightness 0, even without lights", 0.0, 4, 1, ""},
      {"medium", 0.2, 2, 0,
       block("pretrace_end 0.040 \ncount 100 \nnearest_count 8 \nerror_bound 0.200 \nrecursion_limit 3 \n"
             "low_error_factor 0.400 \ngray_threshold 0.300 \nminimum_reuse 0.020 \nbrightness 0.200 \n")},
      {"low without lights", 1.5, 0, 1,
       block("pretrace_end 0.005 \ncount 10 \nnearest_count 3 \nerror_bound 1.000 \nrecursion_limit 1 \n"
             "low_error_factor 0.700 \ngray_threshold 0.300 \nminimum_reuse 0.100 \nbrightness 1.500 \n")},
      {"a quality above the presets is the highest", 1.0, 9, 0,
       block("pretrace_end 0.010 \ncount 500 \nnearest_count 15 \nerror_bound 0.010 \nrecursion_limit 5 \n"
             "low_error_factor 0.200 \ngray_threshold 0.300 \nminimum_reuse 0.040 \nbrightness 1.000 \n")},
      {"a quality below the presets is the lowest", 1.0, -3, 0,
       block("pretrace_end 0.080 \ncount 10 \nnearest_count 3 \nerror_bound 1.800 \nrecursion_limit 1 \n"
             "low_error_factor 0.700 \ngray_threshold 0.300 \nminimum_reuse 0.008 \nbrightness 1.000 \n")},
  };
  // Set once, as it does not vary: it comes back as gray_threshold 0.300 in each block that is
  // written.
  setRegistry("povGrayHold", 0.3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setRegistry("povBrightness", c.brightness);
    setRegistry("qualitaRadiosity", c.quality);
    setRegistry("povSenzaLuci", c.withoutLights);
    // Each pass needs its own camera answer, because each scene() asks again. The drawing has no
    // lights here, so nothing more is queued.
    input << "";
    const std::string text = scene();
    // 26 is the length of the include line with its line end. The text from there to the camera
    // must equal the block exactly, so brightness 0 passes only when nothing at all stands between
    // them.
    const std::size_t start = text.find("#include \"vendakUser.inc\"\n") + 26;
    const std::size_t end = text.find("camera { ");
    EXPECT_EQ(text.substr(start, end - start), c.block);
  }
}

TEST_F(PovScene, WithoutConventionalLightingTheUserMayKeepSomeLights) {
  smallDrawing();
  // Brightness must be above 0 here, as 0 leaves radiosity out altogether.
  setRegistry("povBrightness", 0.5);
  setRegistry("povSenzaLuci", 1);
  struct Case {
    const char* name;
    std::vector<const char*> answers;
    std::size_t lights;
  };
  // A "no" keeps the light asked about; a "yes" drops it and those after it. No, no, yes therefore
  // keeps 2 of the 3 lights, and a single yes keeps none.
  const Case cases[] = {{"yes at the first", {"> yes"}, 0},
                        {"no, no, yes", {"> no", "> no", "> yes"}, 2},
                        {"no to each", {"> no", "> no", "> no"}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The camera prompt comes before the questions about the lights, so its answer is queued
    // first.
    input << "";
    for (const char* answer : c.answers) input << answer;
    const std::string text = scene();
    std::size_t count = 0;
    for (std::size_t at = text.find("light_source"); at != std::string::npos; at = text.find("light_source", at + 1))
      ++count;
    EXPECT_EQ(count, c.lights);
    // An answer left over would mean that fewer questions were asked than expected, and the next
    // case would read it as its camera answer.
    EXPECT_TRUE(input.empty());
  }
  // Radiosity with the lights: no question.
  setRegistry("povSenzaLuci", 0);
  // Only the camera answer is queued, so a question about a light would find no answer waiting.
  input << "";
  EXPECT_NE(scene().find("parallel point_at"), std::string::npos);
}

TEST_F(PovScene, CamerasOfTheViewAndOfPhotoCameras) {
  const ads_point at = {100, 200, 0};
  // The cases below show what the values do: 35 is the height, 40 the opening angle and 41 the
  // tilt in degrees. Height 150 with tilt 90 gives a camera at z 150 looking at z 250, a point 100
  // units straight above it.
  camera(at, 0.0, {{35, 150.0}, {40, 60.0}, {41, 90.0}});
  const ads_point level = {400, 200, 0};
  // The rotation is in radians, and at 0 the camera looks along +y. A quarter turn makes it look
  // along -x, from 400,200 to 300,200.
  camera(level, 1.5707963267948966, {{35, 160.0}, {40, 45.0}, {41, 0.0}});
  struct Case {
    const char* name;
    int viewMode;
    std::vector<const char*> answers;
    std::string camera;
  };
  // For the orthographic view the eye is the target plus 500 times VIEWDIR: 50 - 500 * 300 =
  // -149950, 50 - 500 * 400 = -199950 and 500 * 250 = 125000. Its height is VIEWSIZE, 10, and its
  // width 1.33 times that. The last case has view mode 0 and still expects a perspective camera,
  // since a picked photo camera overrides the view.
  const Case cases[] = {
      {"perspective view", 1, {""},
       "camera { \nperspective   sky  <0, 0, 1>\nright     <-1.33, 0, 0>\nangle     53.13\n"
       "location  <-250.00, -350.00, 250.00>\nlook_at  <50.00, 50.00, 0.00>\n}\n"},
      // VIEWDIR is not normalised: the camera stands the scene size times it away.
      {"orthographic view", 0, {""},
       "camera { \northographic   sky  <0, 0, 1>\nright  <-13.30, 0, 0>\nup     <0, 10.00, 0>\n"
       "location  <-149950.00, -199950.00, 125000.00>\nlook_at  <50.00, 50.00, 0.00>\n}\n"},
      {"a camera tilted straight up", 1, {"100,200"},
       "camera { \nperspective   sky  <0, 0, 1>\nright     <-1.33, 0, 0>\nangle     60.00\n"
       "location  <100.00, 200.00, 150.00>\nlook_at   <100.00, 200.00, 250.00>\n}\n"},
      {"a level camera turned a quarter, after a miss", 0, {"900,900", "400,200"},
       "camera { \nperspective   sky  <0, 0, 1>\nright     <-1.33, 0, 0>\nangle     45.00\n"
       "location  <400.00, 200.00, 160.00>\nlook_at   <300.00, 200.00, 160.00>\n}\n"},
  };
  setReal("VIEWSIZE", 10.0);
  // The extents: their diagonal, 500, is the scene size.
  setPoint("EXTMIN", 0, 0, 0);
  setPoint("EXTMAX", 300, 400, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::setSysVarInternal("VIEWMODE", c.viewMode);
    // A pick that hits nothing makes the prompt ask again, so the case with a miss queues two
    // answers for one scene.
    for (const char* answer : c.answers) input << answer;
    const std::string text = scene();
    const std::size_t start = text.find("camera { ");
    ASSERT_NE(start, std::string::npos) << text;
    // The camera block has no inner braces, so the first closing brace ends it; the 2 takes in
    // that brace and its line end.
    EXPECT_EQ(text.substr(start, text.find("}\n", start) + 2 - start), c.camera);
  }
}

TEST_F(PovScene, CamerasThatCannotBeWrittenKeepThePreviousScene) {
  struct Case {
    const char* name;
    Parameters parameters;
    const char* message;
  };
  const Case cases[] = {
      {"no tilt", {{35, 150.0}, {40, 60.0}}, "\nSelected object is not a photo camera"},
      {"the height twice", {{35, 150.0}, {35, 150.0}, {40, 60.0}, {41, 0.0}}, "\nSelected object is not a photo camera"},
      {"opening angle 0", {{35, 150.0}, {40, 0.0}, {41, 0.0}}, "\nInvalid opening angle for the photo camera"},
  };
  // The file exists before the first case, so a writer that opened it before checking the camera
  // would be caught by its changed content.
  const std::string previous = m_folder.write("scene.pov", "the previous scene\n");
  double x = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cameras of earlier cases stay in the drawing. Each new one stands 100 units further along x,
    // so that the pick finds that one and no other.
    x += 100.0;
    const ads_point at = {x, 0, 0};
    camera(at, 0.0, c.parameters);
    input << (std::to_string(static_cast<int>(x)) + ",0");
    // Empty and not "(cancelled)": the pick itself succeeds, and it is the writing that refuses
    // the camera.
    EXPECT_EQ(scene(), "");
    EXPECT_EQ(trlvhost::test::readFile(previous), "the previous scene\n");
    EXPECT_NE(transcriptText().find(c.message), std::string::npos) << transcriptText();
  }
}

TEST_F(PovScene, PicturePlaneSkyAndBackground) {
  const ads_point at = {100, 200, 0};
  camera(at, 0.0, {{35, 150.0}, {40, 90.0}, {41, 0.0}});
  setSetupText(kPictureFileEntry, "garden.JPG");
  // This is the distance of the picture from the camera. From y 200 it puts the plane at y 1200,
  // and at an opening angle of 90 degrees the picture is 2 * 1000 * tan 45 = 2000 wide and three
  // quarters of that, 1500, high.
  setSetupReal(259, 1000.0);
  struct Case {
    const char* name;
    int pictureOn;
    int skySphere;
    const char* pick;
    std::string expected;
    std::string absent;
  };
  // The first case turns on both the picture and the sky sphere, and the picture wins. The file's
  // extension is in capitals and must still give the keyword jpeg.
  const Case cases[] = {
      {"the picture fills a photo camera's background", 1, 1, "100,200",
       "plane { <0.000000,-1.000000,0.000000> , -1200.000000\ntexture {\n"
       "pigment { image_map { jpeg \"garden.JPG\" once } }\nscale <2000.000000,1500.000000,0.000000> \n"
       "translate <-1000.000000,-750.000000,0.000000> \nrotate <90.000000,0.000000,0.000000> \n"
       "translate <100.000000,200.000000,150.000000> \n}\n}\n",
       "sky_sphere"},
      {"the current view has no picture", 1, 0, "", "background { color rgb < 0.00 0.13 0.93> }\n", "image_map"},
      {"the sky sphere", 0, 1, "100,200",
       "sky_sphere { pigment { gradient z color_map {\n[0 color <0.88 0.26 0.06>]\n[1 color <0.44 0.58 0.96>]\n"
       "} scale 1 translate -1 } }\n",
       "background"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(kPictureOnEntry, c.pictureOn);
    setSetupInt(kSkySphereEntry, c.skySphere);
    input << c.pick;
    const std::string text = scene();
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    // The backgrounds exclude each other, so a case also names one that must not appear beside the
    // expected one.
    EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
  }
}

TEST_F(PovScene, AmbientLightAndGroundPlane) {
  setRegistry("povIntAmbiente", 0.5);
  // Red is the low byte and green the next: 255 and 128, with blue 0. Times the intensity 0.5 and
  // divided by 255 they give 0.50, 0.25 and 0.00.
  setRegistry("povColAmbiente", 255 + (128 << 8));
  setSetupInt(kGroundPlaneEntry, 1);
  setSetupReal(260, -10.0);
  input << "";
  const std::string text = scene();
  EXPECT_NE(text.find("global_settings { ambient_light <0.50 0.25 0.00> }\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("plane { z, -10.00\n pigment { color Red }\n}\n"), std::string::npos) << text;
}

TEST_F(PovScene, CancelAtTheCameraPromptWritesNothing) {
  input << "*cancel*";
  EXPECT_EQ(scene(), "(cancelled)");
  EXPECT_FALSE(std::filesystem::exists(m_folder.file("scene.pov")));
}

// Each texture of the shipped layer table is one of the shipped texture list, of its kind (a
// pigment for mode 0, a texture for modes 1 and 2), and a face of each row of both renders.
TEST_F(PovScene, EveryShippedRowRenders) {
  PXR_LAYERPOV layers;
  PXR_TEXTUREPOV textures;
  ASSERT_TRUE(layers.load());
  ASSERT_TRUE(textures.load());
  std::vector<PX_LAYERPOV> rows;
  for (const PX_LAYERPOV& row : layers.rows) {
    // Rows whose layer begins with two asterisks are passed over; rfind with position 0 looks at
    // the start of the name only.
    if (row.layer.rfind("**", 0) == 0) continue;
    SCOPED_TRACE(row.layer);
    const auto texture = std::find_if(textures.rows.begin(), textures.rows.end(),
                                      [&row](const PX_TEXTUREPOV& t) { return t.name == row.texture; });
    // Has to stop the test here, as the next line reads through the iterator.
    ASSERT_NE(texture, textures.rows.end());
    EXPECT_EQ(texture->mode == 0, row.mode == 0) << row.texture;
    rows.push_back(row);
  }
  for (const PX_TEXTUREPOV& texture : textures.rows) {
    // Each listed texture also gets a row under a layer name made up for it, so that textures no
    // shipped layer uses are rendered as well.
    if (texture.name.rfind("**", 0) != 0) rows.push_back({"", "T_" + texture.name, texture.name, texture.scale, texture.mode});
  }
  setMaterials(rows);
  double x = 0.0;
  for (const PX_LAYERPOV& row : rows) {
    addLayer(row.layer.c_str());
    // A wall and a floor of each, so that mode 2 turns the texture both ways.
    const ads_point wall[4] = {{x, 0, 0}, {x + 80, 0, 0}, {x + 80, 0, 80}, {x, 0, 80}};
    const ads_point floor[4] = {{x, 0, 0}, {x + 80, 0, 0}, {x + 80, 80, 0}, {x, 80, 0}};
    face(row.layer.c_str(), wall);
    face(row.layer.c_str(), floor);
    // The faces are 80 wide, which leaves a gap of 20 between one material and the next.
    x += 100.0;
  }
  setSetupInt(kGroundPlaneEntry, 1);
  input << "";
  const std::string text = scene();
  ASSERT_NE(text, "");
  EXPECT_NE(text.find("texture { VdkRoofTiles\tscale"), std::string::npos);
  EXPECT_NE(text.find("plane { z, 0.00\npigment { VdkLawn }\n}\n"), std::string::npos) << "the shipped ground";
  EXPECT_EQ(povrayComplaints(m_folder.file("scene.pov"), m_folder.file("scene.png")), "");
}

}  // namespace
}  // namespace trlv::test
