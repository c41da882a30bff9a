// Catalogue layers: names, properties and the off state of new layers, existing layers left
// alone, records filled instead of layers, names and linetypes refused, and the set-up of
// layers that entities created.
#include "core/layers/catalogue_layer.h"

#include <gtest/gtest.h>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/floor_layer_names.h"
#include "core/layers/multi_floor.h"

namespace trlv {
namespace {

// Runs makeCatalogueLayer and setupLayers against a drawing and reads the outcome back from its
// layer table. The fixture fills a catalogue in memory and adds one linetype; each test then sets
// the drawing variables it depends on, makes the call and compares what stateOf returns.
// makeCatalogueLayer takes the key by reference and leaves the layer's final name in it, so the
// tests look the layer up under the changed key. When a LayerRecord is passed, the outcome goes
// into that record and the table stays as it was.
constexpr int kViewModeIndex = 123;  // VXDSTATE

class CatalogueLayerTest : public test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    addRow("2DWALLS", "2DWALLS", 3, "Continuous", 25);
    addRow("3DWALLS", "3DWALLS", 8, "Continuous", -3);
    addRow("2DHIDDEN", "2DHIDDEN", 4, "HIDDEN", 18);
    // No linetype of this name is added below, so this row drives the fallback to Continuous.
    addRow("2DNOLT", "2DNOLT", 5, "NOSUCHLINETYPE", -3);
    // Pushing the row straight into the catalogue gets the comma past the file reader, which would
    // split the fields there.
    addRow("TWO,LAYERS", "TWO,LAYERS", 2, "Continuous", -3);
    addLinetype("HIDDEN");
  }

  void addRow(const char* key, const char* layer, int colour, const char* linetype,
              int lineweight) {
    PX_LAYERC row;
    row.key = key;
    row.layer = layer;
    row.colour = colour;
    row.linetype = linetype;
    row.lineweight = static_cast<std::int16_t>(lineweight);
    catalogue.rows().push_back(row);
  }

  // The ASSERT macros return from the function they stand in, so this helper has to be void, and a
  // failure in it does not by itself stop the caller.
  void addLinetype(const char* name) {
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db().getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* linetype = new AcDbLinetypeTableRecord();
    ASSERT_EQ(linetype->setName(name), Acad::eOk);
    ASSERT_EQ(table->add(linetype), Acad::eOk);
    // After add the database owns the record, but it stays open until closed here; with the table
    // closed too, later code can open both.
    linetype->close();
    table->close();
  }

  // Gives an empty name when the id does not open, so that a comparison with a linetype name fails
  // instead of the test crashing.
  std::string linetypeName(AcDbObjectId id) {
    AcDbLinetypeTableRecord* linetype = nullptr;
    if (acdbOpenObject(linetype, id, AcDb::kForRead) != Acad::eOk) return "";
    std::string name = linetype->name();
    linetype->close();
    return name;
  }

  // The starting values stand for a missing layer; exists tells that apart from a real layer with
  // the same values.
  struct LayerState {
    bool exists = false;
    int colour = 0;
    std::string linetype;
    AcDb::LineWeight lineweight = AcDb::kLnWtByLwDefault;
    bool off = false;
  };
  LayerState stateOf(const std::string& name) {
    LayerState state;
    AcDbLayerTableRecord* layer = openLayer(name.c_str());
    if (layer == nullptr) return state;
    // Everything is copied out while the layer is open, as the pointer must not be used after
    // close.
    state = {true, layer->colorIndex(), linetypeName(layer->linetypeObjectId()),
             layer->lineWeight(), layer->isOff()};
    layer->close();
    return state;
  }

  PXR_LAYERC catalogue;
};

// The lower-case key finds its row because keys are compared without regard to case. The name is
// built from the row's layer text, so "2dwalls" at 300 becomes TRLV2DWALLS$300 with the row's
// capitals.
TEST_F(CatalogueLayerTest, FloorLayerOfAKeyWithTheRowsProperties) {
  std::string key = "2dwalls";
  EXPECT_TRUE(makeCatalogueLayer(key, catalogue, true, 300.0, false, nullptr));
  EXPECT_EQ(key, "TRLV2DWALLS$300");
  LayerState state = stateOf(key);
  ASSERT_TRUE(state.exists);
  EXPECT_EQ(state.colour, 3);
  EXPECT_EQ(state.linetype, "Continuous");
  EXPECT_EQ(state.lineweight, AcDb::kLnWt025);
  EXPECT_FALSE(state.off);
}

