// The two-storey house of examples/house.scr built through the shell, its saved drawing
// checked by ezdxf (tests/data/house_check.py): the 3D walls in the planes of the wall sides
// and open at every door and window, the T-junctions of the inner wall exact, openings on
// both floors, the roof's pitches closed; the 3D walls made again and undone leave the
// drawing as it was; and the stair moved by MOVE takes the outlines in its data along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

const std::string kHouse = std::string(TRLV_SOURCE_DIR) + "/examples/house.scr";
constexpr const char* kChecker = "tests/data/house_check.py";

// Runs the house, then the extra commands, and saves it into the folder.
std::string buildHouse(const trlvhost::test::TempFolder& folder, const std::string& name, const std::string& extra) {
  const std::string script = trlvhost::test::readFile(kHouse) + extra;
  const std::string saved = folder.file(name);
  const auto run = trlvhost::test::runShellScript(script, {"--config", folder.file("config"), "--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  EXPECT_EQ(run.err, "");
  return saved;
}

// Each opening's two cut outlines, the picked side first: open at the centre, the wall beside.
constexpr const char* kOpenings =
    "WINDOW (667.5,15) centre open left covered right covered\n"
    "WINDOW (667.5,-15) centre open left covered right covered\n"
    "WINDOW (225,585) centre open left covered right covered\n"
    "WINDOW (225,615) centre open left covered right covered\n"
    "DOOR (492.5,355) centre open left covered right covered\n"
    "DOOR (507.5,355) centre open left covered right covered\n";

TEST(HouseScript, TheHouseHoldsTogetherOnBothFloors) {
  trlvhost::test::TempFolder folder;
  const std::string saved = buildHouse(folder, "house.dxf", "");
  const auto checked = trlvhost::test::runEzdxfScript(kChecker, {saved});
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_EQ(checked.output,
            std::string("faces 120 off-plane 0\n") + kOpenings +
                "DOOR (155,15) centre open left covered right covered\n"
                "DOOR (155,-15) centre open left covered right covered\n" +
                kOpenings +
                "openings 0 4\n"
                "openings 300 3\n"
                // The inner faces of the south and north walls, opened between the inner
                // wall's sides (492.5 and 507.5) and at the openings.
                "face 0 15: 15..115 195..492.5 507.5..607.5 727.5..785\n"
                "face 0 585: 15..165 285..492.5 507.5..785\n"
                "face 300 15: 15..492.5 507.5..607.5 727.5..785\n"
                "face 300 585: 15..165 285..492.5 507.5..785\n"
                "roof pitches 4 open edges 0\n");
  const trlvhost::test::AuditRun audit = trlvhost::test::auditDxf(saved);
  EXPECT_EQ(audit.status, 0) << audit.output;
}

TEST(HouseScript, The3DWallsMadeAgainAndUndoneLeaveTheDrawingAsItWas) {
  trlvhost::test::TempFolder folder;
  const auto dump = [](const std::string& path) {
    return trlvhost::test::runEzdxfScript(kChecker, {path, "--dump"}).output;
  };
  const std::string before = dump(buildHouse(folder, "before.dxf", ""));
  const std::string after = dump(buildHouse(folder, "after.dxf", "TRLVWALL3D\n\nU\n"));
  EXPECT_NE(before.find("3DFACE TRLV3DWALLS$300"), std::string::npos) << before;
  EXPECT_EQ(after, before);
}

TEST(HouseScript, TheStairMovedTakesTheOutlinesOfItsDataAlong) {
  trlvhost::test::TempFolder folder;
  // The window holds the stair alone.
  const std::string saved = buildHouse(folder, "moved.dxf", "MOVE\nW\n20,190\n150,510\n\n0,0\n1000,0\n");
  const auto checked = trlvhost::test::runEzdxfScript(kChecker, {saved, "--world-points", "STAIRS"});
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_EQ(checked.output, "INSERT 1030,200 world points 52 outside 0\n");
}

}  // namespace
