// Roof pitches written as coverings: one INSERT of its own block per face on the layer named
// as the prefix, the faces on the catalogue's layers, and nothing at all when the user
// breaks off one of the blocks.
#include "coverings/roofs/roof_pitches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "coverings/tests/covering_fixture.h"
#include "ed/editor.h"

namespace trlv::test {
namespace {

// The faces of the hip roof over the 1000 x 600 rectangle with its eaves 20 beyond.
const std::vector<RoofFace> kHipFaces = {
    {{300, 300, 746}, {-20, 620, 650}, {-20, -20, 650}},
    {{300, 300, 746}, {700, 300, 746}, {1020, 620, 650}, {-20, 620, 650}},
    {{700, 300, 746}, {1020, -20, 650}, {1020, 620, 650}},
    {{700, 300, 746}, {300, 300, 746}, {-20, -20, 650}, {1020, -20, 650}},
};

// Presses the break key as the given block definition is appended: the next pitch's
// triangulation then sees it.
class BreakAfterBlocks : public AcDbDatabaseReactor {
 public:
  explicit BreakAfterBlocks(int blocks) : m_left(blocks) {}
  void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override {
    if (AcDbBlockTableRecord::cast(obj) == nullptr || --m_left != 0) return;
    trlvhost::editor().pressBreak();
  }

 private:
  int m_left;
};

class RoofPitchesTest : public CoveringTest {
 protected:
  std::size_t blockCount() {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db().getBlockTable(table, AcDb::kForRead), Acad::eOk);
    std::size_t n = 0;
    for (AcDbObjectId id : table->recordIds())
      if (!id.isErased()) ++n;
    table->close();
    return n;
  }
  // The covering INSERTs of model space: layer and block name.
  std::vector<std::pair<std::string, std::string>> inserts() {
    std::vector<std::pair<std::string, std::string>> out;
    ads_name e;
    for (int status = acdbEntNext(nullptr, e); status == RTNORM; status = acdbEntNext(e, e)) {
      ResbufPtr list(acdbEntGet(e));
      if (std::string(findGroup(list.get(), 0)->resval.rstring) != "INSERT") continue;
      out.emplace_back(findGroup(list.get(), 8)->resval.rstring, findGroup(list.get(), 2)->resval.rstring);
    }
    return out;
  }
};

TEST_F(RoofPitchesTest, EveryFaceBecomesACoveringOfItsOwnBlockOnThePrefixLayer) {
  CFALDA roof;
  setRoofTemplate(roof);
  const std::size_t before = blockCount();
  ASSERT_TRUE(makeRoofPitches(roof, kHipFaces, false));
  EXPECT_EQ(blockCount(), before + kHipFaces.size());
  const auto made = inserts();
  ASSERT_EQ(made.size(), kHipFaces.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i].first, "ROOFSLAB");
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(made[i].second, made[j].second) << "each block inserted once";
    for (const BlockEntity& f : blockEntities(made[i].second))
      EXPECT_TRUE(f.layer == "3DROOFSLAB_S" || f.layer == "3DROOFSLAB_T" || f.layer == "3DROOFSLAB_B") << f.layer;
  }
  EXPECT_EQ(roof.slope, std::atan(0.3) * 180.0 / std::numbers::pi);
}

// A break during any pitch's triangulation leaves no pitch: not the INSERTs, not the blocks
// made before it.
TEST_F(RoofPitchesTest, ABreakDuringAnyPitchLeavesNothing) {
  for (int blocksBefore : {0, 1, 3}) {
    SCOPED_TRACE("break after " + std::to_string(blocksBefore) + " blocks");
    CFALDA roof;
    setRoofTemplate(roof);
    const std::size_t before = blockCount();
    BreakAfterBlocks reactor(blocksBefore);
    if (blocksBefore == 0)
      trlvhost::editor().pressBreak();
    else
      db().addReactor(&reactor);
    EXPECT_FALSE(makeRoofPitches(roof, kHipFaces, true));
    db().removeReactor(&reactor);
    EXPECT_EQ(blockCount(), before);
    EXPECT_TRUE(inserts().empty());
  }
}

}  // namespace
}  // namespace trlv::test
