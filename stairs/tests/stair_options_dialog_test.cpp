// "Stair options" and "Advanced stairs settings" played through the dialog driver: the riser
// count and value, their couplings, what OK, Cancel and "Select landings..." copy into the
// model, and the slope shown in degrees and kept in radians.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "core/geometry/tolerance.h"
#include "core/records/tests/records_fixture.h"
#include "dbapi.h"
#include "stair_fixture.h"
#include "stairs/stair_options_dialog.h"
#include "testing/ui_dialog_script.h"

namespace trlv::test {
namespace {

// The dialog script comes from UiTest, so this fixture sets up by itself the drawing, the
// tolerance and the model that the stair tests need.
class StairOptionsDialogTest : public trlvhost::UiTest {
 protected:
  // The drawing has to be there before the model, whose constructor reads the drawing variables.
  // The model is a plain flight of 17 treads, 100 wide and 30 apart, with its riser height still
  // 0.
  void SetUp() override {
    UiTest::SetUp();
    m_drawing.emplace();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = kStairTolerance;
    model = std::make_unique<CSCALA>();
    straightFlight(*model, 17, 100, 30);
  }
  // The order is the reverse of SetUp. Destroying the model can write options back to the drawing
  // variables, so it goes while the drawing still exists. The tolerance is global and has to be
  // put back for other tests.
  void TearDown() override {
    model.reset();
    drawingTolerance = m_savedTolerance;
    m_drawing.reset();
    UiTest::TearDown();
  }
  // Runs the options once with the actions; the exit code.
  int run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) script.line(line);
    dialog.setModel(model.get());
    return runStairOptions(dialog);
  }
  // Searches everything written so far in the test, the output of earlier runs included.
  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }

  std::unique_ptr<CSCALA> model;
  dlgScale dialog;

 private:
  std::optional<test::WorkingDrawing> m_drawing;
  double m_savedTolerance = 0;
};

// The dialog opens with 17 risers of 300 / 17 = 17.647. Putting the last tread on the arrival
// takes one riser away, which leaves 300 / 16 = 18.75 with the floor distance unchanged.
TEST_F(StairOptionsDialogTest, RiserCountAndValueFollowTheLastTreadBox) {
  EXPECT_EQ(run({"> check 1187", "> ok"}), dlgScale::kAccepted);
  std::string t = transcriptText();
  EXPECT_TRUE(shown("1160 edit \"17\" (disabled)")) << t;
  EXPECT_TRUE(shown("1157 edit \"17.6470588235294\" (disabled)")) << t;
  EXPECT_TRUE(model->lastTreadOnArrival);
  EXPECT_DOUBLE_EQ(model->riserHeight, 18.75) << "300 over 16 risers";
  EXPECT_DOUBLE_EQ(model->floorDistance, 300);
}

TEST_F(StairOptionsDialogTest, UseRiserMakesTheDistanceFollowTheRiserValue) {
  EXPECT_EQ(run({"> check 1166", "> set 1157 18", "> click 1159", "> ok"}), dlgScale::kAccepted);
  EXPECT_TRUE(model->useRiser);
  EXPECT_DOUBLE_EQ(model->riserHeight, 18);
  // The coupling is turned round: the riser value is kept and the distance becomes 18 * 17 = 306
  // in place of 300.
  EXPECT_DOUBLE_EQ(model->floorDistance, 18 * 17);
}

