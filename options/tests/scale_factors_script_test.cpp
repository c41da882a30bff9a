// SCALEF through the shell: symbols, hatches of the three kinds and the program's dimensions
// follow a new plot scale; a hatch too dense at the new scale stays as it was; the walls step
// erases the 3D wall faces from 1:199 and gives the current floor back.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/contour_list.h"
#include "core/layers/floor_layer_names.h"
#include "options/tests/scale_script_fixture.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv::test {
namespace {

constexpr int kPlotScaleIndex = 95;

// SCALEF with the dialog actions, then OK.
std::string scalef(const std::string& actions) { return "TRLVSCALEF\n" + actions + "> ok\n"; }

// A square with one corner at the origin, given by its four corners without repeating the first.
// Callers pass get() of the returned temporary, which lives until the end of that call's full
// expression.
ContourList square(double side) {
  // Has to start null: appendPoint builds the list through this pointer.
  PointNode* points = nullptr;
  for (const Point3& p : {Point3{0, 0, 0}, Point3{side, 0, 0}, Point3{side, side, 0},
                          Point3{0, side, 0}}) {
    appendPoint(&points, p, 0, 0, 0);
  }
  return ContourList(newContour(points));
}

// The helpers each put one object into the test's drawing for a step of the dialog to find; a test
// then runs the command and reads the resulting drawing as lines of text.
class ScaleFactorsScript : public ScaleScriptTest {
 protected:
  void addSymbol() {
    // A block definition is made by passing BLOCK, its entities and ENDBLK in this order. The
    // INSERT comes afterwards because it names the finished block.
    ResbufPtr block(acutBuildList(RTDXF0, "BLOCK", 2, "SYM", 70, 0, 10, origin, 0));
    ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, "0", 10, origin, 11, corner, 0));
    ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
    for (const ResbufPtr* part : {&block, &line, &end}) ASSERT_EQ(acdbEntMake(part->get()), RTNORM);
    ads_name made;
    // The extended data under the library symbol application marks the insert as one of the
    // program's symbols. Its x and y factors start at 40, and z stays 1.
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "INSERT", 2, "SYM", 8, "0", 10, origin,
                                                   41, 40.0, 42, 40.0, 43, 1.0, -3, 1001,
                                                   xdata::kLibrarySymbol, 1000, "S1", 0)),
                           made));
  }
  // The kind tells roof hatches from slab hatches, which take their new scale from different
  // values of the scale record.
  static void addHatch(double side, double scale, HatchKind kind) {
    const double angle = 0.0, elevation = 0.0;
    ASSERT_TRUE(createHatch3D(square(side).get(), "K", &angle, &scale, &elevation, "STRIPES", kind));
  }
  void addWallHatch(double scale) {
    // The layer is made first because the hatch block is put on it by name.
    addLayer("WALLHATCH");
    const double angle = 0.0, offset = 0.0;
    createWallHatchBlock(square(100).get(), "WALLHATCH", &angle, &scale, "STRIPES", &offset);
  }
  // The style name decides the outcome: a dimension in trlvdim is rescaled with the plot scale,
  // one in Standard is left alone.
  void addDimension(const char* style) {
    AcDbObjectId styleId;
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db().getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
    // A style already in the table is reused and getAt fills its id; otherwise add does. Once
    // added, the record belongs to the database and is closed, not deleted.
    if (table->getAt(style, styleId) != Acad::eOk) {
      auto* record = new AcDbDimStyleTableRecord();
      record->setName(style);
      ASSERT_EQ(table->add(styleId, record), Acad::eOk);
      record->close();
    }
    // The table was opened for writing, so it is closed before the dimension that uses the style
    // is added.
    table->close();
    addToModelSpace(new AcDbRotatedDimension(0.0, {0, 0, 0}, {100, 0, 0}, {50, 20, 0}, nullptr,
                                             styleId));
  }
  // floorLayerName changes the name in place, giving the faces of floors 0 and 300 a layer each.
  static std::string faceLayer(double elevation) {
    std::string layer = "3DWALLS";
    floorLayerName(layer, elevation);
    return layer;
  }

  void checkWallsStep(int scale, bool facesLeft);

  static constexpr ads_point origin = {0, 0, 0};
  static constexpr ads_point corner = {1, 1, 0};
};

