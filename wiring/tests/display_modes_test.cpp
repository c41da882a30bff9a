// Display modes: VXD in model space and in a layout viewport, layers of both lists, a list
// without its END, the TILEMODE switch through the editor reactor, the mode that follows
// the view direction, and the slab lists.
#include <gtest/gtest.h>

#include <string>

#include "core/display/display_commands.h"
#include "core/display/display_reactor.h"
#include "core/display/view_mode.h"
#include "core/floors/tests/floors_fixture.h"
#include "platform/support_path.h"
#include "wiring/module_reactors.h"

namespace trlv::test {
namespace {

constexpr int kFollowViewIndex = 204;  // SETMODVISTA

// VXD.LST with a pattern in both lists; LAYERS names the layers every test starts with.
constexpr const char* kViewList =
    "Display lists of the tests\n"
    "V2D\n2D*\nTRLV2D*\nboth*\n"
    "V3D\n3D*\nTRLV3D*\nBOTH*\n"
    "END\n";
constexpr const char* kViewListWithoutEnd = "V2D\n2D*\nTRLV2D*\nV3D\n3D*\nTRLV3D*\n";

// Forwards the editor's TILEMODE notifications as the module's editor reactor does.
class TileModeReactor : public AcEditorReactor {
 public:
  TileModeReactor() { acedEditor->addReactor(this); }
  ~TileModeReactor() override { acedEditor->removeReactor(this); }
  void sysVarWillChange(const char* name) override { onSysVarWillChange(name); }
  void sysVarChanged(const char* name, bool success) override { onSysVarChanged(name, success); }
};

class DisplayModesTest : public FloorsTest {
 protected:
  void SetUp() override {
    FloorsTest::SetUp();
    useViewList(kViewList);
    addLayers({"2DWALLS", "3DWALLS", "BOTHWAYS", "TRLV2DWALLS$0", "TRLV3DWALLS$0",
               "TRLV2DWALLS$300", "TRLV3DWALLS$300", "NOTES"});
    setFloors({floorAt(0), floorAt(300)});
  }
  void TearDown() override {
    trlvhost::setInstalledSupportFolder("");
    FloorsTest::TearDown();
  }

  // The support path holds this VXD.LST and the shipped slab lists.
  void useViewList(const char* content) {
    m_support.write("VXD.LST", content);
    m_support.write("VLSOLAI.LST", "*FLOORSLAB*\n");
    m_support.write("VLTETTI.LST", "*ROOFSLAB*\n");
    trlvhost::setInstalledSupportFolder(m_support.path());
  }

  bool layerOff(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    if (layer == nullptr) return false;
    bool off = layer->isOff();
    layer->close();
    return off;
  }

  int viewMode() {
    int mode = 0;
    getSetupInt(kViewModeIndex, mode);
    return mode;
  }

  void runVxd(const char* answer) {
    input << answer;
    cmd_VXD();
  }

