// The wall types shipped on the support path: each loads, its build-ups' hatches are patterns
// of acadiso.pat and their layer keys rows of both layer catalogues.
#include <gtest/gtest.h>

#include "core/geometry/bitmaps.h"
#include "core/geometry/hatch_patterns.h"
#include "core/layers/layer_catalogue.h"
#include "wall_types_fixture.h"

namespace trlv::test {
namespace {

using ShippedWallTypesTest = WallTypesDrawingTest;

TEST_F(ShippedWallTypesTest, EachLoadsWithPatternsAndLayerKeysThatExist) {
  CListMuri types;
  ASSERT_TRUE(types.loadWallTypes());
  // The transcript is searched as well as the result, so that a file reported as faulty fails the
  // test even if other types were loaded.
  EXPECT_EQ(transcriptText().find("Error in file:"), std::string::npos) << transcriptText();
  // The loops below would pass without checking anything on an empty list, so a minimum is
  // asserted first.
  ASSERT_GE(types.size(), 2u);
  EXPECT_EQ(types.findByDescription("Generic wall"), nullptr) << "the built-in default has no file";
  for (const char* file : {kLayerCatalogueFile, kObjectLayerCatalogueFile}) {
    PXR_LAYERC catalogue;
    ASSERT_TRUE(catalogue.load(file));
    for (const CMuro& type : types.types()) {
      SCOPED_TRACE(type.description);
      EXPECT_NE(catalogue.findKey(type.wallLayer), nullptr);
      // These are ASSERTs because the lines after them dereference the pointer.
      ASSERT_TRUE(type.scales);
      ASSERT_NE(type.scales->findScale(50), nullptr);
      ASSERT_NE(type.scales->findScale(100), nullptr);
      for (const CScala& buildUp : type.scales->scales()) {
        for (const CStrato& layer : buildUp.layers.layers()) {
          SCOPED_TRACE(layer.material);
          // The key is looked up in the catalogue of the outer loop, so a key missing from just
          // one of the two fails under that file's name.
          EXPECT_NE(catalogue.findKey(layer.layer), nullptr) << file;
          std::string path;
          EXPECT_TRUE(findHatchPattern(layer.hatch, path, true)) << layer.hatch;
        }
      }
    }
  }
}

TEST_F(ShippedWallTypesTest, EachTypeAndTheGenericWallHaveAPictureFoundByName) {
  CListMuri types;
  ASSERT_TRUE(types.loadWallTypes());
  // The generic wall is not among the loaded types, so its name is added by hand, in both cases to
  // show that the lookup ignores case.
  std::vector<std::string> names = {"GENMURO", "genmuro"};
  for (const CMuro& type : types.types()) names.push_back(type.storedFileName);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    HBITMAP picture = loadObjectBitmap("", "IDB_", name);
    EXPECT_NE(picture, nullptr);
    // The caller owns the bitmap handle and has to free it.
    if (picture != nullptr) DeleteObject(picture);
  }
}

}  // namespace
}  // namespace trlv::test
