// The floor commands on a two-floor drawing with a stair, driven with the answers a user
// types: the refusal with the multi-floor system off, the current floor, a floor switched
// off, a floor selected and moved, and the whole floor 300 transferred to 600 as a move and
// as a copy.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/floors/floor_choice.h"
#include "core/floors/floor_commands.h"
#include "core/floors/floor_table.h"
#include "core/floors/floor_transfer.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "floors_fixture.h"
#include "testing/ui_dialog_script.h"
#include "transcript.h"

namespace trlv::test {
namespace {

// Setup integer that turns the multi-floor system off when it is 1.
constexpr int kMultiFloorOffIndex = 129;

// Each object lies at its own y (0, 100, 120, 140, 160, 180), so a pick such as 5,100 can hit only
// one of them and names its floor without doubt. The names differ on purpose: MYLAYER$300 has the
// floor suffix but is not the program's, FURNITURE.300 is listed by floor 300, and FURNITURE-300
// is neither.
class FloorCommandsTest : public FloorsTest {
 protected:
  void SetUp() override {
    FloorsTest::SetUp();
    setFloors({floorAt(0), floorAt(300, true, {"FURNITURE.300"})});
    addLayers({"TRLV2DWALLS$0", "TRLV2DWALLS$300", "TRLV3DWALLS$300", "MYLAYER$300",
               "FURNITURE.300", "FURNITURE-300", "TRLV2DSTAIRS$300"});
    groundLine = addToModelSpace(new AcDbLine({0, 0, 0}, {10, 0, 0}), "TRLV2DWALLS$0");
    upperLine = addToModelSpace(new AcDbLine({0, 100, 300}, {10, 100, 300}), "TRLV2DWALLS$300");
    upperPolyline = addToModelSpace(
        new AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 120, 300}, {10, 120, 300}, {10, 130, 300}}),
        "TRLV3DWALLS$300");
    userLine = addToModelSpace(new AcDbLine({0, 140, 300}, {10, 140, 300}), "MYLAYER$300");
    furniture = addToModelSpace(new AcDbLine({0, 160, 300}, {10, 160, 300}), "FURNITURE.300");
    lookAlike = addToModelSpace(new AcDbLine({0, 180, 300}, {10, 180, 300}), "FURNITURE-300");
    makeStair(stair);
    // The tests start on floor 300, so a change of the current floor to 0 or 600 can be seen.
    setSetupReal(kFloorElevationIndex, 300.0);
    // The command table registers these; here a group of the test's own does.
    for (const auto& [name, handler] : kCommands)
      ASSERT_EQ(acedRegCmds->addCommand(kTestGroup, name, name, ACRX_CMD_MODAL, handler),
                Acad::eOk);
  }
  void TearDown() override {
    // The next SetUp adds the same command names and asserts success, so the group must not
    // outlive the test.
    acedRegCmds->removeGroup(kTestGroup);
    FloorsTest::TearDown();
  }

  static constexpr const char* kTestGroup = "TRLV7_TEST";
  static constexpr std::pair<const char*, void (*)()> kCommands[] = {
      {"TRLVCFLOOR", &cmd_CFLOOR},
      {"TRLVFLOOROFF", &cmd_FLOOROFF},
      {"TRLVFLOORSEL", &cmd_FLOORSEL},
      {"TRLVFLOORTRANS", &cmd_FLOORTRANS},
  };

  // The answers after the command name, through the Command: prompt.
  void runCommand(const char* name, std::initializer_list<const char*> answers) {
    // Everything is queued before the commands run, so the answers must stand in the order of the
    // prompts. An empty string is a bare Enter.
    input << name;
    for (const char* answer : answers) input << answer;
    trlvtest::runCommands();
  }

  double currentFloor() {
    // No floor of these tests lies at -1, so a value that was never filled in cannot pass for
    // floor 0.
    double elevation = -1;
    getSetupReal(kFloorElevationIndex, elevation);
    return elevation;
  }

  struct Placed {
    std::string layer;
    double z = 0;
  };
  // The height is read for lines and block references only. For other entities, such as the 3D
  // polyline, z stays 0 and only the layer means anything.
  Placed placed(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return {};
    Placed p{entity->layer(), 0};
    if (auto* line = AcDbLine::cast(entity)) p.z = line->startPoint().z;
    if (auto* reference = AcDbBlockReference::cast(entity)) p.z = reference->position().z;
    entity->close();
    return p;
  }
  AcDbObjectId stairId() {
    AcDbObjectId id;
    acdbGetObjectId(id, stair);
    return id;
  }
  // Collects the real numbers (group 1040) of the stair's extended data in order and returns the
  // 13th and 14th, the two stored elevations. With fewer than 14 reals the result is empty, which
  // no expected pair equals.
  std::vector<double> stairElevations(const ads_name reference) {
    ResbufPtr data = getAppXData(reference, xdata::kStair);
    resbuf* app = data ? findXDataApp(data.get(), xdata::kStair) : nullptr;
    std::vector<double> items;
    for (resbuf* node = app; node != nullptr; node = node->rbnext)
      if (node->restype == 1040) items.push_back(node->resval.rreal);
    if (items.size() < 14) return {};
    return {items[12], items[13]};
  }
  // Goes from the reference to its block name (group 2), to the block's first entity (group -2),
  // to that entity's layer (group 8). This shows whether the parts inside the block changed floor,
  // which the reference's own layer cannot tell. The entity must be a block reference with a
  // non-empty block, since nothing is checked on the way.
  std::string stairBlockEntityLayer(const ads_name reference) {
    ResbufPtr data(acdbEntGet(reference));
    resbuf* name = findGroup(data.get(), 2);
    ResbufPtr block(acdbTblSearch("BLOCK", name->resval.rstring, 0));
    resbuf* first = findGroup(block.get(), -2);
    ResbufPtr entity(acdbEntGet(first->resval.rlname));
    return findGroup(entity.get(), 8)->resval.rstring;
  }
  // Vertices of every heavy polyline of the drawing.
  int countVertices() {
    // acdbEntNext also steps into the subentities of a heavy polyline, so its vertices are met one
    // by one in the same walk as the main entities.
    int count = 0;
    ads_name entity;
    if (acdbEntNext(nullptr, entity) != RTNORM) return 0;
    do {
      ResbufPtr data(acdbEntGet(entity));
      resbuf* type = findGroup(data.get(), 0);
      if (type != nullptr && std::string(type->resval.rstring) == "VERTEX") ++count;
    } while (acdbEntNext(entity, entity) == RTNORM);
    return count;
  }

  trlvhost::DialogScript dialogs;
  AcDbObjectId groundLine, upperLine, upperPolyline, userLine, furniture, lookAlike;
  ads_name stair = {0, 0};
};

