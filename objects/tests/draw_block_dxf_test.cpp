// An object block as other programs read it: generated from a DRAW text, saved as DXF and
// read back by ezdxf, entity by entity.
#include <gtest/gtest.h>

#include <sstream>

#include "objects/tests/draw_fixture.h"
#include "testing/dxf_audit.h"

namespace trlv {
namespace {

// Generates one object block from a DRAW text with a line, a SPOLIG, a turned text, a hatch and a
// dimension, saves the drawing as DXF and compares what an ezdxf script prints about it. The
// pattern file is written before generation, and the script finds the block through
// last->blockName, so run() has to succeed first.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using DrawDxfTest = test::DrawTest;

TEST_F(DrawDxfTest, BlockAsEzdxfReadsIt) {
  support.write("acadiso.pat", "*ANSI31, iron\n45, 0,0, 0,3.175\n");
  prepare("LINE\nL\n(0 0 0) (10 0 0)\n"
          "SPOLIG\nS\n(0 0 0) (1 0 0) (0 1 0)\n4\n(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n"
          "ROTATE\n(0 0 0) (0 0 0) (0.5)\nTEXT\nT\n(0 0 0) (\"STANDARD\") (2) (0) (0) (\"a\")\n"
          "END_ROTATE\n"
          "HATCH\nH\nANSI31\n4\n(1 0 0)\n(0 0 0) (10 0 0) (10 10 0) (0 10 0)\n"
          "DIM\nD\nStandard\nALIGNED\n(\"w\") (0 0 0) (10 0 0) (10 5 0)\nEND\n");
  ASSERT_EQ(run(), 1);
  trlvhost::test::TempFolder folder;
  const std::string path = folder.file("block.dxf");
  ASSERT_EQ(db().saveAs(path.c_str()), Acad::eOk);
  const auto read =
      trlvhost::test::runEzdxfScript("objects/tests/block_values.py", {path, last->blockName});
  ASSERT_EQ(read.status, 0) << read.output;
  std::vector<std::string> lines = linesOf(read.output);
  // Five primitives give six lines because SPOLIG makes two faces and ROTATE adds no entity of its
  // own. The assert also guards the indexed reads below.
  ASSERT_EQ(lines.size(), 6u) << read.output;
  EXPECT_EQ(lines[0], "LINE L colour 256 0,0,0 10,0,0");
  // Invisible 9 is 1 + 8: edge 1, the diagonal, and edge 4, which has no length because corners 4
  // and 1 coincide.
  EXPECT_EQ(lines[1], "3DFACE S colour 256 0,1,0 1,0,0 1,1,0 0,1,0 invisible 9");
  EXPECT_EQ(lines[2], "3DFACE S colour 256 0,1,0 0,0,0 1,0,0 0,1,0 invisible 12");
  EXPECT_EQ(lines[3], "TEXT T colour 256 'a' at 0,0,0 height 2 style STANDARD");
  // Only the start is compared, because the host chooses the number after *D.
  EXPECT_EQ(lines[4].rfind("DIMENSION D colour 256 block *D", 0), 0u) << lines[4];
  EXPECT_NE(lines[4].find(" style Standard type 1"), std::string::npos) << lines[4];
  EXPECT_EQ(lines[5], "HATCH H colour 256 pattern ANSI31 type 1 paths 1");
}

}  // namespace
}  // namespace trlv