 private:
  trlvhost::test::TempFolder m_support;
};

TEST_F(DisplayModesTest, VxdInModelSpaceSwitchesLayersOnAndOff) {
  struct Case {
    const char* answer;
    int mode;
    bool planOff;
    bool modelOff;
  };
  const Case cases[] = {
      {"2D", kViewMode2d, false, true},
      {"3d", kViewMode3d, true, false},
      {"Both", kViewModeBoth, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    runVxd(c.answer);
    EXPECT_EQ(viewMode(), c.mode);
    for (const char* layer : {"2DWALLS", "TRLV2DWALLS$0", "TRLV2DWALLS$300"})
      EXPECT_EQ(layerOff(layer), c.planOff) << layer;
    for (const char* layer : {"3DWALLS", "TRLV3DWALLS$0", "TRLV3DWALLS$300"})
      EXPECT_EQ(layerOff(layer), c.modelOff) << layer;
    EXPECT_FALSE(layerOff("NOTES"));
    // A layer of both lists ends as the 3D list says.
    EXPECT_EQ(layerOff("BOTHWAYS"), c.modelOff);
  }
  EXPECT_NE(transcriptText().find("View [2D/3D/Both]:"), std::string::npos);
}

TEST_F(DisplayModesTest, VxdInALayoutViewportFreezesThereOnly) {
  enterLayoutViewport();
  setFloors({floorAt(0), floorAt(300, false)});
  freezeInViewport({"TRLV2DWALLS$300", "TRLV3DWALLS$300"});  // floor 300 hidden here
  CommandRecorder commands;
  runVxd("2D");
  EXPECT_EQ(viewMode(), kViewModeBoth);  // the viewport keeps its own mode
  for (const char* layer : {"3DWALLS", "TRLV3DWALLS$0", "TRLV3DWALLS$300", "BOTHWAYS"})
    EXPECT_TRUE(frozenInViewport(layer)) << layer;
  EXPECT_FALSE(frozenInViewport("2DWALLS"));
  EXPECT_FALSE(frozenInViewport("TRLV2DWALLS$0"));
  // The floor hidden in this viewport stays hidden with its representation shown.
  EXPECT_TRUE(frozenInViewport("TRLV2DWALLS$300"));
  for (const char* layer : {"3DWALLS", "2DWALLS", "BOTHWAYS"}) {
    EXPECT_FALSE(layerOff(layer)) << layer;
    EXPECT_FALSE(layerFrozen(layer)) << layer;
  }
  ASSERT_FALSE(commands.commands.empty());
  EXPECT_EQ(commands.commands[0], "REGEN");

  runVxd("Both");
  EXPECT_FALSE(frozenInViewport("3DWALLS"));
  EXPECT_FALSE(frozenInViewport("BOTHWAYS"));  // no list hides it now
  EXPECT_TRUE(frozenInViewport("TRLV3DWALLS$300"));
}

TEST_F(DisplayModesTest, AListWithoutItsEndChangesNoViewport) {
  useViewList(kViewListWithoutEnd);
  runVxd("2D");
  EXPECT_TRUE(layerOff("3DWALLS"));  // model space switches what it read
  enterLayoutViewport();
  runVxd("3D");
  EXPECT_FALSE(frozenInViewport("2DWALLS"));
  EXPECT_FALSE(frozenInViewport("3DWALLS"));
}

TEST_F(DisplayModesTest, AMissingListIsReportedAndChangesNothing) {
  trlvhost::test::TempFolder empty;
  trlvhost::setInstalledSupportFolder(empty.path());
  runVxd("2D");
  EXPECT_FALSE(layerOff("3DWALLS"));
  EXPECT_NE(transcriptText().find("File not found:VXD.LST"), std::string::npos);
  input << "On";
  cmd_FLOORV();
  EXPECT_NE(transcriptText().find("File not found:VLSOLAI.LST"), std::string::npos);
}

TEST_F(DisplayModesTest, TileModeSwitchRebuildsFloorsAndReappliesThem) {
  TileModeReactor reactor;
  runVxd("2D");
  setFloors({floorAt(0), floorAt(300, false)});
  setLayerFrozen("TRLV2DWALLS$300", true);
  setLayerFrozen("TRLV3DWALLS$300", true);
  addLayer("TRLV2DWALLS$600");

  resbuf layout{};
  layout.restype = RTSHORT;
  layout.resval.rint = 0;
  ASSERT_EQ(acedSetVar("TILEMODE", &layout), RTNORM);
  EXPECT_EQ(elevations(), (std::vector<double>{0, 300, 600}));
  // Floor 300 had only frozen layers; the new floor 600 comes visible.
  for (const PX_PIANO& floor : floors()) EXPECT_EQ(floor.visible, floor.elevation != 300);
  EXPECT_FALSE(layerFrozen("TRLV2DWALLS$300"));
  EXPECT_FALSE(layerFrozen("TRLV3DWALLS$300"));
  EXPECT_TRUE(layerOff("3DWALLS"));  // paper space itself is current: no mode applied

  setFloors({floorAt(0), floorAt(300, false), floorAt(600)});
  resbuf model{};
  model.restype = RTSHORT;
  model.resval.rint = 1;
  ASSERT_EQ(acedSetVar("TILEMODE", &model), RTNORM);
  EXPECT_TRUE(layerFrozen("TRLV2DWALLS$300"));
  EXPECT_FALSE(layerFrozen("TRLV2DWALLS$600"));
  EXPECT_TRUE(layerOff("3DWALLS"));  // VXDSTATE's 2D again
  EXPECT_FALSE(layerOff("2DWALLS"));

  ASSERT_EQ(acedSetVar("TILEMODE", &model), RTNORM);  // no change: nothing happens
  EXPECT_TRUE(layerFrozen("TRLV2DWALLS$300"));
}

TEST_F(DisplayModesTest, EnteringAModelSpaceViewportShowsBothRepresentations) {
  runVxd("3D");
  enterLayoutViewport();
  setSetupInt(kTileModeKeptIndex, 1);
  onSysVarChanged("TILEMODE", true);
  EXPECT_FALSE(layerOff("2DWALLS"));
  EXPECT_FALSE(layerOff("3DWALLS"));
  EXPECT_EQ(viewMode(), kViewMode3d);
}

TEST_F(DisplayModesTest, TheModeFollowsTheViewDirection) {
  struct Case {
    const char* viewPoint;
    int mode;
    bool shaded;
  };
  const Case cases[] = {
      {"1,1,1", kViewMode3d, false},
      {"0,0,1", kViewMode2d, true},
      {"0,0.0000001,-1", kViewMode2d, true},  // below EPS in x and y: still a plan
      {"0,0.000001,1", kViewMode3d, false},
  };
  setSetupInt(kFollowViewIndex, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewPoint);
    input << "VPOINT" << c.viewPoint;
    trlvtest::runCommands();
    CommandRecorder commands;
    autoSwitchViewMode();
    EXPECT_EQ(viewMode(), c.mode);
    EXPECT_EQ(layerOff("2DWALLS"), c.mode != kViewMode2d);
    bool shaded = !commands.commands.empty() && commands.commands[0] == "SHADEMODE";
    EXPECT_EQ(shaded, c.shaded);
  }
  setSetupInt(kFollowViewIndex, 0);
  input << "VPOINT" << "0,0,1";
  trlvtest::runCommands();
  autoSwitchViewMode();
  EXPECT_EQ(viewMode(), kViewMode3d);  // the option is off
}

TEST_F(DisplayModesTest, TheEditorReactorSwitchesAfterViewCommandsOnly) {
  setSetupInt(kFollowViewIndex, 1);
  input << "VPOINT" << "0,0,1";
  trlvtest::runCommands();
  const int before = viewMode();
  trlvPrmtReactorED reactor;
  reactor.commandEnded("LINE");
  EXPECT_EQ(viewMode(), before);
  reactor.commandEnded("VPOINT");
  EXPECT_EQ(viewMode(), kViewMode2d);
}

TEST_F(DisplayModesTest, SlabListsSwitchTheirLayers) {
  addLayers({"TRLV3DFLOORSLAB$0", "TRLV3DROOFSLAB$0"});
  input << "";
  cmd_FLOORV();
  EXPECT_TRUE(layerOff("TRLV3DFLOORSLAB$0"));  // Enter switches off
  EXPECT_FALSE(layerOff("TRLV3DROOFSLAB$0"));
  input << "On";
  cmd_FLOORV();
  EXPECT_FALSE(layerOff("TRLV3DFLOORSLAB$0"));
  enterLayoutViewport();
  input << "oFf";
  cmd_ROOFV();
  EXPECT_TRUE(frozenInViewport("TRLV3DROOFSLAB$0"));
  EXPECT_FALSE(layerOff("TRLV3DROOFSLAB$0"));
  ASSERT_EQ(trlvhost::setSysVarInternal("CVPORT", 1), RTNORM);
  cmd_ROOFV();
  EXPECT_NE(transcriptText().find("This command cannot be used in paper space"),
            std::string::npos);
}

}  // namespace
}  // namespace trlv::test
