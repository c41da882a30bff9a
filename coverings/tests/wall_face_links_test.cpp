// The link services on a real face of the floor walls model: the links its wall line carries
// give the linked slab's plane, and the slab's outline splits the face's edge.
#include "coverings/slabs/wall_link_data.h"
#include "coverings/slabs/wall_links.h"
#include "coverings/tests/covering_fixture.h"
#include "walls/model/floor_walls_model.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

class WallFaceLinksTest : public FloorWallsTest {
 protected:
  // A slab at 300 over x 20 to 60 (a placeholder block under it); its handle.
  std::string addSlab() {
    const ads_point origin = {0, 0, 0};
    for (resbuf* step : {acutBuildList(RTDXF0, "BLOCK", 2, "SLAB", 10, origin, 0),
                         acutBuildList(RTDXF0, "ENDBLK", 0)}) {
      ResbufPtr owned(step);
      EXPECT_EQ(acdbEntMake(owned.get()), RTNORM);
    }
    ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, "SLAB", 10, origin, 0));
    appendList(insert.get(),
               coveringXData({"FLOORSLAB", "key_nes", 20, 0,
                              {{{20, -50, 300}, {60, -50, 300}, {60, 50, 300}, {20, 50, 300}}}}));
    ads_name slab;
    EXPECT_TRUE(makeEntity(insert, slab));
    ResbufPtr data(acdbEntGet(slab));
    for (const resbuf* n = data.get(); n != nullptr; n = n->rbnext) {
      if (n->restype == 5) return n->resval.rstring;
    }
    return {};
  }
};

TEST_F(WallFaceLinksTest, TheFaceOfALinkedWallLineGivesItsSlabAndItsSplitPoints) {
  const std::string slab = addSlab();
  ads_name line;
  wallLine({0, 0, 0}, {100, 0, 0}, line);
  StringList linked(appendStringNode(slab.c_str(), nullptr, 0));
  ASSERT_TRUE(writeWallLink(line, true, 250.0, 1, linked.get()));
  CFACCIATE model(300.0, 0.0, 0);
  WallFace* face = model.buildLineFace(line);
  ASSERT_NE(face, nullptr);
  bool rule = false;
  double top = 0.0;
  CoveringPlaneList planes(linkedCoveringPlanes(*face, 0.0, rule, top, true));
  EXPECT_TRUE(rule);
  EXPECT_EQ(top, 250.0);
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(planes->next, nullptr);
  EXPECT_DOUBLE_EQ(-(planes->a * 40 + planes->b * 0 + planes->d) / planes->c, 300.0);
  PointList split(splitWallEdgeByCoverings(*face, planes.get()));
  std::vector<double> xs;
  for (const PointNode* p = split.get(); p != nullptr; p = p->next) xs.push_back(p->point.x);
  const bool forward = face->end.x > face->start.x;
  const std::vector<double> endFirst =
      forward ? std::vector<double>{100, 60, 20, 0} : std::vector<double>{0, 20, 60, 100};
  EXPECT_EQ(xs, endFirst);
  freeWallFaces(face);
}

}  // namespace
}  // namespace trlv::test