TEST_F(FloorCommandsTest, EveryCommandRefusesWithTheMultiFloorSystemOff) {
  setSetupInt(kMultiFloorOffIndex, 1);
  for (const auto& [name, handler] : kCommands) {
    SCOPED_TRACE(name);
    // The transcript is emptied for each command, or the first refusal would satisfy the check for
    // all of them.
    trlvhost::transcript().clear();
    // No answers are queued: the refusal has to come before the first prompt.
    runCommand(name, {});
    EXPECT_NE(trlvtest::transcriptText().find(
                  "This command cannot be used if the multifloor system is disabled"),
              std::string::npos);
  }
  EXPECT_EQ(currentFloor(), 300.0);
  EXPECT_TRUE(floors()[0].visible);
}

TEST_F(FloorCommandsTest, CurrentFloorFromAPickedObject) {
  // The pick hits groundLine on TRLV2DWALLS$0, so the current floor goes from 300 to 0, and the
  // ELEVATION variable has to follow.
  runCommand("TRLVCFLOOR", {"5,0"});
  EXPECT_EQ(currentFloor(), 0.0);
  resbuf elevation{};
  ASSERT_EQ(acedGetVar("ELEVATION", &elevation), RTNORM);
  EXPECT_EQ(elevation.resval.rreal, 0.0);
  addLayer("PLAIN");
  // PLAIN carries no elevation, so picking this line must be refused and leave floor 0 current.
  addToModelSpace(new AcDbLine({0, 300, 0}, {10, 300, 0}), "PLAIN");
  runCommand("TRLVCFLOOR", {"5,300"});
  EXPECT_NE(trlvtest::transcriptText().find("The selected object does not identify a floor"),
            std::string::npos);
  EXPECT_EQ(currentFloor(), 0.0);
}

