// Moving the entities of block references to another layer: plain blocks have their
// definitions edited one nesting level deep, parametric objects record the rename in their
// pairs (own layer, current layer), which keep other applications' data beside them.
#include <gtest/gtest.h>

#include <utility>
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"
#include "platform/support_path.h"
#include "testing/temp_folder.h"
#include "utilities/common/entity_changes.h"
#include "utilities/properties/block_layer_change.h"

namespace trlv::test {
namespace {

// The block BLK holds a line on A (0,0)-(10,0), a line on B (0,10)-(10,10) and, at (100,0), a
// reference on A to INNER; INNER holds a line on A and, at (0,50), a reference to DEEP, which
// holds a line on A. BLK is inserted at the origin; a line on A lies outside any block.
class BlockLayerChangeTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    trlvhost::clearAddedSupportFolders();
    trlvhost::addSupportFolder(support.path());
    for (const char* layer : {"A", "B"}) addLayer(layer);
    const AcDbObjectId deep = makeBlock("DEEP");
    deepLine = addLine(deep, {0, 0}, {10, 0}, "A");
    const AcDbObjectId inner = makeBlock("INNER");
    innerLine = addLine(inner, {0, 0}, {10, 0}, "A");
    addInsert(inner, deep, {0, 50}, "A");
    const AcDbObjectId blk = makeBlock("BLK");
    blockLineA = addLine(blk, {0, 0}, {10, 0}, "A");
    blockLineB = addLine(blk, {0, 10}, {10, 10}, "B");
    innerReference = addInsert(blk, inner, {100, 0}, "A");
    reference = addInsert(db().modelSpaceId(), blk, {0, 0}, "0");
    looseLine = addLine(db().modelSpaceId(), {0, -50}, {10, -50}, "A");
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }

