// Tokenizing DXF text: line pairs, line ends, value kinds, and refusals that name the line.
#include <gtest/gtest.h>

#include "io/dxf_group_reader.h"

using namespace trlvhost;

TEST(DxfGroupReader, ReadsPairsWithTheirKindsAndLines) {
  DxfGroups read;
  IoResult result = readDxfGroups("  0\r\nSECTION\r\n  2\r\nHEADER\r\n 10\r\n1.5\r\n 70\r\n  -3\r\n"
                                  "330\r\n1F\r\n  1\r\n  padded  \r\n  0\r\nEOF\r\n",
                                  read);
  ASSERT_TRUE(result.ok()) << result.message;
  // Seven pairs are given but six kept: the EOF pair ends the reading and is not stored.
  ASSERT_EQ(read.groups.size(), 6u);
  EXPECT_TRUE(read.groups[0].is(0, "SECTION"));
  // A group 10 has the point type yet holds a single coordinate in real.
  EXPECT_EQ(read.groups[2].type, RT3DPOINT);
  EXPECT_EQ(read.groups[2].real, 1.5);
  EXPECT_EQ(read.groups[2].line, 5);
  EXPECT_EQ(read.groups[3].integer, -3);
  // A handle stays text, though its digits are checked: ZZ is refused below.
  EXPECT_EQ(read.groups[4].text, "1F");
  EXPECT_EQ(read.groups[5].text, "  padded  ");  // strings keep their blanks
  // The line of the EOF pair's code, the seventh pair: 6 * 2 + 1 = 13.
  EXPECT_EQ(read.endLine, 13);
}

TEST(DxfGroupReader, StopsAtTheEndMarker) {
  DxfGroups read;
  // The last line would be refused as a group code if it were read.
  ASSERT_TRUE(readDxfGroups("0\nEOF\nthis is not DXF\n", read).ok());
  EXPECT_TRUE(read.groups.empty());
}

TEST(DxfGroupReader, RefusesBadInputNamingTheLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // A bad code is named at its own line, a bad value one line further down. 70000 is a number but
  // does not fit the 16 bits of a group 70.
  const Case cases[] = {
      {"code not a number", "0\nSECTION\nx1\nfoo\n0\nEOF\n", "bad group code 'x1' at line 3"},
      {"code past the file range", "0\nSECTION\n2000\n1\n0\nEOF\n",
       "bad group code '2000' at line 3"},
      {"negative code", "0\nSECTION\n-1\n1\n0\nEOF\n", "bad group code '-1' at line 3"},
      {"real not a number", "0\nLINE\n10\n1,5\n0\nEOF\n", "bad value '1,5' for group 10 at line 4"},
      {"short too large", "0\nLINE\n70\n70000\n0\nEOF\n",
       "bad value '70000' for group 70 at line 4"},
      {"handle not hex", "0\nLINE\n330\nZZ\n0\nEOF\n", "bad value 'ZZ' for group 330 at line 4"},
      {"cut after a code", "0\nSECTION\n2\n", "unexpected end of file at line 3"},
      {"no end marker", "0\nSECTION\n2\nHEADER\n", "unexpected end of file at line 4"},
      {"binary DXF", "AutoCAD Binary DXF\r\n\x1a", "binary DXF is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfGroups read;
    IoResult result = readDxfGroups(c.text, read);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
}
