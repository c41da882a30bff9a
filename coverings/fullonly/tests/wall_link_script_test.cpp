// DDWLINK driven through the shell as a user would, on a drawing with a wall line, two slabs
// and a Z-profile: the groups written on the line, as ezdxf reads the saved drawing.
#include "core/geometry/bridge_holes.h"
#include "coverings/tests/covering_fixture.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"

namespace trlv::test {
namespace {

constexpr const char* kWallLayer = "TRLV2DWALLS$0";

class WallLinkScriptTest : public CoveringTest {
 protected:
  void SetUp() override {
    CoveringTest::SetUp();
    addLayer(kWallLayer);
    const ads_point a = {0, 50, 0}, b = {100, 50, 0};
    ads_name line;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, kWallLayer, 10, a, 11, b,
                                                   -3, 1001, xdata::kWallType, 1000, "kept",
                                                   0)),
                           line));
    addBuiltCovering("FLOORSLAB", 0, 200.0);
    addBuiltCovering("ROOFSLAB", 0, 600.0);
    addBuiltCovering("3DSWALK", kFlagZProfile + kFlagOneFaceLayer, 400.0);
    m_drawing = m_folder.file("links.dxf");
    ASSERT_EQ(db().saveAs(m_drawing.c_str()), Acad::eOk);
  }

  // A covering with its block of faces, a 100 square from x0 on the ground.
  void addBuiltCovering(const char* prefix, int flags, double x0) {
    CFALDA covering;
    covering.layerPrefix = prefix;
    covering.thickness = 20.0;
    covering.setFlags(flags);
    covering.contours = contourList({{{x0, 0, 0}, {x0 + 100, 0, 0}, {x0 + 100, 100, 0},
                                      {x0, 100, 0}}}).release();
    covering.makeLayerNames();
    std::string block;
    ResbufPtr chain = covering.makeBlock(block, bridgeHoles(covering.contours), 0.0);
    ASSERT_TRUE(chain);
    const ads_point at = {0, 0, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 8, prefix, 2, block.c_str(), 10, at, 0));
    appendList(list.get(), std::move(chain));
    ads_name name;
    ASSERT_TRUE(makeEntity(list, name));
  }

  struct Run {
    std::string transcript;
    std::string links;
  };
  Run run(const std::string& script) {
    const std::string saved = m_folder.file("saved.dxf");
    auto result = trlvhost::test::runShellScript(
        script, {m_drawing, "--config", m_folder.file("config"), "--save", saved});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    auto read =
        trlvhost::test::runEzdxfScript("coverings/fullonly/tests/data/wall_links.py", {saved});
    EXPECT_EQ(read.status, 0) << read.output;
    return {result.out, read.output};
  }
  static void expectShown(const std::string& out, const std::string& text) {
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
  }

 private:
  trlvhost::test::TempFolder m_folder;
  std::string m_drawing;
};

// The wall line is picked at 50,50; the slabs at 250,0 and 650,0; the Z-profile at 450,0.
// The dialog is left open: the module closes it as it unloads.
TEST_F(WallLinkScriptTest, AttachOnTopByFloorLinksTheSlabButNotTheZProfile) {
  const Run r = run("DDWLINK\n> click 1353\n50,50\n\n250,0\n450,0\n\n");
  EXPECT_EQ(r.links,
            "TRLV2DWALLS$0 TRLV5$_$DATITIPOMURO- 1000:kept\n"
            "TRLV2DWALLS$0 TRLV11CAD$_$ASSOCFALDESUP- 1040:0 1070:0 1000:FLOORSLAB@200\n")
      << r.transcript;
}

