// The demolition and reconstruction views: the layers VLSSOVRA.LST lists for each state,
// switched on and off in model space and frozen and thawed in a layout viewport only.
#include <gtest/gtest.h>

#include <string>

#include "core/display/current_viewport.h"
#include "core/floors/tests/floors_fixture.h"
#include "core/fullonly/full_command_handlers.h"
#include "platform/support_path.h"
#include "testing/temp_folder.h"

namespace trlv::test {
namespace {

// Lower-case patterns, a line before any header (no list's), a layer of both lists and a
// line after END; the last line has no line end.
constexpr const char* kList =
    "2dnotes\n"
    "VSA\n"
    "2dos*_cs\n"
    "both\n"
    "vsp\n"
    "2DOS*_PS\n"
    "BOTH\n"
    "END\n"
    "2DNOTES";

// The fixture makes seven layers to try the list's patterns on, after the base class has set up
// its drawing. Tests with several cases run them on this one drawing, so a case starts from the
// layer states the one before it left.
class OverlayViewsTest : public FloorsTest {
 protected:
  void SetUp() override {
    FloorsTest::SetUp();
    m_support.write("VLSSOVRA.LST", kList);
    trlvhost::setInstalledSupportFolder(m_support.path());
    addLayers({"2DOSLINE_CS", "2DOSHATCH_CS", "2DOSLINE_PS", "2DOSOPEN_PS", "BOTH", "2DNOTES", "2DOSLINE_OS"});
  }
  void TearDown() override {
    // Reset while m_support still exists, so that the setting does not outlive the folder object
    // it names.
    trlvhost::setInstalledSupportFolder("");
    FloorsTest::TearDown();
  }

  // ASSERT macros cannot be used in a function that returns a value, so a missing layer is
  // recorded by EXPECT and answered with false. The record is closed again before the command
  // under test needs to open it.
  bool layerOff(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    EXPECT_NE(layer, nullptr) << name;
    if (layer == nullptr) return false;
    const bool off = layer->isOff();
    layer->close();
    return off;
  }
  // An ASSERT that fails here leaves this helper only, and the calling test goes on.
  void setOff(const char* name, bool off) {
    AcDbLayerTableRecord* layer = nullptr;
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db().getLayerTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(name, layer, AcDb::kForWrite), Acad::eOk);
    table->close();
    layer->setIsOff(off);
    layer->close();
  }
  // The answer is queued first because the command reads its prompt from input while it runs.
  void run(const char* answer) {
    input << answer;
    cmd_OSTATEV();
  }

