// The 3D wall settings dialog played through the dialog driver: the settings the selected
// sides share and those that vary, what Apply writes and keeps, the refused heights, a second
// DDWALL, its closing, and Perimeter on a closed chain of walls.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "edapi.h"
#include "walls/drawing/ddwall_dialog.h"
#include "walls/editing/wall_side_settings.h"
#include "walls/tests/floor_walls_fixture.h"
#include "wiring/module_reactors.h"

namespace trlv::test {
namespace {

using namespace ddwall;

// Plays the dialog as a user would and checks both its controls and the data on the wall sides. A
// test draws sides through openOn, which selects them and runs DDWALL, then queues clicks and
// typed values through play, and finally reads the settings back from the entities. The global
// ddWallDialog is the link between them: the control readers use it without a check, so a dialog
// must be open when they run. Each test ends with the dialog closed and the pick-first selection
// cleared.
class DDWallDialogTest : public FloorWallsTest {
 protected:
  void TearDown() override {
    // Both steps need the drawing that the base fixture's TearDown takes down, so they come before
    // it.
    closeDDWallDialog();
    acedSSSetFirst(nullptr, nullptr);
    FloorWallsTest::TearDown();
  }
  // A wall LINE along y, 400 long, with the settings given.
  void side(double y, const std::optional<WallSideSettings>& s, ads_name made) {
    ResbufPtr xdata;
    // Without settings the line is drawn with no xdata group, which is how a test gets a side that
    // was never given settings.
    if (s) {
      Groups g;
      // The order of these groups is the record's layout: height, offset and edges, then
      // keepHeight and a closing integer.
      g.text(1001, xdata::kWallSide).real(1040, s->height).real(1040, s->offset).integer(1070, s->edges);
      g.real(1040, s->keepHeight).integer(1070, 0);
      xdata = g.take();
    }
    wallLine({0, y, 0}, {400, y, 0}, made, std::move(xdata));
  }
  // Makes the sides, selects them (and a plain line on another layer) before DDWALL and
  // opens the dialog on them.
  std::vector<std::array<long, 2>> openOn(const std::vector<std::optional<WallSideSettings>>& sides) {
    std::vector<std::array<long, 2>> names;
    ads_name set;
    EXPECT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    for (std::size_t i = 0; i < sides.size(); ++i) {
      ads_name made;
      // Sides lie 30 apart from y = 0, so the third is at y = 60, well clear of the plain line at
      // y = 500.
      side(30.0 * static_cast<double>(i), sides[i], made);
      acedSSAdd(made, set, set);
      names.push_back({made[0], made[1]});
    }
    // A test may call this more than once in one drawing, so the layer can exist already.
    // openLayer hands back an open record, which must be closed again.
    if (AcDbLayerTableRecord* notes = openLayer("NOTES")) {
      notes->close();
    } else {
      addLayer("NOTES");
    }
    Groups g;
    g.text(RTDXF0, "LINE").text(8, "NOTES").point(10, {0, 500, 0}).point(11, {400, 500, 0});
    ads_name plain;
    EXPECT_TRUE(makeEntity(g.take(), plain));
    acedSSAdd(plain, set, set);
    // DDWALL takes its sides from the pick-first set, so the set has to be in place before the
    // command runs.
    acedSSSetFirst(set, nullptr);
    cmd_DDWALL();
    EXPECT_NE(ddWallDialog, nullptr);
    return names;
  }
  void play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) input << line;
    // All the lines are queued before the commands run, and the input is expected to be used up by
    // them.
    input.expectToRunDry();
    trlvtest::runCommands();
  }
  static std::string text(int id) {
    CString value;
    ddWallDialog->GetDlgItemText(id, value);
    return static_cast<const char*>(value);
  }
  static UINT state(int id) { return ddWallDialog->IsDlgButtonChecked(id); }
  static int edgeButton() {
    // Stays -1 when no button is on. Otherwise the index is the stored edges value: 0 both, 1
    // bottom, 2 top, 3 none.
    int on = -1;
    const int radios[4] = {kEdgesBoth, kEdgesBottom, kEdgesTop, kEdgesNone};
    for (int i = 0; i < 4; ++i) {
      if (state(radios[i]) == BST_CHECKED) on = i;
    }
    return on;
  }
  static WallSideSettings settingsOf(const std::array<long, 2>& name) {
    ads_name e = {name[0], name[1]};
    WallSideSettings s;
    EXPECT_TRUE(readWallSideSettings(e, s));
    return s;
  }
  static bool hasGroup(const std::array<long, 2>& name) {
    ads_name e = {name[0], name[1]};
    return static_cast<bool>(getAppXData(e, xdata::kWallSide));
  }
};

