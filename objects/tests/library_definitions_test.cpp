// Every object definition that ships in support/ read as the placement driver reads it, with
// its defaults, in a fresh drawing: its sections, its block on the catalogue layers of both
// layer catalogues, and its two pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "objects/definitions/definition_files.h"
#include "objects/definitions/definition_lines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/draw/draw_block.h"
#include "objects/expressions/expressions.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/tests/draw_fixture.h"

namespace trlv::test {
namespace {

namespace fs = std::filesystem;

const std::string kSupport = std::string(TRLV_SOURCE_DIR) + "/support";

// The object types the placement driver knows a host for.
const std::set<int> kPlacedTypes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24,
                                    25, 26, 27, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};

std::vector<std::string> libraryDefinitions() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSupport)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  return names;
}

// The layer of an entity listing ("TYPE 8=LAYER ...").
std::string layerOf(const std::string& entity) {
  const auto at = entity.find(" 8=");
  if (at == std::string::npos) return "";
  const auto end = entity.find(' ', at + 3);
  return entity.substr(at + 3, end == std::string::npos ? std::string::npos : end - at - 3);
}

bool hasLayer(const PXR_LAYERC& catalogue, const std::string& layer) {
  for (const PX_LAYERC& row : catalogue.rows()) {
    if (!row.isHeader() && row.layer == layer) return true;
  }
  return false;
}

struct Section {
  const char* name;
  std::function<int(ObjectContext&)> parse;
};

bool isHandrail(int type) { return type == kStairSideHandrail || type == kStairCornerHandrail; }

// The sections the driver reads after the computed parameters; a handrail applies its
// DCHANDRAIL lines to a stair's handrail record, here one of zeros.
const Section kSections[] = {
    {"FIXP", [](ObjectContext& c) { return parseFixpSection(c, true); }},
    {"DRAG", parseDragSection},
    {"ISLANDH", parseIslandhSection},
    {"COM", parseComSection},
    {"TABELLE", parseTabelleSection},
    {"CUT", parseCutSections},
    {"POLIG", parsePoligSection},
    {"POLIGDED", parsePoligdedSection},
    {"ST3DPLANE", parseSt3dplaneSection},
    {"DCHANDSTAIR",
     [](ObjectContext& c) { return isHandrail(c.objectType) ? 1 : parseDchandstairSection(c); }},
    {"DCHANDRAIL",
     [](ObjectContext& c) {
       if (!isHandrail(c.objectType)) return 1;
       c.handrails.assign(1, HandrailData{});
       return applyDchandrailSection(c);
     }},
};

class LibraryDefinitions : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    trlvhost::setInstalledSupportFolder(kSupport);
    setLibraryFolders({kSupport});
    ASSERT_TRUE(catalogue.load(kLayerCatalogueFile));
    ASSERT_TRUE(objectCatalogue.load(kObjectLayerCatalogueFile));
  }

  // The DRAW section's block generated with the catalogue: every entity on one of its layers.
  void expectBlockOnCatalogueLayers(ObjectContext& context, const PXR_LAYERC& layers) {
    ASSERT_EQ(findSection("DRAW", *context.lines, true), 1);
    std::string layerCode;
    readDefinitionLine(layerCode, 124, *context.lines, false);
    EXPECT_NE(layers.findKey(layerCode), nullptr) << "block layer " << layerCode;
    ASSERT_GT(generateDrawBlock(context, layers), 0);
    const std::vector<std::string> entities = blockEntities(context.blockName);
    EXPECT_FALSE(entities.empty());
    for (const std::string& entity : entities) {
      EXPECT_TRUE(hasLayer(layers, layerOf(entity))) << entity;
    }
  }

  void walk(const std::string& name) {
    ObjectContextPtr context = createObjectContext(name);
    ASSERT_TRUE(loadDefinitionWithVar(*context, name, true));
    setObjectTypeFromParameters(*context);
    EXPECT_TRUE(kPlacedTypes.count(context->objectType)) << context->objectType;
    ASSERT_TRUE(readTypoWithMessage(*context));
    ASSERT_EQ(evaluateComputedParameters(context->parameters,
                                         setupNumber(setupvar::kUnitFactor), nullptr),
              1);
    for (const Section& section : kSections) {
      EXPECT_EQ(section.parse(*context), 1) << section.name;
    }
    for (const PXR_LAYERC* layers : {&catalogue, &objectCatalogue}) {
      expectBlockOnCatalogueLayers(*context, *layers);
    }
    for (const char* prefix : {"IDB_", "IDB__"}) {
      EXPECT_TRUE(fs::exists(kSupport + "/trlvObjBmp/" + prefix + name + ".bmp")) << prefix;
    }
  }

  PXR_LAYERC objectCatalogue;
};

TEST_F(LibraryDefinitions, EachReadsAndDrawsWithItsDefaultsWithoutAMessage) {
  const std::vector<std::string> names = libraryDefinitions();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::size_t printed = transcriptText().size();
    walk(name);
    EXPECT_EQ(transcriptText().substr(printed), "");
  }
}

}  // namespace
}  // namespace trlv::test
