// Modify, replace and apply when the new placement fails: the old object comes back cut into its
// host again, with test doubles of the walls services recording the rejoin and the cuts.
#include "objects/commands/object_routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/dialogs/parameter_choice_dialog.h"
#include "objects/dialogs/parameter_dialog.h"
#include "objects/dialogs/substitution_dialog.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/placement_driver.h"
#include "objects/tests/host_fitting_fixture.h"

namespace trlv {
namespace {

using Calls = std::vector<std::string>;

constexpr int kCutWallsIndex = 7;  // SAPRI_AUTO

std::string pillar(const char* drawEnd) {
  return std::string("VAR\n$3 = 17\n$40 =\"Width:\"D10\nEND_VAR\n") +
         "DRAW\nPLACEHOLDER\nLINE\n0\n(0 0 0) ($40 0 0)\n" + drawEnd;
}

class RestoreTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    setSetupInt(kCutWallsIndex, 1);
    support.write("LAYERC.DEF", "");
    HostFittingServices& s = hostFittingServices();
    s.cutWallsAtPillar = [this](const ads_name) { calls.push_back("cutWallsAtPillar"); };
    s.rejoinWallsAtPillar = [this](const ads_name o) {
      calls.push_back("rejoinWallsAtPillar");
      acdbEntDel(o);
    };
    library.write("pillar.txt", pillar("END\n"));
  }
  // A pillar placed at (20, 0) through the driver, as the drawing holds it.
  void placePillar(ads_name made) {
    ObjectContextPtr c = fresh("pillar", kModifyMode);
    c->keepPosition = true;
    c->insertionPoint = {20, 0, 0};
    PXR_LAYERC catalogue;
    ASSERT_EQ(loadObjectDefinitionFile(*c, "pillar"), 1);
    ASSERT_EQ(parseVarSection(true, *c), 0);
    setObjectTypeFromParameters(*c);
    ASSERT_EQ(placeParametricObject(*c, catalogue, nullptr), 1);
    ASSERT_EQ(acdbEntLast(made), RTNORM);
    freeObjectContext(std::move(c));
    calls.clear();
  }
  static ObjectContextPtr fresh(const char* name, int mode) {
    ObjectContextPtr c = createObjectContext(name);
    c->mode = mode;
    loadSystemParameters(*c);
    return c;
  }
};

TEST_F(RestoreTest, AModifiedObjectWhosePlacementIsCancelledComesBackCut) {
  ads_name made;
  placePillar(made);
  dialogs.in(CDlgParObj::kTemplateId).ok();
  input << "*cancel*";  // at the insertion point
  ObjectContextPtr c = fresh("pillar", kModifyMode);
  modifyParametricObjects(*c, made);
  EXPECT_EQ(calls, (Calls{"rejoinWallsAtPillar", "cutWallsAtPillar"}));
  EXPECT_FALSE(erased(made));
}

TEST_F(RestoreTest, AReplacementThatFailsBringsBackTheOldObjectCut) {
  ads_name made;
  placePillar(made);
  library.write("broken.txt", pillar(""));  // its drawing does not end
  dialogs.in(CDlgSostituisci::kTemplateId).ok();
  input << "20,0"
        << "";
  ObjectContextPtr c = fresh("broken", kReplaceMode);
  replaceParametricObjects(*c);
  EXPECT_EQ(calls, (Calls{"rejoinWallsAtPillar", "cutWallsAtPillar"}));
  EXPECT_FALSE(erased(made));
}

TEST_F(RestoreTest, AnObjectThatCannotTakeAppliedValuesComesBackCut) {
  ads_name made;
  placePillar(made);
  library.write("pillar.txt", pillar(""));  // its VAR reads, its drawing does not end
  input << "25,0";                          // the source: the pillar itself
  dialogs.in(CDLG_APROPPAR::kTemplateId).ok();
  input << "25,0"
        << "";
  cmd_PARAMAPPLY();
  EXPECT_EQ(calls, (Calls{"rejoinWallsAtPillar", "cutWallsAtPillar"}));
  EXPECT_FALSE(erased(made));
}

// A stair placed while inner stairs were on (type 14) keeps its type when the definition that
// replaces it reads as type 15 with inner stairs off: the ratio stays the user's value.
TEST_F(RestoreTest, AReplacedStairKeepsItsStoredStairType) {
  HostFittingServices& s = hostFittingServices();
  s.eraseHoleObject = [](const ads_name o, ads_name) {
    acdbEntDel(o);
    return 0;
  };
  s.cutSlabHole = [this](const ads_name, const ads_name) { calls.push_back("cutSlabHole"); };
  const std::string stair = "VAR\n$3 = 14\n$4 =\"Ratio:\"D2\n$5 =\"Riser:\"D17\n$6 = 3\n$40 = 10\nEND_VAR\n"
                            "DRAW\nPLACEHOLDER\nLINE\n0\n(0 0 0) ($40 0 0)\nEND\n";
  library.write("stair.txt", stair);
  library.write("stair2.txt", stair);
  constexpr int kInnerStairIndex = 8;  // SCALADINTER
  setSetupInt(kInnerStairIndex, 1);
  ObjectContextPtr first = fresh("stair", kInsertMode);
  first->offerModifyReplace = true;
  input << "20,0" << "";
  EXPECT_EQ(insertParametricObject(*first, nullptr, nullptr, true), 0);
  first = freeObjectContext(std::move(first));
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  ASSERT_EQ(getParametricTypeCode(made), kStairCutByRatio);
  setSetupInt(kInnerStairIndex, 0);
  dialogs.in(CDlgSostituisci::kTemplateId).ok();
  input << "20,0" << "";
  ObjectContextPtr c = fresh("stair2", kReplaceMode);
  replaceParametricObjects(*c);
  ads_name replaced;
  ASSERT_EQ(acdbEntLast(replaced), RTNORM);
  EXPECT_FALSE(sameEntity(replaced, made));
  EXPECT_EQ(getParametricTypeCode(replaced), kStairCutByRatio);
  EXPECT_EQ(c->objectType, kStairCutByRatio);
  EXPECT_EQ(findParameter(4, c->parameters)->kind, kUserAssigned);
  EXPECT_EQ(findParameter(5, c->parameters)->kind, kConstant);
  EXPECT_TRUE(erased(made));
}

}  // namespace
}  // namespace trlv