TEST_F(DDWallDialogTest, SettingsThatDifferShowAsVaryingAndApplyKeepsThem) {
  // Height, edges and keepHeight differ between the two sides; only the offset of 5 is shared, so
  // it alone shows a value.
  auto names = openOn({WallSideSettings{300.0, 5.0, 1, 0}, WallSideSettings{320.0, 5.0, 2, 1}});
  EXPECT_EQ(text(kHeight), kVaries);
  EXPECT_EQ(state(kByFloor), BST_UNCHECKED);
  EXPECT_EQ(text(kOffset), "5");
  EXPECT_EQ(edgeButton(), -1) << "edges that differ turn no button on";
  EXPECT_EQ(state(kKeepHeight), BST_INDETERMINATE);
  // Only the offset is typed before Apply, so 7 goes to both sides while each keeps its own
  // height, edges and keepHeight.
  play({"> set 1002 7", "> click 1230"});
  const WallSideSettings a = settingsOf(names[0]), b = settingsOf(names[1]);
  EXPECT_EQ(a.height, 300.0);
  EXPECT_EQ(b.height, 320.0);
  EXPECT_EQ(a.offset, 7.0);
  EXPECT_EQ(b.offset, 7.0);
  EXPECT_EQ(a.edges, 1);
  EXPECT_EQ(b.edges, 2);
  EXPECT_EQ(a.keepHeight, 0);
  EXPECT_EQ(b.keepHeight, 1);
}

TEST_F(DDWallDialogTest, ASideWithoutTheGroupCountsAsHeightZeroAndGetsItOnApply) {
  // The bare side reads as zero throughout: its height differs from 300, but its offset and edges
  // match the first side's zeros and show as common values.
  auto names = openOn({WallSideSettings{300.0, 0.0, 0, 0}, std::nullopt});
  EXPECT_EQ(text(kHeight), kVaries);
  EXPECT_EQ(text(kOffset), "0");
  EXPECT_EQ(edgeButton(), 0);
  // Choosing the bottom edge and applying writes a whole group to the bare side. Its height stays
  // 0 because the varying height was not touched.
  play({"> check 1029", "> click 1230"});
  ASSERT_TRUE(hasGroup(names[1]));
  EXPECT_EQ(settingsOf(names[0]).height, 300.0);
  EXPECT_EQ(settingsOf(names[1]).height, 0.0);
  EXPECT_EQ(settingsOf(names[0]).edges, 1);
  EXPECT_EQ(settingsOf(names[1]).edges, 1);
}

