// DIM, DIM1, DIMSTYLE and -DIMSTYLE driven as the module drives them: dimensions in the
// current style, layer and elevation, texts measured or given, TEdit, bad input, undo.
#include <gtest/gtest.h>

#include <string>

#include "cmds/dim_vars.h"
#include "docapi.h"
#include "edapi.h"
#include "testing/cmds_fixture.h"

namespace {

// Runs the dimensioning commands through typed scripts and through acedCommand and acedCmd calls,
// then reads the drawing back to check what they made. Dimensions are checked by kind, by position
// and by the text in their block, bad input by its message and by the absence of new dimensions.
// The first fixture supplies the helpers; the second builds on it to follow a DIM mode that stays
// open from one call to the next.
constexpr double kExact = 1e-9;  // drawing units: points come from the answers

class DimCommand : public trlvtest::CommandsFixture {
 protected:
  // The literal's type picks the overload: 7.0 is sent as a real and 2 as a short. A failed ASSERT
  // here leaves only this helper, and the test runs on with the failure recorded.
  void setVar(const char* name, double value) {
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM) << name;
  }
  void setVar(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM) << name;
  }
  std::vector<AcDbObjectId> dimensions() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : entityIds()) {
      AcDbDimension* dim = nullptr;
      // Opening as AcDbDimension fails for other kinds of entity, which is what filters the list.
      if (acdbOpenObject(dim, id, AcDb::kForRead) != Acad::eOk) continue;
      found.push_back(id);
      dim->close();
    }
    return found;
  }
  // The text its block shows.
  std::string shownText(AcDbObjectId id) {
    // Copies the block's name and closes the dimension before walking the block, then returns the
    // first text found there. "?" means the dimension could not be opened, an empty string that
    // its block holds no text.
    AcDbDimension* dim = nullptr;
    if (acdbOpenObject(dim, id, AcDb::kForRead) != Acad::eOk) return "?";
    std::string block = dim->dimBlockName();
    dim->close();
    for (AcDbObjectId e : entityIds(block.c_str())) {
      AcDbText* text = nullptr;
      if (acdbOpenObject(text, e, AcDb::kForRead) != Acad::eOk) continue;
      std::string s = text->textString();
      text->close();
      return s;
    }
    return "";
  }
};

TEST_F(DimCommand, DimOneDrawsEachKindWithItsText) {
  setVar("DIMDEC", 2);
  setVar("DIMZIN", 0);  // trailing zeros kept
  struct Case {
    const char* name;
    const char* script;
    const char* kind;
    const char* shown;
  };
  // The points are chosen for easy results: 100 across, 30 up, 50 along the 30-40-50 diagonal, and
  // a right angle. An empty answer to the text prompt takes the measured value, and "<>" in a
  // given text is replaced by it.
  const Case cases[] = {
      {"horizontal, measured", "DIM1\n_HOR\n0,0\n100,30\n50,60\n\n", "AcDbRotatedDimension", "100.00"},
      {"vertical, text given", "DIM1\n_VER\n0,0\n100,30\n-20,0\nWall <>\n", "AcDbRotatedDimension",
       "Wall 30.00"},
      {"aligned", "DIM1\n_ALIGNED\n0,0\n30,40\n0,10\n\n", "AcDbAlignedDimension", "50.00"},
      {"angular from a vertex", "DIM1\n_ANGULAR\n\n0,0\n10,0\n0,10\n7,7\n\n\n",
       "AcDb2LineAngularDimension", "90.00\xC2\xB0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(c.script).ok()) << transcript();
    ASSERT_EQ(entityKinds().back(), c.kind) << transcript();
    EXPECT_EQ(shownText(lastEntity()), c.shown);
  }
  // The cases share one drawing, so the dimensions add up.
  EXPECT_EQ(dimensions().size(), 4u);
}

TEST_F(DimCommand, DimModeRunsUntilExitWithLayerElevationAndDimlfac) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName("DIMS");
  ASSERT_EQ(layers->add(layer), Acad::eOk);
  // The new record is still open after add; it and the table are closed before CLAYER looks the
  // layer up by name.
  layer->close();
  layers->close();
  resbuf clayer{};
  clayer.restype = RTSTR;
  clayer.resval.rstring = const_cast<char*>("DIMS");
  ASSERT_EQ(acedSetVar("CLAYER", &clayer), RTNORM);
  setVar("ELEVATION", 280.0);
  // The text shows the length times this factor: 150 becomes 1.50 and 50 becomes 0.50.
  setVar("DIMLFAC", 0.01);
  setVar("DIMDEC", 2);
  setVar("DIMZIN", 0);

  // Of the two empty lines after 75,20 the first takes the measured text; the second must neither
  // add a dimension nor end the mode.
  ASSERT_TRUE(run("DIM\n_HOR\n0,0\n150,0\n75,20\n\n\n_VER\n0,0\n0,50\n-10,25\n\n_EXIT\n").ok())
      << transcript();
  std::vector<AcDbObjectId> dims = dimensions();
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(shownText(dims[0]), "1.50");
  EXPECT_EQ(shownText(dims[1]), "0.50");
  AcDbRotatedDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, dims[0], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(dim->layer(), "DIMS");
  // The script types only x and y, so z can come only from ELEVATION.
  EXPECT_NEAR(dim->xLine1Point().z, 280.0, kExact);
  EXPECT_NEAR(dim->dimLinePoint().z, 280.0, kExact);
  dim->close();
}