TEST_F(FloorCommandsTest, SwitchingOffTheCurrentFloorWarnsAndHidesIt) {
  // The pick hits upperLine on floor 300, which is also the current floor; that is what brings the
  // warning.
  runCommand("TRLVFLOOROFF", {"5,100"});
  EXPECT_NE(trlvtest::transcriptText().find("Warning: the current floor will be turned off"),
            std::string::npos);
  EXPECT_FALSE(floors()[1].visible);
  EXPECT_TRUE(floors()[0].visible);
  // The first two layers are frozen for their suffix, FURNITURE.300 because the floor lists it.
  for (const char* layer : {"TRLV2DWALLS$300", "TRLV3DWALLS$300", "FURNITURE.300"})
    EXPECT_TRUE(layerFrozen(layer)) << layer;
  EXPECT_FALSE(layerFrozen("TRLV2DWALLS$0"));
  EXPECT_FALSE(layerFrozen("FURNITURE-300"));
}

TEST_F(FloorCommandsTest, SwitchingOffInALayoutFreezesInTheViewportOnly) {
  enterLayoutViewport();
  // With the viewport's model space active the pick finds the model's objects: this one, on
  // a layer of floor 0, names the floor.
  auto* inModel = new AcDbLine({0, -50, 0}, {10, -50, 0});
  ASSERT_EQ(inModel->setLayer("TRLV2DWALLS$0"), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, db().modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(model->appendAcDbEntity(inModel), Acad::eOk);
  inModel->close();
  model->close();
  runCommand("TRLVFLOOROFF", {"5,-50"});
  // Floor 300 is current and floor 0 is switched off, so no warning is due.
  EXPECT_EQ(trlvtest::transcriptText().find("Warning"), std::string::npos);
  // The table records the floor as hidden although its layer is frozen only in the viewport; the
  // layer's own frozen state has to stay untouched.
  EXPECT_FALSE(floors()[0].visible) << trlvtest::transcriptText();
  EXPECT_TRUE(frozenInViewport("TRLV2DWALLS$0"));
  EXPECT_FALSE(layerFrozen("TRLV2DWALLS$0"));
  EXPECT_FALSE(frozenInViewport("TRLV2DWALLS$300"));
}

TEST_F(FloorCommandsTest, SelectingAFloorAndMovingIt) {
  // One pick selects the whole floor, and the two points give a shift of 1000 in y, so upperLine
  // goes from 100 to 1100.
  runCommand("TRLVFLOORSEL", {"5,100", "Move", "0,0", "0,1000"});
  auto y = [](AcDbObjectId id) {
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return -1.0;
    double at = line->startPoint().y;
    line->close();
    return at;
  };
  EXPECT_EQ(y(upperLine), 1100.0);
  EXPECT_EQ(y(userLine), 1140.0);   // a floor layer by its suffix
  EXPECT_EQ(y(furniture), 1160.0);  // listed by the floor
  EXPECT_EQ(y(lookAlike), 180.0);   // only looks like a listed name
  EXPECT_EQ(y(groundLine), 0.0);
}

TEST_F(FloorCommandsTest, MovingTheWholeFloorUp) {
  // The dialog's answers are scripted before the command runs: floor 300 is chosen in the list,
  // then the dialog is accepted.
  dialogs.in(203).select(1078, "300").in(203).ok();
  // After the Enter, 600 answers the destination prompt and Yes deletes the old floor, which makes
  // the transfer a move.
  runCommand("TRLVFLOORTRANS", {"", "600", "Yes"});
  const std::string& shown = trlvtest::transcriptText();
  EXPECT_EQ(placed(upperLine).layer, "TRLV2DWALLS$600");
  EXPECT_EQ(placed(upperLine).z, 600.0);
  EXPECT_EQ(placed(upperPolyline).layer, "TRLV3DWALLS$600");
  EXPECT_EQ(placed(userLine).layer, "MYLAYER$300");  // not the program's: left alone
  EXPECT_EQ(placed(userLine).z, 300.0);
  EXPECT_EQ(placed(groundLine).z, 0.0);
  // The floor's own layer goes with it instead of being emptied.
  EXPECT_EQ(placed(furniture).layer, "FURNITURE.300");
  // Associated objects keep their layer and are shifted by the difference of the elevations: 600 -
  // 300 = 300, so 300 becomes 600.
  EXPECT_EQ(placed(furniture).z, 600.0);
  EXPECT_EQ(placed(lookAlike).z, 300.0);
  EXPECT_EQ(placed(stairId()).z, 600.0);
  // Three things must move together for a stair: its insertion point, the elevations stored in its
  // extended data, and the layers of the parts in its block.
  EXPECT_EQ(stairElevations(stair), (std::vector<double>{600.0, 880.0}));
  EXPECT_EQ(stairBlockEntityLayer(stair), "TRLV2DSTAIRS$600");
  // The table had no floor at 600. One is made from the record of floor 300 and takes over
  // FURNITURE.300 before floor 300 is deleted.
  EXPECT_EQ(elevations(), (std::vector<double>{0, 600}));
  EXPECT_EQ(floors()[1].layers, StringArray{"FURNITURE.300"});
  EXPECT_FALSE(layerExists("TRLV2DWALLS$300"));
  // userLine still lies on MYLAYER$300, so that layer cannot go with the floor and the user is
  // told.
  EXPECT_NE(shown.find("I cannot delete the layer MYLAYER$300"), std::string::npos);
  // A move asked of the user makes the new floor current without a further question.
  EXPECT_EQ(currentFloor(), 600.0);
}

// Both cases run on the same drawing, so their copies add up: each run puts one more line and one
// more polyline on the layers of floor 600, which gives 2 of each at the end.
TEST_F(FloorCommandsTest, CopyingTheWholeFloorUp) {
  struct Case {
    const char* name;
    const char* changeCurrent;
    double current;
  };
  // The last answer is for the question about the current floor. Enter takes the default, No, and
  // the current floor stays 300.
  const Case cases[] = {{"the current floor stays", "", 300.0},
                        {"the current floor changes", "Yes", 600.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = entitiesOn("TRLV2DWALLS$300");
    dialogs.in(203).select(1078, "300").in(203).ok();
    runCommand("TRLVFLOORTRANS", {"", "600", "No", c.changeCurrent});
    EXPECT_EQ(currentFloor(), c.current);
    EXPECT_EQ(entitiesOn("TRLV2DWALLS$300"), before);  // the duplicates stay
    // Only a move writes to the floors table, so copying to 600 adds no floor there.
    EXPECT_EQ(elevations(), (std::vector<double>{0, 300}));
    // The second case has to start from floor 300 as the first did.
    setSetupReal(kFloorElevationIndex, 300.0);
  }
  EXPECT_EQ(entitiesOn("TRLV2DWALLS$600"), 2);
  EXPECT_EQ(entitiesOn("TRLV3DWALLS$300"), 1);
  EXPECT_EQ(entitiesOn("TRLV3DWALLS$600"), 2);
  EXPECT_EQ(entitiesOn("FURNITURE.300"), 1);  // a copy leaves the associated layers alone
  // The copies of the heavy polyline kept their vertices: the original and two copies.
  EXPECT_EQ(countVertices(), 9) << trlvtest::transcriptText();
}

TEST_F(FloorCommandsTest, AnObjectThatCannotBeChangedStaysWhole) {
  // An entity open for reading cannot be opened for writing, so holding it makes the transfer of
  // this one object fail.
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, upperLine, AcDb::kForRead), Acad::eOk);
  TransferRequest request;
  // With Move given the transfer asks nothing, so no answers are queued here.
  request.mode = TransferMode::Move;
  request.newElevation = 600.0;
  ads_name line;
  ASSERT_EQ(acdbGetAdsName(line, upperLine), Acad::eOk);
  // With no set passed in, acedSSAdd makes a new one holding the line; the test owns it and frees
  // it below.
  ASSERT_EQ(acedSSAdd(line, nullptr, request.selection), RTNORM);
  request.hasSelection = true;
  transferObjectsToFloor(request);
  held->close();
  acedSSFree(request.selection);
  EXPECT_EQ(placed(upperLine).layer, "TRLV2DWALLS$300");
  EXPECT_EQ(placed(upperLine).z, 300.0);
  EXPECT_NE(trlvtest::transcriptText().find(
                "An object on layer TRLV2DWALLS$300 cannot be changed: it stays where it is"),
            std::string::npos);
}