TEST_F(DDWallDialogTest, HeightZeroIsRefusedAndByFloorWritesZero) {
  auto names = openOn({WallSideSettings{300.0, 0.0, 0, 0}});
  EXPECT_EQ(text(kHeight), "300");
  EXPECT_EQ(state(kByFloor), BST_UNCHECKED);
  struct Refused {
    const char* control;
    const char* typed;
  };
  for (const Refused& r : {Refused{"1036", "0"}, Refused{"1036", "high"}, Refused{"1002", "low"}}) {
    SCOPED_TRACE(std::string(r.control) + " " + r.typed);
    // The last line answers the message box that the refused Apply opens. The joined string is a
    // temporary, which lasts until play returns, and play has run the input by then.
    play({(std::string("> set ") + r.control + " " + r.typed).c_str(), "> click 1230", "> ok"});
    EXPECT_NE(trlvtest::transcriptText().find("[message box (OK): Invalid value for wall height]"),
              std::string::npos)
        << trlvtest::transcriptText();
    EXPECT_EQ(settingsOf(names[0]).height, 300.0) << "nothing is written";
    // Puts valid values back in both fields, so that the next case is refused for its own entry
    // alone.
    play({"> set 1036 300", "> set 1002 0"});
  }
  play({"> check 1228"});
  EXPECT_EQ(text(kHeight), "") << "By floor empties the height";
  // By floor is stored as a height of 0, the same number that is refused when typed.
  play({"> click 1230"});
  EXPECT_EQ(settingsOf(names[0]).height, 0.0);
  play({"> set 1036 250"});
  EXPECT_EQ(state(kByFloor), BST_UNCHECKED) << "a height typed turns By floor off";
}

