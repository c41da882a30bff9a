// The layer table helpers: names, visibility, colour changes and appending to model space.
#include "core/geometry/layer_helpers.h"

#include <gtest/gtest.h>

#include "core/geometry/tests/module_drawing_fixture.h"

namespace trlv {
namespace {

class LayerHelpersTest : public test::ModuleDrawingTest {
 protected:
  // Gives -1 for a missing layer, which is no colour index. The record is closed before returning,
  // so that later calls can open it for writing.
  int colourOf(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    if (layer == nullptr) return -1;
    int colour = layer->colorIndex();
    layer->close();
    return colour;
  }
};

TEST_F(LayerHelpersTest, NamesInTableOrder) {
  addLayer("B");
  addLayer("A");
  // The old entry must be gone afterwards: the names replace the array's content and are not added
  // to it.
  StringArray names = {"stale"};
  getLayerNames(names);
  // Layer "0" exists in every drawing. B before A shows that the names are not sorted.
  EXPECT_EQ(names, (StringArray{"0", "B", "A"}));
}

TEST_F(LayerHelpersTest, VisibilityFollowsOffAndFrozen) {
  addLayer("SHOWN");
  addLayer("HIDDEN", 7, true);
  EXPECT_TRUE(isLayerVisible("SHOWN"));
  EXPECT_FALSE(isLayerVisible("HIDDEN"));
  // A name without a layer counts as visible, not as an error.
  EXPECT_TRUE(isLayerVisible("MISSING"));

  struct Case {
    const char* what;
    LayerSwitch mode;
    bool off;
    bool frozen;
  };
  // The two flags are those expected after hiding: a single mode sets its own flag and leaves the
  // other clear.
  const Case cases[] = {{"on/off", LayerSwitch::OnOff, true, false},
                        {"freeze", LayerSwitch::Freeze, false, true},
                        {"both", LayerSwitch::Both, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setLayerVisibility("SHOWN", false, c.mode);
    AcDbLayerTableRecord* layer = openLayer("SHOWN");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->isOff(), c.off);
    EXPECT_EQ(layer->isFrozen(), c.frozen);
    layer->close();
    // Shows the layer with Both, whatever mode hid it, so that the next case starts with both
    // flags clear.
    setLayerVisibility("SHOWN", true, LayerSwitch::Both);
    EXPECT_TRUE(isLayerVisible("SHOWN"));
  }
  setLayerVisibility("MISSING", false, LayerSwitch::Both);
}

TEST_F(LayerHelpersTest, ChangeLayerColorStepsOffTheSameColour) {
  struct Case {
    const char* what;
    int current;
    int asked;
    int result;
  };
  // Asking for the colour a layer already has moves it on by one, 5 to 6, and 255 goes to 1
  // because 256 is not a layer colour. Requests for 0 or 256 change nothing. The return value is
  // the earlier colour in each case.
  const Case cases[] = {{"other colour", 5, 3, 3},
                        {"same colour steps on", 5, 5, 6},
                        {"255 wraps to 1", 255, 255, 1},
                        {"no layer colour: unchanged", 5, 256, 5},
                        {"zero: unchanged", 5, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one drawing, so each gets its own layer, such as L5_3, with its own starting
    // colour.
    std::string name = std::string("L") + std::to_string(c.current) + "_" + std::to_string(c.asked);
    addLayer(name.c_str(), c.current);
    EXPECT_EQ(changeLayerColor(name.c_str(), c.asked), c.current);
    EXPECT_EQ(colourOf(name.c_str()), c.result);
  }
}

TEST_F(LayerHelpersTest, ChangeLayerColorRegeneratesQuietly) {
  addLayer("WALLS", 5);
  // Created after the layer, so that it records only what the colour change issues.
  test::CommandRecorder recorder;
  changeLayerColor("WALLS", 5);
  EXPECT_EQ(recorder.commands, (std::vector<std::string>{"REGEN"}));
  resbuf echo{};
  ASSERT_EQ(acedGetVar("CMDECHO", &echo), RTNORM);
  // Command echo must be on again once the regeneration is done.
  EXPECT_EQ(echo.resval.rint, 1);
}

TEST_F(LayerHelpersTest, ChangeLayerColorOfMissingLayer) {
  test::CommandRecorder recorder;
  // A missing layer yields 7, which is also a valid colour, so the result alone does not reveal
  // that the layer is absent. No regeneration is issued either.
  EXPECT_EQ(changeLayerColor("MISSING", 3), 7);
  EXPECT_TRUE(recorder.commands.empty());
}

TEST_F(LayerHelpersTest, AppendToModelSpace) {
  // Allocated with new and not deleted here, because the database owns the line once it has been
  // appended.
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbObjectId id;
  ASSERT_EQ(appendToModelSpace(line, id), Acad::eOk);
  AcDbLine* reopened = nullptr;
  // Opening for read would fail if the line were still open for writing, so this also shows that
  // appendToModelSpace closes it.
  ASSERT_EQ(acdbOpenObject(reopened, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(reopened->endPoint().x, 10.0);
  reopened->close();
}

}  // namespace
}  // namespace trlv
