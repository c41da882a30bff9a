// The wall types shipped on the support path: each loads, its build-ups' hatches are patterns
// of acadiso.pat and their layer keys rows of both layer catalogues.
#include <gtest/gtest.h>

#include <memory>

#include "core/geometry/hatch_patterns.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/record_classes.h"
#include "dbapi.h"
#include "testing/ui_dialog_script.h"
#include "walls/wall_types.h"

namespace trlv::test {
namespace {

class ShippedWallTypesTest : public trlvhost::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    registerRecordClasses();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    removeRecordClasses();
    UiTest::TearDown();
  }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
};

TEST_F(ShippedWallTypesTest, EachLoadsWithPatternsAndLayerKeysThatExist) {
  CListMuri types;
  ASSERT_TRUE(types.loadWallTypes());
  EXPECT_EQ(transcriptText().find("Error in file:"), std::string::npos) << transcriptText();
  ASSERT_GE(types.size(), 2u);
  EXPECT_EQ(types.findByDescription("Generic wall"), nullptr) << "the built-in default has no file";
  for (const char* file : {kLayerCatalogueFile, kObjectLayerCatalogueFile}) {
    PXR_LAYERC catalogue;
    ASSERT_TRUE(catalogue.load(file));
    for (const CMuro& type : types.types()) {
      SCOPED_TRACE(type.description);
      EXPECT_NE(catalogue.findKey(type.wallLayer), nullptr);
      ASSERT_TRUE(type.scales);
      ASSERT_NE(type.scales->findScale(50), nullptr);
      ASSERT_NE(type.scales->findScale(100), nullptr);
      for (const CScala& buildUp : type.scales->scales()) {
        for (const CStrato& layer : buildUp.layers.layers()) {
          SCOPED_TRACE(layer.material);
          EXPECT_NE(catalogue.findKey(layer.layer), nullptr) << file;
          std::string path;
          EXPECT_TRUE(findHatchPattern(layer.hatch, path, true)) << layer.hatch;
        }
      }
    }
  }
}

}  // namespace
}  // namespace trlv::test