  trlvhost::test::TempFolder m_support;
};

constexpr const char* kCurrentLayers[] = {"2DOSLINE_CS", "2DOSHATCH_CS"};
constexpr const char* kProjectLayers[] = {"2DOSLINE_PS", "2DOSOPEN_PS"};

TEST_F(OverlayViewsTest, InModelSpaceTheViewTurnsEachStatesLayersOnOrOff) {
  struct Case {
    const char* answer;
    bool currentOff, projectOff;
    bool bothOff;  // a layer of both lists ends as its last pattern says
  };
  // Wrecking turns the VSA patterns on and the VSP ones off, so BOTH, matched last under vsp, ends
  // off. Rebuild does the reverse and BOTH ends on. Each row has to undo what the row before it
  // switched.
  const Case cases[] = {
      {"Wrecking", false, true, true},
      {"rebuild", true, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Switched off again before each run: a view that took the stray 2DNOTES lines for list
    // entries could turn the layer on, and the check below would see it.
    setOff("2DNOTES", true);
    run(c.answer);
    for (const char* layer : kCurrentLayers) EXPECT_EQ(layerOff(layer), c.currentOff) << layer;
    for (const char* layer : kProjectLayers) EXPECT_EQ(layerOff(layer), c.projectOff) << layer;
    EXPECT_EQ(layerOff("BOTH"), c.bothOff);
    EXPECT_TRUE(layerOff("2DNOTES"));  // listed before any header and after END only
    // Its name ends in _OS, which neither the _cs nor the _PS pattern matches, so common lines
    // stay visible in every view.
    EXPECT_FALSE(layerOff("2DOSLINE_OS"));
  }
  // Looked for once in the whole transcript, so this shows that the prompt appeared in some run,
  // not in each.
  EXPECT_NE(transcriptText().find("\nModel you want visualize or Enter for both [Wrecking/Rebuild]:"),
            std::string::npos);
}

TEST_F(OverlayViewsTest, InALayoutViewportTheViewFreezesAndThawsThereOnly) {
  enterLayoutViewport();
  struct Case {
    const char* answer;
    bool currentFrozen, projectFrozen;
  };
  // Rebuild comes first and freezes the current state's layers; Wrecking must then thaw those as
  // well as freeze the project's.
  const Case cases[] = {
      {"Rebuild", true, false},
      {"Wrecking", false, true},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    run(c.answer);
    for (const char* layer : kCurrentLayers) EXPECT_EQ(frozenInViewport(layer), c.currentFrozen) << layer;
    for (const char* layer : kProjectLayers) EXPECT_EQ(frozenInViewport(layer), c.projectFrozen) << layer;
    // The on/off state belongs to the layer in the whole drawing, so a view set in one viewport
    // must leave it alone.
    for (const char* layer : {"2DOSLINE_CS", "2DOSLINE_PS", "BOTH"}) EXPECT_FALSE(layerOff(layer)) << layer;
  }
}

TEST_F(OverlayViewsTest, ALastLineWithoutItsLineEndKeepsItsLastCharacter) {
  // Replaces the list from SetUp. Without its last character the final pattern would be
  // 2DOSLINE_C, which matches none of the layers, and 2DOSLINE_CS would stay on. There is no VSP
  // header, so the project layers are not touched.
  m_support.write("VLSSOVRA.LST", "VSA\r\n2DOSHATCH_CS\r\n2DOSLINE_C*");
  run("Rebuild");
  EXPECT_TRUE(layerOff("2DOSHATCH_CS"));  // a CR LF line end is no part of the pattern
  EXPECT_TRUE(layerOff("2DOSLINE_CS"));
  EXPECT_FALSE(layerOff("2DOSLINE_PS"));
}

TEST_F(OverlayViewsTest, NothingChangesWhereTheViewCannotBeShown) {
  struct Case {
    const char* name;
    bool paperSpace;
    bool listMissing;
    const char* answer;
    const char* shown;
  };
  // A null answer queues nothing, since the command has to refuse paper space before it prompts. A
  // null shown text means that no message is checked.
  const Case cases[] = {
      {"paper space itself", true, false, nullptr, "This command cannot be used in paper space"},
      {"no list on the support path", false, true, "Wrecking", "\nFile not found:VLSSOVRA.LST\n"},
      {"a cancel at the prompt", false, false, "*cancel*", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript grows over the cases, so the message is searched for only in what this run
    // added.
    const std::size_t offset = transcriptText().size();
    if (c.paperSpace) {
      enterLayoutViewport();
      ASSERT_EQ(trlvhost::setSysVarInternal("CVPORT", kPaperSpaceViewport), RTNORM);
    }
    trlvhost::test::TempFolder empty;
    if (c.listMissing) trlvhost::setInstalledSupportFolder(empty.path());
    if (c.answer != nullptr) input << c.answer;
    cmd_OSTATEV();
    // With the list missing the answer is used up too, so the prompt comes before the failure over
    // the file.
    EXPECT_TRUE(input.empty());
    if (c.shown != nullptr) {
      EXPECT_NE(transcriptText().find(c.shown, offset), std::string::npos) << transcriptText().substr(offset);
    }
    // Wrecking is the answer given in the missing list case, and it is these layers that it would
    // turn off.
    for (const char* layer : kProjectLayers) EXPECT_FALSE(layerOff(layer)) << layer;
    if (c.paperSpace) {
      for (const char* layer : kProjectLayers) EXPECT_FALSE(frozenInViewport(layer)) << layer;
    }
    // Puts back the list and model space for the next case, which would otherwise run with the
    // empty folder or in the layout.
    trlvhost::setInstalledSupportFolder(m_support.path());
    ASSERT_EQ(trlvhost::setSysVarInternal("TILEMODE", 1), RTNORM);
  }
}

}  // namespace
}  // namespace trlv::test
