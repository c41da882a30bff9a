// The object definition a wall hole writes for its profile, compared with a golden text, and
// the file it cannot write: the folder or the file is named and nothing is inserted.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "testing/host_fixture.h"
#include "wall_types_fixture.h"
#include "walls/openings/wall_hole.h"

namespace {

using trlv::CFOROMURO;
using trlv::Point3;

trlv::PointNode* contour(std::initializer_list<Point3> points) {
  trlv::PointNode* head = nullptr;
  for (const Point3& p : points) trlv::appendPoint(&head, p, 0, 0, 0);
  return head;
}

std::string golden() {
  return trlvhost::test::readFile(std::string(TRLV_TEST_DATA_DIR) + "/hole_rectangle.txt");
}

// The golden text of the rectangle 100 x 210 with the reveal closed from the last vertex
// back to the first.
std::string goldenClosed() {
  std::string text = golden();
  text.replace(text.find("8 3\n"), 4, "8 4\n");
  text.insert(text.find("END\nVAR"), "(4 1 5 8)\n");
  return text;
}

TEST(WallHoleDefinition, TheRectangleGivesTheGoldenTextHoweverItWasDrawn) {
  struct Case {
    const char* name;
    std::initializer_list<Point3> points;
    Point3 base;
    bool closedExpected;
  };
  const Case cases[] = {
      {"counter-clockwise from the base corner", {{0, 0}, {100, 0}, {100, 210}, {0, 210}}, {0, 0}, false},
      {"away from the origin, moved by the base point", {{500, 40, 7}, {600, 40, 7}, {600, 250, 7}, {500, 250, 7}},
       {500, 40, 3}, false},
      {"clockwise: reversed before numbering", {{0, 0}, {0, 210}, {100, 210}, {100, 0}}, {0, 0}, false},
      {"a vertex on the line between its neighbours is dropped",
       {{0, 0}, {50, 0}, {100, 0}, {100, 210}, {0, 210}}, {0, 0}, false},
      {"the first vertex repeated at the end: it is dropped, and one reveal face more",
       {{0, 210}, {0, 0}, {100, 0}, {100, 210}, {0, 210}}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CFOROMURO hole(contour(c.points), c.base);
    EXPECT_EQ(hole.closed, c.closedExpected ? 1 : 0);
    EXPECT_EQ(trlv::holeDefinitionText(hole), c.closedExpected ? goldenClosed() : golden());
  }
}

TEST(WallHoleDefinition, JambsStandAtTheFirstVertexOfLeastAndOfGreatestX) {
  // A pointed arch: least x at vertices 0 and 4, greatest at 1 and 2; 5 vertices, 4 faces.
  const CFOROMURO hole(contour({{0, 0}, {80, 0}, {80, 150}, {40, 200}, {0, 150}}), {0, 0});
  const std::string text = trlv::holeDefinitionText(hole);
  EXPECT_EQ(text.find("LINE\n2DOPENINGS_W\n($1000 $4000 0)\n($1000 $3000 0)\nLINE\n2DOPENINGS_W\n"
                      "($1001 $4001 0)\n($1001 $3001 0)\nPFACE\n3DOPENINGS_W\n10 4\n"),
            std::string("DRAW\nOPENINGS\n").size());
  EXPECT_NE(text.find("(4 5 10 9)\nEND\n"), std::string::npos) << text;
  EXPECT_NE(text.find("$2003 = 200.000000\n"), std::string::npos) << text;
}

class WallHoleFile : public trlv::test::WallTypesTest {};

TEST_F(WallHoleFile, AFolderOrFileThatCannotBeWrittenIsNamedAndNothingIsInserted) {
  const CFOROMURO hole(contour({{0, 0}, {100, 0}, {100, 210}, {0, 210}}), {0, 0});
  const std::filesystem::path blocked = support() / trlv::kHoleDefinitionFile;
  std::filesystem::create_directory(blocked);
  EXPECT_EQ(trlv::WriteHoleDefinition(hole), trlv::kHoleNotWritten);
  EXPECT_TRUE(shown("I cannot write the file " + blocked.string() + ": the opening is not inserted"))
      << transcriptText();
  // Without one of the user's and without a shipped one.
  std::filesystem::remove(support() / "trlvDconfig.cfg");
  std::filesystem::create_directory(tempFolder() / "installed");
  trlvhost::setInstalledSupportFolder((tempFolder() / "installed").string());
  EXPECT_EQ(trlv::WriteHoleDefinition(hole), trlv::kHoleNoConfigFolder);
  trlvhost::setInstalledSupportFolder("");
  EXPECT_TRUE(shown("The configuration folder (the folder of trlvDconfig.cfg) is not found")) << transcriptText();
}

TEST_F(WallHoleFile, AProfileOfMoreVerticesThanTheParameterNumbersHoldIsRefusedUnwritten) {
  // A zigzag, so that no vertex lies on the line between its neighbours.
  trlv::PointNode* zigzag = nullptr;
  for (int k = 0; k < trlv::kHoleMaxVertices + 10; ++k) trlv::appendPoint(&zigzag, {k * 1.0, k % 2 * 10.0 + k * 0.001, 0}, 0, 0, 0);
  const CFOROMURO hole(zigzag, {0, 0});
  EXPECT_EQ(trlv::WriteHoleDefinition(hole), trlv::kHoleTooManyVertices);
  EXPECT_TRUE(shown("The profile has more than 1000 vertices: the opening is not inserted")) << transcriptText();
  EXPECT_FALSE(exists(trlv::kHoleDefinitionFile));
}

}  // namespace