TEST_F(ScaleFactorsScript, SymbolsHatchesAndDimensionsFollowTheNewScale) {
  // Starting at 1:50 makes the choice of row 1, which is 1:100, a real change of scale.
  setSetupInt(kPlotScaleIndex, 50);
  addSymbol();
  addHatch(100, 2, kHatchRoofPitch);
  addHatch(100, 5, kHatchSlab);
  addWallHatch(2);
  addDimension("trlvdim");
  addDimension("Standard");
  // No step is ticked one by one here; the button with id 3 does it for all the steps checked
  // below.
  const Run out = run(scalef("> select 1047 1\n> click 3\n"));
  EXPECT_EQ(setupInt(kPlotScaleIndex), 100);
  // Values 5, 8, 7, 6 and 9 of the default 1:100 record.
  expectLine(out.state, "INSERT 0 x=80 y=80 apps=TRLV5$_$SIMBOLI-");
  // The roof hatch goes from 2 to 4 and the slab hatch from 5 to 10. The two different results
  // show that each kind took its own value.
  EXPECT_NE(out.state.find(" STRIPES scale=4 "), std::string::npos) << out.state;
  EXPECT_NE(out.state.find(" STRIPES scale=10 "), std::string::npos) << out.state;
  EXPECT_NE(out.state.find("apps=TRLV5$_$TRATTEGGI- hatches=4\n"), std::string::npos) << out.state;
  expectLine(out.state, "DIMENSION trlvdim dimscale=100");
  expectLine(out.state, "DIMENSION Standard dimscale=none");
  // The roof hatch was made at 2. Finding that scale again would mean that the old hatch stayed
  // beside the new one.
  EXPECT_EQ(out.state.find("scale=2 "), std::string::npos) << "no old hatch is left\n" << out.state;
}

TEST_F(ScaleFactorsScript, AHatchTooDenseAtTheNewScaleStaysAsItWas) {
  setSetupInt(kPlotScaleIndex, 100);
  addHatch(300000, 4, kHatchRoofPitch);  // 7500 lines at 4, twice as many at 2
  // A second hatch small enough for the new scale: it has to be rebuilt even though the large one
  // is refused in the same step.
  addHatch(100, 4, kHatchRoofPitch);
  // The state before the command is read from the file, so the drawing has to be saved first.
  saveDrawing();
  const std::string before = trlvhost::test::runEzdxfScript("options/tests/data/scale_state.py",
                                                            {drawing}).output;
  // The large hatch was added first, so it is the first line of the state. The line is kept whole,
  // with its line break, so that a changed handle or scale would no longer match.
  const std::string large = before.substr(0, before.find('\n') + 1);
  // Row 0 is 1:50, where the roof hatch scale is 2 instead of 4.
  const Run out = run(scalef("> select 1047 0\n> check 1043\n"));
  EXPECT_NE(out.transcript.find("Hatch is too tight"), std::string::npos) << out.transcript;
  EXPECT_NE(out.state.find(large), std::string::npos) << "the same hatch, handle and scale\n"
                                                      << before << out.state;
  EXPECT_NE(out.state.find(" STRIPES scale=2 "), std::string::npos) << out.state;
}

// The walls step at the scale on two floors, the current one 300: whether the 3D faces of
// the wall layers are left on both floors; a face on another layer always stays.
void ScaleFactorsScript::checkWallsStep(int scale, bool facesLeft) {
  setFloors({floorAt(0), floorAt(300)});
  // The wall layer is registered as 2DWALLS, while the faces that the step erases lie on 3DWALLS.
  setWallLayers({"2DWALLS"});
  setSetupReal(kFloorElevationIndex, 300.0);
  // One face on the wall layer of each floor, and one on a layer that has nothing to do with
  // walls, which has to survive at both scales.
  for (const std::string& layer : {faceLayer(0), faceLayer(300), std::string("OTHER")}) {
    addLayer(layer.c_str());
    addToModelSpace(new AcDbFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), layer.c_str());
  }
  // Neither 198 nor 199 is in the table, so the scale is typed and added, which also makes it the
  // current one, before the walls step is ticked.
  const Run out = run(scalef("> set 1046 " + std::to_string(scale) + "\n> click 5\n> check 1044\n"));
  for (const double elevation : {0.0, 300.0}) {
    SCOPED_TRACE(elevation);
    // The line break ends the layer name, so a longer name that begins the same way does not count
    // as a match.
    const bool left = out.state.find("3DFACE " + faceLayer(elevation) + "\n") != std::string::npos;
    EXPECT_EQ(left, facesLeft) << out.state;
  }
  expectLine(out.state, "3DFACE OTHER");
  EXPECT_EQ(currentFloor(), 300.0) << "the current floor is given back";
}

// 198 is the last scale that keeps the faces; with the next test it fixes the limit from both
// sides.
TEST_F(ScaleFactorsScript, TheWallsStepKeepsThe3DWallFacesBelowScale199) {
  checkWallsStep(198, true);
}

// 199 itself already erases the faces, on the current floor and on the other one.
TEST_F(ScaleFactorsScript, TheWallsStepErasesThe3DWallFacesFromScale199) {
  checkWallsStep(199, false);
}

}  // namespace
}  // namespace trlv::test