TEST_F(DimCommand, TeditMovesTheText) {
  setVar("DIMDEC", 0);
  // 30,20 picks the dimension on its line at y 20, and 50,40 is the text's new place.
  ASSERT_TRUE(run("DIM\n_HOR\n0,0\n100,0\n50,20\n\n_TEDIT\n30,20\n50,40\n_EXIT\n").ok()) << transcript();
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, lastEntity(), AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(dim->textPosition().distanceTo({50, 40, 0}), 0.0, kExact);
  dim->close();
  // Moving the text leaves the measured value as it was.
  EXPECT_EQ(shownText(lastEntity()), "100");
}

TEST_F(DimCommand, BadInputSaysSoAndAddsNothing) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  // Both origins of the first case have x 5, so the horizontal distance is 0; in the second both
  // rays leave 0,0 along the x axis.
  const Case cases[] = {
      {"origins measure nothing", "DIM1\n_HOR\n5,0\n5,40\n20,20\n\n", "measure nothing"},
      {"no angle", "DIM1\n_ANGULAR\n\n0,0\n10,0\n20,0\n5,5\n\n\n", "make no angle"},
      {"unknown subcommand", "DIM1\nRADIUS\n", "Unknown dimensioning command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.script);
    EXPECT_NE(transcript().find(c.message), std::string::npos) << transcript();
    EXPECT_TRUE(dimensions().empty());
  }
}

TEST_F(DimCommand, UTakesTheDimensionAndItsBlockAway) {
  ASSERT_TRUE(run("DIM1\n_HOR\n0,0\n100,0\n50,20\n\n").ok());
  ASSERT_EQ(dimensions().size(), 1u);
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, lastEntity(), AcDb::kForRead), Acad::eOk);
  // The name is read now because the dimension that holds it is gone after the undo.
  std::string block = dim->dimBlockName();
  dim->close();
  ASSERT_TRUE(hasBlock(block.c_str()));
  ASSERT_TRUE(run("U\n").ok());
  EXPECT_TRUE(dimensions().empty());
  // The block must go with its dimension, or each undo would leave an unused block in the drawing.
  EXPECT_FALSE(hasBlock(block.c_str()));
}