  AcDbObjectId makeBlock(const char* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db().getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  AcDbObjectId append(AcDbObjectId owner, AcDbEntity* entity, const char* layer) {
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(acdbOpenObject(block, owner, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    block->close();
    return id;
  }
  AcDbObjectId addLine(AcDbObjectId owner, AcGePoint2d from, AcGePoint2d to, const char* layer) {
    return append(owner, new AcDbLine(AcGePoint3d(from.x, from.y, 0), AcGePoint3d(to.x, to.y, 0)), layer);
  }
  AcDbObjectId addInsert(AcDbObjectId owner, AcDbObjectId block, AcGePoint2d at, const char* layer) {
    return append(owner, new AcDbBlockReference(AcGePoint3d(at.x, at.y, 0), block), layer);
  }

  static std::string layerOf(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return "?";
    std::string layer = entity->layer();
    entity->close();
    return layer;
  }
  // The layers of BLK's lines, INNER's line, DEEP's line and the reference to INNER.
  std::vector<std::string> layers() const {
    return {layerOf(blockLineA), layerOf(blockLineB), layerOf(innerLine), layerOf(deepLine),
            layerOf(innerReference)};
  }
  static void nameOf(AcDbObjectId id, ads_name& name) { ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk); }

  // Puts every entity of the blocks back on the layer it was made on.
  void restoreLayers() {
    const std::pair<AcDbObjectId, const char*> made[] = {
        {blockLineA, "A"}, {blockLineB, "B"}, {innerLine, "A"}, {deepLine, "A"}, {innerReference, "A"}};
    for (const auto& [id, layer] : made) {
      AcDbEntity* entity = nullptr;
      ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
      EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
      entity->close();
    }
  }

  // A new reference of BLK at the point with the data of a parametric object (its definition
  // file cannot be found, so its regeneration leaves it as it is), another application's data
  // and, when given, the pairs.
  AcDbObjectId parametricReference(AcGePoint2d at, const std::vector<const char*>& pairs) {
    const AcDbObjectId id = addInsert(db().modelSpaceId(), blockOf(reference), at, "0");
    ads_name name;
    nameOf(id, name);
    ResbufPtr data = entityDataWithXData(name);
    for (const char* app : {xdata::kParameters, "OTHERAPP", xdata::kLayerRenames}) xdata::registerApplication(app);
    appendXDataApp(data.get(), "OTHERAPP", acutBuildList(1000, "kept", RTNONE));
    appendXDataApp(data.get(), xdata::kParameters, acutBuildList(1000, "NOSUCHFILE", RTNONE));
    if (!pairs.empty()) {
      resbuf* run = nullptr;
      for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        resbuf* node = acutBuildList(1000, *it, RTNONE);
        node->rbnext = run;
        run = node;
      }
      appendXDataApp(data.get(), xdata::kLayerRenames, run);
    }
    EXPECT_EQ(acdbEntMod(data.get()), RTNORM);
    return id;
  }
  static AcDbObjectId blockOf(AcDbObjectId referenceId) {
    AcDbBlockReference* insert = nullptr;
    EXPECT_EQ(acdbOpenObject(insert, referenceId, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId block = insert->blockTableRecord();
    insert->close();
    return block;
  }
  // The reference's pairs as "own>current" texts; "none" without the application.
  std::vector<std::string> pairs(AcDbObjectId id) const {
    ResbufPtr data = dataOf(id);
    resbuf* app = findXDataApp(data.get(), xdata::kLayerRenames);
    if (app == nullptr) return {"none"};
    std::vector<std::string> out;
    for (resbuf* n = app->rbnext; n != nullptr && n->rbnext != nullptr && n->restype == 1000; n = n->rbnext->rbnext)
      out.push_back(std::string(n->resval.rstring) + ">" + n->rbnext->resval.rstring);
    return out;
  }
  bool keepsOtherApplication(AcDbObjectId id) const {
    ResbufPtr data = dataOf(id);
    resbuf* app = findXDataApp(data.get(), "OTHERAPP");
    return app != nullptr && app->rbnext != nullptr && std::string(app->rbnext->resval.rstring) == "kept";
  }
  ResbufPtr dataOf(AcDbObjectId id) const {
    ads_name name;
    nameOf(id, name);
    return entityDataWithXData(name);
  }
  // The transcript from the offset on.
  std::string shownSince(std::size_t offset) const { return transcriptText().substr(offset); }

  trlvhost::test::TempFolder support;
  AcDbObjectId blockLineA, blockLineB, innerLine, deepLine, innerReference, reference, looseLine;
};

using Layers = std::vector<std::string>;

TEST_F(BlockLayerChangeTest, APlainBlockHasItsDefinitionEditedOneLevelDeep) {
  struct Case {
    const char* name;
    const char* script;
    Layers after;  // BLK's A and B lines, INNER's line, DEEP's line, the reference to INNER
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {"a line of the block: its definition and the one nested in it", "5,0\nB\n\n",
       {"B", "B", "B", "A", "A"}, {"\nThe current layer is <A>. Specify a new layer name:"}},
      {"a line two levels down takes the outer reference", "105,0\nB\n\n", {"B", "B", "B", "A", "A"}, {}},
      {"three levels down: the second container from the inside", "105,50\nB\n\n", {"A", "B", "B", "B", "A"}, {}},
      {"the picked entity's layer is the one moved", "5,10\nC\n\n", {"A", "C", "A", "A", "A"},
       {"\nThe current layer is <B>. Specify a new layer name:"}},
      {"a line outside any block is refused and the pick asked again", "5,-50\n5,0\nB\n\n",
       {"B", "B", "B", "A", "A"}, {"\nObject selected is not a block insert"}},
      {"an invalid name is refused and asked again", "5,0\nA<B\nB\n\n", {"B", "B", "B", "A", "A"},
       {"\nInvalid layer name"}},
      {"a cancel at the name changes nothing", "5,0\n*cancel*\n", {"A", "B", "A", "A", "A"}, {}},
      {"a cancel at the pick changes nothing", "*cancel*\n", {"A", "B", "A", "A", "A"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t offset = transcriptText().size();
    input.script(c.script);
    cmd_OBJECTCL();
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(layers(), c.after);
    for (const char* text : c.shown) EXPECT_NE(shownSince(offset).find(text), std::string::npos) << text;
    restoreLayers();
  }
}

TEST_F(BlockLayerChangeTest, AParametricObjectRecordsTheRenameInItsPairs) {
  struct Case {
    const char* name;
    std::vector<const char*> before;  // own, current, own, current...
    std::vector<std::pair<const char*, const char*>> renames;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"a first rename adds the application and its pair", {}, {{"A", "B"}}, {"A>B"}},
      {"A to B and back leaves no pair: the application goes", {}, {{"A", "B"}, {"B", "A"}}, {"none"}},
      {"back to its own layer, the others stay", {"X", "Y"}, {{"A", "B"}, {"B", "A"}}, {"X>Y"}},
      {"A to B then B to C leaves the pair (A, C)", {}, {{"A", "B"}, {"B", "C"}}, {"A>C"}},
      {"names compare without regard to case", {"A", "B"}, {{"b", "c"}}, {"A>c"}},
      {"a new pair comes first", {"X", "Y"}, {{"A", "B"}}, {"A>B", "X>Y"}},
      {"the first pair on the old layer is the one changed", {"X", "Y", "Z", "Y"}, {{"Y", "W"}}, {"X>W", "Z>Y"}},
  };
  double y = 1000.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = parametricReference({0, y += 100.0}, c.before);
    ads_name name;
    nameOf(id, name);
    for (const auto& [from, to] : c.renames) ASSERT_TRUE(recordLayerChange(name, from, to));
    EXPECT_EQ(pairs(id), c.after);
    EXPECT_TRUE(keepsOtherApplication(id));
  }
}

TEST_F(BlockLayerChangeTest, AParametricObjectKeepsItsDefinitionAndRecordsTheRename) {
  const AcDbObjectId object = parametricReference({0, 1000}, {});
  input.script("5,1000\nB\n\n");
  cmd_OBJECTCL();
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(pairs(object), (std::vector<std::string>{"A>B"}));
  EXPECT_EQ(layers(), (Layers{"A", "B", "A", "A", "A"}));
  EXPECT_TRUE(keepsOtherApplication(object));
}

TEST_F(BlockLayerChangeTest, ACatalogueKeyGivesItsLayerToObjectsBeforeAndAfterAPlainBlock) {
  support.write("LAYERC.DEF", "FRAMEKEY,FRAMES,3,Frames,Continuous,25\n");
  const AcDbObjectId object = parametricReference({0, 1000}, {});
  // The parametric object is handled first, the plain block after it.
  input.script("5,1000\nFRAMEKEY\n5,1000\n5,0\n\n");
  cmd_OBJECTCL();
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(pairs(object), (std::vector<std::string>{"A>FRAMES"}));
  EXPECT_EQ(layerOf(blockLineA), "FRAMES");
  AcDbLayerTableRecord* layer = openLayer("FRAMES");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->colorIndex(), 3);
  layer->close();
}

}  // namespace
}  // namespace trlv::test
