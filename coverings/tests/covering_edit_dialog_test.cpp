// "Roof edit" and "Profile edit" played through the dialog driver: the action of each button
// and whether it keeps the edited values, the controls of horizontal and sloped coverings,
// the slope in degrees and the edge key pictures.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/resource_strings.h"
#include "covering_dialog_fixture.h"
#include "coverings/editing/covering_edit_dialog.h"

namespace trlv::test {
namespace {

// Plays scripted input on the two edit dialogs and checks what a caller gets back: the DoModal
// result, the action number and the edited values. Each test adjusts the shared starting values,
// and play() queues the script, loads the dialog, runs it and reads the values out. The buttons
// tested other than Cancel all end with IDOK, so the action number tells them apart, and edits are
// kept for some of them only.
class CoveringEditDialogTest : public CoveringDialogTest {
 protected:
  // The base goes first because it creates the drawing. Soffit 275 and thickness 25 are the
  // figures that must come back when a button discards the edits.
  void SetUp() override {
    CoveringDialogTest::SetUp();
    values.prefix = "ROOFSLAB";
    values.soffit = 275.0;
    values.thickness = 25.0;
  }
  // Plays the lines on the dialog; its result, action and values.
  int play(CDlgCoveringEdit& dialog, bool horizontal, std::initializer_list<const char*> lines,
           CoveringEditValues& out) {
    // The whole script is queued before DoModal, which does not return until the dialog closes.
    for (const char* line : lines) script.line(line);
    dialog.setValues(values);
    dialog.setHorizontal(horizontal);
    ModuleResourceScope resources;
    const int result = static_cast<int>(dialog.DoModal());
    // Read after the dialog has closed, and also after Cancel, so the values come from the dialog
    // object and not from its controls.
    dialog.getValues(out);
    return result;
  }
  CoveringEditValues values;
};

TEST_F(CoveringEditDialogTest, RoofEditButtonsGiveTheirActionAndOnlySomeKeepTheEditedValues) {
  struct Case {
    const char* button;
    int action;
    bool stores;
  };
  // Action numbers belong to one dialog: button 6 gives 2 here but 1 in the profile dialog, and
  // button 12 gives 3 here but 2 there.
  const Case cases[] = {
      {"> ok", 0, true},        {"> click 3", 8, true},  {"> click 5", 1, false},
      {"> click 6", 2, false},  {"> click 7", 6, false}, {"> click 8", 5, false},
      {"> click 11", 4, false}, {"> click 12", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CDlgEcop dialog;
    CoveringEditValues out;
    EXPECT_EQ(play(dialog, true, {"> set 1044 30", "> check 1203", c.button}, out), IDOK);
    EXPECT_EQ(dialog.action(), c.action);
    // Every case types thickness 30 and ticks the box; a button that does not store must return
    // the original 25 and an unticked box.
    EXPECT_EQ(out.thickness, c.stores ? 30.0 : 25.0);
    EXPECT_EQ(out.ignoreWalls, c.stores);
    EXPECT_EQ(out.soffit, 275.0);
  }
  CDlgEcop cancelled;
  CoveringEditValues out;
  EXPECT_EQ(play(cancelled, true, {"> cancel"}, out), IDCANCEL);
}

TEST_F(CoveringEditDialogTest, ASlopedCoveringEditsItsSlopeInDegreesAndNotItsSoffit) {
  setSetupInt(125, 1);
  // The stored slope is a percentage: 100 is shown as 45 degrees, and the 30 degrees typed in come
  // back as 100 * tan(30) = 57.735.
  values.slope = 100.0;
  CDlgEcop dialog;
  CoveringEditValues out;
  EXPECT_EQ(play(dialog, false, {"> set 1043 30", "> click 4"}, out), IDOK);
  EXPECT_EQ(dialog.action(), 7);
  EXPECT_NEAR(out.slope, 57.735026918962575, 1e-9);
  EXPECT_TRUE(shown("edit \"45\"")) << transcriptText();
  EXPECT_TRUE(shown("edit \"275\" (disabled)"));
  EXPECT_TRUE(shown("check [ ] \"&Related to floor elevation\" (disabled)"));
}

TEST_F(CoveringEditDialogTest, TheKeyPicturesChooseTheEdgeKeyAndAHorizontalSlopeStaysLocked) {
  CDlgEcop dialog;
  CoveringEditValues out;
  EXPECT_EQ(play(dialog, true, {"> click 1040", "> ok"}, out), IDOK);
  EXPECT_EQ(out.key, 2);
  // A horizontal covering shows slope 0 in a disabled field.
  EXPECT_TRUE(shown("edit \"0\" (disabled)")) << transcriptText();
}

TEST_F(CoveringEditDialogTest, ProfileEditButtonsGiveTheirActions) {
  struct Case {
    const char* button;
    int action;
    bool stores;
  };
  const Case cases[] = {{"> ok", 0, true},        {"> click 6", 1, false}, {"> click 12", 2, false},
                        {"> click 11", 3, false}, {"> click 7", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CDlgEProfz dialog;
    CoveringEditValues out;
    EXPECT_EQ(play(dialog, true, {"> set 1042 12", c.button}, out), IDOK);
    EXPECT_EQ(dialog.action(), c.action);
    EXPECT_EQ(out.soffit, c.stores ? 12.0 : 275.0);
  }
  CDlgEProfz sloped;
  CoveringEditValues out;
  // Setup value 125 is not written in this test, and the 20 typed in comes back as 20 with no
  // conversion from degrees.
  values.slope = 10.0;
  EXPECT_EQ(play(sloped, false, {"> set 1043 20", "> click 4"}, out), IDOK);
  EXPECT_EQ(sloped.action(), 5);
  EXPECT_EQ(out.slope, 20.0);
}

TEST_F(CoveringEditDialogTest, AnInvalidPrefixKeepsTheDialogOpen) {
  CDlgEProfz dialog;
  CoveringEditValues out;
  // The first ok is refused because < is not allowed in a layer name, the second answers the
  // message, and the third closes the dialog with the corrected prefix.
  EXPECT_EQ(play(dialog, true, {"> set 107 a<b", "> ok", "> ok", "> set 107 DECK", "> ok"}, out), IDOK);
  EXPECT_TRUE(shown("Layer name is not valid"));
  EXPECT_EQ(out.prefix, "DECK");
}

}  // namespace
}  // namespace trlv::test