TEST_F(DimCommand, DimstyleSavesAndRestoresAsTheModuleCallsIt) {
  setVar("DIMTXT", 7.0);
  ASSERT_TRUE(run("_-DIMSTYLE\n_Save\nTRLVASSOC1\n").ok()) << transcript();
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "TRLVASSOC1");
  // Changed after saving, so the 7.0 read further down can only have come from the restored style.
  setVar("DIMTXT", 2.0);
  ASSERT_TRUE(run("_DIMSTYLE\n\nStandard\n").ok());
  EXPECT_STRCASEEQ(trlvhost::currentDimStyleName(db).c_str(), "STANDARD");
  ASSERT_TRUE(run("_-dimstyle\n_restore\nTRLVASSOC1\n").ok());
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "TRLVASSOC1");
  resbuf txt{};
  ASSERT_EQ(acedGetVar("DIMTXT", &txt), RTNORM);
  EXPECT_EQ(txt.resval.rreal, 7.0);  // exact: copied from the style

  // A failed restore must report the step and leave the current style alone; the dimension drawn
  // afterwards confirms which style is in force.
  const trlvhost::ScriptOutcome refused = run("-DIMSTYLE\n_Restore\nNOPE\n");
  ASSERT_EQ(refused.failedSteps.size(), 1u) << "a style that is not restored fails the step";
  EXPECT_EQ(refused.failedSteps[0], "The dimension style \"NOPE\" is not in the drawing");
  EXPECT_NE(transcript().find("\"NOPE\" is not in the drawing"), std::string::npos);
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "TRLVASSOC1");
  ASSERT_TRUE(run("DIM1\n_HOR\n0,0\n10,0\n5,5\n\n").ok());
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, lastEntity(), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(dim->dimensionStyleName(), "TRLVASSOC1");
  dim->close();
}

}  // namespace

// DIM run by code stays in its mode between calls of acedCommand, as the module's dimension
// chain drives it: one call opens it, each dimension and text edit is a call of its own.
class DimModeAcrossCalls : public DimCommand {
 protected:
  void TearDown() override {
    // Runs after each test of this fixture, including those that registered no command in the
    // group.
    acedRegCmds->removeGroup("TEST");
    DimCommand::TearDown();
  }
  static int horizontal(const ads_point a, const ads_point b, const ads_point at) {
    // The empty string takes the measured text, and the final 0 ends the variable argument list;
    // without it the call would read past its arguments.
    return acedCommand(RTSTR, "_HOR", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, at, RTSTR, "", 0);
  }
  // A line drawn by a call: only when no dimensioning mode takes its arguments.
  static int line() {
    const ads_point a = {0, -50, 0};
    const ads_point b = {10, -50, 0};
    return acedCommand(RTSTR, "_LINE", RT3DPOINT, a, RT3DPOINT, b, RTSTR, "", 0);
  }
};

// A module command that leaves the mode open when it ends.
void cmdLeavesDimOpen() {
  const ads_point a = {0, 0, 0};
  const ads_point b = {40, 0, 0};
  const ads_point at = {20, 10, 0};
  // No _EXIT follows in this function, so the mode is still open when the command returns.
  acedCommand(RTSTR, "_DIM", 0);
  acedCommand(RTSTR, "_HOR", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, at, RTSTR, "", 0);
}

