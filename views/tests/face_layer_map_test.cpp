// The face-layer map of TRLVFLU.LST and the mapping of a face's layer: the map's group name
// first, then the 3D layers of the wall layers, without an external reference's prefix.
#include <gtest/gtest.h>

#include <string>

#include "platform/support_path.h"
#include "testing/temp_folder.h"
#include "views/face_layer_map.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Runs mapFaceLayer over a table of layer names, each row with its own map file and wall layers.
// The fixture writes the file into a temporary folder and adds that folder to the support path. A
// view made afterwards already holds the map that the lookup takes, so the file has to be in place
// before the view is constructed.
class FaceLayerMap : public ViewTest {
 protected:
  // The list of support folders is reached through free functions and not held by the fixture, so
  // it is emptied here, while m_folder still exists.
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ViewTest::TearDown();
  }
  // TRLVFLU.LST with the text, found on the support path.
  void writeMapFile(const char* text) {
    m_folder.write("TRLVFLU.LST", text);
    trlvhost::addSupportFolder(m_folder.path());
  }

 private:
  trlvhost::test::TempFolder m_folder;
};

TEST_F(FaceLayerMap, LayerNamesMapToGroupsOrWallFaces) {
  struct Case {
    const char* name;
    const char* file;  // null: no TRLVFLU.LST
    std::initializer_list<const char*> wallLayers;
    const char* layer;
    int result;
    const char* mapped;
  };
  const Case cases[] = {
      {"no file, a wall's 3D layer", nullptr, {"2DWALLS"}, "TRLV3DWALLS$300", -1,
       "TRLV3DWALLS$300"},
      {"letter case ignored", nullptr, {"2DWALLS"}, "trlv3dWalls$300", -1, "trlv3dWalls$300"},
      {"no wall layer of that name", nullptr, {"2DSLABS"}, "TRLV3DWALLS$300", 1,
       "TRLV3DWALLS$300"},
      {"a 2D layer", nullptr, {"2DWALLS"}, "TRLV2DWALLS$300", 1, "TRLV2DWALLS$300"},
      {"no floor layer", nullptr, {"2DWALLS"}, "3DWALLS", 1, "3DWALLS"},
      {"external reference", nullptr, {"2DWALLS"}, "house|TRLV3DWALLS$300", -1,
       "TRLV3DWALLS$300"},
      {"the map wins", "TRLV3DWALLS$300,FACADE\n", {"2DWALLS"}, "TRLV3DWALLS$300", 1, "FACADE"},
      {"map without regard to case", "trlv3dwalls$300,FACADE\n", {"2DWALLS"}, "TRLV3DWALLS$300",
       1, "FACADE"},
      {"the later of two lines wins", "ROOF,FIRST\nROOF,SECOND\n", {}, "ROOF", 1, "SECOND"},
      {"external reference mapped", "ROOF,TILES\n", {}, "plan|ROOF", 1, "TILES"},
      {"lines without both names skipped", "ROOF\n,LOST\nROOF,TILES extra\n", {}, "ROOF", 1,
       "TILES"},
      {"another layer unchanged", "ROOF,TILES\n", {}, "SLAB", 1, "SLAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the folder an earlier row added, so that a row with a null file finds none wherever it
    // stands in the table.
    trlvhost::clearAddedSupportFolders();
    if (c.file) writeMapFile(c.file);
    setWallLayers(c.wallLayers);
    CSezione view;
    // mapFaceLayer rewrites the name in place, hence a new string for each row: "plan|ROOF" with
    // the line ROOF,TILES returns 1 and leaves "TILES".
    std::string layer = c.layer;
    EXPECT_EQ(mapFaceLayer(view.faceLayerMap, layer), c.result);
    EXPECT_EQ(layer, c.mapped);
  }
}

TEST_F(FaceLayerMap, MissingFileIsAnEmptyMap) {
  CSezione view;
  EXPECT_TRUE(view.faceLayerMap.empty());
}

}  // namespace
}  // namespace trlv::test