TEST_F(WallLinkScriptTest, AttachOnBothSidesThenAgainOnTop) {
  const Run r = run(
      "DDWLINK\n"
      "> click 1353\n"  // on top, By floor as it opens
      "50,50\n\n250,0\n450,0\n\n"
      "DDWLINK\n"
      "> uncheck 1228\n"
      "> set 1357 0\n"
      "> click 1353\n"  // 0 on top without By floor: refused, nothing asked
      "> ok\n"
      "> set 1362 0\n"
      "> click 1358\n"  // 0 below is an ordinary value
      "50,50\n\n250,0\n\n"
      "> check 1228\n"
      "> click 1353\n"  // again on top: only the new handles
      "50,50\n\n650,0\n\n"
      "> click 1229\n");
  expectShown(r.transcript, "Command already activated");
  expectShown(r.transcript, "Invalid value for constant height");
  expectShown(r.transcript, "Select the wall lines you want attach to slabs and stairs:");
  expectShown(r.transcript, "Select slabs and stairs you want attach to the selected lines:");
  EXPECT_EQ(r.transcript.find("_REDRAW"), std::string::npos) << "queued without echo";
  EXPECT_EQ(r.links,
            "TRLV2DWALLS$0 TRLV5$_$DATITIPOMURO- 1000:kept\n"
            "TRLV2DWALLS$0 TRLV11CAD$_$ASSOCFALDESUP- 1040:0 1070:0 1000:ROOFSLAB@600\n"
            "TRLV2DWALLS$0 TRLV11CAD$_$ASSOCFALDEINF- 1040:0 1070:0 1000:FLOORSLAB@200\n")
      << r.transcript;
}

// A selection of only a Z-profile still writes the group, without handles.
TEST_F(WallLinkScriptTest, DetachAllTakesOnlyItsSideAway) {
  const Run r = run(
      "DDWLINK\n"
      "> check 1356\n"
      "> click 1353\n"
      "50,50\n\n250,0\n650,0\n\n"
      "> set 1362 -15\n"
      "> click 1358\n"
      "50,50\n\n450,0\n\n"
      "> click 1354\n"
      "50,50\n\n"
      "> cancel\n");
  EXPECT_EQ(r.links,
            "TRLV2DWALLS$0 TRLV5$_$DATITIPOMURO- 1000:kept\n"
            "TRLV2DWALLS$0 TRLV11CAD$_$ASSOCFALDEINF- 1040:-15 1070:0\n")
      << r.transcript;
}

// Drawn as a user draws: a wall 100,0 400,0 (sides at y -15 and 15) under a floor slab by
// points (soffit 275, top 300, on the floor's default height of 1). The side at y 15 is
// picked where the slab lies over it and linked on top; the slab is picked on its edge. The
// linked side's 3D faces then rise to the slab's soffit, the other side's to the floor height.
TEST(WallLinkShellScript, AWallLinePickedUnderASlabIsLinkedAndItsMeshStopsUnderTheSlab) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("saved.dxf");
  auto result = trlvhost::test::runShellScript(
      "TRLVWALLD\n100,0\n400,0\n\n"
      "TRLVFSLAB\n> click 4\n0,-100\n500,-100\n500,100\n0,100\n\n\n"
      "TRLVDDWLINK\n> click 1353\n250,15\n\n0,50\n\n> click 1229\n"
      "TRLVWALL3D\n\n",
      {"--config", folder.file("config"), "--save", saved});
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  EXPECT_NE(result.out.find("[dialog 310 closed]"), std::string::npos) << result.out;
  const auto links = trlvhost::test::runEzdxfScript("coverings/fullonly/tests/data/wall_links.py", {saved});
  EXPECT_EQ(links.output,
            "TRLV2DWALLS$0 TRLV5$_$DATITIPOMURO- 1000:Generic wall\n"
            "TRLV2DWALLS$0 TRLV12CAD$_$TIPOM3DAUTOMATICO- 1070:1\n"
            "TRLV2DWALLS$0 TRLV5$_$DATITIPOMURO- 1000:Generic wall\n"
            "TRLV2DWALLS$0 TRLV11CAD$_$ASSOCFALDESUP- 1040:0 1070:0 1000:FLOORSLAB@0\n"
            "TRLV2DWALLS$0 TRLV12CAD$_$TIPOM3DAUTOMATICO- 1070:1\n")
      << result.out;
  const auto faces = trlvhost::test::runEzdxfScript("walls/tests/data/mesh_faces.py", {saved});
  EXPECT_EQ(faces.output.substr(faces.output.find("3DFACE")),
            "3DFACE TRLV3DWALLS$0 (400,-15,0) (100,-15,1) (100,-15,0) (400,-15,0) 9 256\n"
            "3DFACE TRLV3DWALLS$0 (400,-15,0) (400,-15,1) (100,-15,1) (400,-15,0) 12 256\n"
            "3DFACE TRLV3DWALLS$0 (400,15,0) (100,15,275) (100,15,0) (400,15,0) 9 256\n"
            "3DFACE TRLV3DWALLS$0 (400,15,0) (400,15,275) (100,15,275) (400,15,0) 12 256\n");
}

}  // namespace
}  // namespace trlv::test