TEST_F(DimModeAcrossCalls, EachCallAnswersTheOpenModeUntilExit) {
  setVar("CMDECHO", 0);
  const ads_point a = {0, 0, 0};
  const ads_point b = {100, 0, 0};
  const ads_point c = {130, 0, 0};
  const ads_point at = {0, 20, 0};
  // Arguments that run out at the mode's own prompt are no error: the call returns RTNORM and the
  // mode waits for the next call.
  ASSERT_EQ(acedCommand(RTSTR, "_DIM", 0), RTNORM) << transcript();
  ASSERT_EQ(horizontal(a, b, at), RTNORM) << transcript();
  ASSERT_EQ(horizontal(b, c, at), RTNORM) << transcript();
  // Kept because the text edit and the later check both need this very dimension, the one from 100
  // to 130.
  const AcDbObjectId second = lastEntity();
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, second), Acad::eOk);
  // Halfway between 100 and 130, at the height of the dimension line.
  const ads_point pick = {115, 20, 0};
  const ads_point moved = {115, 30, 0};
  // RTLB and RTLE bind the entity name and the pick point into one answer, as an entity pick gives
  // both.
  ASSERT_EQ(acedCommand(RTSTR, "_TEDIT", RTLB, RTENAME, name, RT3DPOINT, pick, RTLE, RT3DPOINT, moved, 0),
            RTNORM)
      << transcript();
  ASSERT_EQ(acedCommand(RTSTR, "_EXIT", 0), RTNORM) << transcript();
  ASSERT_EQ(dimensions().size(), 2u);
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, second, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(dim->textPosition().distanceTo({115, 30, 0}), 0.0, kExact);
  dim->close();
  ASSERT_EQ(line(), RTNORM) << "after EXit a call starts a command again: " << transcript();
  EXPECT_EQ(entityKinds().back(), "AcDbLine");
}

TEST_F(DimModeAcrossCalls, TheHostClosesTheModeWhenTheCommandAroundItEnds) {
  acedRegCmds->addCommand("TEST", "TRLVDIMOPEN", "DIMOPEN", ACRX_CMD_MODAL, &cmdLeavesDimOpen);
  ASSERT_TRUE(run("TRLVDIMOPEN\n").ok()) << transcript();
  EXPECT_EQ(dimensions().size(), 1u);
  // Were the mode still open, "_LINE" would be taken as a dimensioning subcommand and no line
  // would be drawn.
  ASSERT_EQ(line(), RTNORM) << transcript();
  EXPECT_EQ(entityKinds().back(), "AcDbLine");
}

TEST_F(DimModeAcrossCalls, ACallThatFallsShortInsideADimensionCancelsTheMode) {
  const ads_point a = {0, 0, 0};
  const ads_point b = {100, 0, 0};
  ASSERT_EQ(acedCommand(RTSTR, "_DIM", 0), RTNORM);
  // Here the arguments end after the two origins, inside the dimension, so the call is cancelled
  // instead of waiting for the next one.
  EXPECT_EQ(acedCommand(RTSTR, "_HOR", RT3DPOINT, a, RT3DPOINT, b, 0), RTCAN);
  EXPECT_TRUE(dimensions().empty());
  ASSERT_EQ(line(), RTNORM) << transcript();
  EXPECT_EQ(entityKinds().back(), "AcDbLine");
}

TEST_F(DimModeAcrossCalls, AListTakesAPickPairAndRefusesABrokenOne) {
  ASSERT_TRUE(run("DIM1\n_HOR\n0,0\n100,0\n50,20\n\n").ok());
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, lastEntity()), Acad::eOk);
  const ads_point pick = {50, 20, 0};
  const ads_point moved = {70, 45, 0};
  // The list form goes through acedCmd, and ResbufPtr owns the built list. DIM1 takes a single
  // subcommand, so no _EXIT is needed.
  ResbufPtr args(acutBuildList(RTSTR, "_DIM1", RTSTR, "_TEDIT", RTLB, RTENAME, name, RTPOINT, pick, RTLE,
                               RTPOINT, moved, 0));
  ASSERT_EQ(acedCmd(args.get()), RTNORM) << transcript();
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, lastEntity(), AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(dim->textPosition().distanceTo({70, 45, 0}), 0.0, kExact);
  dim->close();

  // The pair lacks its pick point. The list and the variable-argument call must both refuse it
  // with RTERROR.
  ResbufPtr broken(acutBuildList(RTSTR, "_DIM1", RTSTR, "_TEDIT", RTLB, RTENAME, name, RTLE, 0));
  EXPECT_EQ(acedCmd(broken.get()), RTERROR);
  EXPECT_EQ(acedCommand(RTSTR, "_DIM1", RTSTR, "_TEDIT", RTLB, RTENAME, name, RTLE, 0), RTERROR);
}