// Any value but 0 switches floors off, so the request for floor 300 adds neither prefix nor
// suffix.
TEST_F(CatalogueLayerTest, NoFloorLayerWhenMultiFloorIsOff) {
  setSetupInt(kMultiFloorOffIndex, 1);
  std::string key = "2DWALLS";
  makeCatalogueLayer(key, catalogue, true, 300.0, false, nullptr);
  EXPECT_EQ(key, "2DWALLS");
  EXPECT_TRUE(stateOf(key).exists);
}

TEST_F(CatalogueLayerTest, DefaultLineweightAndLoadedLinetype) {
  std::string key = "2DHIDDEN";
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
  LayerState state = stateOf("2DHIDDEN");
  EXPECT_EQ(state.linetype, "HIDDEN");
  EXPECT_EQ(state.lineweight, AcDb::kLnWt018);
  key = "3DWALLS";
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
  EXPECT_EQ(stateOf("3DWALLS").lineweight, AcDb::kLnWtByLwDefault);
}

// Without a row the key itself names the layer, with colour 7 and Continuous, the values a new
// PX_LAYERC starts with.
TEST_F(CatalogueLayerTest, UnknownKeyIsItsOwnLayer) {
  std::string key = "NOTINCATALOGUE";
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
  EXPECT_EQ(key, "NOTINCATALOGUE");
  LayerState state = stateOf(key);
  ASSERT_TRUE(state.exists);
  EXPECT_EQ(state.colour, 7);
  EXPECT_EQ(state.linetype, "Continuous");
}