// One failure does not stop the transfer: the remaining objects are still moved, but floor 300 is
// not deleted, because deleting it would erase the line left on it.
TEST_F(FloorCommandsTest, AWholeFloorWithAnObjectLeftBehindIsKept) {
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, upperLine, AcDb::kForRead), Acad::eOk);
  TransferRequest request;
  request.mode = TransferMode::Move;
  request.wholeFloor = true;
  request.oldElevation = 300.0;
  request.newElevation = 600.0;
  request.floorText = "300";
  transferObjectsToFloor(request);
  held->close();
  EXPECT_EQ(placed(upperLine).layer, "TRLV2DWALLS$300");
  EXPECT_EQ(placed(upperLine).z, 300.0);
  EXPECT_EQ(placed(upperPolyline).layer, "TRLV3DWALLS$600");
  // Floor 600 is made to take the associated layers even when the old floor is kept, so both are
  // in the table.
  EXPECT_EQ(elevations(), (std::vector<double>{0, 300, 600}));
  EXPECT_NE(trlvtest::transcriptText().find(
                "The floor at elevation 300 is kept: not all of its objects could be moved"),
            std::string::npos);
}

using FloorChoiceTest = FloorsTest;

TEST_F(FloorChoiceTest, OneFloorWithObjectsIsTakenWithoutAsking) {
  double elevation = -1;
  std::string text;
  // The drawing has no floor layers yet, so there is nothing to choose from and the call fails
  // with a message.
  EXPECT_FALSE(chooseFloorWithObjects(elevation, text));
  EXPECT_NE(trlvtest::transcriptText().find("There are no objects on floor layers"),
            std::string::npos);
  // Two layers of elevation 300 count as one floor and PLAIN as none, which leaves a single
  // candidate.
  addLayers({"TRLV2DWALLS$300", "TRLV3DWALLS$300", "PLAIN"});
  ASSERT_TRUE(chooseFloorWithObjects(elevation, text));
  EXPECT_EQ(elevation, 300.0);
  EXPECT_EQ(text, "300");
  EXPECT_NE(trlvtest::transcriptText().find("Only the floor on elevation 300 has objects"),
            std::string::npos);
  // Dialogs leave a mark in the transcript; its absence proves that the floor was taken without
  // asking.
  EXPECT_EQ(trlvtest::transcriptText().find("[dialog"), std::string::npos);
}

}  // namespace
}  // namespace trlv::test