TEST_F(DDWallDialogTest, APictureTurnsOnItsEdgeButton) {
  openOn({WallSideSettings{0.0, 0.0, 0, 0}});
  // The side starts with edges 0 and the clicks lead through 3, 2, 1 and back to 0, so each click
  // has to change the button to pass.
  const struct {
    const char* click;
    int button;
  } cases[] = {{"> click 1019", 3}, {"> click 1033", 2}, {"> click 1032", 1}, {"> click 1031", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    play({c.click});
    EXPECT_EQ(edgeButton(), c.button);
  }
}

TEST_F(DDWallDialogTest, APickFirstChangeShowsTheNewSidesAndNoSetLeavesThem) {
  auto names = openOn({WallSideSettings{300.0, 0.0, 0, 0}});
  ads_name other;
  // Drawn after the dialog opened and not part of its selection, with every setting different from
  // the first side's.
  side(200.0, WallSideSettings{250.0, 2.0, 3, 1}, other);
  ads_name set;
  ASSERT_EQ(acedSSAdd(other, nullptr, set), RTNORM);
  acedSSSetFirst(set, nullptr);
  // This test installs no editor reactor, so the notification is called by hand on a temporary
  // one.
  trlvPrmtReactorED().pickfirstModified();
  EXPECT_EQ(text(kHeight), "250");
  EXPECT_EQ(text(kOffset), "2");
  EXPECT_EQ(edgeButton(), 3);
  EXPECT_EQ(state(kKeepHeight), BST_CHECKED);
  acedSSSetFirst(nullptr, nullptr);
  trlvPrmtReactorED().pickfirstModified();
  EXPECT_EQ(text(kHeight), "250") << "no pick-first set keeps the selection";
  // Apply now reaches the new side only: it goes from 250 to 260, while the side the dialog opened
  // on keeps 300.
  play({"> set 1036 260", "> click 1230"});
  EXPECT_EQ(settingsOf(names[0]).height, 300.0);
  EXPECT_EQ(settingsOf({other[0], other[1]}).height, 260.0);
}

TEST_F(DDWallDialogTest, ASecondDDWallOnlySaysSoAndCloseEndsTheDialog) {
  openOn({WallSideSettings{300.0, 0.0, 0, 0}});
  // Kept to show that the second command leaves the same dialog object in place and does not
  // replace it.
  CDlgDDMuro* open = ddWallDialog;
  cmd_DDWALL();
  EXPECT_NE(trlvtest::transcriptText().find("\nYou have already active a dialog box 3D wall settings"),
            std::string::npos);
  EXPECT_EQ(ddWallDialog, open);
  for (const char* closing : {"> click 1229", "> close", "> cancel"}) {
    SCOPED_TRACE(closing);
    // The first pass closes the dialog opened above; each later pass needs a new one, since the
    // pass before ended it.
    if (ddWallDialog == nullptr) openOn({WallSideSettings{300.0, 0.0, 0, 0}});
    play({closing});
    EXPECT_EQ(ddWallDialog, nullptr);
  }
}

// Three lines and an arc closing a room, a wall line apart from them, and a plain line: a
// pick of the plain line is refused, a pick of the room's bottom selects the four sides of
// the chain, which the reactor then shows.
TEST_F(DDWallDialogTest, PerimeterSelectsEveryLineAndArcOfTheClosedChain) {
  // The module's editor reactor, as the module installs it.
  struct Installed {
    trlvPrmtReactorED reactor;
    Installed() { acedEditor->addReactor(&reactor); }
    // Runs on every way out of the test, a failed ASSERT included, so the editor is not left with
    // a pointer to a destroyed reactor.
    ~Installed() { acedEditor->removeReactor(&reactor); }
  } installed;
  std::vector<std::array<long, 2>> chain;
  auto keep = [&](const ads_name e) {
    // A failed ASSERT in a lambda leaves only the lambda: the test goes on, and the side is then
    // missing from the chain.
    ASSERT_TRUE(writeWallSideSettings(e, WallSideSettings{250.0, 0.0, 2, 0}, WallSideChanges{}));
    chain.push_back({e[0], e[1]});
  };
  ads_name e;
  wallLine({0, 0, 0}, {400, 0, 0}, e);
  keep(e);
  wallLine({400, 0, 0}, {400, 300, 0}, e);
  keep(e);
  // The half circle about (200,300) with radius 200 runs from (400,300) to (0,300), joining the
  // ends of the two upright walls.
  wallArc({200, 300, 0}, 200.0, 0.0, M_PI, e);
  keep(e);
  wallLine({0, 300, 0}, {0, 0, 0}, e);
  keep(e);
  // Shares no end point with the room and is not kept, so it must stay out of the selection.
  wallLine({0, -100, 0}, {400, -100, 0}, e);
  openOn({});
  EXPECT_EQ(text(kHeight), "") << "an empty selection shows the defaults";
  // At x = 20 the arc is only at about y = 387, so the first pick meets the plain line alone; at x
  // = 200 the arc's top would touch it. The second pick is on the room's bottom.
  play({"> click 1231", "20,500", "200,0"});
  EXPECT_NE(trlvtest::transcriptText().find(
                "\nSelect a line or arc of the external perimeter:20,500\n"
                "The selected entity is neither a line neither an arc representing a wall"),
            std::string::npos)
      << trlvtest::transcriptText();
  resbuf* grips = nullptr;
  resbuf* pickfirst = nullptr;
  ASSERT_EQ(acedSSGetFirst(&grips, &pickfirst), RTNORM);
  ASSERT_NE(pickfirst, nullptr);
  // The caller owns the list that acedSSGetFirst returns, so the holder frees it even when a later
  // ASSERT leaves the test.
  ResbufPtr held(pickfirst);
  std::int32_t length = 0;
  ASSERT_EQ(acedSSLength(pickfirst->resval.rlname, &length), RTNORM);
  // Four is the three lines and the arc; with the membership checks below it proves that nothing
  // else was selected.
  EXPECT_EQ(length, 4);
  for (const auto& side : chain) {
    ads_name name = {side[0], side[1]};
    EXPECT_EQ(acedSSMemb(name, pickfirst->resval.rlname), RTNORM);
  }
  EXPECT_EQ(text(kHeight), "250") << "the chain's common settings";
  EXPECT_EQ(edgeButton(), 2);
}

TEST_F(DDWallDialogTest, AnotherDocumentBecomingCurrentClosesTheDialog) {
  openOn({WallSideSettings{300.0, 0.0, 0, 0}});
  // The dialog's sides belong to the drawing it was opened in, and here a newly opened document is
  // announced as current.
  TRLVDocReactor().documentBecameCurrent(trlvhost::openDocument());
  EXPECT_EQ(ddWallDialog, nullptr);
  EXPECT_NE(trlvtest::transcriptText().find("[dialog 156 closed]"), std::string::npos);
  trlvhost::closeAllDocuments();
}

}  // namespace
}  // namespace trlv::test