TEST_F(CatalogueLayerTest, OffWhenTheViewModeHidesIt) {
  struct Case {
    const char* what;
    int viewMode;
    int tilemode;
    const char* key;
    bool viewFlag;
    bool off;
  };
  // The view mode is stored as a character code, so '2' goes into the variable as 50. TILEMODE 1
  // is model space and 0 a layout, where the 3D layer stays on even in 2D mode.
  const Case cases[] = {
      {"3D layer in 2D mode, model space", '2', 1, "3DWALLS", true, true},
      {"3D layer in 2D mode, layout", '2', 0, "3DWALLS", true, false},
      {"2D layer in 3D mode", '3', 1, "2DWALLS", true, true},
      {"2D layer in 2D mode", '2', 1, "2DWALLS", true, false},
      {"both representations shown", 'E', 1, "3DWALLS", true, false},
      {"view mode not asked", '2', 1, "3DWALLS", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSetupInt(kViewModeIndex, c.viewMode);
    swapIntSysVar("TILEMODE", c.tilemode);
    // The case's index serves as its elevation, which gives each case a layer of its own:
    // TRLV3DWALLS$0, TRLV3DWALLS$1, TRLV2DWALLS$2 and so on. A repeated name would find the
    // earlier case's layer and show its off state.
    double elevation = static_cast<double>(&c - cases);
    std::string key = c.key;
    makeCatalogueLayer(key, catalogue, true, elevation, c.viewFlag, nullptr);
    LayerState state = stateOf(key);
    ASSERT_TRUE(state.exists);
    EXPECT_EQ(state.off, c.off);
  }
  std::string first = "3DWALLS";
  floorLayerName(first, 0.0);
  EXPECT_EQ(first, "TRLV3DWALLS$0");
}

TEST_F(CatalogueLayerTest, ExistingLayerIsLeftAsItWas) {
  addLayer("TRLV2DWALLS$300", 1);
  std::string key = "2DWALLS";
  LayerRecord record;
  // Set to true beforehand so that the check below proves the call clears it; the name shows that
  // the call leaves that field alone.
  record.isNew = true;
  record.name = "untouched";
  makeCatalogueLayer(key, catalogue, true, 300.0, true, &record);
  EXPECT_FALSE(record.isNew);
  EXPECT_EQ(record.name, "untouched");
  // Without a record the call could write to the table. Colour 1 and the default lineweight must
  // survive the row's 3 and 25.
  makeCatalogueLayer(key, catalogue, true, 300.0, true, nullptr);
  LayerState state = stateOf("TRLV2DWALLS$300");
  EXPECT_EQ(state.colour, 1);
  EXPECT_EQ(state.lineweight, AcDb::kLnWtByLwDefault);
}

TEST_F(CatalogueLayerTest, RecordIsFilledAndNoLayerMade) {
  setSetupInt(kViewModeIndex, '3');
  std::string key = "2DWALLS";
  LayerRecord record;
  makeCatalogueLayer(key, catalogue, true, 0.0, true, &record);
  EXPECT_TRUE(record.isNew);
  EXPECT_EQ(record.name, "TRLV2DWALLS$0");
  EXPECT_EQ(record.colour, 3);
  EXPECT_EQ(record.lineweight, 25);
  EXPECT_EQ(record.linetype, "Continuous");
  EXPECT_TRUE(record.off);
  EXPECT_FALSE(stateOf(record.name).exists);
}

TEST_F(CatalogueLayerTest, NameTheTableRefusesMakesNothing) {
  std::string key = "TWO,LAYERS";
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
  EXPECT_FALSE(stateOf("TWO,LAYERS").exists);
  // Looks for the part before the comma too, in case the name was cut there instead of refused.
  EXPECT_FALSE(stateOf("TWO").exists);
  EXPECT_NE(transcriptText().find("The layer name TWO,LAYERS is not valid"), std::string::npos);
}

TEST_F(CatalogueLayerTest, UnloadableLinetypeFallsBackToContinuous) {
  std::string key = "2DNOLT";
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
  LayerState state = stateOf("2DNOLT");
  ASSERT_TRUE(state.exists);
  EXPECT_EQ(state.linetype, "Continuous");
  // Only the linetype is replaced; the row's colour still applies.
  EXPECT_EQ(state.colour, 5);
  EXPECT_NE(transcriptText().find("The linetype NOSUCHLINETYPE could not be loaded"),
            std::string::npos);
}

TEST_F(CatalogueLayerTest, NoHostCommandMakesTheLayer) {
  test::CommandRecorder recorder;
  std::string key = "2DWALLS";
  makeCatalogueLayer(key, catalogue, true, 0.0, true, nullptr);
  EXPECT_TRUE(recorder.commands.empty());
}

TEST_F(CatalogueLayerTest, SetupLayersAppliesRecordsAndRegenerates) {
  addLayer("TRLV2DWALLS$0");
  addLayer("TRLV2DNOLT$0", 2);
  LayerRecordList records(3);
  // The values run name, linetype, lineweight, colour, so 25 is the lineweight and 4 the colour.
  records[0] = {"TRLV2DWALLS$0", "HIDDEN", 25, 4, true, true};
  records[1] = {"MISSING", "Continuous", -3, 3, false, true};
  records[2] = {"TRLV2DNOLT$0", "NOSUCHLINETYPE", 30, 6, true, true};
  test::CommandRecorder recorder;
  setupLayers(records);
  LayerState walls = stateOf("TRLV2DWALLS$0");
  EXPECT_EQ(walls.linetype, "HIDDEN");
  EXPECT_EQ(walls.colour, 4);
  EXPECT_EQ(walls.lineweight, AcDb::kLnWt025);
  EXPECT_TRUE(walls.off);
  // Here a linetype that cannot be loaded makes setupLayers pass over the whole record: the layer
  // keeps colour 2 and stays on. makeCatalogueLayer instead goes on with Continuous.
  LayerState skipped = stateOf("TRLV2DNOLT$0");
  EXPECT_EQ(skipped.colour, 2);
  EXPECT_FALSE(skipped.off);
  // One REGEN for the whole list; the missing layer and the skipped record add none.
  EXPECT_EQ(recorder.commands, (std::vector<std::string>{"REGEN"}));
}

TEST_F(CatalogueLayerTest, SetupLayersWithNothingSetDoesNotRegenerate) {
  test::CommandRecorder recorder;
  setupLayers({{"MISSING", "Continuous", -3, 3, false, true}});
  EXPECT_TRUE(recorder.commands.empty());
}

}  // namespace
}  // namespace trlv