TEST_F(StairOptionsDialogTest, TheStructureKindAndItsThicknesses) {
  struct Case {
    const char* radio;
    int kind;
    double riserThickness;
  };
  const Case cases[] = {{"1189", kOnlyTreads, 0}, {"1170", kFilled, 15}, {"1172", kFlight, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    // Set again for each case, since accepting a stair of treads only puts 0 in the model and the
    // cases share that model.
    model->riserThickness = 15;
    EXPECT_EQ(run({std::string("> check ") + c.radio, "> ok"}), dlgScale::kAccepted);
    EXPECT_EQ(model->structureKind, c.kind);
    EXPECT_EQ(model->riserThickness, c.riserThickness);
  }
}

TEST_F(StairOptionsDialogTest, MiteredNosingTakesItsLengthFieldAndTreadsThicknessSetsTheNosing) {
  EXPECT_EQ(run({"> click 1164", "> set 1168 4", "> set 1173 16", "> click 1159", "> ok"}), dlgScale::kAccepted);
  EXPECT_EQ(model->nosingKind, kMitered);
  EXPECT_DOUBLE_EQ(model->nosingLength, 4);
  EXPECT_DOUBLE_EQ(model->nosingThickness, 16) << "the nosing thickness follows the treads thickness";
  EXPECT_DOUBLE_EQ(model->treadThickness, 16);
}

TEST_F(StairOptionsDialogTest, CancelCopiesNothing) {
  EXPECT_EQ(run({"> set 1188 200", "> cancel"}), dlgScale::kCancelled);
  EXPECT_DOUBLE_EQ(model->cutPlaneHeight, 140);
  // The dialog works out a riser value for display, but after Cancel the model still has the 0 it
  // came with.
  EXPECT_EQ(model->riserHeight, 0);
}

// Leaving through "Select landings..." copies the fields into the model as OK does, under an exit
// code of its own. The next run then shows 200 and 300 again because it reads them from the model.
TEST_F(StairOptionsDialogTest, SelectLandingsKeepsTheTypedValuesForTheNextRun) {
  EXPECT_EQ(run({"> check 1172", "> set 1188 200", "> set 1180 300", "> click 1177"}),
            dlgScale::kSelectLandings);
  EXPECT_DOUBLE_EQ(model->cutPlaneHeight, 200);
  EXPECT_EQ(run({"> ok"}), dlgScale::kAccepted);
  EXPECT_TRUE(shown("1188 edit \"200\"")) << transcriptText();
  EXPECT_TRUE(shown("1180 edit \"300\"")) << transcriptText();
  // The line break right after the title matters: a disabled button would have "(disabled)" there
  // and the text would not be found.
  EXPECT_TRUE(shown("1177 button \"&Select landings...\"\n")) << "enabled for a flight\n" << transcriptText();
  EXPECT_DOUBLE_EQ(model->arrivalElevation, 300);
}

TEST_F(StairOptionsDialogTest, AdvancedShowsTheSlopeInDegreesAndStoresRadians) {
  model->cutLineSlope = std::acos(-1.0) / 6;
  // Lines that start with 252 go to the advanced settings, which must be closed by their own OK
  // before the last one reaches the options. The 30 degrees shown come from pi / 6, and the 10
  // typed are kept as 0.174533.
  EXPECT_EQ(run({"> click 1207", "> 252 set 1223 10", "> 252 check 1219", "> 252 set 1352 4", "> 252 ok", "> ok"}),
            dlgScale::kAccepted);
  EXPECT_TRUE(shown("1223 edit \"30\"")) << transcriptText();
  EXPECT_NEAR(model->cutLineSlope, 0.174533, 1e-6);
  EXPECT_EQ(model->pathStartKind, 2);
  EXPECT_EQ(model->parapetRightArrival, 4);
  // Cancel drops the 45 typed in the inner dialog even though the outer one is then accepted.
  EXPECT_EQ(run({"> click 1207", "> 252 set 1223 45", "> 252 cancel", "> ok"}), dlgScale::kAccepted);
  EXPECT_NEAR(model->cutLineSlope, 0.174533, 1e-6) << "cancel in the advanced settings keeps the slope";
}

TEST_F(StairOptionsDialogTest, HelpShowsTheSlideOfTheCreationParameters) {
  // The help opens as dialog 148 on top of the options and has to be closed before they can take
  // their own OK.
  EXPECT_EQ(run({"> click 1178", "> 148 ok", "> ok"}), dlgScale::kAccepted);
  std::string t = transcriptText();
  EXPECT_TRUE(shown("[dialog 148 \"Help on creation parameters of stairs\"]")) << t;
  EXPECT_TRUE(shown("picture bitmap IDB_scaleHlp")) << t;
}

TEST_F(StairOptionsDialogTest, ThePicturesOfTheRadioButtons) {
  EXPECT_EQ(run({"> click 1207", "> 252 ok", "> ok"}), dlgScale::kAccepted);
  // Three groups of three: start, arrival and path. The pictures have to appear on opening, as the
  // script selects none of the radio buttons.
  for (const char* picture : {"STAIR_START_CUT", "STAIR_START_WHOLE", "STAIR_START_BREAK",
                              "STAIR_ARRIVE_CUT", "STAIR_ARRIVE_WHOLE", "STAIR_ARRIVE_BREAK",
                              "STAIR_PATH_NONE", "STAIR_PATH_LINES", "STAIR_PATH_CIRCLE"}) {
    EXPECT_TRUE(shown(std::string("picture bitmap ") + picture)) << picture << "\n" << transcriptText();
  }
}

}  // namespace
}  // namespace trlv::test
